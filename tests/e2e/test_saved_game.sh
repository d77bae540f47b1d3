#!/usr/bin/env bash
# Usage: test_saved_game.sh PATH/TO/tumbix
# The game in progress outlives the real program. F2 and a few turns, Alt+X: the next start shows
# the board, the score and the marks pixel for pixel as they stood. An Expert game
# written by hand is resumed in a window sized for it, played on and ended by SIGTERM: the same.
# Then kill -9 right after a turn has been saved: the next start shows the board as after that
# turn. Last a saved game cut short: one error box, the empty board, the file set aside, and the
# settings file byte for byte as it was.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${BASH_SOURCE[0]}" "$@"
load_sprites

# The balls of the saved game, and whether it has changed since the copy COPY was taken.
balls_saved() { grep '^Row=' "$saved_game" | cut -c5- | tr -d '.\n' | wc -c; }
saved_game_changed() { [ -f "$saved_game" ] && ! cmp -s "$saved_game" "$1"; }

# shown_as_saved NAME N: the screenshot NAME shows the n x n board with the saved game's balls.
shown_as_saved() { read_board "$1" "$2" && [ "$(balls)" -eq "$(balls_saved)" ]; }

# play_turn NAME N: a turn by the mouse that completes no line (so the score does not blink),
# waited for until it has been saved.
play_turn() {
  local name=$1 n=$2 column row to_column to_row
  read_board "$name" "$n" || fail "no $n x $n board before the turn $name"
  read -r column row to_column to_row _ < <(python3 "$here/board_shot.py" plan \
    "$work/$name.ppm" "$n" "$work/sprites.ppm" fill) || fail "no move on the board of $name"
  cp "$saved_game" "$work/$name.game"
  click_cell "$column" "$row"
  click_cell "$to_column" "$to_row"
  poll "the turn $name saved" 10 saved_game_changed "$work/$name.game"
}

# same_game BEFORE AFTER N: the two screenshots of an n x n game show the same board and the same
# row of score and marks below it, pixel for pixel. The strip of next balls is left out: a slot is
# drawn over the ball before it without clearing it, so where a sprite is white a strip shows the
# balls of the turns before, which a resumed game, drawn afresh, does not.
origin_in() { python3 "$e2e_dir/board_shot.py" read "$work/$1.ppm" "$2" | sed -n 's/^origin //p'; }
same_game() {
  local n=$3 before_x before_y after_x after_y side=$((27 * $3 + 1))
  read -r before_x before_y < <(origin_in "$1" "$n") || return 1
  read -r after_x after_y < <(origin_in "$2" "$n") || return 1
  python3 "$e2e_dir/board_shot.py" area-same "$work/$1.ppm" "$before_x" "$before_y" "$side" \
    "$side" "$work/$2.ppm" "$after_x" "$after_y" &&
    python3 "$e2e_dir/board_shot.py" area-same "$work/$1.ppm" $((before_x - 8)) \
      $((before_y + side)) $((side + 16 - 93)) 44 "$work/$2.ppm" $((after_x - 8)) \
      $((after_y + side))
}
shows_as() { shot "$wid" "$2" && same_game "$1" "$2" "$3"; }

# resumed_as BEFORE AFTER N CAPTION: the program just started shows what BEFORE showed, in a window
# named for the level and sized for its board.
resumed_as() {
  local n=$3
  poll "the game as it stood" 10 shows_as "$1" "$2" "$n"
  [ "$(xdotool getwindowname "$wid")" = "Tumbix! v1.25 - $4" ] ||
    fail "the caption is \"$(xdotool getwindowname "$wid")\""
  geometry
  [ "$WIDTH" -eq $((27 * n + 18)) ] || fail "a window $WIDTH wide for the $n x $n board"
}

step "F2 and three turns on the Beginner board, then Alt+X"
start_app
xdotool windowfocus --sync "$wid"
xdotool key F2
game_started() { [ -f "$saved_game" ] && shown_as_saved new-game 9 && [ "$(balls)" -eq 5 ]; }
poll "five balls, saved" 10 game_started
for turn in 1 2 3; do
  play_turn "beginner-$turn" 9
done
poll "the board as saved" 10 shown_as_saved before-exit 9
xdotool key alt+x
expect_normal_end
[ "$(head -n 1 "$saved_game")" = "Tumbix saved game 2" ] || fail "no saved game after Alt+X"

step "the next start shows the game as it stood"
start_app
resumed_as before-exit resumed 9 Beginner
xdotool windowfocus --sync "$wid"
xdotool key alt+x
expect_normal_end

step "an Expert game written by hand: resumed, two turns, SIGTERM"
expert_game >"$work/expert.game"
cp "$work/expert.game" "$saved_game"
start_app
poll "the Expert game written by hand" 10 shown_as_saved expert-start 15
[ "$(xdotool getwindowname "$wid")" = "Tumbix! v1.25 - Expert" ] || fail "not named Expert"
for turn in 1 2; do
  play_turn "expert-$turn" 15
done
poll "the board as saved" 10 shown_as_saved before-term 15
kill -TERM "$app_pid"
expect_normal_end
cmp -s "$saved_game" "$work/expert.game" && fail "the turns were not saved"
start_app
resumed_as before-term after-term 15 Expert

step "kill -9 right after a turn"
play_turn killed 15
poll "the board as saved" 10 shown_as_saved before-kill 15
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
start_app
resumed_as before-kill after-kill 15 Expert
xdotool windowfocus --sync "$wid"
xdotool key alt+x
expect_normal_end

step "a saved game cut short: one error box, the empty board, the file set aside"
head -c 200 "$saved_game" >"$work/cut.game"
cp "$work/cut.game" "$saved_game"
cp "$settings" "$work/settings-before"
start_answering 1
empty_board_shown() { read_board damaged 9 && [ "$empty_grid" = yes ] && [ "$strip" -eq 0 ]; }
poll "the empty 9 x 9 board" 10 empty_board_shown
[ ! -e "$saved_game" ] || fail "the damaged game is still in its place"
cmp -s "$saved_game.damaged" "$work/cut.game" || fail "the damaged game was not kept as it was"
cmp -s "$settings" "$work/settings-before" || fail "the settings file changed at start-up"
xdotool windowfocus --sync "$wid"
xdotool key alt+x
expect_normal_end
[ ! -e "$saved_game" ] || fail "an empty board left a saved game"
cmp -s "$settings" "$work/settings-before" || fail "the settings file changed"

passed=true
echo "e2e_saved_game: passed"
