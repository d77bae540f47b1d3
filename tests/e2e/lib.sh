# Sourced by the end-to-end scripts of the real program and by the package test. Gives them a work
# directory, a private X display and sound server, the program's process, bounded polling,
# screenshots of its windows read by board_shot.py, real mouse and keyboard input (the board's
# cells reached with the keyboard's focus cue too), and the settings file read by settings.py.
# shellcheck shell=bash

e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$e2e_dir/../.." && pwd)
# shellcheck source=scripts/lib.sh
source "$root/scripts/lib.sh"

# e2e_init SCRIPT BINARY: checks the arguments, runs SCRIPT again inside a display and a sound
# server of its own, and sets here, binary, work, settings and saved_game (the file of the game in
# progress).
e2e_init() {
  local script=$1
  shift
  if [ $# -ne 1 ] || [ ! -x "$1" ]; then
    echo "usage: $(basename "$script") PATH/TO/tumbix" >&2
    exit 2
  fi
  # shellcheck disable=SC2034  # for the scripts' own files
  here=$(cd "$(dirname "$script")" && pwd)
  binary=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
  e2e_enter "$script" "$binary"
  e2e_begin
  e2e_user_folders
}

# e2e_user_folders: the program's settings and data folders in the work directory, never the
# user's; sets settings and saved_game.
# shellcheck disable=SC2034  # for the scripts
e2e_user_folders() {
  export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
  mkdir -p "$XDG_CONFIG_HOME"
  settings="$XDG_CONFIG_HOME/Zendrel/Tumbix.conf"
  saved_game=$(saved_game_file "$settings")
}

# e2e_enter SCRIPT ARGS...: runs SCRIPT with ARGS again inside a display and a sound server of its
# own, unless it runs there already.
e2e_enter() {
  if [ -z "${TUMBIX_E2E_INSIDE:-}" ]; then
    export TUMBIX_E2E_INSIDE=1
    exec "$root/scripts/with-display" "$root/scripts/with-sound-server" "$@"
  fi
}

# e2e_begin: the work directory, kept when the test fails; the locale and the leak check.
e2e_begin() {
  # Debian's own tools, which scripts/install-deps installs, come first: a version manager's shim
  # for python3 earlier on the PATH costs more than a second a call, and the tests make hundreds.
  export PATH="/usr/bin:$PATH"
  # Month names and number formats as the tests expect them.
  export LANG=C LC_ALL=C
  # A sanitizer build ends with an error on leaks; those of system libraries are not ours.
  export LSAN_OPTIONS="suppressions=$e2e_dir/lsan.supp:fast_unwind_on_malloc=0:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  work=$(mktemp -d "${TMPDIR:-/tmp}/tumbix-e2e.XXXXXX")
  trap e2e_cleanup EXIT
}

app_pid=
passed=false
run_number=0
helpers=()  # processes of the test's own, ended at the end

# shellcheck disable=SC2317  # runs from the trap
e2e_cleanup() {
  stop_app
  local pid
  for pid in "${helpers[@]}"; do
    stop_and_wait "$pid"
  done
  if $passed; then
    rm -rf "$work"
  else
    for ppm in "$work"/*.ppm; do
      if [ -e "$ppm" ]; then
        /usr/bin/convert "$ppm" "${ppm%.ppm}.png" 2>/dev/null || true
      fi
    done
    echo "screenshots and the program's output are kept in $work" >&2
  fi
}

# shellcheck disable=SC2317  # runs from the trap
stop_app() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill -KILL "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  app_pid=
}

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/tumbix-$run_number.log" ]; then
    echo "--- tumbix output:" >&2
    cat "$work/tumbix-$run_number.log" >&2
  fi
  exit 1
}

step() { echo "== $*"; }

app_alive() { kill -0 "$app_pid" 2>/dev/null; }

# poll WHAT SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds or time is up. A program
# that has ended fails the wait, unless COMMAND, asked once more, succeeds now: the program may
# have ended just after COMMAND was asked, as when the end is what is awaited.
poll() {
  local what=$1 limit=$2
  shift 2
  local deadline=$((SECONDS + limit))
  until "$@"; do
    if ! app_alive; then
      "$@" && return 0
      fail "tumbix ended while waiting for $what"
    fi
    [ "$SECONDS" -lt "$deadline" ] || fail "no $what within $limit s"
    sleep 0.1
  done
}

# The main window's id, and the id of a top-level window of the program by its exact caption.
wid=
find_window() {
  wid=$(xdotool search --name '^Tumbix! v1\.25' 2>/dev/null | head -n 1) && [ -n "$wid" ]
}
dialog=
dialog_shown() {
  dialog=$(xdotool search --all --onlyvisible --pid "$app_pid" --name "^$1\$" 2>/dev/null | head -n 1) &&
    [ -n "$dialog" ]
}
dialog_gone() { ! dialog_shown "$1"; }

# open_dialog CAPTION KEYS...: sends the keys to the main window and waits for the dialog.
open_dialog() {
  local caption=$1
  shift
  xdotool windowfocus --sync "$wid"
  xdotool key "$@"
  poll "window \"$caption\"" 20 dialog_shown "$caption"
  xdotool windowfocus --sync "$dialog"
}

# click_in WINDOW X Y: a real click at a point of the window.
click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# shot WINDOW NAME: a screenshot of one window into NAME.ppm.
shot() { /usr/bin/import -window "$1" -depth 8 "ppm:$work/$2.ppm" 2>/dev/null; }

# same_picture NAME1 NAME2: the two screenshots are the same, byte for byte.
same_picture() { cmp -s "$work/$1.ppm" "$work/$2.ppm"; }
# steady_picture WINDOW NAME: a screenshot of the window once it has finished painting, that is
# once two shots a poll apart show the same.
steady() {
  if [ -e "$work/$2.ppm" ]; then
    mv "$work/$2.ppm" "$work/$2-earlier.ppm"
  fi
  shot "$1" "$2" && [ -e "$work/$2-earlier.ppm" ] && same_picture "$2" "$2-earlier"
}
steady_picture() {
  rm -f "$work/$2.ppm" "$work/$2-earlier.ppm"
  poll "a steady picture of $2" 20 steady "$1" "$2"
}
# expect_picture WINDOW NAME REFERENCE: the window comes to show exactly what REFERENCE showed.
shows() { shot "$1" "$2" && same_picture "$2" "$3"; }
expect_picture() { poll "$2 as $3" 20 shows "$@"; }

# Sets X, Y, WIDTH and HEIGHT of the main window.
geometry() { eval "$(xdotool getwindowgeometry --shell "$wid")"; }

visible_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
menu_open() { [ "$(visible_windows)" -ge 2 ]; }
menu_closed() { [ "$(visible_windows)" -eq 1 ]; }

# start_app [COMMAND...]: starts the program (or the command that starts it) with the signals a
# desktop sends at their defaults (a background job of a script would otherwise ignore SIGINT) and
# waits for its main window.
# shellcheck disable=SC2120  # the command is optional
start_app() {
  run_number=$((run_number + 1))
  env --default-signal=HUP,INT,TERM "${@:-$binary}" >"$work/tumbix-$run_number.log" 2>&1 &
  app_pid=$!
  wid=
  poll "window named \"Tumbix! v1.25\"" 20 find_window
}

# The program's error box (caption "Error").
error_box=
error_box_shown() {
  error_box=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^Error$' 2>/dev/null |
    head -n 1) && [ -n "$error_box" ]
}
error_box_gone() {
  ! xdotool search --all --onlyvisible --pid "$app_pid" --name '^Error$' 2>/dev/null |
    grep -qx "$error_box"
}
box_or_window() { error_box_shown || find_window; }

# answer_error_box N: waits for the error box, answers it with Return and waits until it is gone;
# N numbers it in the messages.
answer_error_box() {
  poll "error box $1" 20 error_box_shown
  xdotool windowfocus --sync "$error_box"
  xdotool key Return
  poll "error box $1 closed" 10 error_box_gone
}

# start_answering N [COMMAND...]: starts the program as start_app does, answers each error box it
# shows before its main window with Return, and checks that there were N.
start_answering() {
  local expected=$1 boxes=0
  shift
  run_number=$((run_number + 1))
  env --default-signal=HUP,INT,TERM "${@:-$binary}" >"$work/tumbix-$run_number.log" 2>&1 &
  app_pid=$!
  wid=
  while :; do
    poll "an error box or the main window" 20 box_or_window
    if [ -n "$wid" ]; then
      break
    fi
    boxes=$((boxes + 1))
    answer_error_box "$boxes"
  done
  [ "$boxes" -eq "$expected" ] || fail "$boxes error boxes at start-up, not $expected"
  [ "$(visible_windows)" -eq 1 ] || fail "more than the main window is shown after start-up"
}

app_ended() { ! app_alive; }

# expect_end STATUS: waits for the program to end and checks that it ended with STATUS, without a
# leak report or any other complaint of a sanitizer.
expect_end() {
  poll "end of the program" 30 app_ended
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq "$1" ] || fail "tumbix ended with status $status, not $1"
  if grep -q 'Sanitizer' "$work/tumbix-$run_number.log"; then
    fail "a sanitizer reported"
  fi
}

# expect_normal_end: the program ends with status 0, as after a save that wrote everything.
expect_normal_end() { expect_end 0; }

# read_board NAME N: takes the screenshot NAME and reads the n x n board from it into origin_x,
# origin_y, empty_grid, cells, colours and strip. Fails (returns 1) when no such board is shown.
# shellcheck disable=SC2034  # read by the scripts
origin_x='' origin_y='' empty_grid='' cells='' colours='' strip=''
# shellcheck disable=SC2034
read_board() {
  local name=$1 n=$2
  shot "$wid" "$name" || return 1
  local sprites=()
  if [ -e "$work/sprites.ppm" ]; then
    sprites=("$work/sprites.ppm")
  fi
  python3 "$e2e_dir/board_shot.py" read "$work/$name.ppm" "$n" "${sprites[@]}" \
    >"$work/$name.txt" 2>/dev/null || return 1
  local key a b
  while read -r key a b; do
    case $key in
      origin) origin_x=$a origin_y=$b ;;
      empty-grid) empty_grid=$a ;;
      cells) cells=$a ;;
      colours) colours=$a ;;
      strip) strip=$a ;;
    esac
  done <"$work/$name.txt"
}

# The ball pictures as the board shows them, for the colours of read_board.
load_sprites() {
  /usr/bin/convert "$root/assets/imgDots.png" -depth 8 "ppm:$work/sprites.ppm"
}

balls() {
  local only=${cells//[^o]/}
  echo "${#only}"
}

# click_cell COLUMN ROW: a real press and release of the left button on the cell's centre.
click_cell() {
  xdotool mousemove --window "$wid" $((origin_x + 27 * $1 + 13)) $((origin_y + 27 * $2 + 13)) \
    click 1
}

# The keyboard's focus cue as the keys sent so far have left it: its cell (-1 -1 before the first
# arrow key) and whether it shows. A new program starts with cue_reset.
cue_column=-1 cue_row=-1 cue_shown=false
cue_reset() { cue_column=-1 cue_row=-1 cue_shown=false; }

# key_cell COLUMN ROW KEY [N]: real arrow keys that bring the cue to the cell of the n x n board (9
# unless given), then KEY (space or Return), which clicks it. The first arrow key only shows the
# cue, on the centre the first time.
key_cell() {
  local column=$1 row=$2 act=$3 n=${4:-9} keys=()
  if ! $cue_shown; then
    keys+=(Up)
    cue_shown=true
    if [ "$cue_column" -lt 0 ]; then
      cue_column=$((n / 2)) cue_row=$((n / 2))
    fi
  fi
  for ((; cue_column < column; cue_column++)); do keys+=(Right); done
  for ((; cue_column > column; cue_column--)); do keys+=(Left); done
  for ((; cue_row < row; cue_row++)); do keys+=(Down); done
  for ((; cue_row > row; cue_row--)); do keys+=(Up); done
  xdotool key --delay 10 "${keys[@]}" "$act"
}

# cue_on NAME COLUMN ROW N: the screenshot NAME shows the cue on that cell of the n x n board.
cue_on() {
  [ "$(python3 "$e2e_dir/board_shot.py" cue "$work/$1.ppm" "$4")" = "$2 $3" ]
}

# write_kept_tables: a settings file with tables of its own ("Kept 1" to "Kept 30") and the marker
# of the one-time wipe, so that nothing is at a default.
write_kept_tables() {
  rm -rf "$(dirname "$settings")"
  mkdir -p "$(dirname "$settings")"
  {
    printf '[Options]\nEnableSound=1\nEnableMagic=0\nMagicFreq=0\nNumbColours=7\n\n'
    local n
    for n in $(seq 1 30); do
      printf '[Player%d]\nPlayerName=Kept %d\nWhen=%d-Mar-2004\nScore=%d\n\n' "$n" "$n" "$n" $((500 - n))
    done
    printf '[RegCleared]\nDefault=\n'
  } >"$settings"
}

# setting SECTION KEY: the value in the settings file, as the program stored it.
setting() { python3 "$e2e_dir/settings.py" get "$settings" "$1" "$2"; }

# expect_settings_written: the settings file holds the options, the first and the last entry of
# the tables and the marker of the one-time wipe.
expect_settings_written() {
  [ -f "$settings" ] || fail "no settings file at $settings"
  local section
  for section in '[Options]' '[Player1]' '[Player30]' '[RegCleared]'; do
    grep -qxF "$section" "$settings" || fail "settings file without $section"
  done
}

# expect_setting SECTION KEY VALUE
expect_setting() {
  local value
  value=$(setting "$1" "$2") || fail "no $1/$2 in the settings file"
  [ "$value" = "$3" ] || fail "$1/$2 is \"$value\", not \"$3\""
}

# ball_cells CELLS: the cells that CELLS (a 9 x 9 board's rows joined by "/", "o" for a ball)
# shows a ball on, one "column row" a line, row by row.
ball_cells() {
  local row column line
  for row in $(seq 0 8); do
    line=$(cut -d/ -f$((row + 1)) <<<"$1")
    for column in $(seq 0 8); do
      if [ "${line:$column:1}" = o ]; then
        echo "$column $row"
      fi
    done
  done
}
