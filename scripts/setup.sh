# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh and test.sh: install what is missing, then configure and build.
# Sourced, not run; expects TOLVANE_PACKAGES to name the Debian packages needed.

tolvane_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

tolvane_missing_packages() {
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      printf '%s\n' "$package"
    fi
  done
}

tolvane_install_missing() {
  local missing
  mapfile -t missing < <(tolvane_missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "need root or sudo to install: ${missing[*]}" >&2; return 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Runs the command (a test suite) with TMPDIR and TEST_TMPDIR, which GoogleTest reads, set to
# a new empty folder, and fails if the command fails or leaves anything in that folder. What was
# left is listed and kept there to be looked at; an empty folder is removed.
tolvane_leaving_nothing() {
  local tmp status=0
  tmp=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-suite.XXXXXX") || return 1
  # Some tests run a tool as another user, who must reach their files through this folder.
  chmod 755 "$tmp" || return 1
  TMPDIR=$tmp TEST_TMPDIR=$tmp "$@" || status=$?
  if [ -n "$(find "$tmp" -mindepth 1 -maxdepth 1 -print -quit)" ]; then
    echo "the tests left these behind in $tmp:" >&2
    find "$tmp" -mindepth 1 -maxdepth 1 | sort >&2
    return 1
  fi
  rmdir "$tmp"
  return $status
}

# Configures the build directory once and builds it incrementally. tolvane_configure_with names
# a command that the first configure runs under (emcmake for the browser build);
# tolvane_build_target names the one target to build, where not every target is needed. The
# build runs as many jobs as CMAKE_BUILD_PARALLEL_LEVEL says, or one for each processor.
tolvane_build() {
  local build_dir=$1
  shift
  if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    ${tolvane_configure_with:-} cmake -S "$tolvane_root" -B "$build_dir" -G Ninja \
      -DCMAKE_BUILD_TYPE=Release "$@" || return 1
  elif [ $# -gt 0 ]; then
    cmake "$build_dir" "$@" >/dev/null || return 1
  fi
  local only=()
  [ -n "${tolvane_build_target:-}" ] && only=(--target "$tolvane_build_target")
  cmake --build "$build_dir" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${only[@]}"
}

# librsvg2-bin: rsvg-convert renders the icon's PNG sizes from its SVG at build time.
TOLVANE_BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libsdl2-dev libpng-dev libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev librsvg2-bin)
