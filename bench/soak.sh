#!/usr/bin/env bash
# Usage: bench/soak.sh [BUILD_DIR]        (default: build; SOAK_GAMES=N, default 10000)
# The seeded random-play soak of tests/test_soak.cpp, extended to SOAK_GAMES games: each played
# to a full board through the real press and release handlers, the invariants checked after
# every click. Prints the soak's own figures (turns, largest score) and the games per second.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
games=${SOAK_GAMES:-10000}
tests=$build/tests/tumbix_tests
[ -x "$tests" ] || { echo "soak.sh: $tests is not built" >&2; exit 1; }

log=$(mktemp "${TMPDIR:-/tmp}/tumbix-soak.XXXXXX")
trap 'rm -f "$log"' EXIT

start=$(date +%s.%N)
TUMBIX_SOAK_GAMES=$games QT_QPA_PLATFORM=offscreen \
  "$tests" --gtest_filter='Soak.*' --gtest_brief=1 | tee "$log"
end=$(date +%s.%N)
grep -q '^\[   soak   \]' "$log"
awk -v g="$games" -v s="$start" -v e="$end" \
  'BEGIN { printf "[   soak   ] %.1f s, %.1f games per second\n", e - s, g / (e - s) }'
