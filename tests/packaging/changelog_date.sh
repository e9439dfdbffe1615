#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The build writes the release date into the Debian changelog as "Fri, 25 Dec 2026": for a table
# of days, across month, leap-year and century edges, it gives the weekday and month that
# date gives; dates that are not written YYYY-MM-DD or name no day of the calendar stop it.
# Usage: changelog_date.sh PATH_TO_CMAKE SOURCE_DIR
set -u
usage="usage: changelog_date.sh PATH_TO_CMAKE SOURCE_DIR"
cmake=${1:?$usage}
source_dir=${2:?$usage}
source "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/day.cmake" <<CMAKE
include("$source_dir/packaging/changelog_date.cmake")
tolvane_changelog_date(day "\${date}")
message("\${day}")
CMAKE
changelog_day() { "$cmake" -Ddate="$1" -P "$work/day.cmake" 2>&1; }

days=(2026-12-25 2026-01-01 2026-02-28 2026-03-01 2027-01-31 2028-02-29 2028-03-01 2000-02-29
  2000-03-01 2100-02-28 2100-03-01 1999-12-31 2038-01-19)
not_days=(2026-02-29 2100-02-29 2026-04-31 2026-12-32 2026-13-01 2026-00-10 2026-12-00 2026-1-5
  25.12.2026 "")

for day in "${days[@]}"; do
  expected=$(LC_ALL=C date -u -d "$day" '+%a, %d %b %Y')
  if ! got=$(changelog_day "$day"); then
    fail "$day was refused: $got"
  elif [ "$got" != "$expected" ]; then
    fail "$day is written \"$got\", not \"$expected\""
  fi
done

for not_a_day in "${not_days[@]}"; do
  if got=$(changelog_day "$not_a_day"); then fail "\"$not_a_day\" is written \"$got\""; fi
done

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "changelog dates: ${#days[@]} days written as date writes them, ${#not_days[@]} others refused"
