// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where things stand on the quiz screen: the world window (0, 0)-(639, 249) with one unit per
// pixel across and 1.4 pixels per unit down, and the text cells around the picture.
#pragma once

#include "data/score_box_parts.hpp"
#include "platform/framebuffer.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

// The picture of the vessel, left of the choice lines and above the prompt.
inline constexpr WorldPoint picture_area_from = {15, 90};
inline constexpr WorldPoint picture_area_to = {285, 200};

// "Ship: " and the vessel's name, once its type has been answered.
inline constexpr TextCell ship_line_cell = {4, 3};
// The fog page's note on the length to assume.
inline constexpr TextCell fog_note_cell = {17, 3};

// The two attempts of an answer: the prompt and the first key on row 19, the verdict and the
// second key on row 20, the outcome of the second attempt on row 21.
inline constexpr int first_attempt_row = 19;
inline constexpr int second_attempt_row = 20;
inline constexpr int outcome_row = 21;
inline constexpr int answer_text_column = 3;
inline constexpr int answer_marker_column = 34;
inline constexpr int answer_echo_column = 35;

inline constexpr TextCell pause_prompt_cell = {23, 20};

// The score box at the lower right, rows 22 to 24, and where its score is printed.
inline constexpr WorldPoint score_box_from = score_box_rim.from;
inline constexpr WorldPoint score_box_to = score_box_rim.to;
inline constexpr TextCell score_cell = {23, 73};

// The reveal draws the vessel's outline in attribute 11, blue in the quiz palette.
inline constexpr int outline_reveal_colour = 11;

}  // namespace tolvane
