#!/usr/bin/env bash
# Usage: test_single_instance.sh PATH/TO/tumbix
# One game per settings file, with real processes. A second start while a game runs behind
# another window ends with status 0 without a window of its own and without touching the settings
# file, and the running game comes to the front, its board as it was. A game that
# was killed leaves its lock behind: the next start takes it over and is the game that a later
# start brings to the front.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${BASH_SOURCE[0]}" "$@"

game_started() { read_board first 9 && [ "$(balls)" -eq 5 ] && [ "$strip" -eq 3 ]; }
main_windows() { xdotool search --name '^Tumbix! v1\.25' 2>/dev/null | wc -l; }

# Another program's window, on top of the game's and with the focus.
other=
other_shown() { other=$(xdotool search --onlyvisible --name '^xmessage$' 2>/dev/null | head -n 1) && [ -n "$other" ]; }
cover_the_game() {
  xmessage -geometry 400x400+0+0 "Another program" &
  helpers+=($!)
  poll "another program's window" 20 other_shown
  xdotool windowraise "$other" windowfocus --sync "$other"
}

# xwininfo lists the children of the root window from the top of the stack down.
stacked_above() {
  local upper=$1 lower=$2 order
  order=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' |
    while read -r id; do printf '%d\n' "$id"; done)
  [ "$(grep -n -x "$upper" <<<"$order" | cut -d: -f1)" -lt "$(grep -n -x "$lower" <<<"$order" | cut -d: -f1)" ]
}
# Whether the focus follows is the desktop's choice; with no window manager, X refuses a focus
# request made with the time of the game's last event, so only the stacking is checked.
game_in_front() { stacked_above "$wid" "$other"; }

# second_start: runs the program again and checks that it ends by itself with status 0.
second_start() {
  local status=0
  timeout 20 env --default-signal=HUP,INT,TERM "$binary" >"$work/second.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || { cat "$work/second.log" >&2; fail "the second start ended with status $status"; }
  if grep -q 'Sanitizer' "$work/second.log"; then
    fail "a sanitizer reported in the second start"
  fi
}

step "a game behind another program's window"
write_kept_tables
start_app
xdotool windowfocus --sync "$wid"
xdotool key F2
poll "five balls and three in the strip" 10 game_started
before="$cells $strip"
cover_the_game
game_in_front && fail "the game is in front before the second start"
cp "$settings" "$work/settings-before"

step "a second start brings the game to the front and ends"
second_start
[ "$(main_windows)" -eq 1 ] || fail "$(main_windows) main windows after the second start"
poll "the game in front" 10 game_in_front
cmp -s "$settings" "$work/settings-before" || fail "the second start changed the settings file"
read_board after 9 || fail "no board after the second start"
[ "$cells $strip" = "$before" ] || fail "the board changed: $before, now $cells $strip"

step "the game still ends normally and keeps the tables"
xdotool windowfocus --sync "$wid" key alt+x
expect_normal_end
expect_setting Player1 PlayerName "Kept 1"
expect_setting Player30 Score 470

step "a killed game leaves its lock; the next start takes it over"
start_app
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
compgen -G "$XDG_RUNTIME_DIR/tumbix-*.lock" >/dev/null || fail "the killed game left no lock"
start_app
cover_the_game
second_start
poll "the game that took the lock over in front" 10 game_in_front
xdotool windowfocus --sync "$wid" key alt+x
expect_normal_end

passed=true
echo "e2e_single_instance: passed"
