# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the PNG file INPUT into OUTPUT as a C++ byte array, tolvane::window_icon_png, so that
# the program shows its icon without reading a file at run time.
# Usage: cmake -DINPUT=ICON.png -DOUTPUT=window_icon.cpp -P embed_icon.cmake
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Sixteen bytes a line.
string(REPEAT "0x[0-9a-f][0-9a-f]," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
get_filename_component(source ${INPUT} NAME)
file(WRITE ${OUTPUT}
"// Made at build time from ${source} by embed_icon.cmake.
#include <span>

namespace tolvane {

namespace {
constexpr unsigned char icon_bytes[] = {
    ${bytes}
};
}  // namespace

extern const std::span<const unsigned char> window_icon_png;
const std::span<const unsigned char> window_icon_png(icon_bytes);

}  // namespace tolvane
")
