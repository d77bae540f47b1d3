#!/usr/bin/env bash
# Usage: bench/scale.sh [BUILD_DIR]        (default: build; REPETITIONS=N, default 5)
# What the board's drawing costs at desktop scales 1, 2 and 3 (QT_SCALE_FACTOR, k = 1, 2, 3
# device pixels per board pixel): one step of a moving ball (BM_BallStep) and a whole Expert turn
# (BM_ExpertTurn), each the median CPU time of REPETITIONS runs of tumbix_bench, on Qt's offscreen
# platform. Only what changed is repainted, so the cost at 3 must stay within twice that at 1.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
bench=$build/bench/tumbix_bench
[ -x "$bench" ] || { echo "scale.sh: $bench is not built" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tumbix-scale.XXXXXX")
trap 'rm -rf "$work"' EXIT

for scale in 1 2 3; do
  QT_SCALE_FACTOR=$scale "$bench" --benchmark_filter='^BM_(BallStep|ExpertTurn)$' \
    --benchmark_repetitions="${REPETITIONS:-5}" --benchmark_report_aggregates_only=true \
    --benchmark_format=json --benchmark_out="$work/$scale.json" >/dev/null 2>"$work/$scale.log" ||
    { cat "$work/$scale.log" >&2; exit 1; }
done

python3 - "$work" <<'EOF'
import json
import sys

medians = {}
for scale in (1, 2, 3):
    with open(f"{sys.argv[1]}/{scale}.json") as f:
        for run in json.load(f)["benchmarks"]:
            if run.get("aggregate_name") == "median":
                medians[(run["run_name"], scale)] = run["cpu_time"]
met = True
print(f"{'median CPU time (us)':<22}{'scale 1':>10}{'scale 2':>10}{'scale 3':>10}{'3 / 1':>8}")
for name in ("BM_BallStep", "BM_ExpertTurn"):
    times = [medians[(name, scale)] for scale in (1, 2, 3)]
    ratio = times[2] / times[0]
    met = met and ratio <= 2
    print(f"{name:<22}" + "".join(f"{t:>10.1f}" for t in times) + f"{ratio:>8.2f}")
print("target: at scale 3 at most twice the cost at scale 1: " + ("met" if met else "MISSED"))
sys.exit(0 if met else 1)
EOF
