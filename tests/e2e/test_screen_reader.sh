#!/usr/bin/env bash
# Usage: test_screen_reader.sh PATH/TO/tumbix
# A game followed by ear alone: the screen reader Orca runs on a private D-Bus session and
# accessibility bus beside the real program, and what it speaks is read from its debug log. From a
# saved game, by keys alone: the resumed game told at start-up, the state on demand, the cue moved
# by the arrows and the jump keys, a refused press, a selection, a move that completes a line, a
# move that brings new balls, the move that fills the board, the name field, the score board read
# on its opening and row by row. Played in English, then in German, with the same Orca. Every wait
# is a bounded poll of the log, and a miss names what Orca said instead.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "usage: $(basename "$0") PATH/TO/tumbix" >&2
  exit 2
fi
binary=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
# A display of its own; the game plays without sound here. The accessibility bus and its registry
# outlive the launcher that starts them by a moment: the display's script adopts and reaps them
# (PR_SET_CHILD_SUBREAPER, kept across exec), so that no dead process stays behind.
if [ -z "${TUMBIX_E2E_INSIDE:-}" ]; then
  export TUMBIX_E2E_INSIDE=1
  exec python3 -c 'import ctypes, os, sys
ctypes.CDLL(None).prctl(36, 1, 0, 0, 0)
os.execv(sys.argv[1], sys.argv[1:])' "$root/scripts/with-display" "${BASH_SOURCE[0]}" "$binary"
fi
here=$e2e_dir
e2e_begin
e2e_user_folders

# --- the buses and the screen reader -----------------------------------------------------------
# Orca keeps its settings under HOME, and the buses their sockets under the runtime folder.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
# The session bus writes its address once it accepts connections.
mkfifo "$work/bus-address"
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus-address" \
  >"$work/bus.log" 2>&1 &
helpers+=("$!")
read -r -t 20 DBUS_SESSION_BUS_ADDRESS <"$work/bus-address" || fail "no session bus within 20 s"
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
helpers=("$!" "${helpers[@]}")
a11y_bus() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1
}
deadline=$((SECONDS + 20))
until a11y_bus; do
  [ "$SECONDS" -lt "$deadline" ] || fail "no accessibility bus within 20 s: $(cat "$work/at-spi.log")"
  sleep 0.1
done

# Orca speaks into its log without a speech synthesiser; SPEECHD_CMD keeps it from starting the
# speech server, which would stay behind.
log="$work/orca.log"
SPEECHD_CMD=/bin/false python3 "$here/orca_logging.py" "$log" "$work/orca-prefs" \
  >"$work/orca.out" 2>&1 &
helpers=("$!" "${helpers[@]}")
orca_started() { grep -q 'ORCA: Startup complete' "$log" 2>/dev/null; }
deadline=$((SECONDS + 60))
until orca_started; do
  if ! kill -0 "${helpers[0]}" 2>/dev/null; then
    fail "Orca ended at its start: $(tail -n 20 "$work/orca.out" "$log" 2>/dev/null)"
  fi
  [ "$SECONDS" -lt "$deadline" ] || fail "Orca did not start within 60 s: $(tail -n 20 "$log")"
  sleep 0.1
done
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# --- what Orca spoke ---------------------------------------------------------------------------
# heard PATTERN: Orca speaks, after what was heard last, an utterance that PATTERN (a regular
# expression, or =TEXT for exactly TEXT) matches whole; that one is then the last heard.
last_heard=0
speech_after() { found=$(python3 "$here/orca_speech.py" after "$log" "$last_heard" "$1"); }
heard() {
  local deadline=$((SECONDS + 20)) found=
  until speech_after "$1"; do
    if [ "$SECONDS" -ge "$deadline" ] || ! app_alive; then
      echo "Orca said, after the last utterance expected:" >&2
      python3 "$here/orca_speech.py" since "$log" "$last_heard" | sed 's/^/  | /' >&2
      fail "Orca did not say \"${1#=}\" within 20 s"
    fi
    sleep 0.1
  done
  last_heard=$found
}
press() {
  xdotool key "$1"
  heard "$2"
}

