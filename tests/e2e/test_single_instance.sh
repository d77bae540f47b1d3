#!/usr/bin/env bash
# Usage: test_single_instance.sh PATH/TO/tumbix
# One game per settings file, with real processes; every start ends within a few seconds in
# exactly one game on the file or in a message box, never in silence or a hang.
# - A second start while a game runs behind another window ends with status 0 without a window of
#   its own and without touching the settings file, and the game comes to the front as it was.
# - Whatever stands where the lock belongs (beside the settings file), a start plays: an empty
#   file, random bytes, another host's or a dead process's lock, another user's file, a link to
#   /dev/zero, a dangling link, a FIFO, an empty folder. What cannot be replaced (a folder with
#   files) and a lock that cannot be made at all end in a message box and status 1.
# - The same file reached another way raises the one game: a linked config folder, the runtime
#   folder set, unset, another user's, or too long for a socket's path.
# - A stopped game: ten later starts each end in a message box within the limit, status 1.
# - A settings file that is a link leading nowhere yet (as dotfile managers make them): one game
#   before and after the game's first save makes its target.
# - A settings folder that cannot be written: the game plays after a box that says what will not
#   be kept, with its lock beside the game in progress, is raised by a second start, and its exit
#   says it could not save, status 1.
# - As root, with another user (nobody): that user's start leaves the game's lock alone and says
#   whose game it is; that user's program on the game's socket name does not hide the game.
# - A game that is starting (its start-up error box open) comes to the front: the start ends with
#   status 0.
# - A game that is closing (its exit's error box open) is never shown again; a start waits for its
#   end and plays, or says at the limit that it is still closing.
# - A game that was killed leaves its lock file; the next start takes it over.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${BASH_SOURCE[0]}" "$@"

lock="$settings.lock"
game_started() { read_board first 9 && [ "$(balls)" -eq 5 ] && [ "$strip" -eq 3 ]; }
main_windows() { xdotool search --onlyvisible --name '^Tumbix! v1\.25' 2>/dev/null | wc -l; }

# await WHAT SECONDS COMMAND...: as poll, for conditions that do not need the game to run.
await() {
  local what=$1 limit=$2
  shift 2
  local deadline=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no $what within $limit s"
    sleep 0.1
  done
}

# later NAME [VAR=VALUE | -VAR]...: starts the program again in the background, with variables
# set (or unset, -VAR) as given, through the command in as_other when it holds one (setpriv for
# another user, say); its process in later_pid, its output in NAME.log.
later_pid=
as_other=()
later() {
  local name=$1 settings_of=() each
  shift
  for each in "$@"; do
    case $each in
      -*) settings_of+=(-u "${each#-}") ;;
      *) settings_of+=("$each") ;;
    esac
  done
  env --default-signal=HUP,INT,TERM "${settings_of[@]}" "${as_other[@]}" "$binary" >"$work/$name.log" 2>&1 &
  later_pid=$!
  helpers+=("$later_pid")
}

gone() { ! kill -0 "$1" 2>/dev/null; }

# ends PID NAME SECONDS STATUS: the start ends by itself within SECONDS with STATUS.
ends() {
  local pid=$1 name=$2 status=0
  await "end of the start $name" "$3" gone "$pid"
  wait "$pid" || status=$?
  [ "$status" -eq "$4" ] || { cat "$work/$name.log" >&2; fail "the start $name ended with status $status, not $4"; }
  if grep -q 'Sanitizer' "$work/$name.log"; then
    cat "$work/$name.log" >&2
    fail "a sanitizer reported in the start $name"
  fi
}

# A message box of a start: a real window captioned "Error", closed as a player would.
box=
box_of() { box=$(xdotool search --all --onlyvisible --pid "$1" --name '^Error$' 2>/dev/null | head -n 1) && [ -n "$box" ]; }
close_box() { xdotool windowfocus --sync "$box" key Return; }

# refused NAME [VAR...]: a start that ends in a message box and status 1, with no game of its own.
refused() {
  local name=$1
  later "$@"
  local pid=$later_pid
  await "message box of the start $name" 20 box_of "$pid"
  [ "$(xdotool search --all --onlyvisible --pid "$pid" --name '^Tumbix! v1\.25' 2>/dev/null | wc -l)" -eq 0 ] ||
    fail "the refused start $name opened a game"
  close_box
  ends "$pid" "$name" 10 1
}

# raises NAME [VAR...]: a start that finds the game, raises it and ends with status 0.
raises() {
  local name=$1
  later "$@"
  ends "$later_pid" "$name" 20 0
  [ "$(main_windows)" -eq 1 ] || fail "$(main_windows) games after the start $name"
}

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

