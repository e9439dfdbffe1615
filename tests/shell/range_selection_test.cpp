// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The range selection: its screen, the keys it takes, each choice put in force at once, and the
// range the main menu shows afterwards.
#include "shell/range_selection.hpp"
#include "data/geometry.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "data/question_pool_tables.hpp"
#include "data/quiz_ranges.hpp"
#include "platform/headless.hpp"
#include "platform/keys.hpp"
#include "platform/services.hpp"
#include "quiz/question_pool.hpp"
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

// The range selection as the main menu hands over to it: its window in force, range 7 chosen.
Program selection_program(RunState& state, bool& returned) {
  // Captures both arguments by reference and runs only once the session does, so `state` and
  // `returned` must outlive the session; each test declares them before it.
  return [&state, &returned](Services& services) {
    services.screen().set_mode();
    services.screen().set_window(quiz_window);
    put_range_in_force(state, quiz_range_for_key('7'));
    // `returned` stays false while the selection is still waiting for keys, so it tells a test
    // whether control has come back, and turns true only if the next screen is the main menu.
    returned = range_selection(services, state) == Screen::main_menu;
  };
}

TEST(RangeSelection, ShowsTheNineRangesAndTheRangeInForce) {
  RunState state;
  bool returned = false;
  HeadlessSession session(selection_program(state, returned));
  ASSERT_EQ(session.run(), Stop::idle);
  const Framebuffer& screen = session.screen();

  EXPECT_EQ(text_at(screen, {1, 32}, 15), "RANGE SELECTION");
  EXPECT_EQ(glyph_colour(screen, {1, 32}, 15), 14);
  EXPECT_EQ(row_text(screen, 2).substr(1, 79),
            padded("The Present range: Power Driven, Sailing, Anchored & Aground.", 78) + "#");
  EXPECT_EQ(glyph_colour(screen, {2, 2}, 19), 2);
  EXPECT_EQ(glyph_colour(screen, {2, 21}, 42), 15);
  const std::vector<std::string> lines = {
      "1. All Vessels  - Basic Lights & Shapes.",
      "2. All Vessels  - Lights, shapes & fog signals",
      "3. All Vessels  - Day Signals only.",
      "4. ALL Vessels  - Lights only.",
      "5. All Vessels  - Fog Signals only.",
      "6. Pilot & Fishing Vessels.",
      "7. Power driven, Sailing, Anchored & Aground.",
      "8. Rules 27 & 28 - Not Under Command, R.A.M. & Constrained by Draught",
      "9. Vessels engaged in Towing/Pushing.",
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int row = 4 + (2 * static_cast<int>(i));
    EXPECT_EQ(text_at(screen, {row, 10}, lines[i].size()), lines[i]);
    EXPECT_EQ(glyph_colour(screen, {row, 10}, lines[i].size()), 2);
  }
  EXPECT_EQ(text_at(screen, {22, 2}, 21), "Select RANGE (1 to 9)");
  EXPECT_EQ(glyph_colour(screen, {22, 2}, 21), 14);
  for (const WorldPoint point : {WorldPoint{320, 15}, WorldPoint{100, 245}, WorldPoint{1, 100},
                                 WorldPoint{635, 100}, WorldPoint{320, 225}, WorldPoint{320, 45}}) {
    EXPECT_EQ(test::attribute_at(screen, point), 2) << point.x << ", " << point.y;
  }
  ASSERT_EQ(session.wait(0.05), Stop::time);
  EXPECT_EQ(text_at(screen, range_choice_marker, 1), ">");
  EXPECT_FALSE(returned);
}

TEST(RangeSelection, TakesOnlyOneToNineAndPutsTheChoiceInForceAtOnce) {
  RunState state;
  bool returned = false;
  HeadlessSession session(selection_program(state, returned));
  session.type("0aZ ");
  session.key(extended_key(ExtendedKey::f1));
  session.type("3");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(session.now_us(), us(0.2 * 6)) << "one blink per key, five ignored";
  const Framebuffer& screen = session.screen();

  // In force before any confirmation.
  EXPECT_EQ(state.range_group, 1);
  EXPECT_EQ(state.first_item, 1);
  EXPECT_EQ(state.last_item, 20);
  EXPECT_EQ(state.range_text, "All Vessels  - Day Signals only.");
  EXPECT_EQ(text_at(screen, {22, 2}, 52), "You have selected All Vessels  - Day Signals only.  ");
  EXPECT_EQ(glyph_colour(screen, {22, 2}, 18), 14);
  EXPECT_EQ(glyph_colour(screen, {22, 20}, 32), 15);
  EXPECT_EQ(text_at(screen, {23, 2}, 23), "Is this correct ? (Y/N)");
  EXPECT_EQ(glyph_colour(screen, {23, 2}, 23), 2);
  ASSERT_EQ(session.wait(0.05), Stop::time);
  EXPECT_EQ(text_at(screen, range_confirm_marker, 1), ">");

  // "N" blanks both rows and asks again; the present range on row 2 stays as it was.
  session.type("xN");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(text_at(screen, {22, 2}, 74), padded("Select RANGE (1 to 9)", 74));
  EXPECT_EQ(text_at(screen, {23, 2}, 74), std::string(74, ' '));
  EXPECT_EQ(text_at(screen, {2, 21}, 42), "Power Driven, Sailing, Anchored & Aground.");
  EXPECT_FALSE(returned);

  session.type("8y");
  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_TRUE(returned);
  EXPECT_EQ(state.range_group, 3);
  EXPECT_EQ(state.first_item, 31);
  EXPECT_EQ(state.last_item, 42);
  EXPECT_EQ(state.range_text, "Not Under Command, R.A.M. & Constrained by Draught.");
}

