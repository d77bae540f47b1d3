#!/usr/bin/env bash
# Usage: test_desktop_signals.sh PATH/TO/tumbix
# Ending the real program by the desktop. A first run changes the options through the Options
# dialog, starts a game and moves a ball, and ends with Alt+X: what it writes is what Exit writes.
# Then the same session ends by SIGTERM (nothing open), by SIGINT (Options open with changes not
# confirmed) and by SIGHUP (the About box and the menu open). Each must end normally and leave
# exactly the settings that Exit left.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${BASH_SOURCE[0]}" "$@"

game_started() { read_board new-game 9 && [ "$(balls)" -eq 5 ] && [ "$strip" -eq 3 ]; }
ball_moved() { read_board moved 9 && [ "$(balls)" -ne 5 ]; }

# The session before the end: sound off and six colours confirmed in Options, a game, one move.
play_a_little() {
  write_kept_tables
  # On the empty board, where changed options ask nothing.
  rm -f "$saved_game"
  start_app
  xdotool mousemove 0 0
  open_dialog "Options" alt+g o
  click_in "$dialog" 18 29
  click_in "$dialog" 30 51
  xdotool key Down
  click_in "$dialog" 182 130
  poll "Options closed" 10 dialog_gone "Options"
  xdotool windowfocus --sync "$wid"
  xdotool key F2
  poll "five balls and three in the strip" 10 game_started
  local column row to_column to_row
  read -r column row to_column to_row < <(python3 "$here/board_shot.py" move \
    "$work/new-game.ppm" 9) || fail "no move found"
  click_cell "$column" "$row"
  click_cell "$to_column" "$to_row"
  poll "the move" 10 ball_moved
}

saved() { python3 "$here/settings.py" dump "$settings"; }

step "Exit after the session: the reference"
play_a_little
xdotool key alt+x
expect_normal_end
expect_setting Options EnableSound 0
expect_setting Options NumbColours 6
expect_setting Player1 PlayerName "Kept 1"
saved >"$work/exit.txt"

check_end_by() {
  local signal=$1
  kill "-$signal" "$app_pid"
  expect_normal_end
  saved >"$work/$signal.txt"
  cmp -s "$work/exit.txt" "$work/$signal.txt" ||
    fail "SIG$signal saved otherwise than Exit: $(diff "$work/exit.txt" "$work/$signal.txt")"
}

step "SIGTERM with nothing open"
play_a_little
check_end_by TERM

step "SIGINT while Options stands open with changes not confirmed"
play_a_little
open_dialog "Options" alt+g o
click_in "$dialog" 18 29
click_in "$dialog" 30 51
xdotool key Down Down
check_end_by INT

step "SIGHUP while the About box and the menu stand open"
play_a_little
open_dialog "About Vontar:" alt+g a
xdotool windowfocus --sync "$wid"
xdotool key alt+g
menu_over_about() { [ "$(visible_windows)" -ge 3 ]; }
poll "the open menu" 10 menu_over_about
check_end_by HUP

passed=true
echo "e2e_desktop_signals: passed"
