#!/usr/bin/env bash
# Usage: bench/idle.sh [BUILD_DIR]        (default: build; SECONDS_IDLE=N, default 10)
# What the game spends while nobody touches it: on a private X display and a private sound
# server, the probe (bench/startup/) starts the game, waits until its window is painted and has
# settled, then watches it for SECONDS_IDLE seconds: CPU time and context switches of all its
# threads (a timer that runs wakes the program up, so it shows as wakeups) and the repaints of
# its window. Once right after start-up, once after F2 has started a game. The program is idle
# when it uses no CPU tick, wakes up no thread and repaints nothing; exits 1 otherwise.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
span=${SECONDS_IDLE:-10}

if [ -z "${TUMBIX_BENCH_INSIDE:-}" ]; then
  export TUMBIX_BENCH_INSIDE=1
  exec "$root/scripts/with-display" "$root/scripts/with-sound-server" "$0" "$build"
fi

probe=$build/bench/startup/startup_probe
game=$build/tumbix
for program in "$probe" "$game"; do
  [ -x "$program" ] || { echo "idle.sh: $program is not built" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tumbix-idle.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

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
watch "after F2" --then 'xdotool windowfocus --sync "$PROBE_WINDOW" key F2'

if $idle; then
  echo "idle: no CPU tick, no wakeup, no repaint in ${span} s"
else
  echo "NOT idle: see the figures above" >&2
  exit 1
fi