# --- the game ----------------------------------------------------------------------------------
# A Beginner game with one free cell, no two neighbours alike except the blue balls: the blue ball
# of row 2 completes the blue line of row 1. Whatever the draws, no thrown ball can complete a line:
# row 1 keeps at most four free cells in a row and every other free cell is among balls of other
# colours.
write_game() {
  rm -rf "$(dirname "$settings")" "$(dirname "$saved_game")"
  mkdir -p "$(dirname "$settings")" "$(dirname "$saved_game")"
  {
    printf '[Options]\nEnableSound=0\nEnableMagic=0\nMagicFreq=0\nNumbColours=7\n\n'
    local n
    for n in $(seq 1 30); do
      printf '[Player%d]\nPlayerName=Before %d\nWhen=%d-Jan-2001\nScore=%d\n\n' "$n" "$n" "$n" $((-n))
    done
    printf '[RegCleared]\nDefault=\n'
  } >"$settings"
  {
    printf 'Tumbix saved game 1\nSide=9\nScore=20\nLinesInRow=0\nColours=7\nBaseColours=7\n'
    printf 'MagicOn=0\nMagicFreq=0\nNextBalls=123\n'
    local row
    for row in 0000.1253 545106312 212352543 456414312 213265256 346134614 523562525 614143631 \
      326252146; do
      printf 'Row=%s\n' "$row"
    done
  } >"$saved_game"
}

# cell ROW COLUMN: what the saved game holds there: a digit, or "." for an empty cell.
cell() { grep '^Row=' "$saved_game" | sed -n "$(($1 + 1))p" | cut -c$(($2 + 5)); }

# play LANGUAGE: the whole game in that language, with the texts of the arrays below.
play() {
  local language=$1
  step "$language: the game resumed at start-up"
  write_game
  start_app env LANGUAGE="$language" "$binary"
  xdotool windowfocus --sync "$wid"
  heard "=${T[resumed]}"

  step "$language: the state on demand, the cue moved by the arrows and the jump keys"
  press s "=${T[status]}"
  press Up "=$(place 5 5) ${T[ball6]}."
  press Prior "=$(place 1 5) ${T[empty]}."
  press space "=${T[no_ball]}"
  press Down "=$(place 2 5) ${T[ball0]}."

  step "$language: a selection and a move that completes a line"
  press space "=${T[selected0]}"
  press Up "=$(place 1 5) ${T[empty]}."
  press space "=${T[line]}"

  step "$language: a move that brings new balls"
  press Home "=$(place 1 1) ${T[empty]}."
  press Down "=$(place 2 1) ${T[ball5]}."
  press space "=${T[selected5]}"
  press Up "=$(place 1 1) ${T[empty]}."
  local new_ball="(${T[colours]}) ${T[at_row]} [12], ${T[column]} [1-5]"
  press space "${T[moved5]} ${T[new_balls]} ${new_ball}${T[sep]}${new_ball}${T[sep]}${new_ball}\\. ${T[next]} (${T[colours]}), (${T[colours]}), (${T[colours]})\\."

  step "$language: the next empty cell, and the move that fills the board"
  # The first free cell after row 1, column 1, and a ball next to it that can go there.
  local free row column
  for free in '0 1 1 1 Down Up' '0 2 1 2 Down Up' '0 3 1 3 Down Up' '0 4 0 5 Right Left' \
    '1 0 2 0 Down Up' '1 4 2 4 Down Up'; do
    read -r row column _ <<<"$free"
    [ "$(cell "$row" "$column")" = . ] && break
  done
  local from_row from_column there back
  read -r row column from_row from_column there back <<<"$free"
  local colour
  colour=$(cell "$from_row" "$from_column")
  press e "=$(place $((row + 1)) $((column + 1))) ${T[empty]}."
  press "$there" "=$(place $((from_row + 1)) $((from_column + 1))) ${T[ball$colour]}."
  press space "=${T[selected$colour]}"
  press "$back" "=$(place $((row + 1)) $((column + 1))) ${T[empty]}."
  new_ball="(${T[colours]}) ${T[at_row]} [1-3], ${T[column]} [1-6]"
  press space "${T[game_over]} ${T[moved$colour]} ${T[new_balls]} ${new_ball}${T[sep]}${new_ball}${T[sep]}${new_ball}\\."

  step "$language: the name field, then the score board read on its opening and row by row"
  heard "=${T[name_field]} text."
  xdotool type --delay 20 Ann
  xdotool key Return
  poll "the name-entry dialog closed" 10 menu_closed
  xdotool windowfocus --sync "$wid"
  # shellcheck disable=SC2086  # the keys, one word each
  xdotool key ${T[scores_keys]}
  heard "${T[row1]} label\\."
  press Down "=${T[row2]} label."
  xdotool key Return
  poll "the score board closed" 10 menu_closed
  xdotool windowfocus --sync "$wid"
  xdotool key alt+x
  expect_normal_end
}

