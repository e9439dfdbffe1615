// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu on its own: its screen, the confirmation of every choice, the screen each
// confirmed choice hands over to, and the seeding of the random generator.
#include "shell/main_menu.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/quiz_ranges.hpp"
#include "platform/framebuffer.hpp"
#include "platform/headless.hpp"
#include "platform/keys.hpp"
#include "platform/services.hpp"
#include "support/shell_checks.hpp"
#include "support/world_pixels.hpp"

namespace tolvane {
namespace {

using test::glyph_colour;
using test::padded;
using test::text_at;
using test::us;
using Stop = HeadlessSession::Stop;

// Range 7, whose text differs from the one in force at start-up.
const QuizRange& menu_range = quiz_range_for_key('7');

struct MenuOutcome {
  Screen next = Screen::program_end;
  double random_after = -1;
};

// A program that shows the menu with range 7 in force and ends once a choice is confirmed.
Program menu_program(MenuOutcome& outcome) {
  return [&outcome](Services& services) {
    RunState state;
    put_range_in_force(state, menu_range);
    outcome.next = main_menu(services, state);
    outcome.random_after = services.random();
  };
}

TEST(MainMenu, ShowsTheChoicesAndTheRangeInForceAfterAQuizPalette) {
  HeadlessSession session([](Services& services) {
    services.screen().set_mode();
    // What a quiz leaves behind: attribute 3 mapped away from cyan, foreground 0.
    services.screen().set_palette(3, 15);
    services.screen().set_colour(0);
    RunState state;
    put_range_in_force(state, menu_range);
    main_menu(services, state);
  });
  ASSERT_EQ(session.run(), Stop::idle);
  const Framebuffer& screen = session.screen();

  EXPECT_EQ(screen.palette()[3], 3);
  EXPECT_EQ(screen.palette(), default_palette);
  EXPECT_EQ(text_at(screen, {2, 32}, 7), "M E N U");
  EXPECT_EQ(glyph_colour(screen, {2, 32}, 7), 15);
  EXPECT_EQ(text_at(screen, {5, 10}, 55),
            "0. LOOK - This will show you the lights, shapes and fog");
  EXPECT_EQ(glyph_colour(screen, {5, 10}, 55), 3);
  EXPECT_EQ(text_at(screen, {12, 10}, 54),
            "3. LEVEL THREE QUIZ - As level two, but more detailed.");
  EXPECT_EQ(glyph_colour(screen, {12, 10}, 20), 14);
  EXPECT_EQ(glyph_colour(screen, {12, 30}, 34), 2);
  EXPECT_EQ(glyph_colour(screen, {14, 10}, 38), 4);
  EXPECT_EQ(text_at(screen, {16, 10}, 17), "5. To END program");
  EXPECT_EQ(glyph_colour(screen, {16, 10}, 17), 5);

  EXPECT_EQ(text_at(screen, {20, 10}, 35), "Present range of quiz questions is:");
  EXPECT_EQ(glyph_colour(screen, {20, 10}, 35), 2);
  EXPECT_EQ(text_at(screen, {21, 10}, 70), padded(menu_range.range_text, 70));
  EXPECT_EQ(glyph_colour(screen, {21, 10}, 70), 15);
  EXPECT_EQ(text_at(screen, {23, 10}, 46), "To enter your choice PRESS 0, 1, 2, 3, 4 or 5.");
  EXPECT_EQ(glyph_colour(screen, {23, 10}, 27), 14);
  EXPECT_EQ(glyph_colour(screen, {23, 37}, 3), 3);
  EXPECT_EQ(glyph_colour(screen, {23, 40}, 8), 14);
  EXPECT_EQ(glyph_colour(screen, {23, 48}, 3), 4);
  EXPECT_EQ(glyph_colour(screen, {23, 51}, 5), 5);

  // The frame and the two rules that set off the heading and the bottom panel.
  for (const WorldPoint point : {WorldPoint{320, 1}, WorldPoint{320, 249}, WorldPoint{1, 150},
                                 WorldPoint{635, 150}, WorldPoint{320, 220}, WorldPoint{320, 70}}) {
    EXPECT_EQ(test::attribute_at(screen, point), 2) << point.x << ", " << point.y;
  }

  session.wait(0.05);
  EXPECT_EQ(text_at(screen, menu_choice_marker, 1), ">");
}

struct ConfirmationCase {
  std::string key;
  std::string first_line;
  int colour;
  bool shows_range;
  int yes_colour;
  Screen next;
};

void PrintTo(const ConfirmationCase& test, std::ostream* out) {
  *out << "choice_" << test::key_label(test.key);
}

class MenuConfirmation : public ::testing::TestWithParam<ConfirmationCase> {};

TEST_P(MenuConfirmation, AsksForTheChoiceAndHandsOverToItsScreen) {
  const ConfirmationCase& test = GetParam();
  MenuOutcome outcome;
  HeadlessSession session(menu_program(outcome));
  session.type(test.key);
  ASSERT_EQ(session.run(), Stop::idle);
  const Framebuffer& screen = session.screen();

  const std::string first_line = "You have selected " + test.first_line;
  EXPECT_EQ(text_at(screen, {20, 10}, 70), padded(first_line, 70));
  EXPECT_EQ(glyph_colour(screen, {20, 10}, first_line.size()), test.colour);
  EXPECT_EQ(text_at(screen, {21, 10}, 70),
            padded(test.shows_range ? menu_range.range_text : "", 70));
  EXPECT_EQ(text_at(screen, {22, 2}, 78), std::string(78, ' '));
  EXPECT_EQ(text_at(screen, {23, 2}, 78), padded("        Is this correct ? (Y/N)", 78));
  EXPECT_EQ(glyph_colour(screen, {23, 10}, 19), 2);
  EXPECT_EQ(glyph_colour(screen, {23, 29}), test.yes_colour);
  EXPECT_EQ(glyph_colour(screen, {23, 30}, 3), 2);
  EXPECT_EQ(text_at(screen, {24, 2}, 78), std::string(78, ' '));
  session.wait(0.05);
  EXPECT_EQ(text_at(screen, menu_confirm_marker, 1), ">");

  session.type("Y");
  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(outcome.next, test.next);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, MenuConfirmation,
    ::testing::Values(
        ConfirmationCase{"0", "0. To LOOK at lights & Shapes.", 3, false, 2, Screen::look},
        ConfirmationCase{"1", "a LEVEL 1 QUIZ on", 14, true, 2, Screen::quiz_level_1},
        ConfirmationCase{"2", "a LEVEL 2 QUIZ on", 14, true, 2, Screen::quiz_level_2},
        ConfirmationCase{"3", "a LEVEL 3 QUIZ on", 14, true, 2, Screen::quiz_level_3},
        ConfirmationCase{"4", "to RESELECT the range of quiz questions.", 4, false, 2,
                         Screen::range_selection},
        ConfirmationCase{"5", "to LEAVE the program.", 5, false, 5, Screen::end_screen}));

TEST(MainMenu, LookStartsOnACleanScreen) {
  MenuOutcome outcome;
  HeadlessSession session(menu_program(outcome));
  session.type("0Y");
  ASSERT_EQ(session.finish(), Stop::ended);
  const std::vector<Attribute>& pixels = session.screen().attributes();
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](Attribute a) { return a == 0; }));
}

