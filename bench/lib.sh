# Sourced by the benchmarks that watch the real program from outside (startup.sh, idle.sh).
# shellcheck shell=bash

bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/lib.sh
source "$bench_dir/../scripts/lib.sh"

# bench_init SCRIPT NAME BUILD_DIR|"" [PROGRAM...]: runs SCRIPT again on a private X display and a
# private sound server; sets root, build (default: build), probe (bench/startup/startup_probe) and
# game; checks that they and the further PROGRAMs (paths inside the build) are built; gives a work
# directory, removed at exit, that holds the program's settings and saved game.
bench_init() {
  local script=$1 name=$2 program
  root=$(cd "$(dirname "$script")/.." && pwd)
  build=$(cd "${3:-$root/build}" && pwd)
  if [ -z "${TUMBIX_BENCH_INSIDE:-}" ]; then
    export TUMBIX_BENCH_INSIDE=1
    exec "$root/scripts/with-display" "$root/scripts/with-sound-server" "$script" "$build"
  fi
  probe=$build/bench/startup/startup_probe
  game=$build/tumbix
  shift 3
  for program in "$probe" "$game" "${@/#/$build/}"; do
    [ -x "$program" ] || { echo "$name: $program is not built" >&2; exit 1; }
  done
  work=$(mktemp -d "${TMPDIR:-/tmp}/tumbix-$name.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
}
