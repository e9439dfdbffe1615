// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's further-information page: each category's and mode's block read back from the screen
// at its column over what the option menu left, the prompt and its marker, the space-bar wait
// and the step it runs on every pass.
#include "look_pictures/further_information.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/category_light_tables.hpp"
#include "data/further_information_pages.hpp"
#include "look/look_screen.hpp"
#include "look/vessel_list.hpp"
#include "look_pictures/category_lights.hpp"
#include "look_pictures/entry_pictures.hpp"
#include "platform/headless.hpp"
#include "platform/keys.hpp"
#include "platform/services.hpp"
#include "support/colours.hpp"
#include "support/look_visit.hpp"
#include "support/shell_checks.hpp"
#include "support/world_pixels.hpp"

namespace tolvane {
namespace {

using test::attribute_at;
using test::glyph_colour;
using test::padded;
using test::row_text;
using test::us;
using Stop = HeadlessSession::Stop;

// The Look screen with the category's entry picture under the fishing vessel's option menu,
// whose lines reach from row 15 to row 23.
void draw_under_fishing_menu(Services& services, Category category) {
  services.screen().set_mode();
  draw_look_screen(services);
  static_cast<void>(draw_entry_picture(services, category));
  option_menu(services, Category::fishing);
}

// That screen, then the page.
Program page_over_menu(Category category, char mode_key) {
  return [=](Services& services) {
    draw_under_fishing_menu(services, category);
    further_information(services, category, mode_key, {});
  };
}

// The picture strip and the information bar, down to the bar's lower edge.
std::vector<Attribute> above_menu_area(const Framebuffer& screen) {
  return test::pixel_rows_down_to(screen, 119);
}

struct BlockCase {
  char category;
  char mode_key;
  int column;
  // Which block the page shows, told by its first line.
  std::string first_line;
};

void PrintTo(const BlockCase& c, std::ostream* out) {
  *out << c.category << " mode '" << c.mode_key << "'";
}

class FurtherInformationPage : public ::testing::TestWithParam<BlockCase> {};

TEST_P(FurtherInformationPage, PrintsItsSevenLinesAtItsColumnInGreenOverTheClearedMenuArea) {
  const BlockCase& c = GetParam();
  const std::optional<FurtherInformationBlock> block =
      further_information_block(category_for_key(c.category).value(), c.mode_key);
  ASSERT_TRUE(block.has_value());
  ASSERT_EQ(block->lines.front(), c.first_line);

  std::vector<Attribute> upper_before;
  HeadlessSession session([&](Services& services) {
    const Category category = category_for_key(c.category).value();
    draw_under_fishing_menu(services, category);
    upper_before = above_menu_area(services.screen());
    further_information(services, category, c.mode_key, {});
  });
  // Half way through the first blink of the marker.
  ASSERT_EQ(session.wait(0.05), Stop::time);
  const Framebuffer& screen = session.screen();

  for (std::size_t i = 0; i < block->lines.size(); ++i) {
    const int row = further_information_first_row + static_cast<int>(i);
    const std::string line(block->lines[i]);
    EXPECT_EQ(row_text(screen, row),
              padded(std::string(static_cast<std::size_t>(c.column - 1), ' ') + line, 80))
        << "row " << row;
    if (line.find_first_not_of(' ') != std::string::npos) {
      EXPECT_EQ(glyph_colour(screen, {row, c.column}, line.size()), 2) << "row " << row;
    }
  }
  EXPECT_EQ(row_text(screen, 22), std::string(80, ' '));
  EXPECT_EQ(row_text(screen, 23),
            padded(std::string(24, ' ') + "   PRESS <SPACEBAR> TO CONTINUE >...", 80));
  EXPECT_EQ(glyph_colour(screen, {23, 28}, 29), 14);
  EXPECT_EQ(glyph_colour(screen, {23, 57}), 2);
  EXPECT_EQ(above_menu_area(screen), upper_before) << "the picture and the bar stay";
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, FurtherInformationPage,
    ::testing::Values(
        BlockCase{'A', ' ', 25, "The term POWER DRIVEN  VESSEL  means"},
        // Other categories have one block, whatever the mode key.
        BlockCase{'A', 'K', 25, "The term POWER DRIVEN  VESSEL  means"},
        // The sailing vessel: the sailing text until a mode has been chosen.
        BlockCase{'B', ' ', 25, "The term SAILING  VESSEL  means  any"},
        BlockCase{'B', 'J', 25, "The term SAILING  VESSEL  means  any"},
        BlockCase{'B', 'K', 25, "A vessel proceeding under sail  when"},
        BlockCase{'B', 'L', 25, "A sailing vessel with her sails  down"},
        BlockCase{'B', 'M', 25, "A sailing vessel at anchor shall show"},
        BlockCase{'C', ' ', 25, "Fishing vessel other than  a  trawler"},
        // The fishing vessel's extras, by the keys of its two toggles.
        BlockCase{'C', 'J', 25, "        SIGNALS FOR PURSE SEINERS"},
        BlockCase{'C', 'K', 25, "When there is outlying gear extending more"},
        BlockCase{'C', 'M', 25, "Fishing vessel other than  a  trawler"},
        BlockCase{'D', ' ', 25, "A vessel when engaged in TRAWLING, by"},
        BlockCase{'E', ' ', 25, "The lights & shapes  exhibited  by  a"},
        BlockCase{'F', ' ', 25, "A vessel engaged on pilotage duty will"},
        BlockCase{'G', ' ', 15, "In addition to the bell (& gong  for  a vessel of"},
        BlockCase{'H', ' ', 25, "A power driven vessel which, because  of"},
        BlockCase{'I', ' ', 25, "A vessel engaged in dredging, surveying"},
        BlockCase{'J', ' ', 15, "A vessel RESTRICTED IN  HER  ABILITY  TO  MANOEUVRE"},
        BlockCase{'K', ' ', 15, "The term VESSEL  NOT  UNDER  COMMAND  means  a  vessel"},
        BlockCase{'L', ' ', 15, "Rule 27(c) gives  details  of  the  additional  lights"}),
    [](const auto& info) {
      std::string name(1, info.param.category);
      if (info.param.mode_key != ' ') name += std::string("_mode_") + info.param.mode_key;
      return name;
    });

// Lines whose doubled, inner and leading blanks must come out as they are, read straight from
// the screen.
TEST(FurtherInformationPage, KeepsTheBlanksOfItsLines) {
  HeadlessSession sailing(page_over_menu(Category::sailing, 'K'));
  ASSERT_EQ(sailing.wait(0.05), Stop::time);
  EXPECT_EQ(test::text_at(sailing.screen(), {19, 25}, 25), "downwards.     (Rule 25e)");
  EXPECT_EQ(test::text_at(sailing.screen(), {21, 25}, 38),
            "for a power driven vessel of her size.");

  HeadlessSession purse_seiners(page_over_menu(Category::fishing, 'J'));
  ASSERT_EQ(purse_seiners.wait(0.05), Stop::time);
  EXPECT_EQ(test::text_at(purse_seiners.screen(), {15, 25}, 33),
            "        SIGNALS FOR PURSE SEINERS");

  HeadlessSession ram(page_over_menu(Category::restricted_in_ability, ' '));
  ASSERT_EQ(ram.wait(0.05), Stop::time);
  EXPECT_EQ(test::text_at(ram.screen(), {21, 15}, 53),
            "Annex 1(2i, 3c & 6) gives spacing of lights & shapes.");
}

// The page as Look shows it: the category chosen in the vessel list, then the space bar; rows
// 15 to 23 as read back while it waits.
std::vector<std::string> page_rows_in_look(char category) {
  test::LookSession look(category);
  look.session.type(" ");
  EXPECT_EQ(look.session.run(), Stop::idle);
  return test::row_texts(look.session.screen(), 15, 23);
}

// The block's rows read as one paragraph, blanks collapsed.
std::string as_paragraph(const std::vector<std::string>& rows) {
  std::string paragraph;
  for (const std::string& row : rows) {
    std::istringstream words(row);
    for (std::string word; words >> word;) paragraph += (paragraph.empty() ? "" : " ") + word;
  }
  return paragraph;
}

// The text of a block's rows, that is rows 15 to 21, left of its column and after it.
struct BlockRows {
  std::vector<std::string> lines;
  std::string left_of_column;
};

BlockRows block_rows(const std::vector<std::string>& rows, int column) {
  BlockRows block;
  for (std::size_t i = 0; i < further_information_line_count; ++i) {
    const auto start = static_cast<std::size_t>(column - 1);
    block.lines.push_back(rows.at(i).substr(start));
    block.left_of_column += rows.at(i).substr(0, start);
  }
  return block;
}

// The pilot vessel's identity signal in fog is spelled out to its end in the block's last
// rows; row 22 stays blank above the prompt.
TEST(FurtherInformationText, PilotBlockEndsWithTheIdentitySignalInsideItsRows) {
  const std::vector<std::string> rows = page_rows_in_look('F');
  const BlockRows block = block_rows(rows, 25);
  EXPECT_EQ(block.left_of_column, std::string(24 * further_information_line_count, ' '));
  EXPECT_EQ(as_paragraph(block.lines),
            "A vessel engaged on pilotage duty will show the required lights - when off duty "
            "she shall exhibit the lights or shapes prescribed for a similar vessel of her "
            "length. In fog when on duty she may sound an identity signal of four short blasts.");
  EXPECT_EQ(test::trimmed(block.lines.at(5)), "In fog when on duty she  may  sound an");
  EXPECT_EQ(test::trimmed(block.lines.at(6)), "identity signal of four short blasts.");
  EXPECT_EQ(rows.at(7), std::string(80, ' '));
  EXPECT_NE(rows.at(8).find("PRESS <SPACEBAR> TO CONTINUE"), std::string::npos);
}

// The vessel constrained by her draught is defined as in Rule 3(h): the available depth and
// width of navigable water, the sentence ending inside the block's rows.
TEST(FurtherInformationText, DraughtBlockGivesTheDefinitionOfRule3h) {
  const std::vector<std::string> rows = page_rows_in_look('H');
  const BlockRows block = block_rows(rows, 25);
  EXPECT_EQ(block.left_of_column, std::string(24 * further_information_line_count, ' '));
  EXPECT_EQ(as_paragraph(block.lines),
            "A power driven vessel which, because of her draught in relation to the available "
            "depth and width of navigable water, is severely restricted in her ability to "
            "deviate from the course she is following.");
  EXPECT_EQ(rows.at(7), std::string(80, ' '));
  EXPECT_NE(rows.at(8).find("PRESS <SPACEBAR> TO CONTINUE"), std::string::npos);
}

// The page of the vessel towed says at what length the towing vessel's whistle is heard behind
// every tow, and that the tow's own group is given only if she is manned (Rule 35(e)).
TEST(FurtherInformationText, TowedBlockSaysWhoseWhistleSoundsAndAtWhatLength) {
  test::LookSession look(Category::towed);
  look.session.type(" ");
  ASSERT_EQ(look.session.run(), Stop::idle);
  const std::vector<std::string> rows = test::row_texts(look.session.screen(), 15, 23);
  const BlockRows block = block_rows(rows, 15);
  EXPECT_EQ(test::trimmed(block.lines.at(6)),
            "Fog 35(e): tug (sounds as <50m) - . .; if manned, last tow - . . .");
}

// Keys are fetched before each blink, one per pass; only the space bar ends the page, and the
// keys after it stay queued.
TEST(FurtherInformationWait, OnlyTheSpaceBarEndsItAndEveryOtherKeyIsDropped) {
  HeadlessSession session(page_over_menu(Category::power_driven, ' '));
  for (const Key& key : std::vector<Key>{"x", "J", "S", "Q", "\r", "\x1b",
                                         extended_key(ExtendedKey::f1), Key{'\0', ' '}}) {
    session.key(key);
  }
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_FALSE(session.ended());
  EXPECT_EQ(session.keys_waiting(), 0U);
  const std::int64_t idle_us = session.now_us();
  EXPECT_EQ(idle_us, us(0.2 * 8));

  // The pass that found no key blinks once more; the next one takes the space.
  session.type("  ");
  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(session.now_us(), idle_us + us(0.4));
  EXPECT_EQ(session.keys_waiting(), 1U);
}

TEST(FurtherInformationWait, RunsTheStepOnceOnEveryPassAfterTheBlink) {
  int steps = 0;
  std::vector<std::int64_t> step_times_us;
  HeadlessSession session([&](Services& services) {
    services.screen().set_mode();
    draw_look_screen(services);
    services.micro_timer_start();
    further_information(services, Category::fishing, ' ', [&] {
      ++steps;
      step_times_us.push_back(services.micro_timer_us());
      services.delay(0.5);
    });
  });
  // Four passes of 0.7 s have begun; the fourth is in its step.
  ASSERT_EQ(session.wait(2.79), Stop::time);
  EXPECT_EQ(steps, 4);
  session.type("a ");
  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(steps, 6);
  EXPECT_EQ(session.now_us(), us(6 * 0.7));
  EXPECT_EQ(step_times_us,
            (std::vector<std::int64_t>{us(0.2), us(0.9), us(1.6), us(2.3), us(3.0), us(3.7)}));
}

// The purse-seine lights go on flashing while the page waits, each pass of half a second a
// blink and a tick: each pair's light lit for one second, dark for the next (Annex II 3).
TEST(FurtherInformationWait, KeepsThePurseSeineLightsFlashing) {
  // The astern view's pair.
  const WorldPoint upper_astern = category_light_tables::purse_seiner_upper[0];
  const WorldPoint lower_astern = category_light_tables::purse_seiner_lower[0];
  PurseSeineFlash flash;
  HeadlessSession session([&](Services& services) {
    draw_under_fishing_menu(services, Category::fishing);
    further_information(services, Category::fishing, ' ',
                        [&] { flash_purse_seine_lights(services, flash); });
  });
  const Framebuffer& screen = session.screen();
  std::vector<std::pair<int, int>> lights;
  for (int pass = 0; pass < 6; ++pass) {
    // Just after the pass's tick.
    ASSERT_EQ(session.wait(pass == 0 ? 0.51 : 0.5), Stop::time);
    lights.emplace_back(attribute_at(screen, lower_astern), attribute_at(screen, upper_astern));
  }
  using test::colours::yellow;
  constexpr int sky = test::colours::night_sky;
  EXPECT_EQ(lights, (std::vector<std::pair<int, int>>{{yellow, sky},
                                                      {yellow, sky},
                                                      {sky, yellow},
                                                      {sky, yellow},
                                                      {yellow, sky},
                                                      {yellow, sky}}));
  // The seventh pass found no key at 3.0 s; the eighth takes the space.
  session.type(" ");
  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(session.now_us(), us(8 * 0.5));
}

TEST(FurtherInformationWait, ALetterWithoutABlockDrawsNothingAndDoesNotWait) {
  std::vector<Attribute> before;
  HeadlessSession session([&](Services& services) {
    services.screen().set_mode();
    draw_look_screen(services);
    before = services.screen().attributes();
    // A value past the categories: none has a block.
    further_information(services, static_cast<Category>(all_categories.size()), ' ', {});
  });
  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(session.now_us(), 0);
  EXPECT_EQ(session.screen().attributes(), before);
}

}  // namespace
}  // namespace tolvane