TEST(MainMenu, IgnoresKeysOutsideEachPromptsSet) {
  MenuOutcome outcome;
  HeadlessSession session(menu_program(outcome));
  session.type("6a/\r");
  session.key(extended_key(ExtendedKey::down));
  session.type("2");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(session.now_us(), us(0.2 * 6));
  EXPECT_EQ(text_at(session.screen(), {20, 28}, 17), "a LEVEL 2 QUIZ on");

  session.type("x5 0");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_FALSE(session.ended());
  session.type("y");
  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(outcome.next, Screen::quiz_level_2);
  // One blink per poll: five keys ignored and the choice, four ignored and the answer, and
  // the two empty polls the session stopped at.
  EXPECT_EQ(session.now_us(), us(0.2 * 13));
}

TEST(MainMenu, NoAnyNumberOfTimesBringsBackTheSameBottomPanel) {
  MenuOutcome outcome;
  HeadlessSession session(menu_program(outcome));
  ASSERT_EQ(session.run(), Stop::idle);
  const std::vector<Attribute> first_visit = session.screen().attributes();

  for (int round = 0; round < 3; ++round) {
    for (const char* keys : {"1N", "5n", "0N", "4n", "3N", "2N"}) {
      session.type(keys);
      ASSERT_EQ(session.run(), Stop::idle);
      ASSERT_EQ(session.screen().attributes(), first_visit) << "after " << keys;
    }
  }
  EXPECT_FALSE(session.ended());
}

