#!/usr/bin/env bash
# Installs what is missing, builds Tolvane and runs every test; exits with CTest's status.
# TOLVANE_WERROR=ON turns compiler warnings into errors (CI sets it).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
tolvane_install_missing "${TOLVANE_BUILD_PACKAGES[@]}" xvfb xauth xdotool x11-apps imagemagick python3 \
  desktop-file-utils appstream groff-base man-db dpkg-dev file
tolvane_build "$tolvane_root/build" -DTOLVANE_WERROR="${TOLVANE_WERROR:-OFF}"
cd "$tolvane_root/build"
status=0
ctest --output-on-failure -j "$(nproc)" "$@" || status=$?
exit $status
