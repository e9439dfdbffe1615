#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The first start builds only what it starts. In the real build graph the program's target
# compiles the program and none of the tests, tools or benchmarks. Then run.sh and test.sh, copied
# into a scratch tree with cmake, ctest, dpkg-query and the browser test stood in for by stubs
# that note what they are asked: run.sh configures once, builds the tolvane target alone and
# starts the program with its arguments; test.sh builds every target and runs the tests.
# Usage: first_start.sh SOURCE_DIR BUILD_DIR PATH_TO_NINJA
set -u
usage="usage: first_start.sh SOURCE_DIR BUILD_DIR PATH_TO_NINJA"
source_dir=${1:?$usage}
build_dir=${2:?$usage}
ninja=${3:?$usage}
source "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"

# Every command that building the program would run; objects are written as -o DIR/CMakeFiles/...
commands=$("$ninja" -C "$build_dir" -t commands tolvane) || fail "ninja cannot list the commands for tolvane"
[[ "$commands" == *"/app/main.cpp"* ]] || fail "building tolvane does not compile app/main.cpp"
others=$(grep -oE -- '-o (tests|tools|bench)/[^ ]+' <<<"$commands" | sort -u)
[ -z "$others" ] || fail "building tolvane also builds: $(echo $others)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree="$work/tree"
mkdir -p "$tree/scripts" "$tree/tests/web" "$work/bin"
cp "$source_dir/run.sh" "$source_dir/test.sh" "$tree/"
cp "$source_dir/scripts/setup.sh" "$source_dir/scripts/web.sh" "$tree/scripts/"
log="$work/log"
cat >"$work/bin/cmake" <<STUB
#!/usr/bin/env bash
echo "cmake \$*" >>"$log"
if [ "\$1" = --build ]; then
  printf '#!/bin/sh\necho "tolvane \$*" >>"$log"\n' >"\$2/tolvane"
  chmod +x "\$2/tolvane"
elif [ "\$1" = -S ]; then
  mkdir -p "\$4" && touch "\$4/CMakeCache.txt"
fi
STUB
cat >"$work/bin/ctest" <<STUB
#!/bin/sh
echo "ctest" >>"$log"
STUB
# Every package is installed, so nothing is installed.
printf '#!/bin/sh\nprintf "install ok installed"\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho "browser test" >>"%s"\n' "$log" >"$tree/tests/web/run.sh"
chmod +x "$work/bin/"* "$tree/tests/web/run.sh"

# builds LOG: the build commands of the log, without the job count.
builds() { grep '^cmake --build' "$1" | sed -E 's/ -j [0-9]+//'; }

PATH="$work/bin:$PATH" "$tree/run.sh" --seed 7 --mute >"$work/run.out" 2>&1 ||
  fail "run.sh failed: $(cat "$work/run.out")"
[ "$(grep -c '^cmake -S' "$log")" = 1 ] || fail "run.sh configured $(grep -c '^cmake -S' "$log") times"
[ "$(builds "$log")" = "cmake --build $tree/build --target tolvane" ] ||
  fail "run.sh built: $(builds "$log")"
grep -qx 'tolvane --seed 7 --mute' "$log" || fail "run.sh did not start tolvane --seed 7 --mute: $(cat "$log")"

: >"$log"
PATH="$work/bin:$PATH" "$tree/run.sh" >"$work/run.out" 2>&1 || fail "run.sh failed the second time"
grep -q '^cmake -S' "$log" && fail "run.sh configured again the second time"

: >"$log"
PATH="$work/bin:$PATH" "$tree/test.sh" >"$work/test.out" 2>&1 ||
  fail "test.sh failed: $(cat "$work/test.out")"
[ "$(builds "$log")" = "cmake --build $tree/build" ] || fail "test.sh built: $(builds "$log")"
grep -qx ctest "$log" || fail "test.sh did not run ctest"
grep -qx 'browser test' "$log" || fail "test.sh did not run the browser test"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "first start: building tolvane builds $(grep -c -- ' -o ' <<<"$commands") files, none of the tests;" \
  "run.sh builds the program alone, test.sh every target"
