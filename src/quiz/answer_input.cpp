// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/answer_input.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "data/answer_keys.hpp"
#include "data/answer_prompts.hpp"
#include "data/geometry.hpp"
#include "data/pause_cleared_boxes.hpp"
#include "data/question_page_texts.hpp"
#include "data/question_pool_tables.hpp"
#include "data/screen_colours.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "quiz/quiz_layout.hpp"
#include "quiz/score_box.hpp"
#include "screen_parts/key_waits.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

namespace {

// Runs one multiple-choice question from prompt to verdict, and the pauses that follow a page.
// ask_answer counts the question, takes up to two attempts and writes each verdict, then updates
// the caller's QuizCounters before it redraws the score box from them. A first key that asks to
// quit leaves before any scoring. The pause functions share one wait and differ only in the boxes
// they blank afterwards. Compile-time checks tie the fixed texts to the layout, so moving a column
// or rewording a verdict can stop the build.
constexpr int echo_colour = chosen_colour;
constexpr int marks_first_attempt = 2;
constexpr int marks_second_attempt = 1;
// Equals the marks for a right first attempt, so a faultless quiz scores exactly max_marks. A
// first-try answer followed by a second-try one gives 3 of 4.
constexpr int marks_per_question = 2;

// The verdicts stand where the layout puts the attempts.
static_assert(correct_first.row == second_attempt_row &&
              incorrect_first.row == second_attempt_row && correct_second.row == outcome_row &&
              right_answer_was.row == outcome_row);
static_assert(correct_first.column == answer_text_column &&
              incorrect_first.column == answer_text_column &&
              correct_second.column == answer_text_column &&
              right_answer_was.column == answer_text_column);
// A single right letter is printed straight after this text with no position of its own, so the
// text's length alone puts it in the echo column.
static_assert(answer_text_column + static_cast<int>(right_answer_was.text.size()) ==
              answer_echo_column);

// The width of the accepted letters as they are named, so that the sentence can be checked to
// end left of any choice line on its row.
constexpr int shown_width(std::string_view accepted) {
  const auto letters = static_cast<int>(accepted.size());
  // Without this return, one letter or none would make letters - 2 negative and take separator
  // widths off the result.
  if (letters < 2) return letters;
  return letters + (static_cast<int>(answer_separator.size()) * (letters - 2)) +
         static_cast<int>(last_answer_separator.size());
}

// The column the named letters must end left of: the choice lines' where the page has one on
// the outcome row (the fog page), else the edge of the screen.
constexpr int outcome_room_end(QuestionPage page) {
  for (const PageLine& line : question_page_text(page).lines) {
    if (line.row == outcome_row) return page_line_column;
  }
  return Framebuffer::text_columns + 1;
}

constexpr bool shown_answer_fits(QuestionPage page, std::string_view accepted) {
  const int end =
      accepted.size() > 1
          ? answer_text_column + static_cast<int>(right_answers_were.size()) + shown_width(accepted)
          : answer_echo_column + shown_width(accepted);
  return end < outcome_room_end(page);
}

constexpr bool every_shown_answer_fits() {
  for (const AnswerBlock& b : answer_blocks) {
    const QuestionPage occupation_page =
        b.extra_kind == ExtraKind::towing ? QuestionPage::towing : QuestionPage::fishing;
    if (!shown_answer_fits(QuestionPage::type, b.type_answer) ||
        !shown_answer_fits(QuestionPage::length, b.length_answer) ||
        !shown_answer_fits(occupation_page, b.occupation_answer) ||
        !shown_answer_fits(QuestionPage::aspect, b.aspect_answer) ||
        !shown_answer_fits(QuestionPage::doing, b.speed_answer) ||
        !shown_answer_fits(QuestionPage::fog, b.fog_answer)) {
      return false;
    }
  }
  return true;
}
static_assert(every_shown_answer_fits());

// At the first attempt "Q" ends the quiz, and Escape with it; at the second "Q" is an answer.
enum class Attempt : std::uint8_t { first, second };

Key take_attempt(Services& services, int row, Attempt attempt,
                 std::function<void(const Key&)> taken) {
  const std::string_view highest =
      attempt == Attempt::first ? highest_first_answer : highest_second_answer;
  const auto in_range = [highest](std::string_view key) {
    return key_in_range(key, lowest_answer, highest);
  };
  KeyWait wait =
      KeyWait(in_range).blinking_at({row, answer_marker_column}).comparing(LetterCase::to_capitals);
  if (attempt == Attempt::first) wait = wait.leaving_on(quit_key);
  if (taken) wait = wait.telling(std::move(taken));
  Key key = wait_for_key(services, wait);
  print_at(services, {row, answer_echo_column}, echo_colour, key);
  return key;
}

// A key is right when it is one of the accepted letters.
bool is_accepted(std::string_view accepted, const Key& key) {
  // The size test comes first because front() needs a non-empty key; it also stops a longer key
  // from matching by its first character.
  return key.size() == 1 && accepted.find(key.front()) != std::string_view::npos;
}

// "B or C": the accepted letters in alphabetical order, joined by the separators.
std::string shown_answers(std::string_view accepted) {
  std::string letters(accepted);
  std::sort(letters.begin(), letters.end());
  std::string shown;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // For three letters, the second gets answer_separator before it and the third
    // last_answer_separator; two letters get only the last one. shown_width counts the same way,
    // so change both together.
    if (i > 0) shown += i + 1 == letters.size() ? last_answer_separator : answer_separator;
    shown += letters[i];
  }
  return shown;
}

