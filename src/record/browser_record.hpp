// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's record as the web page keeps it, in the browser's own storage. The page reads
// what the review needs of the quizzes kept before once, when it starts; this side holds it and
// hands each quiz and answer to the page as a JSON object to store, as it is given.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/record.hpp"

namespace tolvane {

// Where the page stores what the record hands it. The page links a quiz's answers and its end
// to the quiz it began last.
struct BrowserStore {
  std::function<void(std::string_view json)> begin_quiz;
  std::function<void(std::string_view json)> keep_answer;
  std::function<void(std::string_view json)> end_quiz;
};

class BrowserRecord final : public Record {
 public:
  // `kept` holds the entries of the quizzes the page has kept, one line
  // "quiz<TAB>entry<TAB>right" for each entry of each quiz, right 1 when every first attempt at
  // it there was right, the quiz a number that orders the quizzes; a line of any other shape is
  // passed over.
  BrowserRecord(BrowserStore store, std::string_view kept, std::function<std::int64_t()> now_ms);

  void begin_quiz(const QuizBegun& quiz) override;
  void keep_answer(const AnswerGiven& answer) override;
  void end_quiz(const QuizEnded& quiz) override;
  [[nodiscard]] std::vector<std::string> entries_to_review() override;

 private:
  void note_answer(std::string_view entry, std::int64_t quiz, bool first_right);

  // Whether every question of an entry was right at the first attempt in a quiz.
  struct QuizOutcome {
    std::int64_t quiz = 0;
    bool all_right_first = false;
  };

  BrowserStore store_;
  std::function<std::int64_t()> now_ms_;
  // Each entry's quizzes as their answers came; two programs on one record may interleave them.
  std::map<std::string, std::vector<QuizOutcome>, std::less<>> quizzes_by_entry_;
  std::int64_t last_quiz_ = 0;
  std::optional<QuizBegun> quiz_;
};

// The text as a JSON string, quotes included.
[[nodiscard]] std::string json_string(std::string_view text);

}  // namespace tolvane
