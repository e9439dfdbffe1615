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
  // No key is queued for this session, so vessel_list never returns. The wait therefore ends on
  // the clock with Stop::time, and the waiting list can be read off the screen.
  HeadlessSession session([](Services& services) {
    services.screen().set_mode();
    draw_look_screen(services);
    vessel_list(services);
  });
  // One blink of the marker takes 0.2 s, as the key cases further down measure, so 0.05 s falls
  // inside the first blink with the marker still at its starting place.
  ASSERT_EQ(session.wait(0.05), Stop::time);
  const Framebuffer& screen = session.screen();
  // Expected rows are built to the full 80 columns, such as 59 + 11 + 10 for the "NEED HELP ?"
  // line, so a stray character in a gap fails the comparison too. The 59 puts the right-hand texts
  // at column 60, where the colour checks look for them.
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
                padded("  G. Aground.              L. Vessel towing. ", 59) +
                    padded("N. More vessels.", 21),
                padded("", 20) + padded("Enter letter to LOOK at a vessel>....", 60),
            }));
  EXPECT_EQ(glyph_colour(screen, {15, 3}, 49), 2);
  EXPECT_EQ(glyph_colour(screen, {16, 60}, 11), 4);
  EXPECT_EQ(glyph_colour(screen, {17, 60}, 16), 2);
  EXPECT_EQ(glyph_colour(screen, {19, 60}, 11), 5);
  EXPECT_EQ(glyph_colour(screen, {20, 60}, 19), 3);
  EXPECT_EQ(glyph_colour(screen, {21, 60}, 16), 3);
  // The prompt's 32 characters fill columns 21 to 52. The span stops there, so the marker in
  // column 53 and the dots after it are not part of this check.
  EXPECT_EQ(glyph_colour(screen, {22, 21}, 32), 14);
}

// The second list over the first: its five lines in their place and colour, its way back, and
// nothing of the first list left.
TEST(VesselList, TheSecondListReplacesTheFirstInTheSameStyle) {
  // The two lists are called one after the other by hand, with their results dropped: the "n"
  // makes the first return, and the second then draws over what it left.
  // TheSecondListsLettersChooseItsCategoriesAndItsQGoesBack covers the same step through
  // choose_vessel.
  HeadlessSession session([](Services& services) {
    services.screen().set_mode();
    draw_look_screen(services);
    vessel_list(services);
    more_vessel_list(services);
  });
  session.key("n");
  // The first list takes its key after a blink of 0.2 s, so at 0.3 s the second list is showing
  // and waits for a key that does not come.
  ASSERT_EQ(session.wait(0.3), Stop::time);
  const Framebuffer& screen = session.screen();
  // Padding matters most where the second list is shorter: row 20 must be wholly blank although
  // the first list had letters F, K and M on it, and row 15 must have lost its H entry.
  EXPECT_EQ(row_texts(screen, 15, 22),
            (std::vector<std::string>{
                padded("  A. Power Driven, under 12m.", 80),
                padded("  B. Air-cushion Vessel.", 59) + padded("NEED HELP ?", 21),
                padded("  C. Wing-in-ground Craft.", 59) + padded("Press <SPACEBAR>", 21),
                padded("  D. Vessel or Object Towed.", 80),
                padded("  E. Diving Operations.", 59) + padded("Q. Back to the list.", 21),
                padded("", 80),
                padded("", 59) + padded("MORE VESSELS", 21),
                padded("", 20) + padded("Enter letter to LOOK at a vessel>....", 60),
            }));
  EXPECT_EQ(glyph_colour(screen, {15, 3}, 27), 2);
  EXPECT_EQ(glyph_colour(screen, {19, 60}, 20), 5);
  EXPECT_EQ(glyph_colour(screen, {21, 60}, 12), 3);
  EXPECT_EQ(glyph_colour(screen, {22, 21}, 32), 14);
}

