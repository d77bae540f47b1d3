#!/usr/bin/env bash
# Usage: test_package.sh PATH/TO/CPackConfig.cmake VERSION
# Makes the Debian package of a built tree with CPack in a temporary folder, unpacks it into a
# temporary root and checks it as a user's system would see it: its control fields, that it
# depends on the package of every library the program links, exactly the expected files, a valid
# desktop entry, icons of the right pixel sizes, valid AppStream metadata. Then it starts the
# unpacked program the way the desktop entry says, on a private X display and sound server, makes
# it play a sound, which must come through the audio module it was packed with, and ends it with
# Alt+X. Every wait is bounded.
set -euo pipefail

if [ $# -ne 2 ] || [ ! -f "$1" ]; then
  echo "usage: $(basename "$0") PATH/TO/CPackConfig.cmake VERSION" >&2
  exit 2
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root_of_source=$(cd "$here/../.." && pwd)
config=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
version=$2

# The program needs a display and a sound server: the whole test runs again inside its own.
if [ -z "${TUMBIX_PACKAGE_INSIDE:-}" ]; then
  export TUMBIX_PACKAGE_INSIDE=1
  exec "$root_of_source/scripts/with-display" "$root_of_source/scripts/with-sound-server" "$0" \
    "$config" "$version"
fi

app_id=com.zendrel.Tumbix
icon_sizes=(16 32 48 64 128 256)

work=$(mktemp -d "${TMPDIR:-/tmp}/tumbix-package.XXXXXX")
app_pid=

# shellcheck disable=SC2317  # runs from the trap
cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill -KILL "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

step() { echo "== $*"; }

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

root="$work/root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/bin/tumbix"
[ -x "$program" ] || fail "no executable usr/bin/tumbix"
audio_module="$root/usr/lib/tumbix/libtumbix-audio.so"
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

step "exactly the program, its audio module, the desktop entry, the icons and the metadata"
expected=(
  usr/bin/tumbix
  usr/lib/tumbix/libtumbix-audio.so
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
)
for size in "${icon_sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
printf '%s\n' "${expected[@]}" | LC_ALL=C sort >"$work/expected"
(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$work/found"
diff -u "$work/expected" "$work/found" >&2 || fail "the package holds other files than expected"

step "desktop entry"
desktop="$root/usr/share/applications/$app_id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Name)" = "Tumbix!" ] || fail "menu name '$(entry Name)'"
[ "$(entry Icon)" = "$app_id" ] || fail "icon name '$(entry Icon)'"
[ "$(entry Type)" = Application ] || fail "type '$(entry Type)'"
grep -q '^Categories=.*Game;' "$desktop" || fail "the entry is not in the Games menu"

step "icons: the committed pictures, each of its own pixel size"
for size in "${icon_sizes[@]}"; do
  theme_path="icons/hicolor/${size}x$size/apps/$app_id.png"
  icon="$root/usr/share/$theme_path"
  [ "$(identify -format '%m %w %h' "$icon")" = "PNG $size $size" ] ||
    fail "$theme_path is $(identify -format '%m %w x %h' "$icon")"
  cmp -s "$icon" "$root_of_source/assets/$theme_path" || fail "$theme_path is not the asset"
done

step "AppStream metadata"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metadata"
# Also across the tree: the desktop entry that the metadata launches is there.
appstreamcli validate-tree --no-net "$root/usr" || fail "appstreamcli rejects the installed tree"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metadata has no release $version"

step "the desktop entry starts the unpacked program, whose window the menu can match"
# A sanitizer build ends with an error on leaks; those of system libraries are not ours.
export LSAN_OPTIONS="suppressions=$root_of_source/tests/e2e/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export XDG_CONFIG_HOME="$work/config"
export PATH="$root/usr/bin:$PATH"
read -r -a launch <<<"$(entry Exec | sed 's/ *%[fFuUick]//g')"
[ "$(command -v "${launch[0]}")" = "$program" ] ||
  fail "Exec runs '$(command -v "${launch[0]}")', not the unpacked program"
"${launch[@]}" >"$work/tumbix.log" 2>&1 &
app_pid=$!
wid=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$app_pid" --name '^Tumbix!' |
  head -n 1) || true
[ -n "$wid" ] || { cat "$work/tumbix.log" >&2; fail "no window of the program within 20 s"; }
echo "window: $(xdotool getwindowname "$wid")"
wm_class=$(xprop -id "$wid" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
[ "$wm_class" = "$(entry StartupWMClass)" ] ||
  fail "window class '$wm_class', StartupWMClass '$(entry StartupWMClass)'"

step "a refused press is heard through the packed audio module"
board_shot=$root_of_source/tests/e2e/board_shot.py
# The first paint may still be on its way: the board is read once the window shows it.
for _ in $(seq 50); do
  /usr/bin/import -window "$wid" -depth 8 "ppm:$work/board.ppm" 2>/dev/null &&
    python3 "$board_shot" read "$work/board.ppm" 9 >/dev/null 2>&1 && break
  sleep 0.1
done
read -r x y < <(python3 "$board_shot" empty-point "$work/board.ppm" 9) ||
  fail "no empty cell on a board in the window"
xdotool mousemove --window "$wid" "$x" "$y" click 1
module_path=$(readlink -f "$audio_module")
for _ in $(seq 100); do
  grep -qF "$module_path" "/proc/$app_pid/maps" && break
  sleep 0.1
done
grep -qF "$module_path" "/proc/$app_pid/maps" ||
  { cat "$work/tumbix.log" >&2; fail "the program did not open its packed audio module"; }

xdotool windowfocus --sync "$wid"
xdotool key alt+x
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end within 10 s of Alt+X"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || { cat "$work/tumbix.log" >&2; fail "the program ended with status $status"; }
echo "package test passed"
