#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack into a temporary folder, unpacks it with dpkg-deb -x and
# checks that every file the desktop file, the metainfo and the install rules name is where they
# say: the Exec= program, the Icon= icons in every size, the metainfo's launchable, a man page for
# each program, the docs and the Debian changelog; that the man pages, the metainfo and the
# changelog are the copies the build filled in, with no placeholder left; that usr/bin holds the
# user's programs and nothing of the tests or benchmarks; and that the control fields carry the
# name, version and library dependencies, the version the changelog's newest entry gives.
# Usage: deb_contents.sh PATH_TO_CPACK BUILD_DIR SOURCE_DIR VERSION PROGRAM...
set -u
usage="usage: deb_contents.sh PATH_TO_CPACK BUILD_DIR SOURCE_DIR VERSION PROGRAM..."
cpack=${1:?$usage}
build_dir=${2:?$usage}
source_dir=${3:?$usage}
version=${4:?$usage}
shift 4
[ $# -gt 0 ] || { echo "$usage" >&2; exit 1; }
programs=$(printf '%s\n' "$@" | sort)
icon_sizes=(16 24 32 48 64 128 256)
source "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"
require_tools "./test.sh installs dpkg-dev and file" dpkg-deb dpkg-shlibdeps dpkg-parsechangelog file gzip

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$cpack" -G DEB -B "$work/out" --config "$build_dir/CPackConfig.cmake" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack could not build the package" >&2
  exit 1
fi
deb="$work/out/tolvane_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
  echo "FAIL: no $(basename "$deb"); cpack made: $(cd "$work/out" && ls ./*.deb 2>/dev/null)" >&2
  exit 1
fi
root="$work/root"
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x $deb" >&2; exit 1; }

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tolvane ] || fail "Package is \"$(field Package)\""
[ "$(field Version)" = "$version" ] || fail "Version is \"$(field Version)\", the project is $version"
case "$(field Section)" in education | games) ;; *) fail "Section is \"$(field Section)\"" ;; esac
[[ "$(field Maintainer)" == *"<"*"@"*">" ]] || fail "Maintainer is \"$(field Maintainer)\""
depends=$(field Depends)
for library in libsdl2-2.0-0 libpng16-16 libstdc++6; do
  [[ ", $depends," == *", $library "* ]] || fail "Depends lacks $library: $depends"
done

# Only /usr, and in usr/bin the user's programs, stripped, and nothing else.
others=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$others" ] || fail "files outside /usr: $others"
installed=$(cd "$root/usr/bin" && ls | sort)
[ "$installed" = "$programs" ] || fail "usr/bin holds: $(echo $installed); expected: $(echo $programs)"
for program in $installed; do
  [ -x "$root/usr/bin/$program" ] || fail "usr/bin/$program is not executable"
  if file "$root/usr/bin/$program" | grep -q 'not stripped'; then fail "usr/bin/$program is not stripped"; fi
done
loose=$(cd "$root" && find usr/share -type f ! -perm 0644; find usr -type d ! -perm 0755)
[ -z "$loose" ] || fail "modes other than 0644 for data and 0755 for folders: $loose"

# png_size FILE: "WIDTHxHEIGHT" from the PNG's header.
png_size() {
  local bytes
  read -r -a bytes < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))x$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}

# What each desktop file names.
desktops=("$root"/usr/share/applications/*.desktop)
[ -f "${desktops[0]}" ] || fail "no desktop file in usr/share/applications"
for desktop in "${desktops[@]}"; do
  [ -f "$desktop" ] || continue
  name=$(basename "$desktop")
  # The entry's Exec= and each of its actions'.
  mapfile -t exec_programs < <(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ ${#exec_programs[@]} -gt 0 ] || fail "$name has no Exec="
  for exec_program in "${exec_programs[@]}"; do
    [ -x "$root/usr/bin/$exec_program" ] ||
      fail "$name: Exec=$exec_program is not a program in usr/bin"
  done
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ -n "$icon" ] || fail "$name has no Icon="
  icons=usr/share/icons/hicolor
  [ -f "$root/$icons/scalable/apps/$icon.svg" ] || fail "$name: no $icons/scalable/apps/$icon.svg"
  for size in "${icon_sizes[@]}"; do
    png="$root/$icons/${size}x${size}/apps/$icon.png"
    if [ ! -f "$png" ]; then
      fail "$name: no $icons/${size}x${size}/apps/$icon.png"
    elif [ "$(png_size "$png")" != "${size}x${size}" ]; then
      fail "$icons/${size}x${size}/apps/$icon.png is $(png_size "$png")"
    fi
  done
done

# What each metainfo file names.
metainfos=("$root"/usr/share/metainfo/*.metainfo.xml)
[ -f "${metainfos[0]}" ] || fail "no metainfo in usr/share/metainfo"
for metainfo in "${metainfos[@]}"; do
  [ -f "$metainfo" ] || continue
  name=$(basename "$metainfo")
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
  [ -n "$launchable" ] && [ -f "$root/usr/share/applications/$launchable" ] ||
    fail "$name: launchable \"$launchable\" is not in usr/share/applications"
  [ "${name%.metainfo.xml}.desktop" = "$launchable" ] || fail "$name launches $launchable"
  for binary in $(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo"); do
    [ -x "$root/usr/bin/$binary" ] || fail "$name provides $binary, not in usr/bin"
  done
  cmp -s "$metainfo" "$build_dir/packaging/$name" || fail "$name is not the build's packaging/$name"
done

# A compressed man page for every program, the build's copy of the one in the sources.
for program in $installed; do
  page="$root/usr/share/man/man6/$program.6.gz"
  if [ ! -f "$page" ]; then
    fail "no man page usr/share/man/man6/$program.6.gz"
  elif ! gzip -t "$page" 2>/dev/null; then
    fail "usr/share/man/man6/$program.6.gz is no gzip file"
  elif [ -f "$source_dir/packaging/$program.6" ] && ! gzip -dc "$page" | cmp -s - "$build_dir/packaging/$program.6"; then
    fail "usr/share/man/man6/$program.6.gz is not the build's packaging/$program.6"
  fi
done

docs=usr/share/doc/tolvane
for doc in copyright README.md FONT-LICENCE.txt; do
  [ -s "$root/$docs/$doc" ] || fail "no $docs/$doc"
done
changelog="$root/$docs/changelog.gz"
if [ ! -f "$changelog" ]; then
  fail "no $docs/changelog.gz"
elif ! gzip -dc "$changelog" | cmp -s - "$build_dir/packaging/changelog.Debian"; then
  fail "$docs/changelog.gz is not the build's packaging/changelog.Debian"
else
  gzip -dc "$changelog" >"$work/changelog"
  newest=$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>/dev/null)
  [ "$newest" = "$(field Version)" ] ||
    fail "the changelog's newest entry is \"$newest\", the package's Version $(field Version)"
fi

# Nothing the build fills in is left as a placeholder.
while IFS= read -r -d '' file; do
  case "$file" in
    *.gz) text=$(gzip -dc "$file") ;;
    *.png) continue ;;
    *) text=$(cat "$file") ;;
  esac
  left=$(grep -oE '@[A-Z_]+@' <<<"$text" | sort -u)
  [ -z "$left" ] || fail "${file#"$root"/} keeps placeholders: $(echo $left)"
done < <(find "$root/usr/share" -type f -print0)

if [ "$failures" -ne 0 ]; then
  echo "The package holds:" >&2
  (cd "$root" && find . -type f | sort) >&2
  exit 1
fi
echo "$(basename "$deb"): $(cd "$root" && find . -type f | wc -l) files in place; Depends: $depends"