// The second list takes its own "A" to "E" in either case, the space bar and "Q"; "F", "S" and
// the first list's "M" and "N" leave it waiting.
TEST(VesselList, TheSecondListTakesItsOwnLetters) {
  struct Case {
    Key key;
    // Empty means that the list ignores the key and goes on waiting.
    std::optional<char> chosen;
  };
  const std::vector<Case> cases = {{"a", 'A'},          {"E", 'E'},          {" ", ' '},
                                   {"q", 'Q'},          {"F", std::nullopt}, {"S", std::nullopt},
                                   {"M", std::nullopt}, {"n", std::nullopt}};
  for (const Case& c : cases) {
    // Zero is not a value any case expects, so a list that never returned could not pass by
    // accident.
    char returned = 0;
    HeadlessSession session([&](Services& services) {
      services.screen().set_mode();
      returned = more_vessel_list(services);
    });
    session.key(c.key);
    // An ignored key leaves the list waiting, and this "Q" lets it return so that the session can
    // end. For "F" the result is then 'Q', which value_or supplies; for "a" the list has already
    // returned 'A' and the "Q" stays unread.
    session.key("Q");
    ASSERT_EQ(session.finish(), Stop::ended) << c.key;
    EXPECT_EQ(returned, c.chosen.value_or('Q')) << c.key;
  }
}

// Each case is followed by "Q", so a key the list ignores costs one more blink before the
// list returns "Q" instead.
struct ListKeyCase {
  Key key;
  std::optional<char> chosen;
};

// The fixture holds no state; it only gives TEST_P its parameter type.
class VesselListKey : public ::testing::TestWithParam<ListKeyCase> {};

TEST_P(VesselListKey, TakesTheLettersAToNInEitherCaseTheSpaceBarAndQ) {
  const ListKeyCase& c = GetParam();
  char returned = 0;
  HeadlessSession session([&](Services& services) {
    services.screen().set_mode();
    returned = vessel_list(services);
  });
  session.key(c.key);
  session.key("Q");
  ASSERT_EQ(session.finish(), Stop::ended);
  // For "q" the result alone cannot tell a key taken at once from one ignored and followed by the
  // "Q". The clock can: 0.2 s means one key was fetched, 0.4 s means two.
  EXPECT_EQ(returned, c.chosen.value_or('Q'));
  // The marker blinks before each key is fetched.
  EXPECT_EQ(session.now_us(), us(c.chosen ? 0.2 : 0.4));
}

// "O" and "@" are the characters just outside the range 'A' to 'N', so they catch a bound that is
// off by one. The last key has a zero byte before its 'A' and must not pass for the letter, which
// a check of the final character alone would allow.
INSTANTIATE_TEST_SUITE_P(
    Keys, VesselListKey,
    ::testing::Values(ListKeyCase{"A", 'A'}, ListKeyCase{"l", 'L'}, ListKeyCase{"L", 'L'},
                      ListKeyCase{"b", 'B'}, ListKeyCase{" ", ' '}, ListKeyCase{"q", 'Q'},
                      ListKeyCase{"M", 'M'}, ListKeyCase{"m", 'M'}, ListKeyCase{"N", 'N'},
                      ListKeyCase{"n", 'N'}, ListKeyCase{"O", std::nullopt},
                      ListKeyCase{"o", std::nullopt}, ListKeyCase{"0", std::nullopt},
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
    // None of the cases expects Screen::look, so this starting value fails the comparison if
    // choose_vessel never assigns a result.
    VesselChoice chosen = Screen::look;
    HeadlessSession session([&](Services& services) {
      services.screen().set_mode();
      chosen = choose_vessel(services);
    });
    // No "Q" follows here, unlike in the list tests: the key itself has to be accepted for the
    // program to end.
    session.key(key);
    ASSERT_EQ(session.finish(), Stop::ended) << key;
    EXPECT_EQ(chosen, expected) << key;
  }
}