// The generator is seeded with the microseconds from showing the choice panel to the answer,
// so the same keys at the same pace give the same quiz, and another pace another one.
struct SeedCase {
  std::string keys;
  std::int64_t time_taken_us;
};

void PrintTo(const SeedCase& test, std::ostream* out) {
  *out << test::key_label(test.keys);
}

class MenuSeed : public ::testing::TestWithParam<SeedCase> {};

TEST_P(MenuSeed, SeedsTheGeneratorWithTheTimeTakenToChoose) {
  const SeedCase& test = GetParam();
  double after_menu = -1;
  double from_expected_seed = -2;
  HeadlessSession session([&](Services& services) {
    RunState state;
    put_range_in_force(state, menu_range);
    main_menu(services, state);
    after_menu = services.random();
    services.seed(static_cast<std::uint64_t>(test.time_taken_us));
    from_expected_seed = services.random();
  });
  session.type(test.keys);
  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(after_menu, from_expected_seed);
}

INSTANTIATE_TEST_SUITE_P(Paces, MenuSeed,
                         ::testing::Values(SeedCase{"1Y", us(0.4)}, SeedCase{"x1zzY", us(1.0)},
                                           // "N" starts the timing afresh with the choice panel.
                                           SeedCase{"3Nx5Y", us(0.6)}));

// The first number drawn after choosing a quiz at the pace given.
double first_random_after_menu(double pause_s, std::optional<std::uint64_t> fixed_seed) {
  double first = -1;
  HeadlessSession session([&](Services& services) {
    if (fixed_seed) services.fix_seed(*fixed_seed);
    RunState state;
    put_range_in_force(state, menu_range);
    main_menu(services, state);
    first = services.random();
  });
  EXPECT_EQ(session.run(), Stop::idle);
  session.wait(pause_s);
  session.type("1Y");
  EXPECT_EQ(session.finish(), Stop::ended);
  return first;
}

TEST(MainMenu, SeedsDifferentlyForADifferentPace) {
  const double first = first_random_after_menu(0.0, std::nullopt);
  const double second = first_random_after_menu(0.5, std::nullopt);
  const double third = first_random_after_menu(1.3, std::nullopt);
  EXPECT_NE(first, second);
  EXPECT_NE(second, third);
  EXPECT_NE(first, third);
}

// An instructor's fixed seed gives the same draw whatever the pace, and another seed another.
TEST(MainMenu, AFixedSeedGivesTheSameDrawAtAnyPace) {
  double expected = -2;
  HeadlessSession reference([&](Services& services) {
    services.seed(42);
    expected = services.random();
  });
  ASSERT_EQ(reference.finish(), Stop::ended);
  for (const double pause_s : {0.0, 0.5, 1.3}) {
    EXPECT_EQ(first_random_after_menu(pause_s, 42), expected) << pause_s;
  }
  EXPECT_NE(first_random_after_menu(0.5, 43), expected);
}

}  // namespace
}  // namespace tolvane
