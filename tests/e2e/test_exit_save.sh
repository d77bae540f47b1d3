#!/usr/bin/env bash
# Usage: test_exit_save.sh PATH/TO/tumbix
# The save at exit of the real program, against an unlucky or hostile end. The settings file is
# about 2 MB (a section of the user's own), and its records and options both change at exit. A
# reference run ends with Exit. Then storms of signals at several points of the exit: each run
# must end with status 0 and leave exactly the reference's file. Then kill -9 at points of the
# exit: the file is always the old one or the new one, whole. Then files that cannot be read as
# the game's own (written but not read, a pipe, a link to /dev/zero, 200 MB): the two error boxes
# of a store that cannot save, status 1, and the file exactly as it was. Then a file-size limit of
# 0: the boxes of F2 and of the exit, status 1, nothing written.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${BASH_SOURCE[0]}" "$@"

# The old file: values in an order and layout of their own, a number of colours that the game
# reads as 7 and a score that it reads as 100, so that records and options are written anew.
mkdir -p "$(dirname "$settings")"
{
  printf '[Player1]\nScore=abc\nPlayerName=Kept 1\nWhen=1-Mar-2004\n'
  printf '[Options]\nNumbColours=12\nEnableSound=0\n'
  for n in $(seq 2 30); do
    printf '[Player%d]\nWhen=%d-Mar-2004\nPlayerName=Kept %d\nScore=%d\n' "$n" "$n" "$n" $((500 - n))
  done
  printf '[RegCleared]\nDefault=\n[Custom]\n'
  awk 'BEGIN { v = sprintf("%200s", ""); gsub(/ /, "v", v); for (i = 0; i < 10000; i++) print "Mine" i "=" v }'
} >"$work/old.conf"
cp "$work/old.conf" "$settings"

step "the reference: Exit"
start_app
xdotool windowfocus --sync "$wid"
xdotool key alt+x
expect_normal_end
cp "$settings" "$work/new.conf"
cmp -s "$work/old.conf" "$work/new.conf" && fail "the exit wrote the file unchanged"
expect_setting Options NumbColours 7
expect_setting Player1 Score 100
expect_setting Player30 PlayerName "Kept 30"
expect_setting Custom Mine9999 "$(printf 'v%.0s' $(seq 200))"
new_size=$(stat -c %s "$work/new.conf")

# The program's bytes written so far, into written (0 once it has ended).
written=0
read_written() {
  local key value
  written=0
  {
    while read -r key value; do
      if [ "$key" = wchar: ]; then
        written=$value
      fi
    done <"/proc/$app_pid/io"
  } 2>/dev/null || true
}

# ask_to_end HOW: the first request to end, a signal name or "exit" (Alt+X); sets base, the bytes
# written until then.
base=0
ask_to_end() {
  read_written
  base=$written
  if [ "$1" = exit ]; then
    xdotool windowfocus --sync "$wid"
    xdotool key alt+x
  else
    kill "-$1" "$app_pid"
  fi
}

# reach POINT: returns once the exit has reached the point, or the program has ended, within
# 20 s: "now" at once, "hidden" when its main window is no longer shown, "written" when it has
# written the new file's bytes since the request, "polls:N" after N looks at the program.
window_hidden() { ! xdotool search --onlyvisible --pid "$app_pid" >/dev/null 2>&1; }
reach() {
  local point=$1 deadline=$((SECONDS + 20)) polls=0
  until ! app_alive; do
    case $point in
      now) return 0 ;;
      hidden) window_hidden && return 0 ;;
      written)
        read_written
        [ $((written - base)) -ge "$new_size" ] && return 0
        ;;
      polls:*)
        read_written
        polls=$((polls + 1))
        [ "$polls" -ge "${point#polls:}" ] && return 0
        ;;
    esac
    [ "$SECONDS" -lt "$deadline" ] || fail "the exit never reached \"$point\""
  done
}

