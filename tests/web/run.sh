#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page in a real headless Chromium: builds the browser version into build-web/, installs the
# test's pinned DevTools client and runs the Node test against the headless runner's captures.
# Usage: run.sh PATH_TO_TOLVANE_SCRIPT
# Exits 0 with one line saying so when emscripten or Chromium is not installed.
set -euo pipefail
script_runner=$(realpath "${1:?usage: run.sh PATH_TO_TOLVANE_SCRIPT}")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/setup.sh"
source "$tolvane_root/scripts/web.sh"

chromium=${TOLVANE_CHROMIUM:-chromium}
for tool in emcc node npm "$chromium"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED the browser test: $tool is not installed"
    exit 0
  fi
done

tolvane_build_web "$tolvane_root/build-web" -DTOLVANE_WERROR="${TOLVANE_WERROR:-OFF}"
cd "$here"
npm ci --no-audit --no-fund --loglevel=error >/dev/null
TOLVANE_PAGE_DIR="$tolvane_root/build-web/page" TOLVANE_SCRIPT="$script_runner" \
  TOLVANE_CHROMIUM="$chromium" node --test page.test.mjs
