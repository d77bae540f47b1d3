#!/usr/bin/env bash
# Usage: test_full_game.sh PATH/TO/tumbix
# A whole game of the real program, played as a person would: every dialog opened and closed
# (About, Instructions, High Scores, Options, the new high score, the new-game question), fewer
# colours chosen in Options, then a player reads the board from screenshots and moves balls with
# real clicks until the board is full, with now and then a press that the game refuses. The final
# score enters the table: a name is typed, and the score board shows the table moved down. Then
# sound is switched off, magic balls made frequent and a colour added; Alt+X. The settings file
# holds the name, today's date, the score and the options; a restart shows them in Options and in
# the score board, and plays with them. A third run plays a whole game to a full board with the
# keyboard alone: the arrow keys bring the focus cue to a cell, Space or Return clicks it, and the
# cue is seen on the cell of the last click; the refused presses, the lines and the name entry as
# with the mouse. The sound server's null sink is recorded all along: the
# refused presses, the removed lines and the clap are heard at their moments, and nothing else.
# Under a sanitizer build each run must also end without a leak.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${BASH_SOURCE[0]}" "$@"

winner='Tumbix - You'"'"'re a winner!'
scores_caption='Tumbix! - High Score Tables'
name='Ann E2E-Bot'
keys_name='Kay Board'

# --- what the settings file holds before the first start ---------------------------------------
# The marker of the one-time wipe, and a Beginner table below zero, so that any final score comes
# first; the other tables must come through untouched. Sound on, no magic balls, COLOURS colours (7
# unless given).
prepare_settings() {
  mkdir -p "$(dirname "$settings")"
  {
    printf '[Options]\nEnableSound=1\nEnableMagic=0\nMagicFreq=0\nNumbColours=%d\n\n' "${1:-7}"
    local n
    for n in $(seq 1 30); do
      if [ "$n" -le 10 ]; then
        printf '[Player%d]\nPlayerName=Before %d\nWhen=%d-Jan-2001\nScore=%d\n\n' "$n" "$n" "$n" $((-n))
      else
        printf '[Player%d]\nPlayerName=Other %d\nWhen=%d-Feb-2002\nScore=%d\n\n' "$n" "$n" "$n" $((9000 - n))
      fi
    done
    printf '[RegCleared]\nDefault=\n'
  } >"$settings"
}

# --- the recording of the null sink ------------------------------------------------------------
recording="$work/sink.raw"
events="$work/events.txt"
frames() { python3 "$here/sound_check.py" frames "$recording"; }
recording_live() { [ "$(frames)" -gt 0 ]; }
sound_quiet() { python3 "$here/sound_check.py" quiet "$recording"; }
sound_settled() { python3 "$here/sound_check.py" settled "$recording" "$1"; }
recorded_until() { [ "$(frames)" -ge "$1" ]; }
# action KIND: notes the recording's position at an action and what it must sound like.
action() { echo "$(frames) $1" >>"$events"; }

start_recording() {
  parec --raw --format=s16le --channels=1 --rate=11025 --latency-msec=10 \
    -d tumbix_null.monitor >"$recording" 2>"$work/parec.log" &
  helpers+=($!)
  local deadline=$((SECONDS + 20))
  until recording_live; do
    [ "$SECONDS" -lt "$deadline" ] || fail "nothing recorded from tumbix_null.monitor"
    sleep 0.1
  done
}

# --- playing -----------------------------------------------------------------------------------
# The game is played with the mouse or with the keyboard alone (input mouse or keys).
input=mouse

# press_cell COLUMN ROW KEY: a click on the cell: with the mouse, or with the cue and KEY.
press_cell() {
  if [ "$input" = keys ]; then
    key_cell "$1" "$2" "$3"
  else
    click_cell "$1" "$2"
  fi
}

