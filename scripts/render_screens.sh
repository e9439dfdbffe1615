#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every screenshot and contact sheet under docs/screens/ from a built tree (default
# build/), so that `git status docs/screens` shows whether a change altered any picture.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build="${1:-build}"
"$build/tools/tolvane-script" docs/screens/shell.script >/dev/null
for sheet in picture fog pool quiz look; do
  "$build/tools/tolvane-$sheet-sheet" >/dev/null
done
