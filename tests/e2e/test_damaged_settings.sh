#!/usr/bin/env bash
# Usage: test_damaged_settings.sh PATH/TO/tumbix
# One damaged value in the middle of a good settings file, for each kind of damage: the real
# program starts, shows one error box for each value it cannot read (each answered with Return),
# and at Alt+X writes back every other value with the same text as before, and the damaged ones
# at their defaults.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${BASH_SOURCE[0]}" "$@"

exit_app() {
  xdotool windowfocus --sync "$wid"
  xdotool key alt+x
  expect_normal_end
}

step "a good file, as the program writes it"
mkdir -p "$(dirname "$settings")"
{
  printf '[RegCleared]\nDefault=\n[Options]\nEnableSound=0\nEnableMagic=1\nMagicFreq=97\n'
  printf 'NumbColours=5\n[Extra]\nKept="x, y"\n'
  for n in $(seq 1 30); do
    printf '[Player%d]\nPlayerName=P%d\nWhen=%d-Jan-2001\nScore=%d\n' "$n" "$n" "$n" $((900 + n))
  done
} >"$settings"
start_answering 0
exit_app
cp "$settings" "$work/good.conf"
expect_setting Player15 PlayerName P15
expect_setting Extra Kept "x, y"

# Each case: a label, then for each damaged value the line of the good file, the damaged line
# and the line the program writes in its place (bytes with Python's escapes), then the number of
# error boxes. Fields are separated by '|'.
cases=(
  'a list from an unquoted comma|PlayerName=P15|PlayerName=Smith, John|PlayerName=Quillo!|1'
  'a variant of a number|Score=915|Score=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)|Score=100|1'
  'a variant of a text|When=15-Jan-2001|When=@Variant(\\0\\0\\0\\n\\0\\0\\0\\0\\x2\\0x)|When=24-Apr-2003|1'
  'a variant claiming gigabytes|Score=915|Score=@Variant(\\0\\0\\0\\f\\0\\x7f\\xff\\xff\\xff)|Score=100|1'
  'a byte array|MagicFreq=97|MagicFreq=@ByteArray(97)|MagicFreq=0|1'
  'a number too long for its kind|Score=915|Score=99999999999|Score=100|0'
  'a NUL inside a number|Score=915|Score=9\x0015|Score=100|0'
  'a NUL inside a name|PlayerName=P15|PlayerName=Ann\x00Lee|PlayerName=Ann\xef\xb7\x900000Lee|0'
  'the invalid value|NumbColours=5|NumbColours=@Invalid()|NumbColours=7|1'
  'a rectangle|EnableSound=0|EnableSound=@Rect(1 2 3 4)|EnableSound=1|1'
  'a size|EnableMagic=1|EnableMagic=@Size(1 2)|EnableMagic=0|1'
  'a point|When=15-Jan-2001|When=@Point(1 2)|When=24-Apr-2003|1'
  'a list holding a NUL|PlayerName=P15|PlayerName=a\x00b, c|PlayerName=Quillo!|1'
  'a quoted comma|PlayerName=P15|PlayerName="Bo, \\"the\\" best"|PlayerName="Bo, \\"the\\" best"|0'
  'a value the game does not read|Kept="x, y"|Kept=@Variant(\\0\\0\\0\\x7f\\0), z|Kept=@Variant(\\0\\0\\0\\x7f\\0), z|0'
  'several|PlayerName=P1|PlayerName=a,b|PlayerName=Quillo!|Score=930|Score=@ByteArray(930)|Score=100|NumbColours=5|NumbColours=@Invalid()|NumbColours=7|3'
)

for entry in "${cases[@]}"; do
  IFS='|' read -r -a fields <<<"$entry"
  label=${fields[0]}
  boxes=${fields[-1]}
  step "$label"
  cp "$work/good.conf" "$work/damaged.conf"
  cp "$work/good.conf" "$work/expected.conf"
  for ((i = 1; i + 2 < ${#fields[@]}; i += 3)); do
    python3 "$here/settings.py" replace "$work/damaged.conf" "$work/damaged.conf" \
      "${fields[i]}" "${fields[i + 1]}" || fail "no line ${fields[i]} in the good file"
    python3 "$here/settings.py" replace "$work/expected.conf" "$work/expected.conf" \
      "${fields[i]}" "${fields[i + 2]}" || fail "no line ${fields[i]} in the good file"
  done
  cp "$work/damaged.conf" "$settings"
  start_answering "$boxes"
  exit_app
  cmp -s "$settings" "$work/expected.conf" ||
    fail "the file after $label differs from the good one: $(diff <(cat -v "$work/expected.conf") <(cat -v "$settings"))"
done

passed=true
echo "PASS: every other value kept its text through a start and an exit"
