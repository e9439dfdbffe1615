// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The nine quiz ranges: which stored vessels a quiz asks about. Each names a group of the
// question pool and a span of its list positions, with the line of the range-selection menu
// and the text the main menu shows while the range is in force.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane {

struct QuizRange {
  char key = '1';
  std::string_view menu_line;
  int menu_row = 0;
  int group = 0;
  int first = 0;
  int last = 0;
  std::string_view range_text;
};

// Range 8 holds the vessels not under command and restricted in their ability to manoeuvre of
// Rule 27 and, in entry 2, the vessel constrained by her draught of Rule 28.
// clang-format off
inline constexpr std::array<QuizRange, 9> quiz_ranges = {{
    // key  menu line                                                               row  group  first  last  range text
    {'1', "1. All Vessels  - Basic Lights & Shapes.",                                4,   2,     1,     26,   "All Vessels - Basic Lights & Shapes."},
    {'2', "2. All Vessels  - Lights, shapes & fog signals",                          6,   1,     1,     63,   "All Vessels - Lights, shapes & fog signals"},
    {'3', "3. All Vessels  - Day Signals only.",                                     8,   1,     1,     20,   "All Vessels  - Day Signals only."},
    {'4', "4. ALL Vessels  - Lights only.",                                          10,  1,     21,    53,   "ALL Vessels  - Lights only."},
    {'5', "5. All Vessels  - Fog Signals only.",                                     12,  1,     54,    63,   "All Vessels  - Fog Signals only."},
    {'6', "6. Pilot & Fishing Vessels.",                                             14,  3,     1,     18,   "Pilot Vessels and Fishing Vessels."},
    {'7', "7. Power driven, Sailing, Anchored & Aground.",                           16,  3,     19,    30,   "Power Driven, Sailing, Anchored & Aground."},
    {'8', "8. Rules 27 & 28 - Not Under Command, R.A.M. & Constrained by Draught",   18,  3,     31,    42,   "Not Under Command, R.A.M. & Constrained by Draught."},
    {'9', "9. Vessels engaged in Towing/Pushing.",                                   20,  3,     43,    53,   "Vessels engaged in Towing/Pushing."},
}};
// clang-format on

// The range in force when the program starts.
inline constexpr const QuizRange& default_quiz_range = quiz_ranges[0];

// The review of the entries the learner missed, in force in place of a range: its range text
// counts them, and when there is none to review the default range is in force with a line
// that says so.
inline constexpr std::string_view review_range_name = "review";
inline constexpr std::string_view review_text_before_count = "Review: the ";
inline constexpr std::string_view review_text_after_one = " vessel you missed";
inline constexpr std::string_view review_text_after_many = " vessels you missed";
inline constexpr std::string_view nothing_to_review_text =
    "No vessels to review: All Vessels - Basic Lights & Shapes.";

[[nodiscard]] inline std::string review_range_text(std::size_t entries) {
  return std::string(review_text_before_count) + std::to_string(entries) +
         std::string(entries == 1 ? review_text_after_one : review_text_after_many);
}

// The range chosen by a key "1" to "9".
[[nodiscard]] constexpr const QuizRange& quiz_range_for_key(char key) {
  return quiz_ranges.at(static_cast<std::size_t>(key - '1'));
}

namespace quiz_range_checks {

constexpr bool keys_run_from_1_to_9() {
  for (std::size_t i = 0; i < quiz_ranges.size(); ++i) {
    if (quiz_ranges[i].key != static_cast<char>('1' + i)) return false;
  }
  return true;
}

// The menu lines sit on every other row from row 4, at column 10, above the prompt on row 22,
// and end left of the frame, which runs through column 80.
constexpr std::size_t last_column_inside_frame = 79;

constexpr bool menu_lines_fit_their_rows() {
  constexpr std::size_t menu_column = 10;
  for (std::size_t i = 0; i < quiz_ranges.size(); ++i) {
    const QuizRange& range = quiz_ranges[i];
    if (range.menu_row != static_cast<int>(4 + 2 * i)) return false;
    if (range.menu_line.size() + menu_column - 1 > last_column_inside_frame) return false;
    if (range.menu_line.front() != range.key) return false;
  }
  return true;
}

constexpr bool spans_are_valid() {
  for (const QuizRange& range : quiz_ranges) {
    if (range.group < 1 || range.group > 3) return false;
    if (range.first < 1 || range.first > range.last) return false;
  }
  return true;
}

// The range text is shown from column 10 on the main menu and after "The Present range: " on
// the range selection, which starts it at column 21; both screens are framed.
constexpr bool range_texts_fit_a_row() {
  constexpr std::size_t latest_column = 21;
  for (const QuizRange& range : quiz_ranges) {
    if (range.range_text.empty() ||
        range.range_text.size() + latest_column - 1 > last_column_inside_frame) {
      return false;
    }
  }
  return true;
}

// The review's texts fit where the range texts stand, with a count of all 63 list positions.
constexpr bool review_texts_fit_a_row() {
  constexpr std::size_t latest_column = 21;
  constexpr std::size_t most_count_digits = 2;
  const std::size_t longest =
      review_text_before_count.size() + most_count_digits + review_text_after_many.size();
  return longest + latest_column - 1 <= 80 &&
         nothing_to_review_text.size() + latest_column - 1 <= 80 &&
         nothing_to_review_text.ends_with(default_quiz_range.range_text);
}

static_assert(keys_run_from_1_to_9());
static_assert(review_texts_fit_a_row());
static_assert(menu_lines_fit_their_rows());
static_assert(spans_are_valid());
static_assert(range_texts_fit_a_row());

}  // namespace quiz_range_checks

}  // namespace tolvane
