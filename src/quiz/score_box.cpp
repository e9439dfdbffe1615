// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/score_box.hpp"

#include <cstddef>
#include <string>

#include "data/remark_bands.hpp"
#include "data/results_page_lines.hpp"
#include "data/score_box_parts.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "quiz/quiz_layout.hpp"
#include "screen_parts/key_waits.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

namespace {

// Turns a quiz's counters into the score box and the results page. Both drawing functions take the
// counters read-only and work out every figure afresh at each call, so nothing is remembered
// between calls here. The box is built from its fixed parts, then the bar, then the figure; the
// page is cleared and framed before its lines are printed, and holds the caller until the space
// bar is pressed.
constexpr int score_colour = 14;
// The score is printed padded on the left to this many characters.
constexpr std::size_t score_width = 4;

constexpr int results_frame_colour = 4;
// The colour the page is set to before its lines name their own: the heading's yellow.
constexpr int results_colour = results_heading.colour;
constexpr int sentence_colour = 2;

constexpr TextCell remark_cell = {8, 10};
constexpr TextCell marks_cell = {10, 10};
constexpr TextCell first_try_cell = {12, 10};
constexpr TextCell second_try_cell = {14, 10};
constexpr TextCell questions_cell = {16, 10};

constexpr TextCell space_prompt_cell = {23, 10};
constexpr TextCell results_marker = {23, 25};

std::string padded_score(int score) {
  std::string text = number_text(score);
  // 7 arrives as two characters and gets two more blanks. A text already longer than the width,
  // such as that of 1000, stays whole; without the test the unsigned subtraction would wrap.
  if (text.size() < score_width) text.insert(0, score_width - text.size(), ' ');
  return text;
}

void draw_results_frame(Services& services) {
  draw_ruled_frame(services, {.bottom = 1, .top = 249, .upper_rule = 220, .lower_rule = 40},
                   results_frame_colour);
}

}  // namespace

std::string number_text(int value) {
  return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value);
}

// Whole-number arithmetic throughout, so that no share is rounded down one short by a binary
// fraction (0.29 x 100 is 28.999... in floating point).
int score_bar_top(const QuizCounters& counters) {
  // Keeps the division below from a zero divisor.
  if (counters.max_marks <= 0) return score_bar_lowest_top_y;
  // floor(21 x score / max_marks + 0.5)
  const int rise =
      ((2 * score_bar_rise_y * counters.score) + counters.max_marks) / (2 * counters.max_marks);
  // For 3 marks of 4 the rise is (2 x 21 x 3 + 4) / 8 = 16, the nearest whole number to 15.75, and
  // the top 13 + 16 = 29.
  return score_bar_lowest_top_y + rise;
}

int score_percent(const QuizCounters& counters) {
  if (counters.max_marks <= 0) return 0;
  // Multiplied before dividing: 5 marks of 6 give 500 / 6 = 83, where 5 / 6 first would give 0.
  return (counters.score * 100) / counters.max_marks;
}

int questions_put(const QuizCounters& counters) {
  // floor(max_marks / 2 + 0.5)
  return (counters.max_marks + 1) / 2;
}

void draw_score_box(Services& services, const QuizCounters& counters) {
  if (counters.max_marks == 0) return;
  // The fixed parts go first, as they could otherwise cover the bar and the figure.
  for (const FilledBox& part : score_box_parts)
    services.screen().filled_box(part.from, part.to, part.colour);
  services.screen().filled_box(score_bar_foot_left,
                               Point{score_bar_right_x, score_bar_top(counters)}, score_bar_colour);
  print_at(services, score_cell, score_colour, padded_score(counters.score));
}

void show_results(Services& services, const QuizCounters& counters) {
  services.screen().set_colour(results_colour);
  services.screen().set_mode();
  services.screen().clear_screen();
  draw_results_frame(services);

  const int percent = score_percent(counters);
  // With no question put the percentage is 0, so the bands must have a remark for 0 too.
  const RemarkBand& band = remark_band_for(percent);
  print_entry(services, results_heading);
  print_at(services, remark_cell, band.colour, band.remark);
  // The literals end in a blank and number_text brings its own, so a figure that is not negative
  // follows two blanks.
  print_at(services, marks_cell, band.colour,
           "You have scored " + number_text(counters.score) + " Marks giving a total of " +
               number_text(percent) + " %");
  print_at(services, first_try_cell, sentence_colour,
           "You answered " + number_text(counters.first_try_count) +
               " questions correctly at the first  attempt.");
  print_at(services, second_try_cell, sentence_colour,
           "You answered " + number_text(counters.second_try_count) +
               " questions correctly at the second attempt.");
  print_at(services, questions_cell, sentence_colour,
           "Out of a total of " + number_text(questions_put(counters)) + " Questions");
  print_runs(services, space_prompt_cell, space_prompt);
  wait_for_space(services, results_marker);
}

}  // namespace tolvane
