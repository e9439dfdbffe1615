// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The answer input on its own: the two attempts and their marks, the keys each attempt takes,
// "Q" as the way out, and the two pauses with the regions they clear.
#include "quiz/answer_input.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/question_page_texts.hpp"
#include "platform/headless.hpp"
#include "platform/keys.hpp"
#include "platform/services.hpp"
#include "quiz/question_pool.hpp"
#include "quiz/quiz_checks.hpp"
#include "quiz/quiz_layout.hpp"
#include "support/shell_checks.hpp"

namespace tolvane {
namespace {

using test::all_pixels_are;
using test::cells_rect;
using test::count_pixels;
using test::glyph_colour;
using test::pixel_rect;
using test::rows_rect;
using test::set_up_quiz_screen;
using test::text_at;
using test::us;
using Stop = HeadlessSession::Stop;

// Runs the answer prompt and the pauses as small programs inside a headless session, feeding them
// keys and then reading back the screen, the clock and the keys left over. Each program prepares a
// quiz screen, calls the function under test and writes the result through a reference into a
// variable of the test. The test reads that variable after finish() reports the end, or stops the
// session midway with run() and wait() to look at a prompt that is still waiting. Colours are
// compared as attribute numbers, and painting the screen in one attribute beforehand shows which
// areas a call touched.
const Key up_key = extended_key(ExtendedKey::up);
const Key f12_key = extended_key(ExtendedKey::f12);

// What the quiz had counted before the question: three questions put, 5 marks won.
constexpr QuizCounters counted_before = {5, 6, 2, 1};

struct AskedQuestion {
  AnswerOutcome answer;
  QuizCounters counters;
  // Each answer told on its deciding key, and when, on the virtual clock.
  std::vector<AnswerOutcome> told;
  std::vector<std::int64_t> told_at_us;
};

Program answer_program(AskedQuestion& outcome, QuizCounters before, std::string right) {
  return [&outcome, before, right = std::move(right)](Services& services) {
    set_up_quiz_screen(services);
    services.micro_timer_start();
    outcome.counters = before;
    outcome.answer =
        ask_answer(services, outcome.counters, right, [&](const AnswerOutcome& decided) {
          outcome.told.push_back(decided);
          outcome.told_at_us.push_back(services.micro_timer_us());
        });
  };
}

void queue(HeadlessSession& session, const std::vector<Key>& keys) {
  for (const Key& key : keys) session.key(key);
}

// marks and the two tries are what the question adds to counted_before, not totals. The rows are
// the expected screen text, and their last characters serve as the expected keys of the record
// too.
struct AnswerCase {
  std::string name;
  std::vector<Key> keys;
  int marks = 0;
  int first_tries = 0;
  int second_tries = 0;
  std::string row_19;  // from column 3 to the echo at column 35
  std::string row_20;
  std::string row_21;
  int blinks = 0;  // one per key taken, ignored or not
};

void PrintTo(const AnswerCase& test, std::ostream* out) {
  *out << test.name;
}

class AskAnswer : public ::testing::TestWithParam<AnswerCase> {};

// Every case answers a question whose right letter is "G".
TEST_P(AskAnswer, ScoresTheAttemptsAndShowsTheOutcome) {
  const AnswerCase& test = GetParam();
  AskedQuestion outcome;
  HeadlessSession session(answer_program(outcome, counted_before, "G"));
  queue(session, test.keys);
  ASSERT_EQ(session.finish(), Stop::ended);
  const Framebuffer& screen = session.screen();

  EXPECT_EQ(outcome.answer.step, QuizStep::go_on);
  // The keys the record keeps are the attempts as echoed, in capitals.
  EXPECT_EQ(outcome.answer.first_key, test.row_19.substr(test.row_19.size() - 1));
  EXPECT_EQ(outcome.answer.first_right, test.first_tries == 1);
  if (test.first_tries == 1) {
    EXPECT_EQ(outcome.answer.second_key, std::nullopt);
    EXPECT_EQ(outcome.answer.second_right, std::nullopt);
  } else {
    EXPECT_EQ(outcome.answer.second_key, test.row_20.substr(test.row_20.size() - 1));
    EXPECT_EQ(outcome.answer.second_right, test.second_tries == 1);
  }
  EXPECT_EQ(outcome.counters.max_marks, counted_before.max_marks + 2);
  EXPECT_EQ(outcome.counters.score, counted_before.score + test.marks);
  EXPECT_EQ(outcome.counters.first_try_count, counted_before.first_try_count + test.first_tries);
  EXPECT_EQ(outcome.counters.second_try_count, counted_before.second_try_count + test.second_tries);

  EXPECT_EQ(text_at(screen, {19, 3}, 33), test.row_19);
  EXPECT_EQ(test::trimmed(text_at(screen, {20, 3}, 40)), test.row_20);
  EXPECT_EQ(test::trimmed(text_at(screen, {21, 3}, 40)), test.row_21);
  EXPECT_EQ(glyph_colour(screen, {19, 3}, 18), 2);
  EXPECT_EQ(glyph_colour(screen, {19, 21}, 9), 5);
  EXPECT_EQ(glyph_colour(screen, {19, 35}), 15);
  if (test.first_tries == 1) {
    EXPECT_EQ(glyph_colour(screen, {20, 3}, 18), 15);
  } else {
    EXPECT_EQ(glyph_colour(screen, {20, 3}, 30), 4);
    EXPECT_EQ(glyph_colour(screen, {20, 35}), 15);
    EXPECT_EQ(glyph_colour(screen, {21, 3}, test.row_21.size()), 14);
  }
  // The score box shows the new score.
  EXPECT_EQ(text_at(screen, score_cell, 4),
            std::string(3, ' ') + std::to_string(outcome.counters.score));
  EXPECT_EQ(session.now_us(), us(0.2 * test.blinks));
  EXPECT_EQ(session.keys_waiting(), 0U);
  // The answer was told once, as it was decided, on its key: before the marker's last blink.
  ASSERT_EQ(outcome.told.size(), 1U);
  const AnswerOutcome& told = outcome.told.front();
  EXPECT_EQ(told.step, QuizStep::go_on);
  EXPECT_EQ(told.first_key, outcome.answer.first_key);
  EXPECT_EQ(told.first_right, outcome.answer.first_right);
  EXPECT_EQ(told.second_key, outcome.answer.second_key);
  EXPECT_EQ(told.second_right, outcome.answer.second_right);
  EXPECT_EQ(outcome.told_at_us.front(), us(0.2 * (test.blinks - 1)));
}

// Padded to 32 characters, as is the next string, so that the letter added in the cases lands in
// column 3 + 32 = 35.
const std::string first_prompt = "Input your answer or <Q>uit     ";
const std::string another_look = "INCORRECT - Have another LOOK!  ";
const std::string answer_was = "The correct answer was          G";

// "R" and "Q" change roles between the attempts: "R" is a wrong answer at the first but ignored at
// the second, while "Q" is a wrong letter at the second. Ignored keys raise only the blink count:
// B, R, r, G makes two attempts and four blinks.
INSTANTIATE_TEST_SUITE_P(
    Attempts, AskAnswer,
    ::testing::Values(
        AnswerCase{
            "right_at_first", {"G"}, 2, 1, 0, first_prompt + "G", "CORRECT - 2 points", "", 1},
        AnswerCase{"small_letter_counts_as_capital",
                   {"g"},
                   2,
                   1,
                   0,
                   first_prompt + "G",
                   "CORRECT - 2 points",
                   "",
                   1},
        AnswerCase{"right_at_second",
                   {"B", "g"},
                   1,
                   0,
                   1,
                   first_prompt + "B",
                   another_look + "G",
                   "CORRECT - 1 point",
                   2},
        AnswerCase{"wrong_twice",
                   {"B", "C"},
                   0,
                   0,
                   0,
                   first_prompt + "B",
                   another_look + "C",
                   answer_was,
                   2},
        AnswerCase{"r_taken_and_wrong_at_first",
                   {"R", "G"},
                   1,
                   0,
                   1,
                   first_prompt + "R",
                   another_look + "G",
                   "CORRECT - 1 point",
                   2},
        AnswerCase{"r_ignored_at_second",
                   {"B", "R", "r", "G"},
                   1,
                   0,
                   1,
                   first_prompt + "B",
                   another_look + "G",
                   "CORRECT - 1 point",
                   4},
        AnswerCase{"q_a_wrong_letter_at_second",
                   {"B", "q"},
                   0,
                   0,
                   0,
                   first_prompt + "B",
                   another_look + "Q",
                   answer_was,
                   2},
        AnswerCase{"Q_a_wrong_letter_at_second",
                   {"B", "Q"},
                   0,
                   0,
                   0,
                   first_prompt + "B",
                   another_look + "Q",
                   answer_was,
                   2},
        AnswerCase{"others_ignored_at_first",
                   {"1", " ", up_key, f12_key, "\r", "@", "S", "z", "[", "g"},
                   2,
                   1,
                   0,
                   first_prompt + "G",
                   "CORRECT - 2 points",
                   "",
                   10},
        AnswerCase{"others_ignored_at_second",
                   {"B", "9", " ", up_key, "\x1b", "@", "S", "r", "{", "G"},
                   1,
                   0,
                   1,
                   first_prompt + "B",
                   another_look + "G",
                   "CORRECT - 1 point",
                   10}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// Stops while the prompt is still waiting: run() returns idle once the program wants a key, and
// 0.05 s more lands in the part of the blink that shows the marker.
TEST(AskAnswer, BlinksTheMarkerBesideTheAttemptItWaitsFor) {
  AskedQuestion outcome;
  HeadlessSession session(answer_program(outcome, counted_before, "G"));
  ASSERT_EQ(session.run(), Stop::idle);
  ASSERT_EQ(session.wait(0.05), Stop::time);
  EXPECT_EQ(text_at(session.screen(), {19, answer_marker_column}, 1), ">");
  EXPECT_EQ(glyph_colour(session.screen(), {19, answer_marker_column}), 2);

  // A wrong letter moves the wait to row 20, where the new marker must appear while the old one is
  // wiped from row 19.
  session.type("B");
  ASSERT_EQ(session.run(), Stop::idle);
  ASSERT_EQ(session.wait(0.05), Stop::time);
  EXPECT_EQ(text_at(session.screen(), {20, answer_marker_column}, 1), ">");
  EXPECT_EQ(text_at(session.screen(), {19, answer_marker_column}, 1), " ");
}

// ---------------------------------------------------------------------------------------------
// The letters the question pool's answers accept.

using AnswerField = std::string_view AnswerBlock::*;

struct AcceptedCase {
  std::string name;
  int entry = 0;
  AnswerField field = &AnswerBlock::type_answer;
  std::string accepted;
  std::string shown;                       // after two misses
  QuestionPage page = QuestionPage::type;  // that asks the question
};

void PrintTo(const AcceptedCase& test, std::ostream* out) {
  *out << test.name;
}

class AcceptedAnswers : public ::testing::TestWithParam<AcceptedCase> {};

// The counters after the keys answer the entry's question, on a screen painted all over in
// attribute 7, which is returned for reading.
QuizCounters answer_with(const AcceptedCase& test, const std::vector<Key>& keys,
                         Framebuffer* screen = nullptr) {
  // Starts from zero, so the tests can compare scores directly instead of with a base.
  QuizCounters counters;
  HeadlessSession session([&](Services& services) {
    set_up_quiz_screen(services);
    // Painted after the set-up, so that whatever ask_answer writes or clears afterwards stands out
    // against attribute 7.
    services.screen().filled_box({0, 0}, {639, 249}, 7);
    static_cast<void>(ask_answer(services, counters, answer_block(test.entry).*test.field));
  });
  queue(session, keys);
  EXPECT_EQ(session.finish(), Stop::ended);
  // Copied out because the session and its screen are gone once this function returns.
  if (screen != nullptr) *screen = session.screen();
  return counters;
}

TEST_P(AcceptedAnswers, EveryAcceptedLetterScoresAtEitherAttempt) {
  const AcceptedCase& test = GetParam();
  // Compares the stored answer with the table first, so a changed pool entry is reported by itself
  // and not only through wrong scores.
  EXPECT_EQ(answer_block(test.entry).*test.field, test.accepted);
  // "Q" would leave the quiz at the first attempt.
  for (const char letter : std::string("ABCDEFGHIJKLMNOPR")) {
    const bool accepted = test.accepted.find(letter) != std::string::npos;
    // A wrong first letter leads to a second attempt, so a second key must be there for the
    // program to end. "O" is accepted in none of the cases, so it adds no mark; after a right
    // first letter it stays unread.
    const QuizCounters first = answer_with(test, {std::string(1, letter), "O"});
    EXPECT_EQ(first.score, accepted ? 2 : 0) << letter << " at the first attempt";
    EXPECT_EQ(first.first_try_count, accepted ? 1 : 0) << letter;
  }
  // "O" uses up the first attempt here, so an accepted letter can earn only the 1 mark of the
  // second.
  for (const char letter : test.accepted) {
    const QuizCounters second = answer_with(test, {"O", std::string(1, letter)});
    EXPECT_EQ(second.score, 1) << letter << " at the second attempt";
    EXPECT_EQ(second.second_try_count, 1) << letter;
  }
}

// After two misses row 21 names the accepted letters and nothing after them, left of any
// choice line of the page on that row: the fog page's on rows 21 and 22 from column 38 are left
// as they were (the score box stands at the right of row 22).
TEST_P(AcceptedAnswers, TwoMissesShowTheAcceptedLettersLeftOfTheChoiceLines) {
  const AcceptedCase& test = GetParam();
  Framebuffer screen;
  const QuizCounters missed = answer_with(test, {"O", "O"}, &screen);
  EXPECT_EQ(missed.score, 0);
  const std::string shown =
      (test.shown.size() > 1 ? "The correct answers were " : "The correct answer was          ") +
      test.shown;
  EXPECT_EQ(text_at(screen, {21, 3}, shown.size()), shown);
  EXPECT_EQ(glyph_colour(screen, {21, 3}, shown.size()), 14);
  const int after_letters = 3 + static_cast<int>(shown.size());
  const auto lines = question_page_text(test.page).lines;
  const bool line_on_row_21 =
      std::ranges::any_of(lines, [](const PageLine& l) { return l.row == 21; });
  EXPECT_LT(after_letters, line_on_row_21 ? 38 : 81);
  EXPECT_TRUE(all_pixels_are(screen, rows_rect(21, 21, after_letters, 80), 7));
  EXPECT_TRUE(all_pixels_are(screen, rows_rect(22, 22, 38, 71), 7));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, AcceptedAnswers,
    ::testing::Values(
        // Two cones and the gear cone tell a fishing vessel other than a trawler, of no length
        // the picture shows.
        AcceptedCase{"7_type", 7, &AnswerBlock::type_answer, "F", "F", QuestionPage::type},
        AcceptedCase{"7_length", 7, &AnswerBlock::length_answer, "A", "A", QuestionPage::length},
        AcceptedCase{"7_occupation", 7, &AnswerBlock::occupation_answer, "F", "F",
                     QuestionPage::fishing},
        // Two anchor lights and deck lights: required from 100 m (B), allowed from 50 m with
        // two anchor lights (E, "Could be B or C"), Rule 30(c); her fog page assumes 100 m or
        // more, so the bell and the gong stay her one fog answer.
        AcceptedCase{"25_length", 25, &AnswerBlock::length_answer, "BE", "B or E",
                     QuestionPage::length},
        AcceptedCase{"25_fog", 25, &AnswerBlock::fog_answer, "F", "F", QuestionPage::fog},
        // Three white lights in a line from the port side: an object over 100 m long
        // (24(g)(iii)) or a broad one whose breadth lights fall in line (24(g)(ii)).
        AcceptedCase{"46_occupation", 46, &AnswerBlock::occupation_answer, "HIKL", "H, I, K or L",
                     QuestionPage::towing},
        // The towing vessel alone: her own signal, or hers and the tow's if manned.
        AcceptedCase{"15_fog", 15, &AnswerBlock::fog_answer, "BC", "B or C", QuestionPage::fog},
        AcceptedCase{"17_fog", 17, &AnswerBlock::fog_answer, "BC", "B or C", QuestionPage::fog},
        AcceptedCase{"41_fog", 41, &AnswerBlock::fog_answer, "BC", "B or C", QuestionPage::fog},
        AcceptedCase{"42_fog", 42, &AnswerBlock::fog_answer, "BC", "B or C", QuestionPage::fog},
        AcceptedCase{"43_fog", 43, &AnswerBlock::fog_answer, "BC", "B or C", QuestionPage::fog},
        // Controls: a tow that shows, and vessels with one fog signal.
        AcceptedCase{"44_fog", 44, &AnswerBlock::fog_answer, "C", "C", QuestionPage::fog},
        AcceptedCase{"44_occupation", 44, &AnswerBlock::occupation_answer, "C", "C",
                     QuestionPage::towing},
        AcceptedCase{"18_fog", 18, &AnswerBlock::fog_answer, "C", "C", QuestionPage::fog},
        AcceptedCase{"26_fog", 26, &AnswerBlock::fog_answer, "A", "A", QuestionPage::fog},
        AcceptedCase{"43_type", 43, &AnswerBlock::type_answer, "C", "C", QuestionPage::type},
        AcceptedCase{"39_fog", 39, &AnswerBlock::fog_answer, "I", "I", QuestionPage::fog}),
    [](const ::testing::TestParamInfo<AcceptedCase>& info) { return info.param.name; });

// max_marks_before tells whether questions came earlier, and that decides where quitting leads: 0
// to the main menu, 2 or 10 to the results.
struct QuitCase {
  std::string key;
  int max_marks_before = 0;
  QuizStep step = QuizStep::go_on;
};

void PrintTo(const QuitCase& test, std::ostream* out) {
  *out << test.key << " after " << test.max_marks_before << " marks";
}

class QuitAtFirstAttempt : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitAtFirstAttempt, LeavesTheQuizWithTheQuestionCounted) {
  const QuitCase& test = GetParam();
  AskedQuestion outcome;
  const QuizCounters before = {test.max_marks_before / 2, test.max_marks_before, 0, 0};
  HeadlessSession session(answer_program(outcome, before, "G"));
  session.type(test.key + "G");
  ASSERT_EQ(session.finish(), Stop::ended);

  EXPECT_EQ(outcome.answer.step, test.step);
  // "Q" answers nothing, so the record keeps nothing of it.
  EXPECT_FALSE(outcome.answer.answered());
  EXPECT_TRUE(outcome.told.empty());
  EXPECT_EQ(outcome.counters.max_marks, test.max_marks_before + 2);
  EXPECT_EQ(outcome.counters.score, before.score);
  EXPECT_EQ(outcome.counters.first_try_count, 0);
  EXPECT_EQ(outcome.counters.second_try_count, 0);
  // Nothing more is asked or shown, and the next key stays unread.
  EXPECT_EQ(text_at(session.screen(), {20, 3}, 40), std::string(40, ' '));
  EXPECT_EQ(session.keys_waiting(), 1U);
  EXPECT_EQ(session.now_us(), us(0.2));
}

INSTANTIATE_TEST_SUITE_P(Keys, QuitAtFirstAttempt,
                         ::testing::Values(QuitCase{"Q", 0, QuizStep::to_main_menu},
                                           QuitCase{"q", 0, QuizStep::to_main_menu},
                                           QuitCase{"Q", 2, QuizStep::to_results},
                                           QuitCase{"q", 10, QuizStep::to_results}));

// ---------------------------------------------------------------------------------------------
// The pauses.

enum class PauseKind : std::uint8_t { wait_only, keep_picture, clear_picture };

// The switch names each enumerator and has no default, so a compiler can warn when a new kind is
// not handled. The return after it serves only values outside the enumeration.
QuizStep pause(Services& services, PauseKind kind) {
  switch (kind) {
    case PauseKind::wait_only:
      return wait_space_or_quit(services);
    case PauseKind::keep_picture:
      return pause_keep_picture(services);
    case PauseKind::clear_picture:
      return pause_clear_picture(services);
  }
  return QuizStep::go_on;
}

// A quiz screen painted all over in attribute 7, then the pause.
Program pause_program(QuizStep& step, PauseKind kind) {
  // step is held by reference and written when the program ends, so the test's variable must
  // outlive the session; kind is copied.
  return [&step, kind](Services& services) {
    set_up_quiz_screen(services);
    services.screen().filled_box({0, 0}, {639, 249}, 7);
    step = pause(services, kind);
  };
}

// keys_left counts the keys behind the one that ended the pause, which must still be waiting
// afterwards.
struct PauseKeysCase {
  std::string name;
  std::vector<Key> keys;
  QuizStep step = QuizStep::go_on;
  std::size_t keys_left = 0;
};

void PrintTo(const PauseKeysCase& test, std::ostream* out) {
  *out << test.name;
}

class WaitSpaceOrQuit : public ::testing::TestWithParam<PauseKeysCase> {};

TEST_P(WaitSpaceOrQuit, GoesOnWithTheSpaceBarAndQuitsWithQ) {
  const PauseKeysCase& test = GetParam();
  // Starts at a value none of the cases expects, so a pause that did not deliver its step would
  // fail the comparison.
  QuizStep step = QuizStep::to_main_menu;
  HeadlessSession session(pause_program(step, PauseKind::wait_only));
  queue(session, test.keys);
  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(step, test.step);
  EXPECT_EQ(session.keys_waiting(), test.keys_left);
  // No marker blinks here, so keys are taken without any wait between them.
  EXPECT_EQ(session.now_us(), 0);
}

// In others_ignored the space is the sixth key, after five that do nothing, and the "Q" behind it
// stays unread. In small_q the "R" is passed over before the quit.
INSTANTIATE_TEST_SUITE_P(
    Keys, WaitSpaceOrQuit,
    ::testing::Values(PauseKeysCase{"space", {" "}, QuizStep::go_on, 0},
                      PauseKeysCase{"others_ignored",
                                    {"x", "A", "1", "\r", up_key, " ", "Q"},
                                    QuizStep::go_on,
                                    1},
                      PauseKeysCase{"capital_q", {"Q", " "}, QuizStep::to_results, 1},
                      PauseKeysCase{"small_q", {"R", "q"}, QuizStep::to_results, 0}),
    [](const ::testing::TestParamInfo<PauseKeysCase>& info) { return info.param.name; });

TEST(WaitSpaceOrQuit, ShowsItsPromptWithoutAMarker) {
  QuizStep step = QuizStep::to_main_menu;
  HeadlessSession session(pause_program(step, PauseKind::wait_only));
  ASSERT_EQ(session.run(), Stop::idle);
  const Framebuffer& screen = session.screen();
  EXPECT_EQ(text_at(screen, pause_prompt_cell, 37), "* Press <SPACEBAR> -or- <Q> to Quit *");
  // The prompt's 37 characters fall into two colours: 23 up to the end of "-or-" and 14 for the
  // rest, which begins at column 43.
  EXPECT_EQ(glyph_colour(screen, pause_prompt_cell, 23), 14);
  EXPECT_EQ(glyph_colour(screen, {23, 43}, 14), 5);

  // A copy, because screen refers to the session's live picture and would otherwise be compared
  // with itself after the wait.
  const std::vector<Attribute> prompted = screen.attributes();
  ASSERT_EQ(session.wait(1.0), Stop::time);
  EXPECT_EQ(screen.attributes(), prompted) << "nothing blinks while the pause waits";
  // The pause must still be waiting after the second has passed; only the space typed next lets
  // the program end.
  ASSERT_EQ(session.run(), Stop::idle);
  session.type(" ");
  EXPECT_EQ(session.finish(), Stop::ended);
}

// Since the whole screen was painted in attribute 7, an area still in 7 was left alone and one in
// 0 was cleared. Both kinds are checked, so clearing too much fails as surely as clearing too
// little.
TEST(PauseKeepPicture, KeepsPictureShipLineAndScoreBoxAndClearsTheRest) {
  QuizStep step = QuizStep::to_main_menu;
  HeadlessSession session(pause_program(step, PauseKind::keep_picture));
  session.type(" ");
  ASSERT_EQ(session.finish(), Stop::ended);
  ASSERT_EQ(step, QuizStep::go_on);
  const Framebuffer& screen = session.screen();

  // The clearing boxes reach the picture area's bottom row (y 90) and right column (x 285); all
  // inside them stays.
  EXPECT_TRUE(all_pixels_are(screen, pixel_rect(screen, {15, 91}, {284, 200}), 7));
  EXPECT_TRUE(all_pixels_are(screen, cells_rect(ship_line_cell, 33), 7)) << "Ship: line";
  EXPECT_TRUE(all_pixels_are(screen, rows_rect(3, 15, 1, 35), 7)) << "left of the choices";
  // The score box reaches into the right of the lowest rows, so the checks for cleared areas stop
  // at column 71 wherever they include row 22 or below.
  EXPECT_TRUE(all_pixels_are(screen, pixel_rect(screen, score_box_from, score_box_to), 7));

  EXPECT_TRUE(all_pixels_are(screen, rows_rect(1, 2, 1, 80), 0)) << "title";
  // Two overlapping areas cover the choice lines: rows 1 to 22 up to column 71, and rows 1 to 21
  // across to column 80. Together they leave out only the right end of row 22.
  EXPECT_TRUE(all_pixels_are(screen, rows_rect(1, 22, 38, 71), 0)) << "choice lines";
  EXPECT_TRUE(all_pixels_are(screen, rows_rect(1, 21, 38, 80), 0)) << "choice lines";
  EXPECT_TRUE(all_pixels_are(screen, rows_rect(17, 25, 1, 71), 0))
      << "note, prompt, answers and pause prompt";
}

// Only the lower right corner the score box stands in, (570, 0)-(639, 35), is left.
TEST(PauseClearPicture, LeavesOnlyTheScoreBoxCorner) {
  QuizStep step = QuizStep::to_main_menu;
  HeadlessSession session(pause_program(step, PauseKind::clear_picture));
  session.type(" ");
  ASSERT_EQ(session.finish(), Stop::ended);
  ASSERT_EQ(step, QuizStep::go_on);
  const Framebuffer& screen = session.screen();

  EXPECT_TRUE(all_pixels_are(screen, pixel_rect(screen, score_box_from, score_box_to), 7));
  // The points have y counted upwards, with 0 at the bottom, while the rectangle returned has a
  // top and a bottom in framebuffer rows.
  const test::PixelRect corner = pixel_rect(screen, {570, 0}, {639, 35});
  ASSERT_TRUE(all_pixels_are(screen, corner, 7));
  // The edges are inclusive, hence the + 1 on both sides: 70 columns by 36 rows make 2520 pixels.
  const int corner_pixels = (corner.right - corner.left + 1) * (corner.bottom - corner.top + 1);
  // Counts the pixels that are not 0 on the whole screen. The corner is already known to be all 7,
  // so an equal count means that every pixel outside it was cleared.
  const int left_over =
      count_pixels(screen, {0, 0, Framebuffer::width - 1, Framebuffer::height - 1},
                   [](Attribute a) { return a != 0; });
  EXPECT_EQ(left_over, corner_pixels);
}

TEST(Pauses, QuitLeavesTheScreenAsItWas) {
  for (const PauseKind kind : {PauseKind::keep_picture, PauseKind::clear_picture}) {
    // Starts at go_on, the opposite of the expected result, so a step that was not delivered
    // cannot pass.
    QuizStep step = QuizStep::go_on;
    HeadlessSession session(pause_program(step, kind));
    session.type("q");
    ASSERT_EQ(session.finish(), Stop::ended);
    EXPECT_EQ(step, QuizStep::to_results);
    // Looks at rows 1 to 22 only, because the pause writes its own prompt on row 23.
    EXPECT_TRUE(all_pixels_are(session.screen(), rows_rect(1, 22, 1, 80), 7));
  }
}

}  // namespace
}  // namespace tolvane
