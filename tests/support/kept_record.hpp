// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A record that keeps in memory what the quiz gives it, and offers a review set by the test.
#pragma once

#include <string>
#include <vector>

#include "record/record.hpp"

namespace tolvane::test {

class KeptRecord final : public Record {
 public:
  void begin_quiz(const QuizBegun& quiz) override { begun.push_back(quiz); }
  void keep_answer(const AnswerGiven& answer) override { answers.push_back(answer); }
  void end_quiz(const QuizEnded& quiz) override { ended.push_back(quiz); }
  [[nodiscard]] std::vector<std::string> entries_to_review() override {
    ++reviews_chosen;
    return review;
  }

  std::vector<QuizBegun> begun;
  std::vector<AnswerGiven> answers;
  std::vector<QuizEnded> ended;
  std::vector<std::string> review;
  int reviews_chosen = 0;
};

}  // namespace tolvane::test
