// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's vessel list and option menu: the keys the list takes, what each choice leads to, and
// the menu's variants for the aground, towing, trawler and fishing vessels.
#include "look/vessel_list.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "look/look_screen.hpp"
#include "platform/headless.hpp"
#include "platform/keys.hpp"
#include "platform/services.hpp"
#include "support/look_visit.hpp"
#include "support/shell_checks.hpp"

namespace tolvane {
namespace {

using test::glyph_colour;
using test::padded;
using test::row_texts;
using test::text_at;
using test::us;
using Stop = HeadlessSession::Stop;

TEST(VesselList, ShowsTheCategoriesAndWaitsWithTheMarkerOnTheFirstDot) {
  HeadlessSession session([](Services& services) {
    services.screen().set_mode();
    draw_look_screen(services);
    vessel_list(services);
  });
  ASSERT_EQ(session.wait(0.05), Stop::time);
  const Framebuffer& screen = session.screen();
  EXPECT_EQ(row_texts(screen, 15, 22),
            (std::vector<std::string>{
                padded("  A. Power Driven.         H. Constrained by Draught.", 80),
                padded("  B. Sailing Vessel.       I. Dredging / Underwater", 59) + "NEED HELP ?" +
                    padded("", 10),
                padded("  C. Fishing Vessel.          Operations.", 59) + "Press <SPACEBAR>" +
                    padded("", 5),
                padded("  D. Trawler.              J. Restricted in Ability", 80),
                padded("  E. Mineclearance.           to Manoeuvre. (R.A.M.)", 59) +
                    padded("Q. To Quit.", 21),
                padded("  F. Pilot Vessel.         K. Not Under Command.", 59) +
                    padded("M. Whistle signals.", 21),
                padded("  G. Aground.              L. Vessel towing. ", 80),
                padded("", 20) + padded("Enter letter to LOOK at a vessel>....", 60),
            }));
  EXPECT_EQ(glyph_colour(screen, {15, 3}, 49), 2);
  EXPECT_EQ(glyph_colour(screen, {16, 60}, 11), 4);
  EXPECT_EQ(glyph_colour(screen, {17, 60}, 16), 2);
  EXPECT_EQ(glyph_colour(screen, {19, 60}, 11), 5);
  EXPECT_EQ(glyph_colour(screen, {20, 60}, 19), 3);
  EXPECT_EQ(glyph_colour(screen, {22, 21}, 32), 14);
}

// Each case is followed by "Q", so a key the list ignores costs one more blink before the
// list returns "Q" instead.
struct ListKeyCase {
  Key key;
  std::optional<char> chosen;
};

class VesselListKey : public ::testing::TestWithParam<ListKeyCase> {};

TEST_P(VesselListKey, TakesTheLettersAToMInEitherCaseTheSpaceBarAndQ) {
  const ListKeyCase& c = GetParam();
  char returned = 0;
  HeadlessSession session([&](Services& services) {
    services.screen().set_mode();
    returned = vessel_list(services);
  });
  session.key(c.key);
  session.key("Q");
  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(returned, c.chosen.value_or('Q'));
  // The marker blinks before each key is fetched.
  EXPECT_EQ(session.now_us(), us(c.chosen ? 0.2 : 0.4));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, VesselListKey,
    ::testing::Values(ListKeyCase{"A", 'A'}, ListKeyCase{"l", 'L'}, ListKeyCase{"L", 'L'},
                      ListKeyCase{"b", 'B'}, ListKeyCase{" ", ' '}, ListKeyCase{"q", 'Q'},
                      ListKeyCase{"M", 'M'}, ListKeyCase{"m", 'M'}, ListKeyCase{"N", std::nullopt},
                      ListKeyCase{"n", std::nullopt}, ListKeyCase{"0", std::nullopt},
                      ListKeyCase{"@", std::nullopt}, ListKeyCase{"\r", std::nullopt},
                      ListKeyCase{extended_key(ExtendedKey::f1), std::nullopt},
                      ListKeyCase{Key{'\0', 'A'}, std::nullopt}));

// The list's key turns into its choice once: a letter into its category, in either case, "M"
// into the whistle-signals page, the space bar and "Q" into the screen they hand over to.
TEST(VesselChoice, ALetterChoosesItsCategoryOrPageTheSpaceBarAndQTheirScreens) {
  const std::vector<std::pair<Key, VesselChoice>> cases = {
      {"A", Category::power_driven},    {"b", Category::sailing},
      {"F", Category::pilot},           {"h", Category::constrained_by_draught},
      {"L", Category::towing},          {"M", LookPage::whistle_signals},
      {"m", LookPage::whistle_signals}, {" ", Screen::getting_started},
      {"q", Screen::main_menu},
  };
  for (const auto& [key, expected] : cases) {
    VesselChoice chosen = Screen::look;
    HeadlessSession session([&](Services& services) {
      services.screen().set_mode();
      chosen = choose_vessel(services);
    });
    session.key(key);
    ASSERT_EQ(session.finish(), Stop::ended) << key;
    EXPECT_EQ(chosen, expected) << key;
  }
}

// The space bar hands over to the getting-started pages and "Q" to the main menu, neither
// drawing anything more.
TEST(LookStart, TheSpaceBarAndQHandOverWithoutDrawing) {
  for (const auto& [key, expected] :
       {std::pair{" ", Screen::getting_started}, std::pair{"q", Screen::main_menu}}) {
    test::LookSession look;
    HeadlessSession& session = look.session;
    ASSERT_EQ(session.run(), Stop::idle);
    EXPECT_EQ(text_at(session.screen(), {22, 21}, 32), "Enter letter to LOOK at a vessel");
    const std::vector<Attribute> list = session.screen().attributes();
    session.type(key);
    ASSERT_EQ(session.finish(), Stop::ended) << "key '" << key << "'";
    EXPECT_EQ(look.next, expected) << "key '" << key << "'";
    EXPECT_EQ(session.screen().attributes(), list) << "key '" << key << "'";
  }
}

// "b" opens the sailing vessel's page, which hands over as the page's "S" asks.
TEST(LookStart, BOpensTheSailingPage) {
  test::LookSession look;
  HeadlessSession& session = look.session;
  session.type("b");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(text_at(session.screen(), {23, 50}, 17), "Enter your choice");
  EXPECT_EQ(text_at(session.screen(), {12, 10}, 14), "Sailing Vessel");
  session.type("S");
  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(look.next, Screen::look);
}

// The option menu's four variants, row by row from 15 to 23, and the bar's heading.
struct MenuCase {
  char category;
  std::vector<std::string> rows;
  std::string bar_heading;
};

void PrintTo(const MenuCase& c, std::ostream* out) {
  *out << c.category;
}

const std::string further_information = "FURTHER  INFORMATION:";
const std::string press_space = " Press the <SPACEBAR>";

std::string at(std::string row, int column, const std::string& text) {
  row.resize(80, ' ');
  row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return row;
}

std::vector<std::string> common_rows() {
  std::vector<std::string> rows(9, std::string(80, ' '));
  rows[0] = at(rows[0], 54, further_information);
  rows[1] = at(rows[1], 54, press_space);
  rows[4] = at(at(rows[4], 27, "SIGNALS:"), 54, "S. To LOOK at another ship.");
  rows[5] = at(rows[5], 28, "H. Day Shape(s).");
  rows[6] = at(at(rows[6], 28, "I. Fog signal."), 54, "Q. To Quit.");
  rows[8] = at(rows[8], 20, "Press key to select your option...");
  return rows;
}

std::vector<std::string> with_lengths(std::vector<std::string> rows, bool speeds) {
  rows[0] = at(rows[0], 1, speeds ? "LENGTH:                   SPEED:" : "LENGTH:");
  rows[1] = at(rows[1], 1, " A. 100m or  more.");
  rows[2] = at(rows[2], 1, " B. 50m  or  more.");
  rows[3] = at(rows[3], 1, " C. Less than 50m.");
  rows[4] = at(rows[4], 1, " D. Less than 20m.");
  if (speeds) {
    rows[1] = at(rows[1], 28, "E. Making Way.  ");
    rows[2] = at(rows[2], 28, "F. Stopped.");
    rows[3] = at(rows[3], 28, "G. Anchored.");
  }
  return rows;
}

MenuCase power_driven_menu() {
  return {'A', with_lengths(common_rows(), true), "Speed:"};
}

MenuCase aground_menu() {
  return {'G', with_lengths(common_rows(), false), "Speed:"};
}

MenuCase towing_menu() {
  std::vector<std::string> rows = with_lengths(common_rows(), true);
  rows[0] = at(rows[0], 27, "TOW:  ");
  rows[1] = at(rows[1], 28, "E. 200 metres  or  less.");
  rows[2] = at(rows[2], 28, "F. Over 200 metres.");
  rows[3] = at(rows[3], 28, "G. Alongside or Pushing.");
  rows[5] = at(rows[5], 1, "ADDITIONAL SIGNALS:");
  rows[6] = at(rows[6], 1, " K. Hampered by Tow.");
  return {'L', rows, "Tow:  "};
}

MenuCase trawler_menu() {
  std::vector<std::string> rows = with_lengths(common_rows(), true);
  rows[7] = at(rows[7], 28, "K. Additional Signals.");
  return {'D', rows, "Speed:"};
}

MenuCase fishing_menu() {
  std::vector<std::string> rows = with_lengths(common_rows(), true);
  rows[5] = at(rows[5], 1, "ADDITIONAL SIGNALS:");
  rows[6] = at(rows[6], 1, " J. Purse Seining.");
  rows[7] = at(rows[7], 1, " K. Gear extending more than 150m.");
  return {'C', rows, "Speed:"};
}

class OptionMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(OptionMenu, PrintsTheCategorysVariantOverTheVesselList) {
  const MenuCase& c = GetParam();
  HeadlessSession session([&](Services& services) {
    services.screen().set_mode();
    draw_look_screen(services);
    // A towing menu first: every variant must wipe what another one leaves.
    option_menu(services, Category::towing);
    option_menu(services, category_for_key(c.category).value());
  });
  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(row_texts(session.screen(), 15, 23), c.rows);
  EXPECT_EQ(text_at(session.screen(), {12, 54}, c.bar_heading.size()), c.bar_heading);
  EXPECT_EQ(glyph_colour(session.screen(), {12, 54}, 3), 3);
  EXPECT_EQ(glyph_colour(session.screen(), {15, 1}, 7), 4);
  EXPECT_EQ(glyph_colour(session.screen(), {23, 20}, 34), 14);
  EXPECT_EQ(glyph_colour(session.screen(), {21, 54}, 11), 5);
}

INSTANTIATE_TEST_SUITE_P(Variants, OptionMenu,
                         ::testing::Values(power_driven_menu(), aground_menu(), towing_menu(),
                                           trawler_menu(), fishing_menu()),
                         [](const auto& info) { return std::string(1, info.param.category); });

}  // namespace
}  // namespace tolvane
