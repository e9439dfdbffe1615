// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The question asked under the start-up picture, and the welcome page shown to a first-time
// user.
#pragma once

#include <array>

#include "data/text_layout.hpp"

namespace tolvane {

// Holds constant text entries only: a row, a column, a colour and the words, with both prompts
// starting at the same cell, row 23, column 20. Nothing is drawn here; the compile-time checks
// stop the build when an entry leaves the text grid.
constexpr TextEntry first_use_question = {23, 20, 14,
                                          " Have you used this program before ? (Y/N)  "};
// The check takes a span of entries, so a single one is wrapped in a one-element array. The spaces
// at both ends count towards the width: 44 characters from column 20 end at column 63.
static_assert(fits_text_grid(std::array{first_use_question}));

// clang-format off
constexpr std::array<TextEntry, 24> welcome_texts = {{
    // row  column  colour  text
    {1,     25,     14,     "Tolvane"},
    {3,     5,      2,      "Welcome to the program ! It is designed to  help  you  to  improve"},
    {4,     5,      2,      "your recognition of the lights,shapes and fog signals  of  vessels"},
    {5,     5,      2,      "as  required  by  the  INTERNATIONAL  REGULATIONS  FOR  PREVENTING"},
    {6,     5,      2,      "COLLISIONS   AT   SEA  1972  (as  amended)."},
    {8,     10,     2,      "The program is in two parts:"},
    {9,     10,     14,     "1. LOOK - "},
    {9,     20,     2,      "You can select a vessel, see its lights, day shapes"},
    {10,    20,     2,      "and hear its fog signal."},
    {11,    10,     14,     "2. QUIZ - "},
    {11,    20,     2,      "You can test your knowledge by selecting the  range"},
    {12,    20,     2,      "of vessels and the level you want to be tested  at. "},
    {13,    20,     2,      "A starting point if you are just  beginning  is  to "},
    {14,    20,     2,      "use the preselected "},
    {14,    40,     14,     "Basic Lights & Shapes "},
    {14,    62,     2,      "at Level "},
    {14,    71,     14,     "1"},
    {15,    20,     2,      "The scoring for the quiz is:"},
    {16,    27,     2,      "2 points for a correct answer first attempt."},
    {17,    27,     2,      "1 point for a correct answer second attempt."},
    {18,    20,     2,      "The small green bar  beside  the  score  represents "},
    {19,    20,     2,      "your current percentage."},
    {21,    5,      4,      "You will find it useful to have a copy of the COLLISION REGULATIONS"},
    {22,    5,      4,      "to refer to."},
}};
// clang-format on

constexpr TextEntry space_bar_prompt = {23, 20, 14, "Press the <SPACEBAR> to continue...."};
// Each entry is checked alone, so pieces that share a row must be kept from overlapping by hand:
// on row 14, 20 characters from column 20 end at 39 and the next piece starts at 40. Lengthening
// one means moving those after it. Dropping a row without lowering the array size leaves a default
// entry, empty at row 1, column 1, which still passes.
static_assert(fits_text_grid(welcome_texts) && fits_text_grid(std::array{space_bar_prompt}));

}  // namespace tolvane
