#!/usr/bin/env bash
# Usage: bench/idle.sh [BUILD_DIR]        (default: build; SECONDS_IDLE=N, default 10)
# What the game spends while nobody touches it: on a private X display and a private sound
# server, the probe (bench/startup/) starts the game, waits until its window is painted and has
# settled, then watches it for SECONDS_IDLE seconds: CPU time and context switches of all its
# threads (a timer that runs wakes the program up, so it shows as wakeups) and the repaints of
# its window. Once right after start-up, once after F2 has started a game, once with the
# keyboard's focus cue shown, once after a refused press has been heard (the sound output's thread
# and server connection then stand). It is idle when it uses no CPU tick, wakes up no thread and
# repaints nothing; exits 1 otherwise.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=bench/lib.sh
source "$here/lib.sh"
span=${SECONDS_IDLE:-10}
bench_init "$0" idle "${1:-}"

idle=true
# watch WHAT [PROBE OPTIONS...]
watch() {
  local what=$1 line
  shift
  line=$("$probe" "$@" --idle "$span" "$game" 2>>"$work/program.log") || {
    cat "$work/program.log" >&2
    exit 1
  }
  echo "$what: $line"
  grep -qE ' cpu_ticks=0 .* wakeups=0 .* repaints=0 ' <<<"$line" || idle=false
}

watch "after start-up"
# shellcheck disable=SC2016  # the probe's shell expands these
watch "after F2" --then 'xdotool windowfocus --sync "$PROBE_WINDOW" key F2'
# shellcheck disable=SC2016
watch "with the focus cue shown" --then 'xdotool windowfocus --sync "$PROBE_WINDOW" key F2 Up Right'
# A press on an empty cell, found on a screenshot of the board, which the game refuses aloud; the
# watch begins once its stream has come and gone on the sound server (run by /bin/sh).
export BOARD_SHOT=$root/tests/e2e/board_shot.py SHOT=$work/board.ppm
# shellcheck disable=SC2016
refused_press='import -window "$PROBE_WINDOW" -depth 8 "ppm:$SHOT" &&
  point=$(python3 "$BOARD_SHOT" empty-point "$SHOT" 9) &&
  xdotool mousemove --window "$PROBE_WINDOW" $point click 1 &&
  streams() { pactl list short sink-inputs | grep -c .; } &&
  tries=0 && until [ "$(streams)" -gt 0 ]; do
    tries=$((tries + 1)) && [ $tries -lt 200 ] || { echo "no sound was played" >&2; exit 1; }
  done &&
  tries=0 && until [ "$(streams)" -eq 0 ]; do
    tries=$((tries + 1)) && [ $tries -lt 200 ] || { echo "the sound never ended" >&2; exit 1; }
    sleep 0.05
  done'
watch "after a sound" --then "$refused_press"

if $idle; then
  echo "idle: no CPU tick, no wakeup, no repaint in ${span} s"
else
  echo "NOT idle: see the figures above" >&2
  exit 1
fi
