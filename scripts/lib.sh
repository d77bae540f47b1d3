# Sourced by the scripts that run servers of their own (a display, a sound server) and by the
# tests and benchmarks that start the game: how such a process is ended, and where the game keeps
# its game in progress.
# shellcheck shell=bash

# stop_and_wait PID: asks the process to end (SIGTERM), gives it five seconds to close what it
# holds, then ends it (SIGKILL) and reaps it. A process that has ended already is only reaped.
stop_and_wait() {
  local pid=$1 _
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  [ -z "$pid" ] || wait "$pid" 2>/dev/null || true
}

# saved_game_file SETTINGS_FILE: the file that holds the game in progress of the game that keeps
# its settings in SETTINGS_FILE: game-<the first 16 hex digits of the SHA-256 of the settings
# file's real path>.txt in Zendrel/Tumbix/ of the user's data folder.
saved_game_file() {
  local hash
  hash=$(realpath -m "$1" | tr -d '\n' | sha256sum | cut -c1-16)
  echo "${XDG_DATA_HOME:-$HOME/.local/share}/Zendrel/Tumbix/game-$hash.txt"
}

# expert_game: prints a saved game of the Expert board written by hand, as a player would leave it
# deep into a game: three cells in four hold a ball, some magic, none in a line; 1603 points, the
# colours grown from four to seven, two lines in a row, frequent magic balls.
expert_game() {
  local row column
  printf 'Tumbix saved game 2\nSide=15\nScore=1603\nLinesInRow=2\nColours=7\nBaseColours=4\n'
  printf 'MagicOn=1\nMagicFreq=94\nNextBalls=273\n'
  for row in $(seq 0 14); do
    printf 'Row='
    for column in $(seq 0 14); do
      if [ $(((3 * column + 5 * row) % 4)) -eq 0 ]; then
        printf '.'
      elif [ $(((7 * column + 3 * row) % 13)) -eq 0 ]; then
        printf '7'
      else
        printf '%d' $(((column + 3 * row) % 7))
      fi
    done
    printf '\n'
  done
  printf 'Unranked=0\nMoves=0\n'
}