# A press on an empty cell with no ball selected, which the game refuses. With sound on it is
# heard; with sound off a second of the recording stays silent.
refused_press() {
  local shot=$1 sound=$2 column row mark
  if $sound; then
    poll "silence before a refused press" 10 sound_quiet
  fi
  read -r column row < <(python3 "$here/board_shot.py" empty "$work/$shot.ppm" 9) ||
    fail "no empty cell"
  mark=$(frames)
  if $sound; then
    echo "$mark invalid" >>"$events"
  else
    echo "$mark quiet" >>"$events"
  fi
  press_cell "$column" "$row" Return
  if $sound; then
    poll "the invalid-move sound" 10 sound_settled "$mark"
  else
    poll "a second of recording" 10 recorded_until $((mark + 11025))
  fi
}

# The turn is over once the game takes keyboard input again: Alt+G, sent right after the clicks,
# opens the menu only then. At the end of the game the name-entry dialog comes instead.
game_over=false
turn_over() {
  if dialog_shown "$winner"; then
    game_over=true
  else
    menu_open
  fi
}

check_colours() {
  [[ $colours != *'?'* ]] || fail "a ball that is none of the game's: $colours"
  [[ ${colours//[.\/]/} =~ ^[$1]*$ ]] || fail "balls of other colours than $1: $colours"
}

# play_until_full TAG: plays with the input set until the board is full; the screenshots of the
# turns are TAG-turn-N.
play_until_full() {
  local tag=$1 turn=0 mode=build before column row to_column to_row kind mark
  game_over=false
  read_board "$tag-turn-0" 9 || fail "no board"
  check_colours 0-3
  python3 "$here/game_record.py" start "$work/$tag.json" 4 "$colours" || fail "no opening throw"
  while ! $game_over; do
    turn=$((turn + 1))
    before=$colours
    if [ $((turn % 10)) -eq 1 ]; then
      refused_press "$tag-turn-$((turn - 1))" true
    fi
    read -r column row to_column to_row _ < <(python3 "$here/board_shot.py" plan \
      "$work/$tag-turn-$((turn - 1)).ppm" 9 "$work/sprites.ppm" "$mode") ||
      fail "no move on the board"
    mark=$(frames)
    press_cell "$column" "$row" space
    press_cell "$to_column" "$to_row" Return
    xdotool key alt+g
    poll "the end of turn $turn" 30 turn_over
    if ! $game_over && dialog_shown "$winner"; then
      game_over=true
    fi
    if $game_over; then
      echo "$mark clap" >>"$events"
      clap_mark=$mark
      last_move="$before $column $row $to_column $to_row"
      break
    fi
    xdotool key Escape
    poll "the menu closed" 10 menu_closed
    if [ "$input" = keys ]; then
      # The menu bar keeps the keyboard after its menu closes, and would take the arrow keys; a
      # second Escape gives it back to the board.
      xdotool key Escape
    fi
    read_board "$tag-turn-$turn" 9 || fail "no board after turn $turn"
    check_colours 0-3
    if [ "$input" = keys ]; then
      cue_on "$tag-turn-$turn" "$to_column" "$to_row" 9 ||
        fail "after turn $turn the cue is not on ($to_column, $to_row)"
    fi
    kind=$(python3 "$here/game_record.py" turn "$work/$tag.json" "$before" "$column" "$row" \
      "$to_column" "$to_row" "$colours") || fail "turn $turn does not follow the rules"
    echo "$mark $kind" >>"$events"
    echo "turn $turn: ($column, $row) to ($to_column, $to_row), $kind"
    if [ "$kind" = line ]; then
      mode=fill
    fi
  done
  turns=$turn
  # The player builds a line first, so that the removed-line sound has its moment.
  [ "$mode" = fill ] || fail "no move completed a line in $turns turns"
}

game_started() { read_board "$1" 9 && [ "$(balls)" -eq 5 ] && [ "$strip" -eq 3 ]; }

# play_game TAG NAME: F2 and a game until the board is full, then the new high score: NAME typed
# while the clap plays, Enter once it is over. Sets score.
play_game() {
  local tag=$1 name=$2 before column row to_column to_row start
  step "F2 and a game until the board is full, with the $input"
  xdotool windowfocus --sync "$wid"
  xdotool key F2
  poll "five balls and three in the strip" 10 game_started "$tag-turn-0"
  start=$SECONDS
  play_until_full "$tag"
  echo "the board filled up after $turns turns in $((SECONDS - start)) s"

  step "the new high score: a name typed while the clap plays, Enter once it is over"
  xdotool windowfocus --sync "$dialog"
  shot "$dialog" "$tag-winner"
  xdotool type --delay 30 "$name"
  poll "the clap" 15 sound_settled "$clap_mark"
  xdotool key Return
  poll "the name-entry dialog closed" 10 dialog_gone "$winner"
  action quiet
  read -r before column row to_column to_row <<<"$last_move"
  read_board "$tag-last-turn" 9 || fail "no board after the last turn"
  [ "$(balls)" -eq 81 ] || fail "the game ended with $(balls) balls on the board"
  python3 "$here/game_record.py" turn "$work/$tag.json" "$before" "$column" "$row" "$to_column" \
    "$to_row" "$colours" >/dev/null || fail "the last turn does not follow the rules"
  score=$(python3 "$here/game_record.py" score "$work/$tag.json")
  echo "final score $score"
}

# --- pictures of the dialogs -------------------------------------------------------------------

# The score board's rows 4 to 9 of the Beginner page, 16 pixels apart; rows 5 to 10 after an entry
# above them must show exactly what rows 4 to 9 showed before.
rows_moved_down() {
  python3 "$here/board_shot.py" area-same "$work/$1.ppm" 14 128 340 96 "$work/$2.ppm" 14 144
}

# --- run 1 -------------------------------------------------------------------------------------
today_before=$(date +%-d-%b-%Y)
step "settings with a marker of the wipe and a Beginner table below zero"
prepare_settings
load_sprites
start_recording
start_app
action quiet
xdotool mousemove 0 0

step "About opens and closes with its OK button"
open_dialog "About Vontar:" alt+g a
click_in "$dialog" 243 180
poll "About closed" 10 dialog_gone "About Vontar:"

step "Instructions opens and closes with Enter"
open_dialog "Information" alt+g i
xdotool key Return
poll "Instructions closed" 10 dialog_gone "Information"

step "the score board shows the prepared table"
open_dialog "$scores_caption" alt+g h
xdotool mousemove 0 0
steady_picture "$dialog" scores-before
click_in "$dialog" 212 276
poll "score board closed" 10 dialog_gone "$scores_caption"

step "Options: four colours, by the keyboard in the spinner"
open_dialog "Options" alt+g o
click_in "$dialog" 30 51
xdotool key Down Down Down
click_in "$dialog" 182 130
poll "Options closed" 10 dialog_gone "Options"

play_game mouse "$name"
mouse_turns=$turns

step "the score board shows the entry above the moved table"
open_dialog "$scores_caption" alt+g h
xdotool mousemove 0 0
steady_picture "$dialog" scores-after
same_picture scores-before scores-after && fail "the score board did not change"
rows_moved_down scores-before scores-after || fail "the table did not move down by one place"
click_in "$dialog" 212 276
poll "score board closed" 10 dialog_gone "$scores_caption"

step "Options: five colours, frequent magic balls, no sound; the new-game question answered No"
open_dialog "Options" alt+g o
click_in "$dialog" 30 51
xdotool key Up
click_in "$dialog" 43 138
xdotool key Up Up
click_in "$dialog" 18 29
xdotool mousemove 0 0
steady_picture "$dialog" options-changed
click_in "$dialog" 182 130
poll "the new-game question" 10 dialog_shown "Warning"
xdotool windowfocus --sync "$dialog"
xdotool key n
poll "the question answered" 10 dialog_gone "Warning"
poll "Options closed" 10 dialog_gone "Options"
read_board after-options 9 || fail "no board"
[ "$(balls)" -eq 81 ] || fail "No started a new game"

step "Alt+X ends the program, which writes its settings"
xdotool windowfocus --sync "$wid"
xdotool key alt+x
expect_normal_end
today_after=$(date +%-d-%b-%Y)

expect_setting Player1 PlayerName "$name"
when=$(setting Player1 When)
[ "$when" = "$today_before" ] || [ "$when" = "$today_after" ] ||
  fail "the entry is dated $when, not today ($today_after)"
expect_setting Player1 Score "$score"
for n in $(seq 2 10); do
  expect_setting "Player$n" PlayerName "Before $((n - 1))"
  expect_setting "Player$n" When "$((n - 1))-Jan-2001"
  expect_setting "Player$n" Score $((1 - n))
done
for n in $(seq 11 30); do
  expect_setting "Player$n" PlayerName "Other $n"
  expect_setting "Player$n" Score $((9000 - n))
done
expect_setting Options EnableSound 0
expect_setting Options EnableMagic 1
expect_setting Options MagicFreq 94
expect_setting Options NumbColours 5
python3 "$here/settings.py" dump "$settings" >"$work/settings-1.txt"
grep -qE '^(\[RegCleared\]|RegCleared/)' "$work/settings-1.txt" || fail "no RegCleared in the settings file"

# --- run 2 -------------------------------------------------------------------------------------
step "after a restart Options shows what was chosen"
start_app
action quiet
xdotool mousemove 0 0
open_dialog "Options" alt+g o
xdotool mousemove 0 0
expect_picture "$dialog" options-restarted options-changed
xdotool key Escape
poll "Options closed" 10 dialog_gone "Options"

step "the score board shows the new entry as before the restart"
open_dialog "$scores_caption" alt+g h
xdotool mousemove 0 0
expect_picture "$dialog" scores-restarted scores-after
click_in "$dialog" 212 276
poll "score board closed" 10 dialog_gone "$scores_caption"

step "a game with five colours, and a refused press that is not heard"
xdotool windowfocus --sync "$wid"
xdotool key F2
poll "five balls and three in the strip" 10 game_started restarted
check_colours 0-4M
refused_press restarted false

step "Alt+X; the settings are written again unchanged"
xdotool key alt+x
expect_normal_end
python3 "$here/settings.py" dump "$settings" >"$work/settings-2.txt"
cmp -s "$work/settings-1.txt" "$work/settings-2.txt" ||
  fail "the second run changed the settings: $(diff "$work/settings-1.txt" "$work/settings-2.txt")"

# --- run 3 -------------------------------------------------------------------------------------
step "settings with sound on, four colours and a Beginner table below zero; the keyboard alone"
# The game that run 2 left is not resumed: its magic balls would come with it.
rm -f "$settings" "$saved_game"
prepare_settings 4
start_app
action quiet
xdotool mousemove 0 0
cue_reset
input=keys
play_game keys "$keys_name"

step "Alt+X; the keyboard's game is in the table"
# The pointer rests outside the window, so the keyboard goes back to it only when asked.
xdotool windowfocus --sync "$wid"
xdotool key alt+x
expect_normal_end
expect_setting Player1 PlayerName "$keys_name"
expect_setting Player1 Score "$score"
expect_setting Player2 PlayerName "Before 1"
expect_setting Options NumbColours 4

step "the sounds came at their moments"
kill -TERM "${helpers[0]}" 2>/dev/null || true
python3 "$here/sound_check.py" check "$recording" "$root/assets" "$events" ||
  fail "the sounds do not match the game"

passed=true
echo "e2e_full_game: passed ($mouse_turns turns with the mouse, $turns with the keyboard)"
