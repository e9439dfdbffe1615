#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Tolvane and starts it in a window. Only the program is built,
# so the window opens without waiting for the tests and tools, which ./test.sh builds.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
tolvane_install_missing "${TOLVANE_BUILD_PACKAGES[@]}"
tolvane_build_target=tolvane tolvane_build "$tolvane_root/build"
exec "$tolvane_root/build/tolvane" "$@"
