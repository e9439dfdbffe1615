// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program's screen-state loop: rounds of the menu that leave nothing behind, and the
// end screen that is the only way the program ends by itself.
#include "shell/program.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/headless.hpp"
#include "support/shell_checks.hpp"

namespace tolvane {
namespace {

using test::glyph_colour;
using test::padded;
using test::text_at;
using test::us;
using Stop = HeadlessSession::Stop;

// Starts the program and answers the first-use question, leaving it at the main menu with
// range 1 in force.
void reach_main_menu(HeadlessSession& session) {
  session.type("Y");
  ASSERT_EQ(session.run(), Stop::idle);
  ASSERT_EQ(text_at(session.screen(), {2, 32}, 7), "M E N U");
  ASSERT_EQ(text_at(session.screen(), {21, 10}, 37), "All Vessels - Basic Lights & Shapes. ");
}

TEST(ScreenStateLoop, ManyRoundsOfTheMenuLeaveNothingBehind) {
  HeadlessSession session(run_program);
  reach_main_menu(session);
  // A quiz and Look leave their palettes in force (the menu gives back only attribute 3's
  // cyan), so every round must come back to the menu shown after a first quiz, in the same
  // display colours for every attribute the menu shows.
  session.type("1YQ");
  ASSERT_EQ(session.run(), Stop::idle);
  const std::vector<Attribute> menu = session.screen().attributes();
  const auto shown_colours = [&menu](const Palette& palette) {
    std::map<Attribute, DisplayColour> colours;
    for (const Attribute a : menu) colours[a] = palette.at(a);
    return colours;
  };
  const auto colours = shown_colours(session.screen().palette());

  // Each quiz is left with "Q" at its first question; each range selection confirms range 1,
  // the range already in force; Look is left from its vessel list, or from a vessel after
  // another ship ("S") was asked for, or after the four getting-started pages.
  const std::vector<std::string> rounds = {"0YQ",  "1YQ",      "2yq",      "3YQ",
                                           "4Y1Y", "1N",       "5n",       "0N",
                                           "4y1y", "0ycbegsQ", "0yLeFsKq", "0y     q"};
  for (int round = 0; round < 500; ++round) {
    const std::string& keys = rounds[static_cast<std::size_t>(round) % rounds.size()];
    session.type(keys);
    ASSERT_EQ(session.run(), Stop::idle) << "round " << round << ": " << keys;
    ASSERT_EQ(session.screen().attributes(), menu) << "round " << round << ": " << keys;
    ASSERT_EQ(shown_colours(session.screen().palette()), colours)
        << "round " << round << ": " << keys;
  }
  EXPECT_EQ(session.tones().size(), 3U) << "only the title's tune has sounded";

  session.type("5Y");
  EXPECT_EQ(session.finish(), Stop::ended);
}

TEST(EndScreen, HoldsForFiveSecondsWithKeysUnreadThenTheProgramEnds) {
  HeadlessSession session(run_program);
  reach_main_menu(session);
  const std::int64_t menu_idle_us = session.now_us();

  // One blink after the empty poll the session stopped at, one each for the choice and the
  // answer; the end screen follows at once.
  session.type("5Y");
  ASSERT_EQ(session.wait(0.6), Stop::time);
  ASSERT_EQ(text_at(session.screen(), {20, 10}, 18), "You have selected ");
  const std::int64_t drawn_us = menu_idle_us + us(0.6);
  ASSERT_EQ(session.wait(0.000001), Stop::time);

  const Framebuffer& screen = session.screen();
  EXPECT_EQ(text_at(screen, {2, 15}, 13), "T O L V A N E");
  EXPECT_EQ(glyph_colour(screen, {2, 15}, 13), 14);
  // Both version lines name the version the build was made as, the one --version prints.
  const std::string version_line = std::string("* * * Version ") + TOLVANE_VERSION + " * * *";
  EXPECT_EQ(text_at(screen, {4, 28}, version_line.size()), version_line);
  EXPECT_EQ(glyph_colour(screen, {4, 28}, version_line.size()), 9);
  const std::string lookout = std::string("Version ") + TOLVANE_VERSION + " - keep a good lookout.";
  EXPECT_EQ(text_at(screen, {16, 22}, lookout.size()), lookout);
  EXPECT_EQ(text_at(screen, {8, 22}, 35), "     E N D    O F     P R O G R A M");
  EXPECT_EQ(glyph_colour(screen, {8, 22}, 35), 4);
  // The Regulations as amended, not as they stood on one date.
  EXPECT_EQ(text_at(screen, {14, 22}, 59), padded("THE COLLISION REGULATIONS 1972", 59));
  EXPECT_EQ(text_at(screen, {15, 22}, 59), padded("as amended.", 59));
  const std::vector<int> credit_colours = {2, 2, 15, 2, 2};
  for (int row = 12; row <= 16; ++row) {
    const std::string credit = text_at(screen, {row, 22}, 59);
    EXPECT_NE(credit[0], ' ') << "row " << row << " starts at column 22";
    EXPECT_EQ(credit.find('#'), std::string::npos) << "row " << row;
    EXPECT_EQ(text_at(screen, {row, 1}, 21), std::string(21, ' ')) << "row " << row;
    EXPECT_EQ(glyph_colour(screen, {row, 22}, 59),
              credit_colours[static_cast<std::size_t>(row - 12)])
        << "row " << row;
  }
  EXPECT_EQ(text_at(screen, {20, 1}, 80), std::string(80, ' ')) << "the menu was cleared";

  // Keys typed now change nothing and are never read.
  const std::vector<Attribute> end_screen = screen.attributes();
  session.type("1Y 0Y5Y");
  ASSERT_EQ(session.wait(4.999), Stop::time);
  EXPECT_FALSE(session.ended());
  EXPECT_EQ(screen.attributes(), end_screen);
  EXPECT_EQ(session.keys_waiting(), 7U);

  EXPECT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(session.now_us(), drawn_us + us(5));
  EXPECT_EQ(session.keys_waiting(), 7U);
}

}  // namespace
}  // namespace tolvane
