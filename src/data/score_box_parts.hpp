// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz's score box at the lower right, rows 22 to 24, in world units of the quiz window: a
// red rim round a black inside, a red rule, and right of the rule the green bar, whose top rises
// from y 13 with no marks by up to 21 units with all of them.
#pragma once

#include <array>

#include "data/geometry.hpp"

namespace tolvane {

inline constexpr int score_rim_colour = 4;

// Filled in this order, each over the one before.
// clang-format off
inline constexpr std::array<FilledBox, 3> score_box_parts = {{
    // from       to          colour
    {{570, 10},   {634, 35},  score_rim_colour},  // the rim: the whole box
    {{574, 12},   {630, 33},  0},                 // the inside
    {{624, 12},   {626, 33},  score_rim_colour},  // the rule left of the bar
}};
// clang-format on

inline constexpr const FilledBox& score_box_rim = score_box_parts[0];

// The bar, just right of the rule, from its foot up to the bar top.
inline constexpr int score_bar_colour = 2;
inline constexpr Point score_bar_foot_left = {627, 12};
inline constexpr int score_bar_right_x = 629;
inline constexpr int score_bar_lowest_top_y = 13;
inline constexpr int score_bar_rise_y = 21;

}  // namespace tolvane
