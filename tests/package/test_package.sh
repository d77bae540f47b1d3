#!/usr/bin/env bash
# Usage: test_package.sh PATH/TO/CPackConfig.cmake VERSION shipped|unshipped
# Makes the Debian package of a built tree with CPack in a temporary folder, unpacks it into a
# temporary root and checks it as a user's system would see it: its control fields, no maintainer
# scripts, that it depends on the package of every library the program links, exactly the
# expected files, the changelog and copyright file, a manual page that renders cleanly, a valid
# desktop entry, icons of the right pixel sizes, valid AppStream metadata. The package of a
# shipped (hardened Release) build must also pass lintian, and its program and module must carry
# the hardening that readelf can see. Then it starts the unpacked program the way the desktop entry
# says, on a private X display and sound server, makes it play a sound, which must come through
# the audio module it was packed with, and ends it with Alt+X. Every wait is bounded.
set -euo pipefail

if [ $# -ne 3 ] || [ ! -f "$1" ] || { [ "$3" != shipped ] && [ "$3" != unshipped ]; }; then
  echo "usage: $(basename "$0") PATH/TO/CPackConfig.cmake VERSION shipped|unshipped" >&2
  exit 2
fi
config=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
version=$2
build_kind=$3

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
# The program needs a display and a sound server: the whole test runs again inside its own.
e2e_enter "$0" "$config" "$version" "$build_kind"
e2e_begin

app_id=com.zendrel.Tumbix
icon_sizes=(16 32 48 64 128 256)

step "cpack makes one .deb"
cpack --config "$config" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  fail "not exactly one .deb in $work/out"
fi
deb=${debs[0]}
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"

step "control fields"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tumbix ] || fail "package name '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "version '$(field Version)', not $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "architecture '$(field Architecture)'"
[ "$(field Section)" = games ] || fail "section '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ -n "$(field Description)" ] || fail "no description"
# A CMake list that slipped into a field shows as semicolons.
if field Description | grep -q ';'; then
  fail "semicolons in the description"
fi
depends=$(field Depends)
echo "Depends: $depends"

step "no maintainer scripts: the control part holds only the fields and the checksums"
dpkg-deb -e "$deb" "$work/control"
[ "$(cd "$work/control" && ls | LC_ALL=C sort | tr '\n' ' ')" = "control md5sums " ] ||
  fail "control part holds $(cd "$work/control" && ls | tr '\n' ' ')"

unpacked="$work/root"
dpkg-deb -x "$deb" "$unpacked"
program="$unpacked/usr/games/tumbix"
[ -x "$program" ] || fail "no executable usr/games/tumbix"
audio_module="$unpacked/usr/lib/tumbix/libtumbix-audio.so"
[ -f "$audio_module" ] || fail "no audio module usr/lib/tumbix/libtumbix-audio.so"

step "the package of every library the program and its module link is a dependency, each one satisfied here"
# depends_on PACKAGE: true when some clause of Depends names PACKAGE (as one of its alternatives).
depends_on() {
  local clause alternative
  while IFS= read -r clause; do
    while IFS= read -r alternative; do
      [ "$(awk '{print $1}' <<<"$alternative")" = "$1" ] && return 0
    done < <(tr '|' '\n' <<<"$clause")
  done < <(tr ',' '\n' <<<"$depends")
  return 1
}
# owner PATH: the installed package that holds the library at PATH, also across the /usr merge.
owner() {
  local path=$1 resolved candidate
  resolved=$(readlink -f "$path")
  for candidate in "$path" "$resolved" "${path#/usr}" "${resolved#/usr}" "/usr$path" \
    "/usr$resolved"; do
    if dpkg -S "$candidate" >"$work/owner" 2>/dev/null; then
      head -n 1 "$work/owner" | cut -d: -f1
      return 0
    fi
  done
  return 1
}
# The libraries named in the program and the module themselves; ldd also lists what those pull
# in, which their own packages bring along.
linked=0
for object in "$program" "$audio_module"; do
  while IFS= read -r soname; do
    path=$(ldd "$object" | awk -v soname="$soname" '$1 == soname && $2 == "=>" {print $3}')
    [ -n "$path" ] || fail "$soname is not found on this system"
    package=$(owner "$path") || fail "no installed package holds $path ($soname)"
    depends_on "$package" || fail "$soname comes from $package, which Depends does not name"
    linked=$((linked + 1))
  done < <(readelf -d "$object" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
done
[ "$linked" -gt 0 ] || fail "the program names no library"
depends_on libqt6widgets6 || fail "Depends lacks libqt6widgets6"
depends_on libqt6multimedia6 || fail "Depends lacks libqt6multimedia6"
# Qt's own texts in the player's language come with a default installation, which installs
# what a package recommends.
field Recommends | tr ',' '\n' | grep -qx ' *qt6-translations-l10n *' ||
  fail "Recommends lacks qt6-translations-l10n: '$(field Recommends)'"
# satisfied ALTERNATIVE: an installed package meets "name" or "name (op version)".
satisfied() {
  local name op wanted installed
  read -r name op wanted <<<"$(tr -d '()' <<<"$1")"
  installed=$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null) || return 1
  [ -z "$op" ] || dpkg --compare-versions "$installed" "$op" "$wanted"
}
while IFS= read -r clause; do
  met=false
  while IFS= read -r alternative; do
    if satisfied "$alternative"; then
      met=true
    fi
  done < <(tr '|' '\n' <<<"$clause")
  $met || fail "nothing installed here satisfies '$clause'"
