#!/usr/bin/env bash
# Usage: test_scale.sh [--picture FILE.png] PATH/TO/tumbix
# The board of the real program at the desktop scales people use, on a private X display: with
# QT_SCALE_FACTOR at 1, 1.25, 1.5, 1.75, 2 and 3, each board pixel must show as a block of k x k
# device pixels (k the whole number nearest the scale, at least 1), so every grid line is k device
# pixels wide, every cell 27 k apart and every ball a k-times copy of its picture. A press on the
# centre of a ball's cell and on each of the cell's corner pixels (the first and the last device
# pixel of the cell along each axis, its grid lines included) must select that ball, and one on
# the closing grid line must select nothing. Everything is read from screenshots.
#
# Then the zoom, at scale 1 on a saved Beginner game: Ctrl+Plus (which X sends as Ctrl+Shift+=)
# and the Options dialog make the client area two and three times larger, the picture at 1
# enlarged pixel for pixel (board, strip, score and marks), and the same presses are exact at 3.
# The screen (1600 x 1200) holds no zoom 4 for Beginner and no zoom 3 for Expert, which lowers
# the zoom in force and keeps the choice. The choice (Zoom in the settings file) outlives a
# restart; Ctrl+Minus, Ctrl+0 and Ctrl+= step from it. With --picture, the window at zoom 2 is
# also written to FILE.png (README's docs/zoom.png is made so).
set -euo pipefail
# shellcheck source=tests/e2e/picture_option.sh
source "$(dirname "${BASH_SOURCE[0]}")/picture_option.sh"

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# Room for the window at 300 %.
export TUMBIX_SCREEN=1600x1200x24
e2e_init "${BASH_SOURCE[0]}" "$@"

convert "$root/assets/imgDots.png" -depth 8 "ppm:$work/imgDots.ppm"
convert "$root/assets/imgDots-mask.png" -depth 8 "ppm:$work/imgDots-mask.ppm"

# scaled NAME [X Y]: a screenshot of the main window, read as a 9 x 9 board at k into origin_x,
# origin_y, blocks, empty_grid, cells, pictures and frames.
blocks='' pictures='' frames=''
scaled() {
  shot "$wid" "$1" || return 1
  python3 "$here/scale_shot.py" read "$work/$1.ppm" 9 "$k" "$work/imgDots.ppm" \
    "$work/imgDots-mask.ppm" "${@:2}" >"$work/$1.txt" 2>/dev/null || return 1
  local key a b
  while read -r key a b; do
    case $key in
      origin) origin_x=$a origin_y=$b ;;
      blocks) blocks=$a ;;
      empty-grid) empty_grid=$a ;;
      cells) cells=$a ;;
      sprites) pictures=$a ;;
      frames) frames=$a ;;
    esac
  done <"$work/$1.txt"
}

empty_board_shown() { scaled "start-$scale" && [ "$empty_grid" = yes ]; }
game_started() { scaled "new-game-$scale" && [ "$(balls)" -eq 5 ]; }
framed() { scaled "$1" "$origin_x" "$origin_y" && [ "$frames" = "$2" ]; }

# press_at X Y: a real press and release at a device pixel of the window.
press_at() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }

# point CORNER COLUMN ROW: the device pixel of the cell's corner (tl, tr, bl, br) or its centre.
point() {
  local pitch=$((27 * k))
  local left=$((origin_x + pitch * $2)) top=$((origin_y + pitch * $3))
  case $1 in
    centre) echo $((left + pitch / 2)) $((top + pitch / 2)) ;;
    tl) echo "$left" "$top" ;;
    tr) echo $((left + pitch - 1)) "$top" ;;
    bl) echo "$left" $((top + pitch - 1)) ;;
    br) echo $((left + pitch - 1)) $((top + pitch - 1)) ;;
  esac
}

# select_by_corners TAG: presses two balls of the board in turn, each time by another point of
# its cell (the centre, then each corner pixel), and checks that each press selects its ball;
# then presses on the closing vertical grid line, which selects nothing, and holds the first ball
# down, which shows its frame beside the second's.
select_by_corners() {
  local tag=$1 balls_at=() row column corner ball first_column first_row y d
  mapfile -t balls_at < <(ball_cells "$cells")
  for corner in centre tl tr bl br; do
    for ball in "${balls_at[0]}" "${balls_at[1]}"; do
      read -r column row <<<"$ball"
      # shellcheck disable=SC2046  # the point is two words
      press_at $(point "$corner" "$column" "$row")
      poll "ball ($column, $row) selected by its $corner pixel at $tag" 10 \
        framed "select-$tag" "$column,$row"
    done
  done

  # The closing vertical grid line, on the second ball's row, names no cell: a press there
  # changes nothing. Then the first ball held down shows its frame beside the second's, which
  # tells that those presses were handled, and that they framed nothing.
  read -r first_column first_row <<<"${balls_at[0]}"
  read -r column row <<<"${balls_at[1]}"
  read -r _ y < <(point centre "$column" "$row")
  for d in $(seq 0 $((k - 1))); do
    press_at $((origin_x + 27 * 9 * k + d)) "$y"
  done
  # shellcheck disable=SC2046
  xdotool mousemove --window "$wid" $(point centre "$first_column" "$first_row") mousedown 1
  poll "both frames while the first ball is held at $tag" 10 \
    framed "held-$tag" "$first_column,$first_row;$column,$row"
  xdotool mouseup 1
  poll "the first ball selected again at $tag" 10 framed "again-$tag" "$first_column,$first_row"
  [ "$(visible_windows)" -eq 1 ] || fail "a message box came up at $tag"
}

