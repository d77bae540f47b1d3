#!/usr/bin/env bash
# Usage: test_wayland.sh PATH/TO/tumbix
# The real program on Wayland through Qt's own Wayland plugin, with no X display at all: under a
# headless weston and the private sound server. weston's headless backend has no input devices;
# wayland_seat.py gives it a pointer and a keyboard through weston's screen-share module, and
# takes the screenshots. The program must map its window with the caption "Tumbix! v1.25", draw
# its first frame (the empty 9 x 9 board), play the invalid-move sound for a refused press of the
# pointer, deal a game on F2 from the keyboard, zoom the board to twice its size on Ctrl+= with
# every board pixel 2 x 2 pixels of the output and presses on the corner pixels of cells exact,
# and save its settings when SIGTERM ends it.
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${BASH_SOURCE[0]}" "$@"

unset DISPLAY
export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tumbix-e2e
seat_dir=$work/seat
mkdir "$seat_dir"
# The compositor's socket goes to XDG_RUNTIME_DIR, the sound server's private one.
cat >"$work/weston.ini" <<EOF
[core]
shell=desktop-shell.so

[screen-share]
command=python3 '$here/wayland_seat.py' '$seat_dir' 2>>'$work/seat.log'
start-on-startup=true
EOF
# Room for the window at zoom 2 with the title bar that Qt draws.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
  --socket="$WAYLAND_DISPLAY" \
  --config="$work/weston.ini" --modules=screen-share.so --log="$work/weston.log" \
  >"$work/weston.out" 2>&1 &
weston_pid=$!
helpers+=("$weston_pid")

step "a headless weston with a seat"
deadline=$((SECONDS + 30))
until [ -e "$seat_dir/ready" ]; do
  kill -0 "$weston_pid" 2>/dev/null || fail "weston ended: $(cat "$work/weston.log")"
  [ "$SECONDS" -lt "$deadline" ] || fail "no seat within 30 s: $(cat "$work/weston.log")"
  sleep 0.1
done

# seat COMMAND...: one command to the seat (see wayland_seat.py).
# shellcheck disable=SC2016  # expanded by the inner shell
seat() { timeout 5 sh -c 'printf "%s\n" "$1" >"$2"' _ "$*" "$seat_dir/control"; }

# The screenshots of lib.sh come from the seat: the whole screen, whose pixels are the output's.
shot() {
  rm -f "$work/$2.ppm"
  seat shot "$work/$2.ppm" || return 1
  local tries=0
  until [ -e "$work/$2.ppm" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || return 1
    sleep 0.05
  done
}

titled() { grep -qF 'xdg_toplevel@' "$work/tumbix-1.log" &&
  grep -F '.set_title(' "$work/tumbix-1.log" | tail -n 1 | grep -qF '.set_title("Tumbix! v1.25")'; }
empty_board_shown() { read_board start 9 && [ "$empty_grid" = yes ] && [ "$strip" -eq 0 ]; }
sound_playing() { [ "$(pactl list short sink-inputs | grep -c .)" -gt 0 ]; }
game_started() { read_board new-game 9 && [ "$(balls)" -eq 5 ] && [ "$strip" -eq 3 ]; }

step "start on Wayland"
run_number=1
# Qt's Wayland plugin logs its requests to the compositor, the caption among them.
WAYLAND_DEBUG=client env --default-signal=HUP,INT,TERM "$binary" >"$work/tumbix-1.log" 2>&1 &
app_pid=$!
poll "window with the caption \"Tumbix! v1.25\"" 20 titled
# The pointer waits on the compositor's panel, where it covers no window.
seat move 1000 8

step "the first frame: the empty 9 x 9 board"
poll "empty 9 x 9 board" 20 empty_board_shown

step "a press of the pointer on the empty board plays the invalid-move sound"
read -r x y < <(python3 "$here/board_shot.py" empty-point "$work/start.ppm" 9) ||
  fail "no empty cell"
seat move "$x" "$y"
seat press 272
seat release 272
poll "a sound on the sound server" 10 sound_playing
seat move 1000 8

step "F2 from the keyboard deals five balls and three in the strip"
seat key 60
poll "five balls on the board and three in the strip" 10 game_started

step "Ctrl+= zooms the board to 2 x 2 pixels of the output for each of its pixels"
convert "$root/assets/imgDots.png" -depth 8 "ppm:$work/imgDots.ppm"
convert "$root/assets/imgDots-mask.png" -depth 8 "ppm:$work/imgDots-mask.ppm"
# zoomed_board NAME [X Y]: the screen shows the 9 x 9 board at 2 pixels per board pixel (at X, Y
# when given); reads zoomed_x, zoomed_y, blocks, pictures, cells and frames.
blocks='' pictures='' frames='' zoomed_x='' zoomed_y=''
zoomed_board() {
  shot screen "$1" || return 1
  local key a b
  python3 "$here/scale_shot.py" read "$work/$1.ppm" 9 2 "$work/imgDots.ppm" \
    "$work/imgDots-mask.ppm" "${@:2}" >"$work/$1.txt" 2>/dev/null || return 1
  while read -r key a b; do
    case $key in
      origin) zoomed_x=$a zoomed_y=$b ;;
      blocks) blocks=$a ;;
      sprites) pictures=$a ;;
      cells) cells=$a ;;
      frames) frames=$a ;;
    esac
  done <"$work/$1.txt"
}
framed_at() { zoomed_board "$1" "$zoomed_x" "$zoomed_y" && [ "$frames" = "$2" ]; }
seat key 29 13
poll "the board at zoom 2" 20 zoomed_board zoom-2
[ "$blocks" = yes ] || fail "the board at zoom 2 is not made of 2 x 2 blocks"
[ "$pictures" = yes ] || fail "a ball at zoom 2 is not a 2-times copy of its picture"
[ "$(balls)" -eq 5 ] || fail "the zoomed board shows $(balls) balls, not 5"

step "a press on a corner pixel of a ball's cell at zoom 2 selects it"
mapfile -t balls_at < <(ball_cells "$cells")
for press in "${balls_at[0]} 0" "${balls_at[1]} 53"; do
  read -r column row corner <<<"$press"
  seat move $((zoomed_x + 54 * column + corner)) $((zoomed_y + 54 * row + corner))
  seat press 272
  seat release 272
  # The pointer, which the screen shows, off the board.
  seat move 1000 8
  poll "ball ($column, $row) framed by a press on its pixel $corner, $corner" 10 \
    framed_at select "$column,$row"
done

step "SIGTERM ends the program, which writes its settings"
kill -TERM "$app_pid"
expect_normal_end
expect_settings_written

passed=true
echo "e2e_wayland: passed"