done < <(tr ',' '\n' <<<"$depends" | sed 's/^ *//')

step "exactly the program, its audio module, the desktop entry, the icons, the metadata, the manual page and the documents"
expected=(
  usr/games/tumbix
  usr/lib/tumbix/libtumbix-audio.so
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  usr/share/man/man6/tumbix.6.gz
  usr/share/doc/tumbix/copyright
  usr/share/doc/tumbix/changelog.gz
  usr/share/lintian/overrides/tumbix
)
for size in "${icon_sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
printf '%s\n' "${expected[@]}" | LC_ALL=C sort >"$work/expected"
(cd "$unpacked" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$work/found"
diff -u "$work/expected" "$work/found" >&2 || fail "the package holds other files than expected"

step "the changelog's latest entry is this version; the copyright file is machine-readable"
zcat "$unpacked/usr/share/doc/tumbix/changelog.gz" >"$work/changelog"
changelog_version=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[ "$changelog_version" = "$version" ] || fail "the changelog's latest version is $changelog_version"
head -n 1 "$unpacked/usr/share/doc/tumbix/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file does not name its machine-readable format"

step "the manual page renders without a warning and names this version and the packed files"
manual="$unpacked/usr/share/man/man6/tumbix.6.gz"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" >/dev/null \
  2>"$work/man.err" || fail "man cannot render the manual page"
[ ! -s "$work/man.err" ] || { cat "$work/man.err" >&2; fail "man warns about the manual page"; }
LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$manual" 2>/dev/null >"$work/man.txt"
grep -q "^NAME" "$work/man.txt" && grep -q "tumbix - " "$work/man.txt" ||
  fail "the manual page has no NAME line for tumbix"
grep -qF "Tumbix! $version" "$work/man.txt" || fail "the manual page does not name version $version"
# shellcheck disable=SC2016  # the names as the manual page prints them
for named in /usr/lib/tumbix/libtumbix-audio.so '~/.config/Zendrel/Tumbix.conf' XDG_CONFIG_HOME \
  'Symbols on balls' '$XDG_DATA_HOME/Zendrel/Tumbix/game-*.txt' XDG_DATA_HOME; do
  grep -qF "$named" "$work/man.txt" || fail "the manual page does not name $named"
done

step "desktop entry"
desktop="$unpacked/usr/share/applications/$app_id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Name)" = "Tumbix!" ] || fail "menu name '$(entry Name)'"
[ "$(entry Icon)" = "$app_id" ] || fail "icon name '$(entry Icon)'"
[ "$(entry Type)" = Application ] || fail "type '$(entry Type)'"
grep -q '^Categories=.*Game;' "$desktop" || fail "the entry is not in the Games menu"

step "icons: the committed pictures, each of its own pixel size"
for size in "${icon_sizes[@]}"; do
  theme_path="icons/hicolor/${size}x$size/apps/$app_id.png"
  icon="$unpacked/usr/share/$theme_path"
  [ "$(identify -format '%m %w %h' "$icon")" = "PNG $size $size" ] ||
    fail "$theme_path is $(identify -format '%m %w x %h' "$icon")"
  cmp -s "$icon" "$root/assets/$theme_path" || fail "$theme_path is not the asset"
done

step "AppStream metadata"
metainfo="$unpacked/usr/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli rejects the metadata"
# Also across the tree: the desktop entry that the metadata launches is there.
appstreamcli validate-tree --no-net "$unpacked/usr" || fail "appstreamcli rejects the installed tree"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metadata has no release $version"

step "the desktop entry and the metadata speak every language of packaging/po/"
grep -qF '<translation type="qt">tumbix</translation>' "$metainfo" ||
  fail "the metadata does not announce the program's catalogues"
