# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by web.sh and test.sh: build the browser version. Sourced after scripts/setup.sh.

# librsvg2-bin: rsvg-convert renders the page's icons from the program's SVG icon.
TOLVANE_WEB_BUILD_PACKAGES=(emscripten node-acorn cmake ninja-build librsvg2-bin)

# Configures the browser build directory once with emscripten, which the build directory then
# remembers, and builds it incrementally. emcc finds its JavaScript helpers (acorn) through
# NODE_PATH.
tolvane_build_web() {
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  tolvane_configure_with=emcmake tolvane_build "$@"
}
