// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The score box that shows a quiz's progress at the lower right of the screen, and the results
// page that sums the quiz up with a percentage and a remark.
#pragma once

#include <string>

#include "quiz/quiz_state.hpp"

namespace tolvane {

class Services;

// A whole number in decimal with one leading blank in the sign place: " 7".
[[nodiscard]] std::string number_text(int value);

// The top of the green bar, from 13 with no marks to 34 with all of them.
[[nodiscard]] int score_bar_top(const QuizCounters& counters);

// The whole-number percentage of marks won, rounded down; 0 before any question.
[[nodiscard]] int score_percent(const QuizCounters& counters);

// The number of questions put: one for every 2 marks that could be won.
[[nodiscard]] int questions_put(const QuizCounters& counters);

// Redraws the box whole from score and max_marks; draws nothing before the first question.
void draw_score_box(Services& services, const QuizCounters& counters);

// The results page: the marks, the percentage with its remark, the attempts and the questions
// put. Returns once the space bar has been pressed; the main menu follows.
void show_results(Services& services, const QuizCounters& counters);

}  // namespace tolvane
