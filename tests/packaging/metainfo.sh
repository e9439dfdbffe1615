#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream metainfo validates offline with no error, warning or info (pedantic notes may
# remain); its id, launchable and newest release agree with the file name and the project's
# version; and each screenshot URL ends in the path of a picture under docs/screens, so that a
# renamed picture is noticed.
# Usage: metainfo.sh METAINFO_FILE VERSION SOURCE_DIR
set -u
usage="usage: metainfo.sh METAINFO_FILE VERSION SOURCE_DIR"
metainfo=${1:?$usage}
version=${2:?$usage}
source_dir=${3:?$usage}
source "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"
require_tools "./test.sh installs it" appstreamcli python3

output=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1)
status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || fail "appstreamcli validate exited with status $status"
if printf '%s\n' "$output" | grep -q '^[EWI]:'; then fail "appstreamcli validate reports errors, warnings or infos"; fi

# id, launchable, newest release and screenshot paths, one a line, from the XML itself.
mapfile -t facts < <(python3 - "$metainfo" <<'PY'
import sys
import xml.etree.ElementTree as ET
from urllib.parse import urlparse

root = ET.parse(sys.argv[1]).getroot()
print(root.findtext("id", ""))
print(root.findtext("launchable[@type='desktop-id']", ""))
releases = root.findall("releases/release")
print(releases[0].get("version", "") if releases else "")
for image in root.findall("screenshots/screenshot/image"):
    print(urlparse(image.text.strip()).scheme + " " + urlparse(image.text.strip()).path)
PY
)
id=$(basename "$metainfo" .metainfo.xml)
[ "${facts[0]:-}" = "$id" ] || fail "<id> is \"${facts[0]:-}\", the file name says \"$id\""
[ "${facts[1]:-}" = "$id.desktop" ] || fail "launchable is \"${facts[1]:-}\", not \"$id.desktop\""
[ "${facts[2]:-}" = "$version" ] || fail "newest release is \"${facts[2]:-}\", the project is $version"
shots=("${facts[@]:3}")
[ ${#shots[@]} -gt 0 ] || fail "no screenshots"
for shot in "${shots[@]}"; do
  scheme=${shot%% *}
  path=${shot#* }
  [ "$scheme" = https ] || fail "screenshot $path is not an https URL"
  [ -f "$source_dir/docs${path}" ] || fail "screenshot $path is not docs$path in the sources"
done

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "metainfo: valid, ${#shots[@]} screenshots, release $version"
