// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record.hpp"

#include <array>
#include <chrono>
#include <cstddef>

namespace tolvane {

namespace {

// Gives the record's enum values their names, supplies the empty record and the clock, and picks
// the entries to review in one pass over sorted rows. Both name tables are indexed by enumerator
// value, so they must keep the order of their enums.
constexpr std::array<std::string_view, 6> question_names = {
    "type", "aspect", "length", "occupation", "doing", "fog signal",
};

constexpr std::array<std::string_view, 2> ending_names = {"results page", "quit"};

}  // namespace

std::string_view recorded_question_name(RecordedQuestion question) {
  return question_names.at(static_cast<std::size_t>(question));
}

std::string_view quiz_ending_name(QuizEnding ending) {
  return ending_names.at(static_cast<std::size_t>(ending));
}

Record& no_record() {
  static NullRecord record;
  return record;
}

std::int64_t system_now_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::vector<std::string> entries_to_review(std::span<const EntryInQuiz> rows) {
  std::vector<std::string> review;
  for (std::size_t start = 0; start < rows.size();) {
    const std::string& entry = rows[start].entry;
    bool missed = false;
    int passed_in_a_row = 0;
    std::size_t row = start;
    for (; row < rows.size() && rows[row].entry == entry; ++row) {
      if (!rows[row].all_right_first) {
        missed = true;
        passed_in_a_row = 0;
      } else if (missed && ++passed_in_a_row >= quizzes_to_leave_review) {
        missed = false;
      }
    }
    if (missed) review.push_back(entry);
    start = row;
  }
  return review;
}

}  // namespace tolvane
