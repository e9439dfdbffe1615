// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The score box and the results page: the padding of the score, the height of the bar, the
// percentage with its remark band, and the sentences with their blanks.
#include "quiz/score_box.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "platform/headless.hpp"
#include "platform/services.hpp"
#include "quiz/quiz_checks.hpp"
#include "quiz/quiz_layout.hpp"
#include "support/shell_checks.hpp"
#include "support/world_pixels.hpp"

namespace tolvane {
namespace {

using test::glyph_colour;
using test::set_up_quiz_screen;
using test::text_at;
using test::trimmed;
using test::us;
using Stop = HeadlessSession::Stop;

// Draws the box alone on a fresh quiz screen and hands back the pixels by value, since the session
// that owns the screen ends with this function. The callback holds the counters by reference,
// which is sound because the session never outlives the call.
Framebuffer screen_with_score_box(const QuizCounters& counters) {
  HeadlessSession session([&](Services& services) {
    set_up_quiz_screen(services);
    draw_score_box(services, counters);
  });
  // The drawing waits for no key, so the session can run straight to its end before the screen is
  // read.
  session.finish();
  return session.screen();
}

struct ScoreBoxCase {
  int score = 0;
  int max_marks = 0;
  // The score padded on the left to four characters, as in "   7" or " 540".
  std::string shown;
  // The y of the bar's highest green pixel; y grows upwards.
  int bar_top = 0;
};

// GoogleTest finds this by the type's namespace and prints a failing case as, say, "7 of 10".
void PrintTo(const ScoreBoxCase& test, std::ostream* out) {
  *out << test.score << " of " << test.max_marks;
}

class ScoreBox : public ::testing::TestWithParam<ScoreBoxCase> {};

TEST_P(ScoreBox, PadsTheScoreAndRaisesTheBarToItsShare) {
  const ScoreBoxCase& test = GetParam();
  const QuizCounters counters = {test.score, test.max_marks, 0, 0};
  // The computed top is checked by itself first; the pixel checks below then hold the drawn bar to
  // the same number.
  EXPECT_EQ(score_bar_top(counters), test.bar_top);

  const Framebuffer screen = screen_with_score_box(counters);
  // The fifth cell must stay blank, so a score padded too wide fails here.
  EXPECT_EQ(text_at(screen, score_cell, 5), test.shown + " ");
  EXPECT_EQ(glyph_colour(screen, score_cell, 4), 14);

  // The red rim, the black inside, the thin red rule, and the green bar right of it.
  EXPECT_EQ(test::attribute_at(screen, {570, 10}), 4);
  EXPECT_EQ(test::attribute_at(screen, {634, 35}), 4);
  EXPECT_EQ(test::attribute_at(screen, {572, 22}), 4);
  EXPECT_EQ(test::attribute_at(screen, {620, 20}), 0);
  EXPECT_EQ(test::attribute_at(screen, {625, 30}), 4);
  // y 12 lies below the lowest top in the list, 13, so a stub of green is expected even at a score
  // of 0.
  EXPECT_EQ(test::attribute_at(screen, {628, 12}), 2);
  EXPECT_EQ(test::attribute_at(screen, {628, static_cast<double>(test.bar_top)}), 2);
  // One pixel over the bar is the black inside, unless the bar is full: a top of 34 puts this
  // point at 35, on the red rim.
  const int above_bar = test.bar_top + 1;
  EXPECT_EQ(test::attribute_at(screen, {628, static_cast<double>(above_bar)}),
            above_bar >= 34 ? 4 : 0);
}

// The tops agree with 13 + 21 x score / marks, rounded to the nearest whole number: 1 of 2 gives
// 23.5 and so 24, 99 of 200 gives 23.395 and so 23. By the same rounding 199 of 200, at 33.895,
// already reaches the full height of 34.
INSTANTIATE_TEST_SUITE_P(
    Scores, ScoreBox,
    ::testing::Values(ScoreBoxCase{0, 2, "   0", 13}, ScoreBoxCase{1, 2, "   1", 24},
                      ScoreBoxCase{2, 2, "   2", 34}, ScoreBoxCase{7, 10, "   7", 28},
                      ScoreBoxCase{10, 40, "  10", 18}, ScoreBoxCase{99, 200, "  99", 23},
                      ScoreBoxCase{199, 200, " 199", 34}, ScoreBoxCase{540, 550, " 540", 34}));

// With no marks to be had yet there is no share to work out, and the box stays away altogether.
// The whole screen is compared, so the set-up must leave it black as well.
TEST(ScoreBox, DrawsNothingBeforeTheFirstQuestion) {
  const Framebuffer screen = screen_with_score_box({0, 0, 0, 0});
  const auto& pixels = screen.attributes();
  EXPECT_TRUE(std::ranges::all_of(pixels, [](Attribute a) { return a == 0; }));
}

struct ResultsCase {
  // In order: score, highest possible score, questions right at the first attempt, questions right
  // at the second.
  QuizCounters counters;
  std::string remark;
  // Also the colour of the marks line. The lowest and the highest band share 15, so the colour
  // alone does not tell the band.
  int remark_colour = 0;
  // The percentage is cut, not rounded: 199 of 200 is 99.5 and shows as 99 %, which keeps it out
  // of the band for 100.
  std::string marks_line;
  // Each question is worth two marks, so the count is half the highest score: 10 marks give 5
  // questions.
  std::string questions_line;
};

void PrintTo(const ResultsCase& test, std::ostream* out) {
  *out << test.counters.score << " of " << test.counters.max_marks;
}

class ResultsPage : public ::testing::TestWithParam<ResultsCase> {};

TEST_P(ResultsPage, SumsUpTheQuizWithTheRemarkOfItsBand) {
  const ResultsCase& test = GetParam();
  // Declared before the session because the callback writes to it by reference.
  bool returned = false;
  HeadlessSession session([&](Services& services) {
    set_up_quiz_screen(services);
    services.screen().filled_box({15, 90}, {285, 200}, 8);  // what a quiz leaves on the screen
    show_results(services, test.counters);
    returned = true;
  });
  // Idle means that the page is drawn and waits for a key; had it ended by itself, the checks
  // below would mean nothing.
  ASSERT_EQ(session.run(), Stop::idle);
  // A reference, not a copy: the marker that appears after the wait further down is read through
  // it.
  const Framebuffer& screen = session.screen();

  EXPECT_EQ(text_at(screen, {2, 25}, 29), "H O W    Y O U    S C O R E D");
  EXPECT_EQ(glyph_colour(screen, {2, 25}, 29), 14);
  // Reading on to column 79 also catches characters left over behind the remark.
  EXPECT_EQ(trimmed(text_at(screen, {8, 10}, 70)), test.remark);
  EXPECT_EQ(glyph_colour(screen, {8, 10}, test.remark.size()), test.remark_colour);
  EXPECT_EQ(trimmed(text_at(screen, {10, 10}, 70)), test.marks_line);
  EXPECT_EQ(glyph_colour(screen, {10, 10}, test.marks_line.size()), test.remark_colour);
  EXPECT_EQ(trimmed(text_at(screen, {12, 10}, 70)),
            "You answered  3 questions correctly at the first  attempt.");
  EXPECT_EQ(trimmed(text_at(screen, {14, 10}, 70)),
            "You answered  1 questions correctly at the second attempt.");
  EXPECT_EQ(trimmed(text_at(screen, {16, 10}, 70)), test.questions_line);
  // The 40 cells run past the shortest sentence, "Out of a total of  1 Questions" with its 30
  // characters, so the span takes in blanks too.
  for (const int row : {12, 14, 16}) EXPECT_EQ(glyph_colour(screen, {row, 10}, 40), 2);
  EXPECT_EQ(text_at(screen, {23, 10}, 19), "Press <SPACEBAR ...");
  EXPECT_EQ(glyph_colour(screen, {23, 10}, 7), 2);
  EXPECT_EQ(glyph_colour(screen, {23, 17}, 8), 5);
  // The quiz's picture is gone; the red frame and its rules are drawn in the quiz window.
  EXPECT_EQ(text_at(screen, {9, 2}, 35), std::string(35, ' '));
  // The first four points lie on the frame's top, bottom, left and right sides, the last two on
  // the rules across the page.
  for (const WorldPoint point : {WorldPoint{320, 1}, WorldPoint{320, 249}, WorldPoint{1, 150},
                                 WorldPoint{635, 150}, WorldPoint{320, 220}, WorldPoint{320, 40}}) {
    EXPECT_EQ(test::attribute_at(screen, point), 4) << point.x << ", " << point.y;
  }

  // The marker blinks in the blank after "SPACEBAR"; the space bar leaves the page.
  ASSERT_EQ(session.wait(0.05), Stop::time);
  EXPECT_EQ(text_at(screen, {23, 25}, 1), ">");
  // The Q goes first because a key other than the space bar must not hold the page up.
  session.type("Q ");
  ASSERT_EQ(session.finish(), Stop::ended);
  // Set only after show_results has come back, so it shows that the page gave control back to its
  // caller.
  EXPECT_TRUE(returned);
}

// Three questions right at the first attempt and one at the second in every case; only the
// marks and the questions put differ.
INSTANTIATE_TEST_SUITE_P(
    Bands, ResultsPage,
    ::testing::Values(ResultsCase{{7, 10, 3, 1},
                                  "Coming on well",
                                  13,
                                  "You have scored  7 Marks giving a total of  70 %",
                                  "Out of a total of  5 Questions"},
                      ResultsCase{{8, 10, 3, 1},
                                  "Coming on well",
                                  13,
                                  "You have scored  8 Marks giving a total of  80 %",
                                  "Out of a total of  5 Questions"},
                      ResultsCase{{81, 100, 3, 1},
                                  "Very good !",
                                  14,
                                  "You have scored  81 Marks giving a total of  81 %",
                                  "Out of a total of  50 Questions"},
                      ResultsCase{{199, 200, 3, 1},
                                  "Very good !",
                                  14,
                                  "You have scored  199 Marks giving a total of  99 %",
                                  "Out of a total of  100 Questions"},
                      ResultsCase{{200, 200, 3, 1},
                                  "Excellent !",
                                  15,
                                  "You have scored  200 Marks giving a total of  100 %",
                                  "Out of a total of  100 Questions"},
                      // 57 / 100 x 100 is 56.99... in binary floating point.
                      ResultsCase{{57, 100, 3, 1},
                                  "Need more practice",
                                  12,
                                  "You have scored  57 Marks giving a total of  57 %",
                                  "Out of a total of  50 Questions"},
                      ResultsCase{{41, 100, 3, 1},
                                  "Need more practice",
                                  12,
                                  "You have scored  41 Marks giving a total of  41 %",
                                  "Out of a total of  50 Questions"},
                      ResultsCase{{29, 100, 3, 1},
                                  "You've a lot of work to do !!",
                                  15,
                                  "You have scored  29 Marks giving a total of  29 %",
                                  "Out of a total of  50 Questions"},
                      ResultsCase{{0, 2, 3, 1},
                                  "You've a lot of work to do !!",
                                  15,
                                  "You have scored  0 Marks giving a total of  0 %",
                                  "Out of a total of  1 Questions"}));

}  // namespace
}  // namespace tolvane