languages=0
for po in "$root"/packaging/po/*.po; do
  [ -e "$po" ] || continue
  language=$(basename "$po" .po)
  for key in Name GenericName Comment Keywords; do
    [ -n "$(entry "$key\\[$language\\]")" ] || fail "the desktop entry has no ${key}[$language]"
  done
  for element in summary p li; do
    grep -q "<$element xml:lang=\"$language\">" "$metainfo" ||
      fail "the metadata has no <$element> in $language"
  done
  languages=$((languages + 1))
done
[ "$languages" -gt 0 ] || fail "no language in packaging/po/"
echo "languages besides English: $languages"

if [ "$build_kind" = shipped ]; then
  step "the program and its module are hardened"
  for object in "$program" "$audio_module"; do
    name=${object#"$unpacked"/}
    readelf -hW "$object" >"$work/header"
    readelf -lW "$object" >"$work/segments"
    readelf -dW "$object" >"$work/dynamic"
    readelf -SW "$object" >"$work/sections"
    readelf --dyn-syms -W "$object" >"$work/symbols"
    grep -Eq '^ *Type: +DYN ' "$work/header" || fail "$name is not position-independent"
    grep -q 'GNU_RELRO' "$work/segments" || fail "$name has no read-only relocations (GNU_RELRO)"
    grep -Eq '\(BIND_NOW\)|\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*\bNOW\b' "$work/dynamic" ||
      fail "$name does not resolve its symbols at start-up (BIND_NOW)"
    if grep -q ' \.comment ' "$work/sections"; then
      fail "$name has a .comment section"
    fi
    grep -Eq ' UND +__stack_chk_fail\b' "$work/symbols" || fail "$name has no stack protector"
    echo "$name: DYN, GNU_RELRO, BIND_NOW, stack protector, no .comment"
  done
  grep -q '(FLAGS_1).*\bPIE\b' <(readelf -dW "$program") || fail "the program is not a PIE"

  step "the program's compile command fortifies libc calls"
  # None of the program's own calls needs a checked __*_chk variant (see
  # packaging/tumbix.lintian-overrides), so a probe compiled with the command of its main unit
  # must show it: a read of a size known only at run time into a fixed buffer is checked.
  cat >"$work/probe.cpp" <<'END_OF_PROBE'
#include <unistd.h>
int main(int argc, char**) {
    char buffer[8];
    return static_cast<int>(read(0, buffer, static_cast<size_t>(argc) * 16));
}
END_OF_PROBE
  python3 - "$(dirname "$config")/compile_commands.json" "$work/probe.cpp" "$work/probe.o" <<'END_OF_COMPILE' ||
import json, shlex, subprocess, sys
database, probe, output = sys.argv[1:]
unit = next(e for e in json.load(open(database)) if e["file"].endswith("/src/Tumbix.cpp"))
command = shlex.split(unit["command"])
command[command.index("-o") + 1] = output
command[command.index("-c") + 1] = probe
subprocess.run(command, cwd=unit["directory"], check=True)
END_OF_COMPILE
    fail "the probe does not compile with the program's command"
  nm -u "$work/probe.o" | grep -q '__read_chk' ||
    fail "the program's compile command does not fortify: the probe's read is unchecked"

  step "lintian, as an unprivileged user, finds nothing"
  # Its own folder, readable by that user, holds a copy of the package.
  lintian_dir=$work/as-user
  mkdir "$lintian_dir"
  chmod 711 "$work"
  chmod 755 "$lintian_dir"
  cp "$deb" "$lintian_dir/"
  lintian_deb="$lintian_dir/$(basename "$deb")"
  chmod 644 "$lintian_deb"
  as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    mkdir "$lintian_dir/home"
    chown nobody "$lintian_dir/home"
    as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups
      env HOME="$lintian_dir/home" TMPDIR="$lintian_dir/home")
  fi
  # Run from that folder: lintian goes back to the folder it started in, and the build's own, under
  # /root say, may be closed to that user.
  lintian_status=0
  (cd "$lintian_dir" && "${as_user[@]}" lintian -I --pedantic "$lintian_deb") \
    >"$work/lintian" 2>&1 || lintian_status=$?
  if [ "$lintian_status" -ne 0 ] || [ -s "$work/lintian" ]; then
    cat "$work/lintian" >&2
    fail "lintian ended with status $lintian_status and the tags above"
  fi
fi

step "the desktop entry starts the unpacked program, whose window the menu can match"
e2e_user_folders
export PATH="$unpacked/usr/games:$PATH"
read -r -a launch <<<"$(entry Exec | sed 's/ *%[fFuUick]//g')"
[ "$(command -v "${launch[0]}")" = "$program" ] ||
  fail "Exec runs '$(command -v "${launch[0]}")', not the unpacked program"
start_app "${launch[@]}"
echo "window: $(xdotool getwindowname "$wid")"
wm_class=$(xprop -id "$wid" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
[ "$wm_class" = "$(entry StartupWMClass)" ] ||
  fail "window class '$wm_class', StartupWMClass '$(entry StartupWMClass)'"

step "a refused press is heard through the packed audio module"
# The first paint may still be on its way: the board is read once the window shows it.
poll "the board in the window" 10 read_board board 9
read -r x y < <(python3 "$e2e_dir/board_shot.py" empty-point "$work/board.ppm" 9) ||
  fail "no empty cell on a board in the window"
xdotool mousemove --window "$wid" "$x" "$y" click 1
module_path=$(readlink -f "$audio_module")
module_open() { grep -qF "$module_path" "/proc/$app_pid/maps"; }
poll "the packed audio module opened" 10 module_open

xdotool windowfocus --sync "$wid" key alt+x
expect_normal_end
passed=true
echo "package test passed"