// "N" and a letter of the second list choose its category; its "Q" shows the first list again,
// whose letters then choose as before; its space bar leads to the getting-started pages.
TEST(VesselChoice, TheSecondListsLettersChooseItsCategoriesAndItsQGoesBack) {
  // The same letter means different things on the two lists: "A" alone is power_driven, but after
  // "N" it is small_power_driven. The keys N, Q, n, A go to the second list, back, and there
  // again, so they must end on the second list's "A".
  const std::vector<std::pair<std::vector<Key>, VesselChoice>> cases = {
      {{"N", "a"}, Category::small_power_driven},
      {{"n", "B"}, Category::air_cushion},
      {{"N", "c"}, Category::wing_in_ground},
      {{"N", "D"}, Category::towed},
      {{"n", "e"}, Category::diving},
      {{"N", "q", "L"}, Category::towing},
      {{"N", "Q", "n", "A"}, Category::small_power_driven},
      {{"N", " "}, Screen::getting_started},
  };
  for (const auto& [keys, expected] : cases) {
    VesselChoice chosen = Screen::look;
    HeadlessSession session([&](Services& services) {
      services.screen().set_mode();
      draw_look_screen(services);
      chosen = choose_vessel(services);
    });
    // The whole sequence is queued before the clock runs, and whichever list is showing fetches
    // the next key in order.
    for (const Key& key : keys) session.key(key);
    ASSERT_EQ(session.finish(), Stop::ended) << keys.size();
    EXPECT_EQ(chosen, expected) << keys.back();
  }
}

// Back from the second list, the first list stands alone: nothing of the second is left.
TEST(VesselChoice, BackFromTheSecondListTheFirstStandsAlone) {
  HeadlessSession second([&](Services& services) {
    services.screen().set_mode();
    draw_look_screen(services);
    choose_vessel(services);
  });
  second.key("N");
  second.key("Q");
  // Long enough for both keys to be taken, so the first list is on the screen again and waiting.
  ASSERT_EQ(second.wait(0.5), Stop::time);
  HeadlessSession first([&](Services& services) {
    services.screen().set_mode();
    draw_look_screen(services);
    vessel_list(services);
  });
  ASSERT_EQ(first.wait(0.1), Stop::time);
  // The comparison stops at row 21 because row 22 holds the blinking marker, which may be at a
  // different point of its blink in two sessions stopped at different times.
  EXPECT_EQ(row_texts(second.screen(), 15, 21), row_texts(first.screen(), 15, 21));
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
    // This must be a copy taken before the key is typed. A reference to the live screen would be
    // compared with itself and could never differ.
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
  Category category;
  std::vector<std::string> rows;
  std::string bar_heading;
  // The keys that lead to the category from the first list, so "ND" is "N" and then "D".
  // GoogleTest uses it as the test's suffix, so it must be unique and hold only letters, digits or
  // underscores.
  std::string name;
};

// GoogleTest finds this function by argument-dependent lookup and prints the short name where it
// would otherwise dump the object's bytes.
void PrintTo(const MenuCase& c, std::ostream* out) {
  *out << c.name;
}

const std::string further_information = "FURTHER  INFORMATION:";
const std::string press_space = " Press the <SPACEBAR>";

// Columns count from 1. The text overwrites what lies under it and clears nothing beyond its own
// length. It must end by column 80, or the row grows and can no longer match: "S. To LOOK at
// another ship." has 27 characters and from column 54 just fits.
std::string at(std::string row, int column, const std::string& text) {
  row.resize(80, ' ');
  row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return row;
}

// Index 0 is screen row 15 and index 8 is row 23. Rows 17, 18 and 22 stay blank here for the
// variants to fill.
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

// Without speeds the middle column of rows 16 to 18 stays blank, which is how the aground menu
// differs from the power-driven one.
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
  return {Category::power_driven, with_lengths(common_rows(), true), "Speed:", "A"};
}

MenuCase aground_menu() {
  return {Category::aground, with_lengths(common_rows(), false), "Speed:", "G"};
}

MenuCase towing_menu() {
  std::vector<std::string> rows = with_lengths(common_rows(), true);
  // The two trailing blanks make this as long as the "SPEED:" it replaces; with "TOW:" alone, the
  // last two characters of the old heading would remain. The three entries below are longer than
  // those they cover, so they need no padding.
  rows[0] = at(rows[0], 27, "TOW:  ");
  rows[1] = at(rows[1], 28, "E. 200 metres  or  less.");
  rows[2] = at(rows[2], 28, "F. Over 200 metres.");
  rows[3] = at(rows[3], 28, "G. Alongside or Pushing.");
  rows[5] = at(rows[5], 1, "ADDITIONAL SIGNALS:");
  rows[6] = at(rows[6], 1, " K. Hampered by Tow.");
  return {Category::towing, rows, "Tow:  ", "L"};
}

