#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The licences are stated the same everywhere: LICENSE at the top is Debian's GPL-3 text word for
# word; packaging/copyright is a well-formed DEP-5 file in which every file of the source tree
# takes GPL-3+ except the font's files, which take OFL-1.1, every pattern names a file that
# exists, and each licence has its text (the OFL's the same as beside the font); and the
# metainfo's project_license is GPL-3.0-or-later; every source file carries its SPDX line.
# Usage: copyright.sh SOURCE_DIR METAINFO FONT_FILE...   (FONT_FILE relative to SOURCE_DIR)
set -u
usage="usage: copyright.sh SOURCE_DIR METAINFO FONT_FILE..."
source_dir=${1:?$usage}
metainfo=${2:?$usage}
shift 2
[ $# -gt 0 ] || { echo "$usage" >&2; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"
require_tools "./test.sh installs it" python3

gpl=/usr/share/common-licenses/GPL-3
[ -f "$gpl" ] || fail "no $gpl to compare LICENSE with (Debian's base-files has it)"
[ -f "$gpl" ] && { cmp -s "$source_dir/LICENSE" "$gpl" || fail "LICENSE is not the text of $gpl"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The files of the tree: those git tracks, or every file outside the build folders.
if ! git -C "$source_dir" ls-files >"$work/tree" 2>/dev/null || [ ! -s "$work/tree" ]; then
  (cd "$source_dir" && find . -type f ! -path './.git/*' ! -path './build*' | sed 's:^\./::') >"$work/tree"
fi

python3 - "$source_dir" "$metainfo" "$work/tree" "$@" <<'PY' || fail "packaging/copyright or the metainfo"
import re
import sys
import xml.etree.ElementTree as ET
from fnmatch import fnmatchcase

source_dir, metainfo, tree_list = sys.argv[1:4]
font_files = set(sys.argv[4:])
tree = [line for line in open(tree_list).read().splitlines() if line]
problems = []

# Paragraphs of fields; a continuation line starts with a blank, " ." is an empty line.
paragraphs = []
for block in re.split(r"\n\s*\n", open(f"{source_dir}/packaging/copyright").read().strip()):
    fields, name = {}, None
    for line in block.splitlines():
        if line[:1] in (" ", "\t") and name:
            fields[name].append("" if line.strip() == "." else line.strip())
        elif ":" in line:
            name, value = line.split(":", 1)
            fields[name] = [value.strip()]
        else:
            problems.append(f"not a field or continuation: {line!r}")
    paragraphs.append(fields)

header, rest = paragraphs[0], paragraphs[1:]
if header.get("Format", [""])[0] != "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/":
    problems.append(f"the first paragraph's Format is {header.get('Format')}")
files_paragraphs = [p for p in rest if "Files" in p]
licence_texts = {p["License"][0]: p["License"][1:] for p in rest if "Files" not in p and "License" in p}
for p in rest:
    if "Files" not in p and "License" not in p:
        problems.append(f"a paragraph with neither Files nor License: {sorted(p)}")

rules = []
for p in files_paragraphs:
    patterns = " ".join(p["Files"]).split()
    for field in ("Copyright", "License"):
        if not "".join(p.get(field, [])).strip():
            problems.append(f"Files: {' '.join(patterns)} has no {field}")
    licence = p.get("License", [""])[0]
    text = p.get("License", [""])[1:] or licence_texts.get(licence)
    if not text or not "".join(text).strip():
        problems.append(f"the licence {licence} of Files: {' '.join(patterns)} has no text")
    for pattern in patterns:
        if not any(fnmatchcase(path, pattern) for path in tree):
            problems.append(f"Files: {pattern} names no file of the tree")
        rules.append((pattern, licence))

# The last paragraph that matches a file gives its licence.
def licence_of(path):
    found = None
    for pattern, licence in rules:
        if fnmatchcase(path, pattern):
            found = licence
    return found

for font_file in font_files - set(tree):
    problems.append(f"the font's file {font_file} is not in the tree")
wrong = {}
for path in tree:
    want = "OFL-1.1" if path in font_files else "GPL-3+"
    if licence_of(path) != want:
        wrong.setdefault((licence_of(path), want), []).append(path)
for (got, want), paths in sorted(wrong.items(), key=str):
    named = " ".join(paths[:5]) + (f" and {len(paths) - 5} more" if len(paths) > 5 else "")
    problems.append(f"{len(paths)} files take {got}, not {want}: {named}")

gpl = " ".join(licence_texts.get("GPL-3+", []))
for words in ("version 3 of the License, or (at your option) any later version",
              "/usr/share/common-licenses/GPL-3"):
    if words not in " ".join(gpl.split()):
        problems.append(f"the GPL-3+ text lacks \"{words}\"")

# The OFL in the copyright file is the licence beside the font, word for word.
beside = open(f"{source_dir}/src/platform/FONT-LICENCE.txt").read()
beside = beside[beside.find("SIL OPEN FONT LICENSE Version 1.1"):]
def words(text):
    return [line.split() for line in text.splitlines() if not set(line.strip()) <= {"-"}]
if words("\n".join(licence_texts.get("OFL-1.1", []))) != words(beside):
    problems.append("the OFL-1.1 text differs from the licence in src/platform/FONT-LICENCE.txt")

project_licence = ET.parse(metainfo).getroot().findtext("project_license", "")
if project_licence != "GPL-3.0-or-later":
    problems.append(f"the metainfo's project_license is {project_licence!r}")

# Every source file of the code names its licence in its first lines, as SPDX has it.
spdx = "SPDX-License-Identifier: GPL-3.0-or-later"
source_suffixes = (".cpp", ".hpp", ".js", ".mjs", ".py", ".sh", ".cmake", ".html")
def is_source(path):
    name = path.rsplit("/", 1)[-1]
    return path.endswith(source_suffixes) or name == "CMakeLists.txt" or path == ".ci/run"
unmarked = [path for path in tree if is_source(path) and path not in font_files
            and spdx not in "".join(open(f"{source_dir}/{path}", errors="replace").readlines()[:4])]
if unmarked:
    named = " ".join(unmarked[:5]) + (f" and {len(unmarked) - 5} more" if len(unmarked) > 5 else "")
    problems.append(f"{len(unmarked)} source files lack \"{spdx}\" in their first lines: {named}")

for problem in problems:
    print(f"FAIL: {problem}", file=sys.stderr)
if not problems:
    print(f"copyright: {len(tree)} files, {len(font_files)} of them the font's under OFL-1.1, "
          "the rest GPL-3+")
sys.exit(1 if problems else 0)
PY

if [ "$failures" -ne 0 ]; then exit 1; fi
