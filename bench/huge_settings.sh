#!/usr/bin/env bash
# Usage: bench/huge_settings.sh [BUILD_DIR]        (default: build; RUNS=N runs of each, default 3)
# The game against settings files of every size, on a private X display and sound server: the
# usual file; 200 MB of "KeyNNNN=value" lines; 2 million empty sections (21 MB); the largest file
# the game takes (30 names filling 8 MiB); the most lines it takes (65536 keys). For each: the time
# from the start until the first window shows (an error box, for a file the game does not take),
# until the main window shows (error boxes answered at once), the CPU time, the memory held once
# the game has settled and its peak, and the time from SIGTERM to the end of the program (its
# boxes answered at once). With the long names the score board is opened too: the time until it
# shows and the CPU time it costs. Prints each run and the medians.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=bench/lib.sh
source "$here/lib.sh"
runs=${RUNS:-3}
bench_init "$0" huge-settings "${1:-}"
settings=$XDG_CONFIG_HOME/Zendrel/Tumbix.conf
mkdir -p "$work/files" "$(dirname "$settings")"

echo "writing the files"
{
  printf '[RegCleared]\nDefault=\n[Options]\nEnableSound=0\n'
  for n in $(seq 1 30); do
    printf '[Player%d]\nPlayerName=Player %d\nWhen=%d-Mar-2004\nScore=%d\n' "$n" "$n" "$n" $((500 - n))
  done
} >"$work/files/usual"
awk 'BEGIN { print "[RegCleared]\nDefault=\n[Custom]"; for (i = 0; n < 200000000; i++) { l = "Key" i "=value"; print l; n += length(l) + 1 } }' \
  >"$work/files/200-MB-of-keys"
awk 'BEGIN { print "[RegCleared]\nDefault="; for (i = 0; i < 2000000; i++) print "[S" i "]" }' \
  >"$work/files/2-million-sections"
awk 'BEGIN { print "[RegCleared]\nDefault=\n[Options]\nEnableSound=0"
  name = "W"; while (length(name) < 279000) name = name name; name = substr(name, 1, 279000)
  for (n = 1; n <= 30; n++) print "[Player" n "]\nPlayerName=" name "\nScore=" n }' \
  >"$work/files/8-MiB-of-names"
awk 'BEGIN { print "[RegCleared]\nDefault=\n[Custom]"; for (i = 0; i < 65530; i++) print "Key" i "=v" }' \
  >"$work/files/65536-lines"
ls -l "$work/files"

pid=
now_ms() { echo $(("${EPOCHREALTIME/./}" / 1000)); }
cpu_ms() { awk '{ print ($14 + $15) * 10 }' "/proc/$pid/stat"; }
status_kb() { awk -v k="$1:" '$1 == k { print $2 }' "/proc/$pid/status"; }
windows() { xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -n 1; }

# wait_for CAPTION: the id of the first shown window of the program with that caption (a regular
# expression), within 600 s.
wait_for() {
  local deadline=$((SECONDS + 600)) id
  until id=$(windows "$1") && [ -n "$id" ]; do
    kill -0 "$pid" 2>/dev/null || { echo "the game ended" >&2; exit 1; }
    [ "$SECONDS" -lt "$deadline" ] || { echo "no window \"$1\"" >&2; exit 1; }
  done
  echo "$id"
}

# answer_boxes: answers each error box shown now with Return.
answer_boxes() {
  local box
  while box=$(windows '^Error$') && [ -n "$box" ]; do
    xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
    while [ "$(windows '^Error$')" = "$box" ]; do :; done
  done
}

# settle: waits until the program has used no CPU for half a second.
settle() {
  local before after
  after=$(cpu_ms)
  until [ "${before:-}" = "$after" ]; do
    before=$after
    sleep 0.5
    after=$(cpu_ms)
  done
}

# run NAME: one start, the score board with the long names, one end by SIGTERM; prints a line of
# key=value figures, each appended to NAME.KEY.
run() {
  local name=$1 start first window line board_ms board_cpu
  cp "$work/files/$name" "$settings"
  start=$(now_ms)
  env --default-signal=HUP,INT,TERM "$game" >>"$work/program.log" 2>&1 &
  pid=$!
  wait_for '.' >/dev/null
  first=$(($(now_ms) - start))
  answer_boxes
  window=$(wait_for '^Tumbix! v1\.25')
  line="first_window_ms=$first main_window_ms=$(($(now_ms) - start))"
  settle
  line+=" cpu_ms=$(cpu_ms) rss_kb=$(status_kb VmRSS) peak_kb=$(status_kb VmHWM)"
  if [ "$name" = 8-MiB-of-names ]; then
    board_cpu=$(cpu_ms)
    start=$(now_ms)
    xdotool windowfocus --sync "$window" key alt+g h
    wait_for '^Tumbix! - High Score Tables$' >/dev/null
    board_ms=$(($(now_ms) - start))
    settle
    line+=" board_ms=$board_ms board_cpu_ms=$(($(cpu_ms) - board_cpu)) board_peak_kb=$(status_kb VmHWM)"
    xdotool key Escape Return 2>/dev/null || true
    while [ -n "$(windows '^Tumbix! - High Score Tables$')" ]; do xdotool key Return; done
  fi
  start=$(now_ms)
  kill -TERM "$pid"
  while kill -0 "$pid" 2>/dev/null; do
    answer_boxes
  done
  wait "$pid" || true
  line+=" exit_ms=$(($(now_ms) - start))"
  echo "$name $line"
  for pair in $line; do
    echo "${pair#*=}" >>"$work/$name.${pair%%=*}"
  done
}

median() {
  sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

names=(${BENCH_FILES:-usual 200-MB-of-keys 2-million-sections 8-MiB-of-names 65536-lines})
for _ in $(seq "$runs"); do
  for name in "${names[@]}"; do
    run "$name"
  done
done

echo
echo "medians of $runs runs"
for name in "${names[@]}"; do
  line=
  for file in "$work/$name".*; do
    line+=" ${file##*.}=$(median "$file")"
  done
  echo "$name$line"
done