// After two misses: one letter under the keys typed, as "The correct answer was          B";
// several in a sentence that names them all.
void show_right_answers(Services& services, std::string_view accepted) {
  if (accepted.size() > 1) {
    print_at(services, {outcome_row, answer_text_column}, right_answer_was.colour,
             std::string(right_answers_were) + shown_answers(accepted));
    return;
  }
  print_entry(services, right_answer_was);
  services.screen().print_text(accepted);
}

// The quiz's very first question has just been counted when max_marks is 2.
QuizStep quit_from(const QuizCounters& counters) {
  // This holds only if max_marks starts at zero and ask_answer adds to it first; a quit at the
  // second question sees 4 and goes to the results.
  return counters.max_marks == marks_per_question ? QuizStep::to_main_menu : QuizStep::to_results;
}

template <std::size_t N>
QuizStep pause_then_clear(Services& services, const std::array<Box, N>& boxes) {
  const QuizStep step = wait_space_or_quit(services);
  // On a quit the boxes are left uncleared.
  if (step != QuizStep::go_on) return step;
  for (const Box& box : boxes) services.screen().filled_box(box.from, box.to, 0);
  return QuizStep::go_on;
}

}  // namespace

AnswerOutcome ask_answer(Services& services, QuizCounters& counters, std::string_view accepted,
                         const AnswerDecided& decided) {
  counters.max_marks += marks_per_question;
  print_runs(services, {first_attempt_row, answer_text_column}, answer_prompt);

  AnswerOutcome outcome;
  // A right first key decides the answer; a wrong one leaves it to the second attempt.
  const auto first_taken = [&](const Key& key) {
    if (!decided || key == quit_key || !is_accepted(accepted, key)) return;
    decided({.step = QuizStep::go_on,
             .first_key = key,
             .first_right = true,
             .second_key = std::nullopt,
             .second_right = std::nullopt});
  };
  outcome.first_key = take_attempt(services, first_attempt_row, Attempt::first, first_taken);
  services.screen().locate(second_attempt_row, answer_text_column);
  if (outcome.first_key == quit_key) {
    outcome.step = quit_from(counters);
    return outcome;
  }
  outcome.first_right = is_accepted(accepted, outcome.first_key);
  if (outcome.first_right) {
    counters.score += marks_first_attempt;
    ++counters.first_try_count;
    print_entry(services, correct_first);
    draw_score_box(services, counters);
    return outcome;
  }

  print_entry(services, incorrect_first);
  const auto second_taken = [&](const Key& key) {
    if (!decided) return;
    decided({.step = QuizStep::go_on,
             .first_key = outcome.first_key,
             .first_right = false,
             .second_key = key,
             .second_right = is_accepted(accepted, key)});
  };
  outcome.second_key = take_attempt(services, second_attempt_row, Attempt::second, second_taken);
  outcome.second_right = is_accepted(accepted, *outcome.second_key);
  if (*outcome.second_right) {
    print_entry(services, correct_second);
    ++counters.second_try_count;
    counters.score += marks_second_attempt;
  } else {
    show_right_answers(services, accepted);
  }
  draw_score_box(services, counters);
  return outcome;
}

QuizStep wait_space_or_quit(Services& services) {
  print_runs(services, pause_prompt_cell, pause_prompt);
  // No marker blinks here: the pause polls until one of its keys comes.
  const auto is_pause_key = [](std::string_view key) {
    return key == go_on_key || key == quit_key;
  };
  const Key key = wait_for_key(
      services, KeyWait(is_pause_key).comparing(LetterCase::to_capitals).leaving_on(quit_key));
  return key == quit_key ? QuizStep::to_results : QuizStep::go_on;
}

QuizStep pause_keep_picture(Services& services) {
  return pause_then_clear(services, keep_picture_boxes);
}

QuizStep pause_clear_picture(Services& services) {
  return pause_then_clear(services, clear_picture_boxes);
}

}  // namespace tolvane
