#!/usr/bin/env bash
# Usage: test_saved_game.sh PATH/TO/tumbix
# The game in progress outlives the real program. F2 and a few turns, Alt+X: the next start shows
# the board, the score and the marks pixel for pixel as they stood. An Expert game
# written by hand is resumed in a window sized for it, played on and ended by SIGTERM: the same.
# Then kill -9 right after a turn has been saved: the next start shows the board as after that
# turn. Then a saved game cut short: one error box, the empty board, the file set aside, and the
# settings file byte for byte as it was. Last the end of a game written by hand one move from
# it: kill -9 while the name is asked leaves the game before its last turn and the old tables;
# the entry and no saved game are on the disk as soon as the name is taken, before any exit; and
# with a read-only data folder the finished game is ranked once, its file passed over by the next
# start.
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

# last_turn_game: prints a Beginner game one move from its end, 5123 points: no two neighbours share
# a colour, and the ball in the top left corner moves right into the gap beside it, after which
# the two balls thrown fill the board.
last_turn_game() {
  local row column
  printf 'Tumbix saved game 1\nSide=9\nScore=5123\nLinesInRow=0\nColours=7\nBaseColours=7\n'
  printf 'MagicOn=0\nMagicFreq=0\nNextBalls=123\n'
  for row in $(seq 0 8); do
    printf 'Row='
    for column in $(seq 0 8); do
      if [ "$column$row" = 10 ] || [ "$column$row" = 88 ]; then
        printf '.'
      else
        printf '%d' $(((column + 3 * row) % 7))
      fi
    done
    printf '\n'
  done
}
winner='Tumbix - You'"'"'re a winner!'

# last_move NAME: the last move of that game, once its board shows, until the name is asked.
last_move() {
  poll "the game one move from its end" 10 shown_as_saved "$1" 9
  click_cell 0 0
  click_cell 1 0
  poll "the name-entry dialog" 20 dialog_shown "$winner"
}

# type_name NAME: the name typed into the name-entry dialog, and Enter.
type_name() {
  xdotool windowfocus --sync "$dialog"
  xdotool type --delay 20 "$1"
  xdotool key Return
}

# entries NAME: how many entries of the tables the settings file gives that name.
entries() {
  python3 "$e2e_dir/settings.py" dump "$settings" | grep -c "^Player[0-9]*/PlayerName=$1\$" || true
}

step "kill -9 while the name is asked: the game before its last turn and the old tables"
last_turn_game >"$work/last-turn.game"
cp "$work/last-turn.game" "$saved_game"
cp "$settings" "$work/settings-before-end"
start_app
last_move last-turn
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
cmp -s "$saved_game" "$work/last-turn.game" || fail "the game before its last turn was not kept"
cmp -s "$settings" "$work/settings-before-end" || fail "the tables changed"

step "the name taken: the entry and no saved game on the disk at once, then kill -9"
start_app
last_move last-turn-again
type_name "Kept once"
entry_kept() { [ ! -e "$saved_game" ] && [ "$(entries "Kept once")" -eq 1 ]; }
poll "the entry on the disk and the game gone" 10 entry_kept
! grep -qxF '[SavedGame]' "$settings" || fail "the settings file keeps a key of its own"
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
expect_setting Player1 PlayerName "Kept once"
expect_setting Player1 Score 5123
expect_setting Player2 PlayerName "Quillo!"

# As root, the file permissions hold for the program only without the capabilities that
# override them.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv "--inh-caps=-dac_override,-dac_read_search"
    "--bounding-set=-dac_override,-dac_read_search")
fi
data_folder=$(dirname "$saved_game")

step "a read-only data folder: the finished game is ranked once, and said so"
cp "$work/last-turn.game" "$saved_game"
chmod a-w "$data_folder"
start_app "${as_user[@]}" "$binary"
last_move read-only
type_name "Read-only"
answer_error_box "of the file that stays"
xdotool windowfocus --sync "$wid"
xdotool key alt+x
expect_normal_end
cmp -s "$saved_game" "$work/last-turn.game" || fail "the finished game's file changed"
[ "$(entries "Read-only")" -eq 1 ] || fail "the finished game is not in the tables once"

step "the next start passes over it"
start_app "${as_user[@]}" "$binary"
poll "the empty 9 x 9 board" 10 empty_board_shown
xdotool windowfocus --sync "$wid"
xdotool key alt+x
expect_normal_end
[ "$(entries "Read-only")" -eq 1 ] || fail "the finished game was ranked again"
cmp -s "$saved_game" "$work/last-turn.game" || fail "the finished game's file changed"
chmod u+w "$data_folder"

passed=true
echo "e2e_saved_game: passed"
