# Shared by web.sh and test.sh: build the browser version. Sourced after scripts/setup.sh.

TOLVANE_WEB_BUILD_PACKAGES=(emscripten node-acorn cmake ninja-build)

# Configures the browser build directory once with emscripten and builds it incrementally.
# emcc finds its JavaScript helpers (acorn) through NODE_PATH.
tolvane_build_web() {
  local build_dir=$1
  shift
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    emcmake cmake -S "$tolvane_root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" \
      >/dev/null || return 1
  elif [ $# -gt 0 ]; then
    cmake "$build_dir" "$@" >/dev/null || return 1
  fi
  cmake --build "$build_dir" -j "$(nproc)"
}
