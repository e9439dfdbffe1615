#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy with the repo's .clang-tidy over the native build's sources, in parallel, and
# fails on any warning.
#   scripts/tidy.sh [-p BUILD_DIR] [FILE...]
# BUILD_DIR (build by default) must hold a configured native build: its compile_commands.json
# says how each file is compiled. Without FILEs every .cpp of src/, app/, tools/, tests/ and
# bench/ in that database is checked; with them, only those (each must be in the database).
# Headers are checked through the sources that include them. As many checks run at once as
# CMAKE_BUILD_PARALLEL_LEVEL says, or one for each processor.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

build_dir=$tolvane_root/build
if [ "${1:-}" = -p ]; then
  build_dir=$(cd "${2:?-p needs a build directory}" && pwd)
  shift 2
fi
database=$build_dir/compile_commands.json
[ -f "$database" ] || { echo "tidy: no $database: configure and build first" >&2; exit 1; }

tolvane_install_missing clang-tidy python3

# The database's sources under the checked folders, as absolute paths. The browser backend
# (src/platform/web_backend.cpp) needs emscripten's headers, is only in the browser build's
# database and is left out here.
mapfile -t known < <(python3 - "$database" "$tolvane_root" <<'EOF'
import json, sys
root = sys.argv[2] + "/"
for entry in json.load(open(sys.argv[1])):
    path = entry["file"]
    relative = path[len(root):] if path.startswith(root) else ""
    if relative.split("/")[0] in ("src", "app", "tools", "tests", "bench") \
            and relative.endswith(".cpp") and relative != "src/platform/web_backend.cpp":
        print(path)
EOF
)

files=()
if [ $# -eq 0 ]; then
  files=("${known[@]}")
else
  for file in "$@"; do
    path=$(realpath -m "$file")
    if ! printf '%s\n' "${known[@]}" | grep -qxF "$path"; then
      echo "tidy: $file is not a checked source of $database" >&2
      exit 1
    fi
    files+=("$path")
  done
fi
[ ${#files[@]} -gt 0 ] || { echo "tidy: no sources in $database" >&2; exit 1; }

# run-clang-tidy takes regular expressions: each file becomes one that matches it alone.
patterns=()
for path in "${files[@]}"; do
  patterns+=("^$(printf '%s' "$path" | sed 's/[][\.*^$+?(){}|]/\\&/g')\$")
done

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -p "$build_dir" -quiet -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
  "${patterns[@]}" >"$log" 2>&1 || status=$?

# A header's warning comes once for each source that includes it: each is listed once, its path
# relative to the repo.
mapfile -t found < <(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^[^ ].*:[0-9]+:[0-9]+: (warning|error):' |
  sed "s|^$tolvane_root/||" | sort -u)
if [ ${#found[@]} -gt 0 ]; then
  printf '%s\n' "${found[@]}"
fi
if [ $status -ne 0 ] && [ ${#found[@]} -eq 0 ]; then
  # clang-tidy failed without a diagnostic of its own (a crash, a missing binary): show all.
  cat "$log"
fi
echo "clang-tidy: ${#found[@]} warnings and errors in ${#files[@]} sources checked"
[ $status -eq 0 ] && [ ${#found[@]} -eq 0 ]
