// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the user sees it: the opening picture and title with the horn tune, the
// first-use question, the welcome page for a newcomer and the main menu with range 1.
#include "shell/start_up.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/headless.hpp"
#include "shell/program.hpp"
#include "support/shell_checks.hpp"
#include "support/world_pixels.hpp"

namespace tolvane {
namespace {

using test::glyph_colour;
using test::padded;
using test::row_text;
using test::text_at;
using test::us;
using Stop = HeadlessSession::Stop;

// The title shows after 3 s, the tune takes 6 s more, then the first-use question waits.
constexpr double question_at_s = 9.0;

bool shows_main_menu(const Framebuffer& screen) {
  return text_at(screen, {2, 32}, 7) == "M E N U";
}

bool shows_welcome_page(const Framebuffer& screen) {
  return text_at(screen, {1, 25}, 7) == "Tolvane";
}

TEST(TitleScreen, PlaysTheHornTuneThenAsksTheFirstUseQuestion) {
  HeadlessSession session(run_program);
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(session.now_us(), us(question_at_s));

  const std::vector<ToneRecord> tune = {
      {us(3), 200, 60},
      {us(7), 200, 15},
      {us(9), 200, 15},
  };
  EXPECT_EQ(session.tones(), tune);

  const Framebuffer& screen = session.screen();
  EXPECT_EQ(text_at(screen, {5, 19}, 13), "T O L V A N E");
  EXPECT_EQ(glyph_colour(screen, {5, 19}, 13), 14);
  EXPECT_EQ(text_at(screen, {23, 20}, 44), " Have you used this program before ? (Y/N)  ");
  EXPECT_EQ(glyph_colour(screen, {23, 20}, 44), 14);
  // The prompt's cells are black behind the letters; either side the picture goes on.
  EXPECT_EQ(text_at(screen, {23, 19}, 1), "#");
  EXPECT_EQ(text_at(screen, {23, 64}, 1), "#");
}

TEST(TitleScreen, KeepsTheOpeningPictureAroundTheBoxes) {
  HeadlessSession session(run_program);
  ASSERT_EQ(session.run(), Stop::idle);
  const Framebuffer& screen = session.screen();

  EXPECT_EQ(screen.palette()[12], 8) << "the sea and the tile shadows are dark blue";
  EXPECT_EQ(test::attribute_at(screen, {5, 5}), 12) << "sea";
  EXPECT_EQ(test::attribute_at(screen, {285, 105}), 1) << "sky inside a tile";
  EXPECT_EQ(test::attribute_at(screen, {281, 105}), 3) << "tile's lit left edge";
  EXPECT_EQ(test::attribute_at(screen, {280, 110}), 12) << "tile's shaded top edge";
  EXPECT_EQ(test::attribute_at(screen, {150, 60}), 0) << "the hull is a black silhouette";
  EXPECT_EQ(test::attribute_at(screen, {236, 77}), 0) << "the stern part of the hull";
  EXPECT_EQ(test::attribute_at(screen, {101, 100}), 0) << "fore mast";
  EXPECT_EQ(test::attribute_at(screen, {225, 95}), 0) << "main mast";
  EXPECT_EQ(test::attribute_at(screen, {98, 115}), 15) << "fore masthead light";
  EXPECT_EQ(test::attribute_at(screen, {225, 105}), 15) << "main masthead light";
  EXPECT_EQ(test::attribute_at(screen, {240, 78}), 4) << "sidelight";
  for (const double y : {98.0, 94.0, 90.0}) {
    EXPECT_EQ(test::attribute_at(screen, {233, y}), 4) << "red light at height " << y;
  }

  // The dotted line on the sea: every other pixel white, the sea showing between.
  const PixelPoint from = screen.to_pixel({200, 52});
  const PixelPoint to = screen.to_pixel({260, 52});
  int white = 0;
  int sea = 0;
  for (int x = from.x; x <= to.x; ++x) {
    const Attribute here = screen.attribute_at(x, from.y);
    white += here == 15 ? 1 : 0;
    sea += here == 12 ? 1 : 0;
    if (x > from.x) {
      ASSERT_NE(here, screen.attribute_at(x - 1, from.y)) << "pixel " << x;
    }
  }
  EXPECT_GT(white, 50);
  EXPECT_EQ(white + sea, to.x - from.x + 1);
}

TEST(TitleScreen, CreditsStayInsideTheSmallBox) {
  HeadlessSession session(run_program);
  ASSERT_EQ(session.run(), Stop::idle);
  const Framebuffer& screen = session.screen();

  const PixelPoint panel_top_left = screen.to_pixel({10, 220});
  const PixelPoint panel_bottom_right = screen.to_pixel({50, 160});
  for (const int row : {4, 5, 7, 8, 9}) {
    const std::string credit = text_at(screen, {row, 4}, 9);
    EXPECT_NE(credit.find_first_not_of(' '), std::string::npos) << "row " << row;
    EXPECT_EQ(credit.find('#'), std::string::npos) << "row " << row << ": " << credit;
    EXPECT_EQ(glyph_colour(screen, {row, 4}, 9), row <= 5 ? 11 : 3) << "row " << row;
    // Every lit pixel of the credits lies inside the box's black panel.
    const int top = (row - 1) * Framebuffer::cell_height;
    for (int y = top; y < top + Framebuffer::cell_height; ++y) {
      for (int x = 3 * Framebuffer::cell_width; x < 12 * Framebuffer::cell_width; ++x) {
        if (screen.attribute_at(x, y) == 0) continue;
        ASSERT_GE(x, panel_top_left.x) << "row " << row;
        ASSERT_LE(x, panel_bottom_right.x) << "row " << row;
        ASSERT_GE(y, panel_top_left.y) << "row " << row;
        ASSERT_LE(y, panel_bottom_right.y) << "row " << row;
      }
    }
  }
  // The box's rim stays whole to the right of the credits.
  for (int row = 4; row <= 9; ++row) EXPECT_EQ(text_at(screen, {row, 13}, 1), "#") << row;
  // The credits name the version the build was made as, the one --version prints.
  EXPECT_EQ(text_at(screen, {9, 4}, 9), std::string("Ver ") + TOLVANE_VERSION);
}

// The answer decides only whether the welcome page comes; keys typed during the picture and
// the tune wait in the queue and are taken one per blink, in order.
struct FirstUseCase {
  std::string keys;
  bool welcome;
  double idle_at_s;
};

void PrintTo(const FirstUseCase& test, std::ostream* out) {
  *out << test::key_label(test.keys);
}

class FirstUseQuestion : public ::testing::TestWithParam<FirstUseCase> {};

TEST_P(FirstUseQuestion, ShowsTheWelcomePageOnlyForNo) {
  const FirstUseCase& test = GetParam();
  HeadlessSession session(run_program);
  ASSERT_EQ(session.wait(5), Stop::time);
  session.type(test.keys);
  ASSERT_EQ(session.run(), Stop::idle);

  EXPECT_EQ(shows_welcome_page(session.screen()), test.welcome);
  EXPECT_EQ(shows_main_menu(session.screen()), !test.welcome);
  EXPECT_EQ(session.now_us(), us(test.idle_at_s));
  EXPECT_EQ(session.keys_waiting(), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FirstUseQuestion,
    ::testing::Values(
        FirstUseCase{"Y", false, question_at_s + 0.2},
        FirstUseCase{"y", false, question_at_s + 0.2}, FirstUseCase{"N", true, question_at_s + 0.4},
        FirstUseCase{"n", true, question_at_s + 0.4},
        // Two keys ignored, then the answer; the key after it reaches the next screen's wait.
        FirstUseCase{"x7nY", true, question_at_s + 1.0},
        FirstUseCase{"x7Yn", false, question_at_s + 0.8}));

TEST(WelcomePage, ShowsTheTwoModesAndTheScoringUntilTheSpaceBar) {
  HeadlessSession session(run_program);
  session.type("N");
  ASSERT_EQ(session.run(), Stop::idle);
  const Framebuffer& screen = session.screen();

  EXPECT_EQ(glyph_colour(screen, {1, 25}, 7), 14);
  EXPECT_EQ(row_text(screen, 3).substr(0, 8), "    Welc");
  // The Regulations as amended, not as they stood on one date.
  EXPECT_EQ(row_text(screen, 6), padded("    COLLISIONS   AT   SEA  1972  (as  amended).", 80));
  EXPECT_EQ(text_at(screen, {9, 10}, 10), "1. LOOK - ");
  EXPECT_EQ(glyph_colour(screen, {9, 10}, 10), 14);
  EXPECT_EQ(glyph_colour(screen, {9, 20}, 51), 2);
  EXPECT_EQ(row_text(screen, 14).substr(19, 52),
            "use the preselected Basic Lights & Shapes at Level 1");
  EXPECT_EQ(glyph_colour(screen, {14, 20}, 20), 2);
  EXPECT_EQ(glyph_colour(screen, {14, 40}, 21), 14);
  EXPECT_EQ(glyph_colour(screen, {14, 62}, 9), 2);
  EXPECT_EQ(glyph_colour(screen, {14, 71}, 1), 14);
  EXPECT_EQ(text_at(screen, {17, 27}, 44), "1 point for a correct answer second attempt.");
  EXPECT_EQ(glyph_colour(screen, {21, 5}, 67), 4);
  EXPECT_EQ(text_at(screen, {22, 5}, 12), "to refer to.");
  for (const int row : {2, 7, 20, 24, 25}) {
    EXPECT_EQ(row_text(screen, row), std::string(80, ' ')) << "row " << row;
  }
  // The marker sits on the second dot, which is gone for good once it has blinked.
  EXPECT_EQ(text_at(screen, {23, 20}, 36), "Press the <SPACEBAR> to continue. ..");
  EXPECT_EQ(glyph_colour(screen, {23, 20}, 36), 14);
  session.wait(0.05);
  EXPECT_EQ(text_at(screen, {23, 52}, 4), ".>..");

  session.type("Yn\rq");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_TRUE(shows_welcome_page(screen));
  session.type(" ");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_TRUE(shows_main_menu(screen));
  EXPECT_EQ(text_at(screen, {4, 2}, 78), std::string(78, ' ')) << "the welcome page was cleared";
}

TEST(StartUp, PutsRangeOneInForce) {
  RunState state;
  put_range_in_force(state, quiz_range_for_key('8'));
  Screen next = Screen::start_up;
  HeadlessSession session([&](Services& services) { next = start_up(services, state); });
  session.type("y");
  ASSERT_EQ(session.finish(), Stop::ended);

  EXPECT_EQ(next, Screen::main_menu);
  EXPECT_EQ(state.range_group, 2);
  EXPECT_EQ(state.first_item, 1);
  EXPECT_EQ(state.last_item, 26);
  EXPECT_EQ(state.range_text, "All Vessels - Basic Lights & Shapes.");
}

}  // namespace
}  // namespace tolvane
