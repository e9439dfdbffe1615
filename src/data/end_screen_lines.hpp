// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of the screen shown when the program ends. The version is the build's own.
#pragma once

#include <array>

#include "data/text_layout.hpp"

namespace tolvane {

// clang-format off
constexpr std::array<TextEntry, 8> end_texts = {{
    // row  column  colour  text
    {2,     15,     14,     "T O L V A N E"},
    {4,     28,     9,      "* * * Version " TOLVANE_VERSION " * * *"},
    {8,     22,     4,      "     E N D    O F     P R O G R A M"},
    {12,    22,     2,      "A teaching program on the lights, day shapes"},
    {13,    22,     2,      "and fog signals that vessels show and sound:"},
    {14,    22,     15,     "THE COLLISION REGULATIONS 1972"},
    {15,    22,     2,      "as amended."},
    {16,    22,     2,      "Version " TOLVANE_VERSION " - keep a good lookout."},
}};
// clang-format on
static_assert(fits_text_grid(end_texts));

}  // namespace tolvane
