#!/usr/bin/env bash
# Installs what is missing, builds Tolvane and starts it in a window.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
tolvane_install_missing "${TOLVANE_BUILD_PACKAGES[@]}"
tolvane_build "$tolvane_root/build"
exec "$tolvane_root/build/tolvane" "$@"
