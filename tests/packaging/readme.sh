#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# README.md keeps up with the program: it names every option that `tolvane --help` lists, with
# its argument where it takes one, and each script of its set-up commands is an executable file
# of the tree.
# Usage: readme.sh PATH_TO_TOLVANE SOURCE_DIR
set -u
usage="usage: readme.sh PATH_TO_TOLVANE SOURCE_DIR"
program=${1:?$usage}
source_dir=${2:?$usage}
source "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"
readme="$source_dir/README.md"

# The options of --help stand at the start of their lines, before the two blanks of the text:
# "--volume N", "-h, --help".
help=$("$program" --help) || fail "tolvane --help exited with status $?"
mapfile -t options < <(printf '%s\n' "$help" | grep -E '^  +-' | sed -E 's/^ +(.*[^ ])  +.*/\1/' |
  sed 's/, /\n/g')
[ ${#options[@]} -gt 0 ] || fail "tolvane --help lists no options"
for option in "${options[@]}"; do
  # Whole: "-h" is not found inside "--help", nor "--seed N" in "--seed NN".
  grep -qE -- "(^|[^A-Za-z-])${option}([^A-Za-z-]|\$)" "$readme" ||
    fail "README.md does not name the option $option of tolvane --help"
done

# The commands of the set-up section: the lines of its first sh block.
mapfile -t commands < <(awk '/^## Set up/{in_section = 1} in_section && /^```sh/{in_block = 1; next}
  in_block && /^```/{exit} in_block {print $1}' "$readme")
[ ${#commands[@]} -gt 0 ] || fail "README.md has no set-up commands in an sh block under \"## Set up\""
for command in "${commands[@]}"; do
  [ -f "$source_dir/$command" ] && [ -x "$source_dir/$command" ] ||
    fail "the set-up command $command of README.md is no executable file of the tree"
done

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "README.md: the options $(echo "${options[@]}"); the set-up commands $(echo "${commands[@]}")"
