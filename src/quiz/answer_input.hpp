// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The answer input of a quiz question, with its two attempts and its marks, and the pauses
// between questions, where "Q" is the way out of the quiz.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/keys.hpp"
#include "quiz/quiz_state.hpp"

namespace tolvane {

class Services;

// What became of a question: where the quiz goes next, and the keys of its attempts, which the
// learner's record keeps. A first key of "Q" left the quiz and answered nothing.
struct AnswerOutcome {
  QuizStep step = QuizStep::go_on;
  Key first_key;
  bool first_right = false;
  std::optional<Key> second_key;  // only after a wrong first attempt
  std::optional<bool> second_right;

  [[nodiscard]] bool answered() const { return step == QuizStep::go_on; }
};

// Told of an answer the moment its deciding key is fetched: the right first key, or the
// second key after a wrong first one; before the marker's blink and the verdict that follow.
using AnswerDecided = std::function<void(const AnswerOutcome& outcome)>;

// Puts one question whose accepted answers are the letters of the text ("C", or "BC" where
// either is right): 2 marks for any of them at the first attempt, 1 at the second, otherwise
// the accepted letters are shown, as "B or C". Counts the question in max_marks before anything
// else, and redraws the score box. "Q" at the first attempt leaves the quiz: for the main menu
// at the quiz's first question, for the results page after it. The answer is told to decided
// on its deciding key, as it is returned later.
AnswerOutcome ask_answer(Services& services, QuizCounters& counters, std::string_view accepted,
                         const AnswerDecided& decided = {});

// Shows the pause prompt and waits for the space bar; "Q" or "q" leaves for the results page.
QuizStep wait_space_or_quit(Services& services);

// A pause that keeps the picture, the "Ship: " line and the score box for the entry's next
// question, and clears the rest.
QuizStep pause_keep_picture(Services& services);
// A pause that clears all but the score box, for the next entry.
QuizStep pause_clear_picture(Services& services);

}  // namespace tolvane