# The game's end: Alt+X, a normal end, and no lock left behind.
end_game() {
  xdotool windowfocus --sync "$wid" key alt+x
  expect_normal_end
  if [ -e "$lock" ] || [ -L "$lock" ]; then
    fail "the game left its lock behind"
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
raises second
poll "the game in front" 10 game_in_front
cmp -s "$settings" "$work/settings-before" || fail "the second start changed the settings file"
read_board after 9 || fail "no board after the second start"
[ "$cells $strip" = "$before" ] || fail "the board changed: $before, now $cells $strip"

step "the same file reached another way raises the one game"
ln -s "$XDG_CONFIG_HOME" "$work/linked-config"
raises linked-config "XDG_CONFIG_HOME=$work/linked-config"
mkdir -m 700 "$work/run"
raises runtime-set "XDG_RUNTIME_DIR=$work/run"
raises runtime-unset -XDG_RUNTIME_DIR
long="$work/run/$(printf 'a%.0s' $(seq 120))/$(printf 'b%.0s' $(seq 120))"
mkdir -p "$long"
chmod 700 "$long"
raises runtime-too-long "XDG_RUNTIME_DIR=$long"
if [ "$(id -u)" -eq 0 ]; then
  mkdir -m 700 "$work/run-of-another"
  chown 65534:65534 "$work/run-of-another"
  raises runtime-of-another-user "XDG_RUNTIME_DIR=$work/run-of-another"
else
  echo "(a runtime folder of another user needs root to be made: not tried)"
fi

step "the game still ends normally and keeps the tables"
end_game
expect_setting Player1 PlayerName "Kept 1"
expect_setting Player30 Score 470

step "a settings file linked to nowhere yet: one game before and after its first save"
# The game's start-up writes the file's first content, which makes the link's target.
mv "$settings" "$work/settings-kept"
mkdir "$work/dotfiles"
ln -s "$work/dotfiles/Tumbix.conf" "$settings"
start_app
[ -f "$work/dotfiles/Tumbix.conf" ] || fail "the start did not make the link's target"
raises dangling-link
end_game
[ ! -e "$work/dotfiles/Tumbix.conf.lock" ] || fail "the game left its lock beside the link's target"
rm "$settings"
mv "$work/settings-kept" "$settings"

step "a settings folder that cannot be written: the game plays, and says what will not be kept"
# As root too, the folder's permissions hold without the power to override them.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv "--inh-caps=-dac_override,-dac_read_search"
    "--bounding-set=-dac_override,-dac_read_search")
fi
# (A lock that a crash left there serves as it is: the unit tests show it.)
cp "$settings" "$work/settings-before"
chmod 555 "$(dirname "$settings")"
start_answering 1 "${as_user[@]}" "$binary"
[ -f "$saved_game.lock" ] || fail "no lock beside the game in progress"
as_other=("${as_user[@]}")
raises read-only
as_other=()
xdotool windowfocus --sync "$wid" key alt+x
answer_error_box "at exit"
expect_end 1
chmod 755 "$(dirname "$settings")"
cmp -s "$settings" "$work/settings-before" || fail "the settings file changed"
[ ! -e "$saved_game.lock" ] || fail "the game left its lock beside the game in progress"

if [ "$(id -u)" -eq 0 ]; then
  step "another user's start leaves the game's lock alone and says whose game it is"
  # A folder that both can write, reached by the other user through the work folder.
  chmod 711 "$work"
  shared=$work/shared
  mkdir -p "$shared/Zendrel" "$shared/nobody"
  chmod 777 "$shared/Zendrel"
  chown 65534:65534 "$shared/nobody"
  start_app env "XDG_CONFIG_HOME=$shared" "$binary"
  shared_lock=$shared/Zendrel/Tumbix.conf.lock
  lock_before=$(stat -c '%i %u' "$shared_lock")
  as_other=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  refused other-user "XDG_CONFIG_HOME=$shared" "XDG_DATA_HOME=$shared/nobody" "HOME=$shared/nobody"
  as_other=()
  [ "$(stat -c '%i %u' "$shared_lock")" = "$lock_before" ] || fail "the other user's start replaced the lock"
  raises after-other-user "XDG_CONFIG_HOME=$shared"
  xdotool windowfocus --sync "$wid" key alt+x
  expect_normal_end
  [ ! -e "$shared_lock" ] || fail "the game left its lock behind"

  step "another user's program on the game's socket name: the game is found all the same"
  address=tumbix-$(printf '%s\n%s' "$(realpath -m "$settings")" "$(id -u)" | sha256sum | cut -c1-32)
  setpriv --reuid=65534 --regid=65534 --clear-groups python3 -c '
import signal, socket, sys
squat = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
squat.bind(b"\0" + sys.argv[1].encode())
squat.listen(8)
signal.pause()' "$address" &
  helpers+=($!)
  squatted() { grep -q " @$address\$" /proc/net/unix; }
  await "the other user's socket" 20 squatted
  start_app
  raises squatted
  end_game
else
  echo "(another user's start and socket need root to run as that user: not tried)"
fi

