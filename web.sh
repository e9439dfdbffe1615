#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Tolvane for the browser into build-web/ and serves the page
# on 127.0.0.1 (TOLVANE_WEB_PORT, 8000 when unset). build-web/page/ is a folder of static files
# that any web server can serve.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
source "$tolvane_root/scripts/web.sh"
tolvane_install_missing "${TOLVANE_WEB_BUILD_PACKAGES[@]}" python3
tolvane_build_web "$tolvane_root/build-web"
port=${TOLVANE_WEB_PORT:-8000}
echo "Tolvane in the browser: http://127.0.0.1:$port/ (Ctrl+C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$tolvane_root/build-web/page"
