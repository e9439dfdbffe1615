#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop file passes desktop-file-validate without a word: its errors fail the check, and
# so do its warnings and hints, which desktop environments act on just the same.
# Usage: desktop_file.sh DESKTOP_FILE
set -u
desktop=${1:?usage: desktop_file.sh DESKTOP_FILE}
source "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"
require_tools "./test.sh installs desktop-file-utils" desktop-file-validate
output=$(desktop-file-validate "$desktop" 2>&1)
status=$?
if [ "$status" -ne 0 ] || [ -n "$output" ]; then
  echo "FAIL: desktop-file-validate $desktop (status $status):" >&2
  printf '%s\n' "$output" >&2
  exit 1
fi
echo "desktop-file-validate: $desktop is valid"
