#!/usr/bin/env bash
# Usage: test_game_window.sh PATH/TO/tumbix
# Plays the real program as a person would, on a private X display and a private sound server:
# the empty 9 x 9 board at start-up, a refused press, F2 with five balls and three in the strip,
# one move by mouse to a reachable cell, Ctrl+Z (its question answered No with Enter, then Yes),
# Expert through the menu with the keyboard, Alt+X.
# Everything is read from screenshots, so no random draw matters. Every wait is bounded.
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${BASH_SOURCE[0]}" "$@"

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

empty_board_shown() { read_board start 9 && [ "$empty_grid" = yes ] && [ "$strip" -eq 0 ]; }
game_started() { read_board new-game 9 && [ "$(balls)" -eq 5 ] && [ "$strip" -eq 3 ]; }
ball_moved() {
  read_board moved 9 && [ "$(balls)" -eq 8 ] &&
    python3 "$here/board_shot.py" same "$work/new-game.ppm" "$from_column" "$from_row" \
      "$work/moved.ppm" "$to_column" "$to_row" 9
}
expert_chosen() {
  [ "$(xdotool getwindowname "$wid")" = "Tumbix! v1.25 - Expert" ] &&
    geometry && [ "$WIDTH" -eq $((27 * 15 + 18)) ]
}

step "start with a settings directory of its own"
start_app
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

step "Ctrl+Z asks first, No by default: Enter keeps the move"
steady_picture "$wid" after-move
warning_box=
warning_shown() {
  warning_box=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^Warning$' 2>/dev/null |
    head -n 1) && [ -n "$warning_box" ]
}
ask_undo() {
  xdotool windowfocus --sync "$wid"
  xdotool key ctrl+z
  poll "the question of the first undo" 10 warning_shown
  xdotool windowfocus --sync "$warning_box"
  xdotool key "$1"
  poll "the question answered" 10 menu_closed
}
ask_undo Return
expect_picture "$wid" kept after-move

step "Ctrl+Z and Y: the window pixel for pixel as before the move, the game unranked"
ask_undo y
expect_picture "$wid" undone new-game
[ "$(xdotool getwindowname "$wid")" = "Tumbix! v1.25 (unranked)" ] ||
  fail "the caption is \"$(xdotool getwindowname "$wid")\""
# Without a window manager the closed box leaves the keyboard to nobody.
xdotool windowfocus --sync "$wid"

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
expect_normal_end
expect_settings_written

passed=true
echo "e2e_game_window: passed"