# A date of the score board.
date='[0-9]+-[A-Za-z]+-[0-9]{4}'

# place ROW COLUMN: how the focused cell's place reads.
place() { printf "${T[place]}" "$1" "$2"; }

declare -A T
T=(
  [resumed]="Game resumed: Beginner, score 20. Balls on the board: 80. Next: red, green, grey."
  [status]="Score 20. Next: red, green, grey. Free cells: 1."
  [place]="Row %d, column %d,"
  [empty]="empty"
  [ball0]="blue ball" [ball1]="red ball" [ball2]="green ball" [ball3]="grey ball"
  [ball4]="yellow ball" [ball5]="violet ball" [ball6]="black ball"
  [no_ball]="No ball selected."
  [selected0]="Blue ball selected." [selected1]="Red ball selected."
  [selected2]="Green ball selected." [selected3]="Grey ball selected."
  [selected4]="Yellow ball selected." [selected5]="Violet ball selected."
  [selected6]="Black ball selected."
  [line]="Blue ball moved. Line of 5 balls removed. 10 points, score 30. Next: red, green, grey."
  [moved1]="Red ball moved\\." [moved2]="Green ball moved\\." [moved3]="Grey ball moved\\."
  [moved4]="Yellow ball moved\\." [moved5]="Violet ball moved\\." [moved6]="Black ball moved\\."
  [colours]="blue|red|green|grey|yellow|violet|black"
  [at_row]="at row" [column]="column" [sep]="; "
  [new_balls]="New balls:" [next]="Next:"
  [game_over]="Board full\\. Game over, score 30\\."
  [name_field]="Your name"
  [scores_keys]="alt+g h"
  [row1]="Place 1: Ann, $date, score 30"
  [row2]="Place 2: Before 1, 1-Jan-2001, score -1"
)
play en

T=(
  [resumed]="Spiel fortgesetzt: Anfänger, Punktestand 20. Kugeln auf dem Spielfeld: 80. Als Nächstes: rot, grün, grau."
  [status]="Punktestand: 20. Als Nächstes: rot, grün, grau. Freie Felder: 1."
  [place]="Zeile %d, Spalte %d,"
  [empty]="leer"
  [ball0]="blaue Kugel" [ball1]="rote Kugel" [ball2]="grüne Kugel" [ball3]="graue Kugel"
  [ball4]="gelbe Kugel" [ball5]="violette Kugel" [ball6]="schwarze Kugel"
  [no_ball]="Keine Kugel ausgewählt."
  [selected0]="Blaue Kugel ausgewählt." [selected1]="Rote Kugel ausgewählt."
  [selected2]="Grüne Kugel ausgewählt." [selected3]="Graue Kugel ausgewählt."
  [selected4]="Gelbe Kugel ausgewählt." [selected5]="Violette Kugel ausgewählt."
  [selected6]="Schwarze Kugel ausgewählt."
  [line]="Blaue Kugel verschoben. Linie aus 5 Kugeln entfernt. 10 Punkte, Punktestand 30. Als Nächstes: rot, grün, grau."
  [moved1]="Rote Kugel verschoben\\." [moved2]="Grüne Kugel verschoben\\."
  [moved3]="Graue Kugel verschoben\\." [moved4]="Gelbe Kugel verschoben\\."
  [moved5]="Violette Kugel verschoben\\." [moved6]="Schwarze Kugel verschoben\\."
  [colours]="blau|rot|grün|grau|gelb|violett|schwarz"
  [at_row]="in Zeile" [column]="Spalte" [sep]="; "
  [new_balls]="Neue Kugeln:" [next]="Als Nächstes:"
  [game_over]="Spielfeld voll\\. Spiel vorbei, Punktestand 30\\."
  [name_field]="Ihr Name"
  [scores_keys]="alt+s b"
  [row1]="Platz 1: Ann, $date, Punkte 30"
  [row2]="Platz 2: Before 1, 1-Jan-2001, Punkte -1"
)
play de

passed=true
echo "e2e_screen_reader: passed"
