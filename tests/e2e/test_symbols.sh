#!/usr/bin/env bash
# Usage: test_symbols.sh [--picture FILE.png] PATH/TO/tumbix
# "Symbols on balls" in the real program. A game shows the plain balls; ticked in Options, every
# ball on the board shows its symbol at once, the strip too, and the selected ball keeps its
# frame; cleared, the window is again exactly as before, pixel for pixel. The choice is stored
# and holds after a restart. With --picture, the window with the symbols is also written to
# FILE.png (README's docs/symbols.png is made so).
set -euo pipefail
# shellcheck source=tests/e2e/picture_option.sh
source "$(dirname "${BASH_SOURCE[0]}")/picture_option.sh"
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${BASH_SOURCE[0]}" "$@"

# use_sprites LIST: read_board names the balls by this list's pictures (imgDots or
# imgDotsSymbols).
use_sprites() { /usr/bin/convert "$root/assets/$1.png" -depth 8 "ppm:$work/sprites.ppm"; }

game_started() { read_board "$1" 9 && [ "$(balls)" -eq 5 ] && [ "$strip" -eq 3 ]; }

# A turn is over once the game takes keyboard input again: Alt+G opens the menu only then.
end_of_turn() {
  xdotool key alt+g
  poll "the end of the turn" 30 menu_open
  xdotool key Escape
  poll "the menu closed" 10 menu_closed
}

# expect_balls NAME: the screenshot NAME shows the board's balls, each one a picture of the list
# in use, and three balls in the strip.
expect_balls() {
  read_board "$1" 9 || fail "no board in $1"
  [[ $colours != *'?'* ]] || fail "$1: a ball that is no picture of the list: $colours"
  [ "$strip" -eq 3 ] || fail "$1: $strip balls in the strip"
}

# The strip of next balls in a screenshot: X Y WIDTH HEIGHT, from the board's place.
strip_area() {
  echo "$((origin_x - 8 + 27 * 9 + 18 - 87)) $((origin_y - 8 + 27 * 9 + 53 - 35)) 72 24"
}

# pixel NAME X Y: the colour of a pixel of the screenshot NAME, as RRGGBB.
pixel() { /usr/bin/convert "$work/$1.ppm" -format "%[hex:p{$2,$3}]" info:; }

# options_symbols: clicks "Symbols on balls" in Options, then OK.
options_symbols() {
  open_dialog "Options" alt+g o
  click_in "$dialog" 20 162
  click_in "$dialog" 182 130
  poll "Options closed" 10 dialog_gone "Options"
  xdotool windowfocus --sync "$wid"
  xdotool mousemove 0 0
}

step "a game of a few turns with the plain balls, a ball selected"
write_kept_tables
use_sprites imgDots
start_app
xdotool mousemove 0 0
xdotool windowfocus --sync "$wid"
xdotool key F2
poll "five balls and three in the strip" 10 game_started opening
last=opening
for turn in 1 2 3 4; do
  read -r column row to_column to_row < <(python3 "$here/board_shot.py" move \
    "$work/$last.ppm" 9) || fail "no move on the board"
  click_cell "$column" "$row"
  click_cell "$to_column" "$to_row"
  xdotool mousemove 0 0
  end_of_turn
  last=turn-$turn
  read_board "$last" 9 || fail "no board after turn $turn"
done
read -r column row _ < <(python3 "$here/board_shot.py" move "$work/$last.ppm" 9) ||
  fail "no ball to select"
click_cell "$column" "$row"
xdotool mousemove 0 0
steady_picture "$wid" plain
expect_balls plain
plain_colours=$colours
use_sprites imgDotsSymbols
read_board plain 9
[[ ${colours//[.\/?]/} = "" ]] || fail "plain balls read as symbols: $colours"

step "Symbols on balls ticked and OK: every ball shows its symbol at once, the frame stays"
options_symbols
steady_picture "$wid" symbols
expect_balls symbols
[ "$colours" = "$plain_colours" ] ||
  fail "the symbols show other balls: $colours, not $plain_colours"
read -r sx sy sw sh < <(strip_area)
if python3 "$here/board_shot.py" area-same "$work/plain.ppm" "$sx" "$sy" "$sw" "$sh" \
  "$work/symbols.ppm" "$sx" "$sy"; then
  fail "the strip of next balls shows no symbols"
fi
if python3 "$here/board_shot.py" same "$work/plain.ppm" "$column" "$row" "$work/symbols.ppm" \
  "$column" "$row" 9; then
  fail "the selected ball shows no symbol"
fi
ring_left=$((origin_x + 27 * column + 1)) ring_top=$((origin_y + 27 * row + 1))
for corner in "$ring_left $ring_top" "$((ring_left + 25)) $((ring_top + 25))"; do
  read -r x y <<<"$corner"
  [ "$(pixel symbols "$x" "$y")" = FF0000 ] || fail "the selected ball lost its frame at $x, $y"
done
if [ -n "${TUMBIX_E2E_PICTURE:-}" ]; then
  /usr/bin/convert "$work/symbols.ppm" "$TUMBIX_E2E_PICTURE"
  echo "the window with symbols is in $TUMBIX_E2E_PICTURE"
fi

step "cleared again: the window is exactly as before"
options_symbols
expect_picture "$wid" cleared plain

step "ticked once more, then Alt+X: the choice is stored"
options_symbols
expect_picture "$wid" symbols-again symbols
xdotool key alt+x
expect_normal_end
expect_setting Options BallSymbols 1

step "after a restart a new game shows the symbols"
start_app
xdotool mousemove 0 0
xdotool windowfocus --sync "$wid"
xdotool key F2
poll "five balls and three in the strip" 10 game_started restarted
expect_balls restarted

step "cleared and Alt+X: the choice is stored"
options_symbols
use_sprites imgDots
expect_balls restarted-cleared
xdotool key alt+x
expect_normal_end
expect_setting Options BallSymbols 0

passed=true
echo "e2e_symbols: passed"
