#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The man pages format without a groff warning, lexgrog reads their NAME line (which whatis and
# apropos need), their title line names the project's version, and the OPTIONS section of
# tolvane(6) describes exactly the options that `tolvane --help` lists.
# Usage: man_pages.sh PATH_TO_TOLVANE VERSION PAGE...   (PAGE tolvane.6 among them)
set -u
usage="usage: man_pages.sh PATH_TO_TOLVANE VERSION PAGE..."
program=${1:?$usage}
version=${2:?$usage}
shift 2
[ $# -gt 0 ] || { echo "$usage" >&2; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"
require_tools "./test.sh installs groff-base and man-db" groff lexgrog

main_page=
for page in "$@"; do
  name=$(basename "$page")
  warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "groff warns on $name: $warnings"
  lexgrog "$page" >/dev/null 2>&1 || fail "lexgrog finds no NAME line in $name"
  title_version=$(sed -n 's/^\.TH .*"Tolvane \([^"]*\)".*/\1/p' "$page")
  [ "$title_version" = "$version" ] || fail "$name says version \"$title_version\", the project is $version"
  [ "$name" = tolvane.6 ] && main_page=$page
done
[ -n "$main_page" ] || { echo "FAIL: tolvane.6 is not among the pages" >&2; exit 1; }

# The option tags are the lines after .TP in the OPTIONS section.
documented=$(awk '/^\.SH /{in_options = ($2 == "OPTIONS")} in_options && tagged {print} {tagged = ($1 == ".TP")}' \
  "$main_page" | sed 's/\\-/-/g' | grep -oE -- '--?[a-z][a-z-]*' | sort -u)
# The options of --help stand at the start of their lines, before the two blanks of the text.
help=$("$program" --help) || fail "tolvane --help exited with status $?"
listed=$(printf '%s\n' "$help" | grep -E '^  +-' | sed -E 's/^ +(.*[^ ])  +.*/\1/' |
  grep -oE -- '--?[a-z][a-z-]*' | sort -u)
[ -n "$listed" ] || fail "tolvane --help lists no options"
for option in $listed; do
  printf '%s\n' "$documented" | grep -qxF -- "$option" ||
    fail "tolvane --help lists $option, the OPTIONS of tolvane(6) do not"
done
for option in $documented; do
  printf '%s\n' "$listed" | grep -qxF -- "$option" ||
    fail "the OPTIONS of tolvane(6) describe $option, which tolvane --help does not list"
done

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "man pages: $# format cleanly; options of --help documented: $(echo $listed)"
