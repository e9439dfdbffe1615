// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The range-selection screen's own lines around its menu: the heading, the range in force on
// row 2, and on rows 22 and 23 the prompt for a range, what was keyed and the question.
#pragma once

#include <array>
#include <string_view>

#include "data/screen_colours.hpp"
#include "data/text_layout.hpp"

namespace tolvane {

// clang-format off
constexpr std::array<TextEntry, 3> range_selection_lines = {{
    // row  column  colour              text
    {1,     32,     key_prompt_colour,  "RANGE SELECTION"},
    {22,    2,      key_prompt_colour,  "Select RANGE (1 to 9)                             "},
    {23,    2,      entry_colour,       "Is this correct ? (Y/N)"},
}};
// clang-format on
static_assert(fits_text_grid(range_selection_lines));

constexpr const TextEntry& range_selection_heading = range_selection_lines[0];
constexpr const TextEntry& range_prompt = range_selection_lines[1];
constexpr const TextEntry& range_confirm_prompt = range_selection_lines[2];

// Each followed by a range's text in white.
constexpr std::string_view present_range_label = "The Present range: ";
constexpr std::string_view range_selected_label = "You have selected ";

}  // namespace tolvane