step "whatever stands where the lock belongs, a start plays"
random_bytes() { head -c 100 /dev/urandom >"$lock"; }
other_host() { printf '4242\ntumbix\nfaraway\n0\n' >"$lock"; }
dead_process() {
  printf '2147483646\ntumbix\n%s\n0\n' "$(uname -n)" >"$lock"
  if [ "$(id -u)" -eq 0 ]; then chown 65534:65534 "$lock"; fi
}
for kind in "empty:touch $lock" "random:random_bytes" "other-host:other_host" \
  "dead-process-of-another-user:dead_process" "link-to-dev-zero:ln -s /dev/zero $lock" \
  "dangling-link:ln -s $work/nowhere $lock" "fifo:mkfifo $lock" "empty-folder:mkdir $lock"; do
  name=${kind%%:*}
  echo "-- $name"
  ${kind#*:}
  start_app
  if [ ! -f "$lock" ] || [ -L "$lock" ]; then
    fail "the lock in the place of $name is no file of its own"
  fi
  end_game
done

step "a lock that cannot be replaced, or cannot be made, ends in a message box"
mkdir -p "$lock/kept"
refused folder-with-files
[ -d "$lock/kept" ] || fail "the folder in the lock's place was touched"
rm -rf "$lock"
mv "$XDG_CONFIG_HOME/Zendrel" "$work/Zendrel-kept"
touch "$XDG_CONFIG_HOME/Zendrel"
refused no-folder
rm "$XDG_CONFIG_HOME/Zendrel"
mv "$work/Zendrel-kept" "$XDG_CONFIG_HOME/Zendrel"

step "a stopped game: ten later starts each end in a message box"
start_app
kill -STOP "$app_pid"
stopped=()
for n in $(seq 10); do
  later "stopped-$n"
  stopped+=("$later_pid")
done
# All boxes first: each box takes the focus as it comes up, which would send a key meant for one
# box to another.
boxes=()
for n in $(seq 10); do
  await "message box of the start stopped-$n" 30 box_of "${stopped[$((n - 1))]}"
  boxes+=("$box")
done
for box in "${boxes[@]}"; do
  close_box
done
for n in $(seq 10); do
  ends "${stopped[$((n - 1))]}" "stopped-$n" 10 1
done
kill -CONT "$app_pid"
[ "$(main_windows)" -eq 1 ] || fail "$(main_windows) games after the stopped game went on"
end_game

step "a game that is closing: never shown again; a later start waits for its end and plays"
# A folder in the settings file's place: the start and the exit report that they cannot save it,
# in an error box, and the exit stays in its exit until its box is closed.
mv "$settings" "$work/settings-kept"
mkdir "$settings"
run_number=$((run_number + 1))
env --default-signal=HUP,INT,TERM "$binary" >"$work/tumbix-$run_number.log" 2>&1 &
app_pid=$!
closing_pid=$app_pid
poll "the start's error box" 20 dialog_shown Error
# A start while the game is still starting brings its box to the front, and ends.
later start-up-box
ends "$later_pid" start-up-box 20 0
dialog_shown Error || fail "the start-up box went away"
xdotool windowfocus --sync "$dialog" key Return
poll "window named \"Tumbix! v1.25\"" 20 find_window
xdotool windowfocus --sync "$wid" key alt+x
poll "the exit's error box" 20 dialog_shown Error
exit_box=$dialog
[ "$(main_windows)" -eq 0 ] || fail "the closing game's window is still shown"
refused still-closing
[ "$(main_windows)" -eq 0 ] || fail "a start showed the closing game's window again"
later waiting
waiting_pid=$later_pid
# The closing game keeps the connection of a start that waits for its end open until then.
waiting_on_the_game() {
  local socket
  for socket in $(find "/proc/$closing_pid/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null |
    tr -dc '0-9\n'); do
    grep -qE " 03 +$socket @tumbix-" /proc/net/unix && return 0
  done
  return 1
}
poll "a start waiting for the end" 20 waiting_on_the_game
[ "$(main_windows)" -eq 0 ] || fail "a start showed the closing game's window again"
xdotool windowfocus --sync "$exit_box" key Return
# It could not save, and its status says so.
expect_end 1
app_pid=$waiting_pid
wid=
poll "the waiting start's error box, as it starts its game" 20 dialog_shown Error
xdotool windowfocus --sync "$dialog" key Return
poll "the waiting start's game" 20 find_window
xdotool windowfocus --sync "$wid" key alt+x
poll "the exit's error box" 20 dialog_shown Error
xdotool windowfocus --sync "$dialog" key Return
app_pid=
ends "$waiting_pid" waiting 20 1
rmdir "$settings"
mv "$work/settings-kept" "$settings"

step "a killed game leaves its lock; the next start takes it over"
start_app
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
[ -f "$lock" ] || fail "the killed game left no lock"
start_app
cover_the_game
raises after-kill
poll "the game that took the lock over in front" 10 game_in_front
end_game

passed=true
echo "e2e_single_instance: passed"