# Each storm: how the end is asked for, then the later signals, each with the point of the exit
# at which it comes.
storms=(
  'TERM TERM@now INT@now'
  'INT INT@hidden TERM@written'
  'HUP TERM@now INT@written'
  'TERM HUP@hidden HUP@hidden'
  'exit TERM@hidden HUP@written'
  'exit INT@now INT@now'
  'INT TERM@written INT@written'
)
landed=0
for storm in "${storms[@]}"; do
  step "a storm of signals: $storm"
  read -r -a parts <<<"$storm"
  cp "$work/old.conf" "$settings"
  start_app
  ask_to_end "${parts[0]}"
  for later in "${parts[@]:1}"; do
    reach "${later#*@}"
    if kill "-${later%@*}" "$app_pid" 2>/dev/null; then
      landed=$((landed + 1))
    fi
  done
  expect_normal_end
  cmp -s "$settings" "$work/new.conf" ||
    fail "after the storm \"$storm\" the file is not the one Exit writes"
done
echo "$landed later signals came while the program was still running"

step "kill -9 at points of the exit"
olds=0 news=0
points=(now hidden written polls:$((RANDOM % 50)) polls:$((RANDOM % 500)) polls:$((RANDOM % 2000))
  polls:$((RANDOM % 5000)) polls:$((RANDOM % 20000)))
for point in "${points[@]}"; do
  cp "$work/old.conf" "$settings"
  start_app
  ask_to_end TERM
  reach "$point"
  kill -KILL "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  if cmp -s "$settings" "$work/old.conf"; then
    olds=$((olds + 1))
  elif cmp -s "$settings" "$work/new.conf"; then
    news=$((news + 1))
  else
    fail "kill -9 at \"$point\" left a file that is neither the old nor the new one"
  fi
done
echo "kill -9: $olds times the old file, $news times the new one, never a mix"

# As root, the file permissions hold for the program only without the capabilities that
# override them.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv "--inh-caps=-dac_override,-dac_read_search"
    "--bounding-set=-dac_override,-dac_read_search")
fi

# What stands at the path, as compared before and after: kind, mode, inode, size, time, a link's
# target and a small regular file's bytes.
standing() {
  stat -c '%F %a %i %s %Y %N' "$settings"
  if [ -f "$settings" ] && [ ! -L "$settings" ] && [ "$(stat -c %s "$settings")" -lt 1000000 ]; then
    md5sum <"$settings" 2>/dev/null || echo unreadable
  fi
}

# make_unreadable CASE: puts it at the settings file's place.
make_unreadable() {
  rm -f "$settings"
  case $1 in
    'written but not read (mode 200)') cp "$work/old.conf" "$settings" && chmod 200 "$settings" ;;
    'a pipe') mkfifo "$settings" ;;
    'a link to /dev/zero') ln -s /dev/zero "$settings" ;;
    'a file of 200 MB') cp "$work/old.conf" "$settings" && truncate -s 200M "$settings" ;;
  esac
}

for unreadable in 'written but not read (mode 200)' 'a pipe' 'a link to /dev/zero' \
  'a file of 200 MB'; do
  step "a file that cannot be read: $unreadable"
  make_unreadable "$unreadable"
  before=$(standing)
  start_answering 1 "${as_user[@]}" "$binary"
  kill -TERM "$app_pid"
  answer_error_box "at exit"
  expect_end 1
  [ "$(standing)" = "$before" ] || fail "the file changed: $before -> $(standing)"
done

step "a file-size limit of 0: F2 and the exit say that they cannot save, and nothing changes"
# The limit's signal would end the program at the first write past it, without a word.
cp "$work/old.conf" "$settings"
rm -f "$saved_game"
before=$(standing)
start_app prlimit --fsize=0 "$binary"
xdotool windowfocus --sync "$wid" key F2
answer_error_box "of F2"
xdotool windowfocus --sync "$wid" key alt+x
answer_error_box "at exit"
expect_end 1
[ "$(standing)" = "$before" ] || fail "the file changed: $before -> $(standing)"
[ ! -e "$saved_game" ] || fail "a game in progress was written past the limit"

passed=true
echo "e2e_exit_save: passed"
