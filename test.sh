#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Tolvane and runs every test: the native suite with CTest,
# then the browser version in a headless Chromium. Exits non-zero if either fails.
# TOLVANE_WERROR=ON turns compiler warnings into errors (CI sets it).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
tolvane_install_missing "${TOLVANE_BUILD_PACKAGES[@]}" xvfb xauth xdotool x11-apps imagemagick python3 \
  desktop-file-utils appstream groff-base man-db dpkg-dev file
# The browser version and the browser that tests it; without them that one test is skipped.
source "$tolvane_root/scripts/web.sh"
web_packages=("${TOLVANE_WEB_BUILD_PACKAGES[@]}" chromium)
# Node and npm may come from elsewhere than Debian; Debian's are installed only when missing.
command -v node >/dev/null || web_packages+=(nodejs)
command -v npm >/dev/null || web_packages+=(npm)
tolvane_install_missing "${web_packages[@]}" ||
  echo "could not install the browser test's packages; tests/web/run.sh says what is missing"
tolvane_build "$tolvane_root/build" -DTOLVANE_WERROR="${TOLVANE_WERROR:-OFF}"
cd "$tolvane_root/build"
status=0
# The suite leaves nothing in the temporary folder, also when a test fails.
tolvane_leaving_nothing ctest --output-on-failure -j "$(nproc)" "$@" || status=$?
# The page in a headless browser, once, after the native suite.
"$tolvane_root/tests/web/run.sh" "$tolvane_root/build/tools/tolvane-script" || status=$?
exit $status
