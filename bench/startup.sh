#!/usr/bin/env bash
# Usage: bench/startup.sh [BUILD_DIR]        (default: build; RUNS=N runs of each, default 10)
# The game's start-up against a bare Qt Widgets window of the same shape (bench/startup/), built
# with the same flags: once on the empty board against the bare window of the 9 x 9 board, once
# resuming a saved Expert game deep into play (some 170 balls) against the bare window of the
# 15 x 15 board. On a private X display and a private sound server, with settings and saved games
# in directories of their own, the four start in turns (A B C D A B C D ...) after one unmeasured
# start of each. The probe times each start until
# the window is mapped and until it is painted, takes the program's CPU time until the map and
# until the window settled, reads the peak memory (VmHWM), and closes the window. Prints every
# run, the medians and the game's ratios against its targets: at most 1.1 times the time and the
# memory, with and without the saved game. On a busy machine the times scatter (the CPU times much
# less): take RUNS=20 or more there.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=bench/lib.sh
source "$here/lib.sh"
runs=${RUNS:-10}
bench_init "$0" startup "${1:-}" bench/startup/bare_window
bare=$build/bench/startup/bare_window

keys="map_ms painted_ms map_cpu_ms cpu_ms peak_rss_kb"

# measure NAME PROGRAM [ARGS...]: one start; each figure is appended to NAME.KEY.
measure() {
  local line key
  line=$("$probe" "${@:2}" 2>>"$work/programs.log") || {
    cat "$work/programs.log" >&2
    exit 1
  }
  echo "$1 $line"
  for key in $keys; do
    sed -E "s/.*$key=([^ ]+).*/\1/" <<<"$line" >>"$work/$1.$key"
  done
}

# median NAME KEY
median() {
  sort -g "$work/$1.$2" |
    awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

# The saved Expert game, in a data folder of its own; each close saves it again as it stood.
saved_data=$work/saved-data
saved_file=$(XDG_DATA_HOME=$saved_data saved_game_file "$XDG_CONFIG_HOME/Zendrel/Tumbix.conf")
expert_game >"$work/expert.game"
mkdir -p "$(dirname "$saved_file")"
cp "$work/expert.game" "$saved_file"

echo "warm-up (not counted)"
{
  "$probe" "$game"
  "$probe" "$bare"
  XDG_DATA_HOME=$saved_data "$probe" "$game"
  "$probe" "$bare" 15
} >/dev/null 2>>"$work/programs.log"

echo "$runs runs each, in turns"
for _ in $(seq "$runs"); do
  measure tumbix "$game"
  measure bare "$bare"
  XDG_DATA_HOME=$saved_data measure saved "$game"
  measure bare15 "$bare" 15
done
cmp -s "$saved_file" "$work/expert.game" || {
  echo "startup: the saved Expert game did not stay as it was" >&2
  exit 1
}

echo
echo "tumbix: the empty board; saved: resuming the saved Expert game; bare and bare15: a bare Qt"
echo "window of the 9 x 9 and of the 15 x 15 board's shape"
printf '%-8s %10s %11s %12s %12s %13s\n' median "mapped ms" "painted ms" "CPU to map" "CPU settled" \
  "peak RSS KiB"
for name in tumbix bare saved bare15; do
  printf '%-8s %10s %11s %12s %12s %13s\n' "$name" "$(median "$name" map_ms)" \
    "$(median "$name" painted_ms)" "$(median "$name" map_cpu_ms)" "$(median "$name" cpu_ms)" \
    "$(median "$name" peak_rss_kb)"
done
for pair in tumbix:bare saved:bare15; do
  name=${pair%:*} yardstick=${pair#*:}
  awk -v name="$name" -v t="$(median "$name" painted_ms)" -v b="$(median "$yardstick" painted_ms)" \
    -v tm="$(median "$name" map_cpu_ms)" -v bm="$(median "$yardstick" map_cpu_ms)" \
    -v tc="$(median "$name" cpu_ms)" -v bc="$(median "$yardstick" cpu_ms)" \
    -v tr="$(median "$name" peak_rss_kb)" -v br="$(median "$yardstick" peak_rss_kb)" 'BEGIN {
      printf "%-8s painted %.2f (target <= 1.10: %s), peak RSS %.2f (target <= 1.10: %s)\n",
        name, t / b, t / b <= 1.1 ? "met" : "MISSED", tr / br, tr / br <= 1.1 ? "met" : "MISSED"
      printf "         CPU to map %.2f, CPU until settled %.2f\n", tm / bm, tc / bc
    }'
done