TEST(RangeSelection, TheMainMenuShowsTheRangeConfirmedLast) {
  HeadlessSession session(run_program);
  session.type("Y");  // not a newcomer: straight to the main menu
  ASSERT_EQ(session.run(), Stop::idle);
  ASSERT_EQ(text_at(session.screen(), {21, 10}, 36), "All Vessels - Basic Lights & Shapes.");

  // "4Y" opens the selection from the menu, "3N" puts range 3 in force and then turns it down, and
  // "6Y" replaces it and returns to the menu.
  session.type("4Y3N6Y");
  ASSERT_EQ(session.run(), Stop::idle);
  const Framebuffer& screen = session.screen();
  ASSERT_EQ(text_at(screen, {2, 32}, 7), "M E N U");
  // The new text has 34 characters and the one shown before had 36, so comparing 60 columns also
  // proves that no tail of the old one remains.
  EXPECT_EQ(text_at(screen, {21, 10}, 60), padded("Pilot Vessels and Fishing Vessels.", 60));

  // The next quiz confirmation names it too.
  session.type("1");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(text_at(screen, {21, 10}, 34), "Pilot Vessels and Fishing Vessels.");
}

// Range 8 holds vessels not under command and restricted in their ability to manoeuvre (Rule 27)
// and the vessel constrained by her draught (Rule 28): its name says each kind of vessel its
// entries are, on the range page and on the main menu.
TEST(RangeSelection, RangeEightIsNamedForTheVesselsItHolds) {
  const QuizRange& range = quiz_range_for_key('8');
  // The words for each type answer: restricted in her ability to manoeuvre as such, engaged in
  // mineclearance (27(f)) and dredging or underwater operations (27(d)) are all "R.A.M.".
  const std::map<char, std::string> words_for_type = {{'D', "Not Under Command"},
                                                      {'E', "R.A.M."},
                                                      {'K', "R.A.M."},
                                                      {'N', "R.A.M."},
                                                      {'L', "Constrained by Draught"}};
  for (int position = range.first; position <= range.last; ++position) {
    const int entry = std::get<int>(look_up_position(range.group, position));
    const char type = answer_block(entry).type_answer.front();
    ASSERT_TRUE(words_for_type.contains(type)) << "entry " << entry << " type " << type;
    EXPECT_NE(range.range_text.find(words_for_type.at(type)), std::string_view::npos)
        << "entry " << entry;
  }
  const std::string name = "Not Under Command, R.A.M. & Constrained by Draught.";
  const std::string line = "8. Rules 27 & 28 - Not Under Command, R.A.M. & Constrained by Draught";

  HeadlessSession session(run_program);
  session.type("Y4Y");  // past the title to the main menu, then to the range selection
  ASSERT_EQ(session.run(), Stop::idle);
  const Framebuffer& screen = session.screen();
  ASSERT_EQ(text_at(screen, {1, 32}, 15), "RANGE SELECTION");
  EXPECT_EQ(row_text(screen, 18).substr(9, 71), padded(line, 70) + "#") << "ends left of the frame";
  EXPECT_EQ(glyph_colour(screen, {18, 10}, line.size()), 2);

  session.type("8");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(text_at(screen, {22, 2}, 18 + name.size()), "You have selected " + name);

  session.type("Y");
  ASSERT_EQ(session.run(), Stop::idle);
  ASSERT_EQ(text_at(screen, {2, 32}, 7), "M E N U");
  EXPECT_EQ(text_at(screen, {21, 10}, 70), padded(name, 70));
  EXPECT_EQ(glyph_colour(screen, {21, 10}, name.size()), 15);

  session.type("4Y");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(row_text(screen, 2).substr(1, 79), padded("The Present range: " + name, 78) + "#");
}

}  // namespace
}  // namespace tolvane
