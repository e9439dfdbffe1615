// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the quiz prints around an answer: the prompt on row 19, the verdicts of the two
// attempts on rows 20 and 21, and the prompt to go on to the next question.
#pragma once

#include <array>
#include <string_view>

#include "data/text_layout.hpp"

namespace tolvane {

// clang-format off
constexpr std::array<ColouredText, 2> answer_prompt = {{
    {2,  "Input your answer "},
    {5,  "or <Q>uit   "},
}};

constexpr std::array<ColouredText, 2> pause_prompt = {{
    {14, "* Press <SPACEBAR> -or-"},
    {5,  " <Q> to Quit *"},
}};

constexpr std::array<TextEntry, 4> answer_verdicts = {{
    // row  column  colour  text
    {20,    3,      15,     "CORRECT - 2 points"},
    {20,    3,      4,      "INCORRECT - Have another LOOK!    "},
    {21,    3,      14,     "CORRECT - 1 point"},
    // Ten blanks bring the right letters under the keys typed at column 35.
    {21,    3,      14,     "The correct answer was          "},
}};
// clang-format on
static_assert(fits_text_grid(answer_verdicts));

constexpr const TextEntry& correct_first = answer_verdicts[0];
constexpr const TextEntry& incorrect_first = answer_verdicts[1];
constexpr const TextEntry& correct_second = answer_verdicts[2];
constexpr const TextEntry& right_answer_was = answer_verdicts[3];

// Several accepted letters are named in a sentence of their own, "The correct answers were
// B or C", which must end left of any choice line on its row: the fog page's from column 38.
constexpr std::string_view right_answers_were = "The correct answers were ";
// The letters are named as "B or C", "A, B or C" for three, "H, I, K or L" for four.
constexpr std::string_view answer_separator = ", ";
constexpr std::string_view last_answer_separator = " or ";

}  // namespace tolvane
