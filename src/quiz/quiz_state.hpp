// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The counters one quiz keeps, shared by the driver, the answer input and the score box.
#pragma once

#include <cstdint>

namespace tolvane {

struct QuizCounters {
  int score = 0;             // marks won
  int max_marks = 0;         // 2 for every question put so far, the current one included
  int first_try_count = 0;   // questions answered right at the first attempt
  int second_try_count = 0;  // ... and at the second
};

// Where the user sends the quiz from a question or a pause.
enum class QuizStep : std::uint8_t {
  go_on,
  to_main_menu,  // "Q" at the first attempt of the quiz's very first question
  to_results,    // "Q" anywhere else it is accepted
};

}  // namespace tolvane
