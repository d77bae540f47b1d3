#!/usr/bin/env bash
# Usage: test_command_line.sh PATH/TO/tumbix
# The command line of the real program, and a start without a display.
# - --help and --version print on stdout and end with status 0, without a display.
# - Any other argument, and a -platform that names no window system: one line that names it and
#   the usage on stderr, status 2, no window.
# - Qt's own options work: -platform xcb -display NAME opens the game on that display although
#   DISPLAY is not set.
# - No display (DISPLAY unset, pointing nowhere or malformed, Wayland without a compositor, a
#   window system that does not exist): a plain message on stderr that names what was tried and
#   how to choose a display, status 1, no abort, and nothing made: no settings folder, no lock.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${BASH_SOURCE[0]}" "$@"

display=$DISPLAY

# run NAME STATUS ARGS...: runs the program to its end (within 20 s) without a display, with the
# variables and arguments given after "--" (variables before it); checks its status.
run() {
  local name=$1 expected=$2 status=0
  shift 2
  local variables=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    variables+=("$1")
    shift
  done
  shift
  # In the work folder with core files allowed, so that an abort would leave one there.
  (
    cd "$work"
    ulimit -c unlimited 2>/dev/null || true
    exec timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY "${variables[@]}" "$binary" "$@"
  ) >"$work/$name.out" 2>"$work/$name.err" || status=$?
  [ "$status" -eq "$expected" ] ||
    fail "$name: status $status, not $expected; stderr: $(cat "$work/$name.err")"
  if grep -q 'Sanitizer' "$work/$name.err"; then
    cat "$work/$name.err" >&2
    fail "$name: a sanitizer reported"
  fi
}

made_nothing() {
  if [ -e "$XDG_CONFIG_HOME/Zendrel" ]; then
    fail "$1 made $(find "$XDG_CONFIG_HOME/Zendrel")"
  fi
}

step "--help and --version print and end, without a display"
run help 0 -- --help
grep -q '^Usage: tumbix \[--help | --version\]' "$work/help.out" || fail "no usage in --help"
grep -q -- '-platform NAME' "$work/help.out" || fail "--help does not name -platform"
[ ! -s "$work/help.err" ] || fail "--help wrote on stderr: $(cat "$work/help.err")"
run version 0 -- --version
[ "$(cat "$work/version.out")" = "Tumbix! v1.25 (1.2.0.0)" ] ||
  fail "--version printed \"$(cat "$work/version.out")\""
made_nothing "--help or --version"

step "any other argument: one line and the usage, status 2"
for argument in --bogus -h game.sav -platform; do
  run "argument$argument" 2 -- "$argument"
  first=$(head -n 1 "$work/argument$argument.err")
  case $first in
    "tumbix: "*"$argument"*) ;;
    *) fail "the refusal of $argument is \"$first\"" ;;
  esac
  sed -n 2p "$work/argument$argument.err" | grep -q '^Usage: tumbix' ||
    fail "no usage after the refusal of $argument"
  [ ! -s "$work/argument$argument.out" ] || fail "$argument printed on stdout"
done
# Qt would open no window with it, and the message would blame the display, which works.
run empty-platform 2 -- -platform ''
grep -qxF 'tumbix: the option -platform names no window system: ""' "$work/empty-platform.err" ||
  fail "the refusal of -platform '' is \"$(head -n 1 "$work/empty-platform.err")\""
made_nothing "a wrong argument"

step "no display: a plain message, status 1, nothing made"
mkdir -m 700 "$work/run"
no_display() {
  local name=$1 tried=$2
  shift 2
  run "$name" 1 "$@"
  grep -qF "tumbix: cannot open a window: tried $tried." "$work/$name.err" ||
    fail "$name: the message does not say \"$tried\": $(cat "$work/$name.err")"
  grep -qF -- "-platform xcb -display :0" "$work/$name.err" || fail "$name: no way to choose a display"
  if grep -q 'Reinstalling' "$work/$name.err"; then
    fail "$name: Qt's own message came through"
  fi
  made_nothing "$name"
}
no_display unset "X11, but DISPLAY is not set" --
no_display nowhere 'the X display ":99"' DISPLAY=:99 --
no_display malformed 'the X display "no::display:x"' DISPLAY=no::display:x --
no_display wayland 'the Wayland display "wayland-0"' "XDG_RUNTIME_DIR=$work/run" QT_QPA_PLATFORM=wayland --
no_display unknown-platform 'the window system "nothing"' -- -platform nothing
if compgen -G "$work/core*" >/dev/null; then
  fail "a core file was left"
fi

step "Qt's own options open the game on the display they name"
write_kept_tables
start_app env -u DISPLAY "$binary" -platform xcb -display "$display"
xdotool windowfocus --sync "$wid" key alt+x
expect_normal_end

passed=true
echo "e2e_command_line: passed"
