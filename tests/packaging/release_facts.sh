#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The version and release date that the package shows agree everywhere: each man page's title
# line, the metainfo's newest release and the Debian changelog's newest entry give the version
# that `tolvane --version` prints and the release date of the build, and the changelog's date
# is that day with its right weekday. No placeholder of the build is left unfilled in them.
# Usage: release_facts.sh PATH_TO_TOLVANE RELEASE_DATE CHANGELOG METAINFO PAGE...
set -u
usage="usage: release_facts.sh PATH_TO_TOLVANE RELEASE_DATE CHANGELOG METAINFO PAGE..."
program=${1:?$usage}
release_date=${2:?$usage}
changelog=${3:?$usage}
metainfo=${4:?$usage}
shift 4
[ $# -gt 0 ] || { echo "$usage" >&2; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"
require_tools "./test.sh installs dpkg-dev and python3" dpkg-parsechangelog python3

version_line=$("$program" --version) || fail "tolvane --version exited with status $?"
version=${version_line#tolvane }
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "tolvane --version says \"$version_line\""
# The changelog writes the day as "Fri, 25 Dec 2026"; date refuses a day that does not exist.
changelog_day=$(LC_ALL=C date -u -d "$release_date" '+%a, %d %b %Y') ||
  fail "the release date \"$release_date\" is no day of the calendar"

for file in "$@" "$metainfo" "$changelog"; do
  left=$(grep -noE '@[A-Za-z_]+@' "$file")
  [ -z "$left" ] || fail "$(basename "$file") keeps placeholders: $(echo $left)"
done

# .TH NAME SECTION DATE "Tolvane VERSION" "Games Manual"
for page in "$@"; do
  name=$(basename "$page")
  title=$(grep -m1 '^\.TH ' "$page")
  read -r _ _ _ page_date _ <<<"$title"
  page_version=$(sed -n 's/^\.TH .*"Tolvane \([^"]*\)".*/\1/p' <<<"$title")
  [ "$page_version" = "$version" ] || fail "$name says version \"$page_version\", tolvane --version $version"
  [ "$page_date" = "$release_date" ] || fail "$name is dated \"$page_date\", the release $release_date"
done

mapfile -t newest < <(python3 - "$metainfo" <<'PY'
import sys
import xml.etree.ElementTree as ET

releases = ET.parse(sys.argv[1]).getroot().findall("releases/release")
print(releases[0].get("version", "") if releases else "")
print(releases[0].get("date", "") if releases else "")
PY
)
[ "${newest[0]:-}" = "$version" ] ||
  fail "the metainfo's newest release is \"${newest[0]:-}\", tolvane --version $version"
[ "${newest[1]:-}" = "$release_date" ] ||
  fail "the metainfo's newest release is dated \"${newest[1]:-}\", the release $release_date"

changelog_version=$(dpkg-parsechangelog -l "$changelog" -S Version 2>/dev/null)
changelog_date=$(dpkg-parsechangelog -l "$changelog" -S Date 2>/dev/null)
[ "$changelog_version" = "$version" ] ||
  fail "the changelog's newest entry is \"$changelog_version\", tolvane --version $version"
[[ "$changelog_date" == "$changelog_day "* ]] ||
  fail "the changelog's newest entry is dated \"$changelog_date\", the release is $changelog_day"
warnings=$(dpkg-parsechangelog -l "$changelog" --all 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "dpkg-parsechangelog warns: $warnings"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "release $version of $release_date: $# man pages, the metainfo and the changelog agree"
