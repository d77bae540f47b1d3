#!/usr/bin/env bash
# Usage: test_scale.sh PATH/TO/tumbix
# The board of the real program at the desktop scales people use, on a private X display: with
# QT_SCALE_FACTOR at 1, 1.25, 1.5, 1.75, 2 and 3, each board pixel must show as a block of k x k
# device pixels (k the whole number nearest the scale, at least 1), so every grid line is k device
# pixels wide, every cell 27 k apart and every ball a k-times copy of its picture. A press on the
# centre of a ball's cell and on each of the cell's corner pixels (the first and the last device
# pixel of the cell along each axis, its grid lines included) must select that ball, and one on
# the closing grid line must select nothing. Everything is read from screenshots.
set -euo pipefail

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

  # Two balls to select in turn, each time by another point of its cell.
  balls_at=()
  for row in $(seq 0 8); do
    line=$(cut -d/ -f$((row + 1)) <<<"$cells")
    for column in $(seq 0 8); do
      [ "${line:$column:1}" = o ] && balls_at+=("$column $row")
    done
  done
  for corner in centre tl tr bl br; do
    for ball in "${balls_at[0]}" "${balls_at[1]}"; do
      read -r column row <<<"$ball"
      # shellcheck disable=SC2046  # the point is two words
      press_at $(point "$corner" "$column" "$row")
      poll "ball ($column, $row) selected by its $corner pixel at $scale" 10 \
        framed "select-$scale" "$column,$row"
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
  poll "both frames while the first ball is held at $scale" 10 \
    framed "held-$scale" "$first_column,$first_row;$column,$row"
  xdotool mouseup 1
  poll "the first ball selected again at $scale" 10 framed "again-$scale" "$first_column,$first_row"
  [ "$(visible_windows)" -eq 1 ] || fail "a message box came up at $scale"

  xdotool key alt+x
  expect_normal_end
done

passed=true
echo "e2e_scale: passed"
