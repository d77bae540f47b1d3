#!/usr/bin/env bash
# Usage: test_language.sh PATH/TO/tumbix
# The real program speaks the desktop's language: started with LANGUAGE=de its German menu's
# accelerators choose a level, which the caption names in German, and open the instructions, the
# score board and the About box, under their German captions. With English preferred before
# German it stays English; a language it does not carry gives way to the next one. Every wait is
# bounded.
set -euo pipefail

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${BASH_SOURCE[0]}" "$@"

caption_is() { [ "$(xdotool getwindowname "$wid")" = "$1" ]; }

# choose_level LANGUAGES MENU_KEY LEVEL_KEY CAPTION: starts the program with LANGUAGE set to
# LANGUAGES, chooses a level from the menu by its accelerators and expects the caption.
choose_level() {
  local languages=$1 menu_key=$2 level_key=$3 caption=$4
  step "LANGUAGE=$languages: $menu_key, then $level_key gives \"$caption\""
  start_app env LANGUAGE="$languages" "$binary"
  xdotool windowfocus --sync "$wid"
  xdotool key "$menu_key"
  poll "open menu" 10 menu_open
  xdotool key "$level_key"
  poll "caption \"$caption\"" 10 caption_is "$caption"
}

choose_level de alt+s f "Tumbix! v1.25 - Fortgeschrittene"

step "the instructions"
open_dialog "Information" alt+s s
xdotool key Return
poll "instructions closed" 10 dialog_gone "Information"

step "the score board and the About box under their German captions"
# The captions as patterns of their ASCII letters: xdotool's search reads a title from WM_NAME,
# which holds Latin-1 text only, and the dash and the umlaut do not come through as written.
scores_caption='Tumbix! .+ Bestenlisten'
about_caption='.+ber Vontar:'
open_dialog "$scores_caption" alt+s b
xdotool key Return
poll "score board closed" 10 dialog_gone "$scores_caption"
open_dialog "$about_caption" alt+s i
xdotool key Return
poll "About box closed" 10 dialog_gone "$about_caption"

step "Alt+X ends the program"
xdotool windowfocus --sync "$wid" key alt+x
expect_normal_end

# English is the program's own language: preferred first, it wins over German.
choose_level en:de alt+g m "Tumbix! v1.25 - Intermediate"
xdotool key alt+x
expect_normal_end

# A language without a catalogue gives way to the next preferred one.
choose_level fi:de alt+s p "Tumbix! v1.25 - Profis"
xdotool key alt+x
expect_normal_end

passed=true
echo "language test passed"
