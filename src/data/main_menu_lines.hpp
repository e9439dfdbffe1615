// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's lines: the six choices above, and the panel below that names the range of
// quiz questions and asks for a choice.
#pragma once

#include <array>

#include "data/text_layout.hpp"

namespace tolvane {

// clang-format off
constexpr std::array<TextEntry, 12> menu_texts = {{
    // row  column  colour  text
    {2,     32,     15,     "M E N U"},
    {5,     10,     3,      "0. LOOK "},
    {5,     18,     3,      "- This will show you the lights, shapes and fog"},
    {6,     20,     3,      "signal of the vessel you select to  look  at."},
    {8,     10,     14,     "1. LEVEL ONE QUIZ "},
    {8,     28,     2,      "- Vessel recognition and ASPECT."},
    {10,    10,     14,     "2. LEVEL TWO QUIZ "},
    {10,    28,     2,      "- As level one, with SPEED, LENGTH & FOG SIGNAL."},
    {12,    10,     14,     "3. LEVEL THREE QUIZ "},
    {12,    30,     2,      "- As level two, but more detailed."},
    {14,    10,     4,      "4. RESELECT - Range of quiz questions."},
    {16,    10,     5,      "5. To END program"},
}};
// clang-format on
static_assert(fits_text_grid(menu_texts));

constexpr TextEntry range_heading = {20, 10, 2, "Present range of quiz questions is:"};
static_assert(fits_text_grid(std::array{range_heading}));

// clang-format off
constexpr std::array<ColouredText, 5> choice_prompt = {{
    {14,  "To enter your choice PRESS "},
    {3,   "0, "},
    {14,  "1, 2, 3,"},
    {4,   " 4 "},
    {5,   "or 5."},
}};
// clang-format on

}  // namespace tolvane
