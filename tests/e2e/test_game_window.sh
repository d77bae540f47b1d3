#!/usr/bin/env bash
# Usage: test_game_window.sh PATH/TO/tumbix
# Plays the real program as a person would, on a private X display and a private sound server:
# the empty 9 x 9 board at start-up, a refused press, F2 with five balls and three in the strip,
# one move by mouse to a reachable cell, Expert through the menu with the keyboard, Alt+X.
# Everything is read from screenshots, so no random draw matters. Every wait is bounded.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "usage: $(basename "$0") PATH/TO/tumbix" >&2
  exit 2
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
binary=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")

# Again, inside a display and a sound server of its own.
if [ -z "${TUMBIX_E2E_INSIDE:-}" ]; then
  export TUMBIX_E2E_INSIDE=1
  exec "$root/scripts/with-display" "$root/scripts/with-sound-server" "$0" "$binary"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tumbix-e2e.XXXXXX")
app_pid=
passed=false

# shellcheck disable=SC2317  # runs from the trap
cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill -TERM "$app_pid" 2>/dev/null || true
    for _ in $(seq 30); do
      kill -0 "$app_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$app_pid" 2>/dev/null || true
  fi
  if $passed; then
    rm -rf "$work"
  else
    for ppm in "$work"/*.ppm; do
      if [ -e "$ppm" ]; then
        /usr/bin/convert "$ppm" "${ppm%.ppm}.png" 2>/dev/null || true
      fi
    done
    echo "screenshots and the program's output are kept in $work" >&2
  fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/tumbix.log" ]; then
    echo "--- tumbix output:" >&2
    cat "$work/tumbix.log" >&2
  fi
  exit 1
}

step() { echo "== $*"; }

app_alive() { kill -0 "$app_pid" 2>/dev/null; }

# poll WHAT SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds or time is up.
poll() {
  local what=$1 limit=$2
  shift 2
  local deadline=$((SECONDS + limit))
  until "$@"; do
    app_alive || fail "tumbix ended while waiting for $what"
    [ "$SECONDS" -lt "$deadline" ] || fail "no $what within $limit s"
    sleep 0.1
  done
}

wid=
find_window() {
  wid=$(xdotool search --name '^Tumbix! v1\.25$' 2>/dev/null | head -n 1) && [ -n "$wid" ]
}

# Sets X, Y, WIDTH and HEIGHT of the window.
geometry() { eval "$(xdotool getwindowgeometry --shell "$wid")"; }

visible_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }

# read_board NAME N: takes the screenshot NAME and reads the n x n board from it into origin_x,
# origin_y, empty_grid, cells and strip. Fails (returns 1) when no such board is shown.
origin_x='' origin_y='' empty_grid='' cells='' strip=''
read_board() {
  local name=$1 n=$2
  /usr/bin/import -window "$wid" -depth 8 "ppm:$work/$name.ppm" 2>/dev/null || return 1
  python3 "$here/board_shot.py" read "$work/$name.ppm" "$n" >"$work/$name.txt" 2>/dev/null || return 1
  local key a b
  while read -r key a b; do
    case $key in
      origin) origin_x=$a origin_y=$b ;;
      empty-grid) empty_grid=$a ;;
      cells) cells=$a ;;
      strip) strip=$a ;;
    esac
  done <"$work/$name.txt"
}

balls() {
  local only=${cells//[^o]/}
  echo "${#only}"
}

# The grid at client (8, 8), just below the menu bar, whose height is what the window has
# beyond the client area of (27n + 18) x (27n + 53).
check_layout() {
  local n=$1
  geometry
  local menu=$((HEIGHT - (27 * n + 53)))
  [ "$WIDTH" -eq $((27 * n + 18)) ] || fail "window width $WIDTH for a $n x $n board"
  [ "$menu" -gt 0 ] || fail "window height $HEIGHT leaves no room for the menu bar"
  if [ "$origin_x" -ne 8 ] || [ "$origin_y" -ne $((menu + 8)) ]; then
    fail "board at ($origin_x, $origin_y), not at (8, 8) below a menu bar of $menu pixels"
  fi
}

# click_cell COLUMN ROW: a real press and release of the left button on the cell's centre.
click_cell() {
  xdotool mousemove --window "$wid" $((origin_x + 27 * $1 + 13)) $((origin_y + 27 * $2 + 13)) \
    click 1
}

empty_board_shown() { read_board start 9 && [ "$empty_grid" = yes ] && [ "$strip" -eq 0 ]; }
game_started() { read_board new-game 9 && [ "$(balls)" -eq 5 ] && [ "$strip" -eq 3 ]; }
ball_moved() {
  read_board moved 9 && [ "$(balls)" -eq 8 ] &&
    python3 "$here/board_shot.py" same "$work/new-game.ppm" "$from_column" "$from_row" \
      "$work/moved.ppm" "$to_column" "$to_row" 9
}
menu_open() { [ "$(visible_windows)" -ge 2 ]; }
expert_chosen() {
  [ "$(xdotool getwindowname "$wid")" = "Tumbix! v1.25 - Expert" ] &&
    geometry && [ "$WIDTH" -eq $((27 * 15 + 18)) ]
}
app_ended() { ! app_alive; }

step "start with a settings directory of its own"
# A sanitizer build ends with an error on leaks; those of system libraries are not ours.
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
settings="$XDG_CONFIG_HOME/Zendrel/Tumbix.conf"
"$binary" >"$work/tumbix.log" 2>&1 &
app_pid=$!
poll "window named \"Tumbix! v1.25\"" 10 find_window
xprop -id "$wid" _NET_WM_ICON | grep -q 'Icon (' || fail "the window has no icon"

step "the empty 9 x 9 grid, a score and a blank strip"
poll "empty 9 x 9 board" 10 empty_board_shown
check_layout 9
geometry
start_x=$X start_y=$Y
[ "$(visible_windows)" -eq 1 ] || fail "more than the main window is shown at start-up"

step "a press on the empty board changes nothing"
xdotool windowfocus --sync "$wid"
click_cell 4 4
# F2 next: it is handled only after the press, and only if no message box came up meanwhile.
step "F2 deals five balls and three in the strip"
xdotool key F2
poll "five balls on the board and three in the strip" 10 game_started
[ "$(visible_windows)" -eq 1 ] || fail "a message box came up"

step "move a ball with the mouse to a cell it can reach"
read -r from_column from_row to_column to_row \
  < <(python3 "$here/board_shot.py" move "$work/new-game.ppm" 9) || fail "no move found"
echo "from ($from_column, $from_row) to ($to_column, $to_row)"
click_cell "$from_column" "$from_row"
click_cell "$to_column" "$to_row"
poll "ball at ($to_column, $to_row) and three more thrown" 10 ball_moved

step "Expert from the menu with the keyboard: Alt+G, then E"
xdotool key alt+g
poll "open Game menu" 10 menu_open
xdotool key e
poll "caption \"Tumbix! v1.25 - Expert\" and a wider window" 10 expert_chosen
read_board expert 15 || fail "no 15 x 15 board"
[ "$empty_grid" = yes ] || fail "the Expert board is not an empty grid"
[ "$strip" -eq 3 ] || fail "the strip lost its balls on the level change"
check_layout 15
geometry
if [ "$X" -ne "$start_x" ] || [ "$Y" -ne "$start_y" ]; then
  fail "the window moved from ($start_x, $start_y) to ($X, $Y)"
fi

step "Alt+X ends the program, which writes its settings"
xdotool key alt+x
poll "end of the program" 10 app_ended
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "tumbix ended with status $status"
[ -f "$settings" ] || fail "no settings file at $settings"
for section in '[Options]' '[Player1]' '[Player30]' '[RegCleared]'; do
  grep -qxF "$section" "$settings" || fail "settings file without $section"
done

passed=true
echo "e2e_game_window: passed"