for case in 1:1 1.25:1 1.5:2 1.75:2 2:2 3:3; do
  scale=${case%:*} k=${case#*:}
  step "scale $scale: each board pixel $k x $k device pixels"
  # The game of the scale before is not resumed: each scale starts on the empty board.
  rm -f "$saved_game"
  export QT_SCALE_FACTOR=$scale
  start_app
  unset QT_SCALE_FACTOR
  xdotool mousemove 0 0
  poll "empty 9 x 9 grid at $k device pixels per pixel" 20 empty_board_shown
  [ "$blocks" = yes ] || fail "the empty board at $scale is not made of $k x $k blocks"

  xdotool windowfocus --sync "$wid"
  xdotool key F2
  poll "five balls" 20 game_started
  [ "$blocks" = yes ] || fail "the board with balls at $scale is not made of $k x $k blocks"
  [ "$pictures" = yes ] || fail "a ball at $scale is not a $k-times copy of its picture"

  select_by_corners "$scale"

  xdotool key alt+x
  expect_normal_end
done

# beginner_game: a saved game of the Beginner board with balls in its corners and its middle, a
# score of four digits, two lines in a row and three balls in the strip.
beginner_game() {
  printf 'Tumbix saved game 1\nSide=9\nScore=1234\nLinesInRow=2\nColours=7\nBaseColours=7\n'
  printf 'MagicOn=0\nMagicFreq=0\nNextBalls=350\n'
  printf 'Row=%s\n' 0.......1 ......... ..2...... ......... ....5.... ......... ......4.. \
    ......... 6.......3
}
beginner_cells=o.......o/........./..o....../........./....o..../........./......o../........./o.......o

window_width() { geometry && [ "$WIDTH" -eq "$1" ]; }

# zoomed_to ZOOM: the window comes to the size of the Beginner window at that zoom and shows the
# saved game's board there, each ball a ZOOM-times copy of its picture; sets k to ZOOM and reads
# the board into origin_x, origin_y and the rest. The client area goes to zoom-ZOOM-client.ppm.
zoomed_to() {
  k=$1
  poll "the window at zoom $k" 10 window_width $((261 * k))
  xdotool mousemove 0 0
  steady_picture "$wid" "zoom-$k"
  geometry
  local menu=$((HEIGHT - 296 * k))
  origin_x=$((8 * k)) origin_y=$((menu + 8 * k))
  scaled "zoom-$k" "$origin_x" "$origin_y" || fail "no board at zoom $k"
  [ "$cells" = "$beginner_cells" ] || fail "the board at zoom $k reads $cells"
  [ "$pictures" = yes ] || fail "a ball at zoom $k is not a $k-times copy of its picture"
  convert "$work/zoom-$k.ppm" -crop "$((261 * k))x$((296 * k))+0+$menu" +repage -depth 8 \
    "ppm:$work/zoom-$k-client.ppm"
}

# enlarged_alike ZOOM: the client area at the zoom is the one at zoom 1 enlarged pixel for pixel.
enlarged_alike() {
  convert "$work/zoom-1-client.ppm" -sample "$((100 * $1))%" -depth 8 "ppm:$work/by-$1.ppm"
  same_picture "zoom-$1-client" "by-$1" || fail "the client area at zoom $1 is not the one at 1 enlarged"
}

step "zoom: a saved Beginner game at 1, at 2 by Ctrl+Plus and at 3 through Options, each the picture at 1 enlarged"
mkdir -p "$(dirname "$saved_game")"
beginner_game >"$saved_game"
start_app
zoomed_to 1
xdotool windowfocus --sync "$wid"
xdotool key ctrl+plus
zoomed_to 2
enlarged_alike 2
if [ -n "${TUMBIX_E2E_PICTURE:-}" ]; then
  convert "$work/zoom-2.ppm" "$TUMBIX_E2E_PICTURE"
  echo "the window at zoom 2 is in $TUMBIX_E2E_PICTURE"
fi
open_dialog "Options" alt+g o
# A click into the zoom's spinner, its value typed over, Return for OK.
click_in "$dialog" 40 187
xdotool key ctrl+a 3 Return
poll "Options closed" 10 dialog_gone "Options"
xdotool windowfocus --sync "$wid"
zoomed_to 3
enlarged_alike 3

step "zoom: presses on the centre and the corner pixels of cells at 3"
select_by_corners "zoom 3"

step "zoom: no 4 on this screen; Expert at 2 only, Beginner at 3 again; the choice stored"
xdotool key ctrl+plus alt+g
poll "open Game menu" 10 menu_open
xdotool key e
poll "the Expert window at zoom 2" 10 window_width $((423 * 2))
xdotool key alt+g
poll "open Game menu" 10 menu_open
xdotool key b
poll "the Beginner window at zoom 3" 10 window_width $((261 * 3))
xdotool key alt+x
expect_normal_end
expect_setting Options Zoom 3

step "zoom: at 3 after a restart, sized for it at once; Ctrl+Minus, Ctrl+0, Ctrl+=, Ctrl+0"
start_app
geometry
[ "$WIDTH" -eq $((261 * 3)) ] || fail "the window is $WIDTH wide after the restart, not at zoom 3"
xdotool windowfocus --sync "$wid"
xdotool key ctrl+minus
poll "the window at zoom 2" 10 window_width $((261 * 2))
xdotool key ctrl+0
poll "the window at zoom 1" 10 window_width 261
xdotool key ctrl+equal
poll "the window at zoom 2" 10 window_width $((261 * 2))
xdotool key ctrl+0
poll "the window at zoom 1" 10 window_width 261
xdotool key alt+x
expect_normal_end
expect_setting Options Zoom 1

passed=true
echo "e2e_scale: passed"
