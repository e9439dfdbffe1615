# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts: the failures that `fail` counts, and the tools a script needs.

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# require_tools HINT TOOL...: ends the script with status 1, naming the first tool missing and
# how to get it.
require_tools() {
  local hint=$1 tool
  shift
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "FAIL: $tool is not installed ($hint)" >&2
      exit 1
    fi
  done
}