MenuCase trawler_menu() {
  std::vector<std::string> rows = with_lengths(common_rows(), true);
  rows[7] = at(rows[7], 28, "K. Additional Signals.");
  return {Category::trawler, rows, "Speed:", "D"};
}

MenuCase fishing_menu() {
  std::vector<std::string> rows = with_lengths(common_rows(), true);
  rows[5] = at(rows[5], 1, "ADDITIONAL SIGNALS:");
  rows[6] = at(rows[6], 1, " J. Purse Seining.");
  // This text runs to column 34, past column 28 where the middle entries start. It fits because
  // row 22 has no middle entry in this menu, while the trawler's K stands in that very column.
  rows[7] = at(rows[7], 1, " K. Gear extending more than 150m.");
  return {Category::fishing, rows, "Speed:", "C"};
}

// The second list's vessels: their displays under "SHOWING:", no speeds.
MenuCase towed_menu() {
  std::vector<std::string> rows = common_rows();
  rows[0] = at(rows[0], 1, "SHOWING:");
  rows[1] = at(rows[1], 1, " A. Vessel, tow <=200m.");
  rows[2] = at(rows[2], 1, " B. Vessel, tow >200m.");
  rows[3] = at(rows[3], 1, " C. Object, tow <=200m.");
  rows[4] = at(rows[4], 1, " D. Dracone.");
  rows[5] = at(rows[5], 1, " E. Object 25m+ broad.");
  rows[6] = at(rows[6], 1, " F. Object >100m long.");
  // The bar's third box holds the tow's length, as the towing vessel's does.
  return {Category::towed, rows, "Tow:  ", "ND"};
}

MenuCase diving_menu() {
  std::vector<std::string> rows = common_rows();
  rows[0] = at(rows[0], 1, "SHOWING:");
  rows[1] = at(rows[1], 1, " A. Making way.");
  rows[2] = at(rows[2], 1, " B. Stopped.");
  rows[3] = at(rows[3], 1, " C. Anchored.");
  rows[4] = at(rows[4], 1, " D. Tender, 27(e).");
  return {Category::diving, rows, "Speed:", "NE"};
}

class OptionMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(OptionMenu, PrintsTheCategorysVariantOverTheVesselList) {
  const MenuCase& c = GetParam();
  HeadlessSession session([&](Services& services) {
    services.screen().set_mode();
    draw_look_screen(services);
    // A towing menu first: every variant must wipe what another one leaves.
    option_menu(services, Category::towing);
    // The towing menu fills places that others leave empty, such as the middle column the aground
    // menu lacks and K on row 21. Its "Tow:" heading in the bar must give way to "Speed:" as well.
    option_menu(services, c.category);
  });
  // No key is queued, so reaching the end also shows that option_menu draws and returns without
  // waiting for one.
  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(row_texts(session.screen(), 15, 23), c.rows);
  EXPECT_EQ(text_at(session.screen(), {12, 54}, c.bar_heading.size()), c.bar_heading);
  // Three characters are as many letters as "Tow" has, so the same span suits both headings. In
  // the same way, seven characters on row 15 cover "LENGTH:" and the start of "SHOWING:".
  EXPECT_EQ(glyph_colour(session.screen(), {12, 54}, 3), 3);
  EXPECT_EQ(glyph_colour(session.screen(), {15, 1}, 7), 4);
  EXPECT_EQ(glyph_colour(session.screen(), {16, 2}, 10), 2);
  EXPECT_EQ(glyph_colour(session.screen(), {23, 20}, 34), 14);
  EXPECT_EQ(glyph_colour(session.screen(), {21, 54}, 11), 5);
}

INSTANTIATE_TEST_SUITE_P(Variants, OptionMenu,
                         ::testing::Values(power_driven_menu(), aground_menu(), towing_menu(),
                                           trawler_menu(), fishing_menu(), towed_menu(),
                                           diving_menu()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tolvane
