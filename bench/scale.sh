#!/usr/bin/env bash
# Usage: bench/scale.sh [BUILD_DIR]        (default: build; REPETITIONS=N, default 5)
# What the board's drawing costs at desktop scales 1, 2 and 3 (QT_SCALE_FACTOR, k = 1, 2, 3
# device pixels per board pixel) and at the board's zooms 1 to 4 at scale 1 (zoom x 1 device
# pixels per board pixel): one step of a moving ball (BM_BallStep) and a whole Expert turn
# (BM_ExpertTurn), each the median CPU time of REPETITIONS runs of tumbix_bench, on Qt's offscreen
# platform (a 3840 x 2160 screen). Only what changed is repainted, so the cost at scale 3 and at
# zoom 4 must each stay within twice that at 1.
#
# With CALLGRIND=1 each figure is instead the instructions of one step or one turn under callgrind
# (counted in the functions the benchmark times, divided by the calls of the first of them), which
# other work on a shared machine does not disturb.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
bench=$build/bench/tumbix_bench
[ -x "$bench" ] || { echo "scale.sh: $bench is not built" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tumbix-scale.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The functions each benchmark times, for callgrind: none calls another. The first is called once
# in each step, twice in each turn.
declare -A timed=(
  [BM_BallStep]="TfrmMain::DrawBall(int) TfrmMain::EraseCell(int)"
  [BM_ExpertTurn]="TfrmMain::pbGridMouseUp(* TfrmMain::pbGridMouseDown(*"
)

# run SCALE ZOOM: the two figures at a desktop scale and a zoom: $work/SCALE-ZOOM.json (median
# CPU time), or with callgrind $work/SCALE-ZOOM-NAME.out.
run() {
  local scale=$1 zoom=$2 name function toggles
  if [ "${CALLGRIND:-0}" = 1 ]; then
    for name in BM_BallStep BM_ExpertTurn; do
      toggles=()
      for function in ${timed[$name]}; do
        toggles+=("--toggle-collect=$function")
      done
      QT_SCALE_FACTOR=$scale valgrind --tool=callgrind --collect-atstart=no "${toggles[@]}" \
        --callgrind-out-file="$work/$scale-$zoom-$name.out" "$bench" \
        --benchmark_filter="^$name/$zoom\$" --benchmark_min_time=0.5 >/dev/null \
        2>"$work/$scale-$zoom.log" || { cat "$work/$scale-$zoom.log" >&2; exit 1; }
    done
    return
  fi
  QT_SCALE_FACTOR=$scale "$bench" --benchmark_filter="^BM_(BallStep|ExpertTurn)/$zoom\$" \
    --benchmark_repetitions="${REPETITIONS:-5}" --benchmark_report_aggregates_only=true \
    --benchmark_format=json --benchmark_out="$work/$scale-$zoom.json" >/dev/null \
    2>"$work/$scale-$zoom.log" || { cat "$work/$scale-$zoom.log" >&2; exit 1; }
}

for scale in 1 2 3; do
  run "$scale" 1
done
for zoom in 2 3 4; do
  run 1 "$zoom"
done

python3 - "$work" "${CALLGRIND:-0}" <<'EOF'
import json
import re
import sys

work, callgrind = sys.argv[1], sys.argv[2] == "1"
runs = [(1, 1), (2, 1), (3, 1), (1, 2), (1, 3), (1, 4)]
names = ("BM_BallStep", "BM_ExpertTurn")


# The function whose calls count the iterations under callgrind, and its calls in one.
counted = {"BM_BallStep": ("TfrmMain::DrawBall(int)", 1),
           "BM_ExpertTurn": ("TfrmMain::pbGridMouseUp(", 2)}


def callgrind_figure(path, function, per_iteration):
    """The instructions counted, in thousands, for each iteration."""
    names, calls, callee = {}, 0, None
    with open(path) as f:
        text = f.read()
    for line in text.splitlines():
        if line.startswith(("fn=", "cfn=")):
            number, _, name = line.partition("=")[2].partition(" ")
            names.setdefault(number, name)
            callee = names[number] if line.startswith("cfn=") else None
        elif line.startswith("calls=") and callee and callee.startswith(function):
            calls += int(line[6:].split()[0])
    count = int(re.search(r"^(?:summary|totals): (\d+)", text, re.M).group(1))
    return count / (calls / per_iteration) / 1e3


def figure(name, scale, zoom):
    if callgrind:
        return callgrind_figure(f"{work}/{scale}-{zoom}-{name}.out", *counted[name])
    with open(f"{work}/{scale}-{zoom}.json") as f:
        for run in json.load(f)["benchmarks"]:
            if run.get("aggregate_name") == "median" and run["run_name"] == f"{name}/{zoom}":
                return run["cpu_time"]
    raise SystemExit(f"scale.sh: no figure for {name} at scale {scale}, zoom {zoom}")


met = True
unit = "instructions (thousands)" if callgrind else "median CPU time (us)"
heads = ["scale 1", "scale 2", "scale 3", "3 / 1", "zoom 2", "zoom 3", "zoom 4", "4 / 1"]
print(f"{unit:<24}" + "".join(f"{h:>10}" for h in heads))
for name in names:
    f = {run: figure(name, *run) for run in runs}
    by_scale = f[(3, 1)] / f[(1, 1)]
    by_zoom = f[(1, 4)] / f[(1, 1)]
    met = met and by_scale <= 2 and by_zoom <= 2
    cells = [f[(1, 1)], f[(2, 1)], f[(3, 1)], by_scale, f[(1, 2)], f[(1, 3)], f[(1, 4)], by_zoom]
    print(f"{name:<24}" + "".join(f"{c:>10.2f}" for c in cells))
print("target: at scale 3 and at zoom 4 at most twice the cost at 1: " + ("met" if met else "MISSED"))
sys.exit(0 if met else 1)
EOF
