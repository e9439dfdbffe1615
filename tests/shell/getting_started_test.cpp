// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The getting-started pages: the four pages read back in order under Look's picture strip,
// each turned only by the space bar; the worked example in the bar from page 2 on, page 3's
// red light symbols, and the hand-over to Look, also from the main menu.
#include "shell/getting_started.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/look_categories.hpp"
#include "data/look_label_texts.hpp"
#include "data/more_vessel_displays.hpp"
#include "look/look.hpp"
#include "look/look_screen.hpp"
#include "look_pictures/entry_pictures.hpp"
#include "platform/headless.hpp"
#include "platform/keys.hpp"
#include "platform/services.hpp"
#include "shell/program.hpp"
#include "support/colours.hpp"
#include "support/look_visit.hpp"
#include "support/shell_checks.hpp"
#include "support/world_pixels.hpp"

namespace tolvane {
namespace {

using test::glyph_colour;
using test::row_text;
using test::text_at;
using test::trimmed;
using test::us;
using Stop = HeadlessSession::Stop;

using namespace test::colours;

struct Piece {
  int row;
  int column;
  int colour;
  std::string text;
};

// Rows 15 to 23 of a page as they read back while it waits between blinks: its pieces and
// the prompt, whose first dot the marker has blanked.
std::vector<std::string> page_rows(const std::vector<Piece>& pieces) {
  std::vector<std::string> rows(9, std::string(80, ' '));
  const auto put = [&rows](int row, int column, const std::string& text) {
    rows.at(static_cast<std::size_t>(row - 15))
        .replace(static_cast<std::size_t>(column - 1), text.size(), text);
  };
  for (const Piece& piece : pieces) put(piece.row, piece.column, piece.text);
  put(23, 26, "Press <SPACEBAR> to continue ...");
  return rows;
}

const std::vector<Piece> page_1 = {
    {15, 35, yellow, "GETTING  STARTED "},
    {16, 10, green, "This part of the program is  designed  to  help  you  through  the"},
    {17, 10, green, "Rules appertaining to Lights,  Shapes  and  Fog  Signals  required"},
    {18, 10, green, "to be exhibited  or  sounded  by  vessels. "},
    {18, 53, red, "To  benefit  fully  you"},
    {19, 10, red, "should  have  a  copy  of  the  Rules  to  refer  to."},
    {20, 10, green, "To use the program just press the key for the option you  wish  to"},
    {21, 10, green, "select. Some options may light up when the key is pressed -  press"},
    {22, 10, green, "key again to switch off."},
};

const std::vector<Piece> page_2 = {
    {15, 30, yellow, "The Screen Explained"},
    {17, 10, green, "The above screen shows what you would first see if you had selected"},
    {18, 10, green, "a Vessel Restricted in its ability to Manoeuvre.  Each vessel of the"},
    {19, 10, green, "first list starts at 50 metres or more in length, making way;  the"},
    {20, 10, green, "vessel aground starts aground, the sailing vessel under 50m, sailing."},
    {21, 10, green, "The second list starts each vessel with her first display, at its own"},
    {22, 10, green, "length.  You can change this, see its day shape or hear its fog signal."},
};

// The symbols in the first two cells of rows 20 and 22 read back as unknown glyphs.
const std::vector<Piece> page_3 = {
    {15, 30, yellow, "The Screen Explained"},
    {16, 7, cyan, "Rule:  "},
    {16, 14, green, "Is  the  principal  rule  applying  to  the  type  of  vessel."},
    {17, 7, cyan, "Length:"},
    {17, 14, green, "Is the LENGTH of the vessel for which the particular light"},
    {18, 7, green, "       configuration is shown."},
    {20, 14, green, "Indicates a SECTORED light such as a sidelight or  sternlight."},
    {22, 14, green, "Indicates an ALL ROUND light - can be seen from any direction."},
};

const std::vector<Piece> page_4 = {
    {17, 8, green, "  Pressing  "},
    {17, 20, magenta, "<Q>  to  Quit  "},
    {17, 35, green, "will  return  you  to  the  Main  Menu."},
    {19, 13, green, "You will now be able to select the ship of your choice"},
    {21, 30, red, "G O O D    L U C K !"},
    {22, 13, cyan, "<N> in the vessel list shows a second list: more vessels."},
};

void expect_page(const Framebuffer& screen, const std::vector<Piece>& pieces, int page) {
  std::vector<std::string> expected = page_rows(pieces);
  if (page == 3) {
    expected[5].replace(11, 2, "##");
    expected[7].replace(11, 2, "##");
  }
  EXPECT_EQ(test::row_texts(screen, 15, 23), expected) << "page " << page;
  for (const Piece& piece : pieces) {
    EXPECT_EQ(glyph_colour(screen, {piece.row, piece.column}, piece.text.size()), piece.colour)
        << "page " << page << " row " << piece.row << " column " << piece.column;
  }
  EXPECT_EQ(glyph_colour(screen, {23, 26}, 28), yellow) << "page " << page;
}

// What page 2 says of where each vessel starts, against the bar of every category as Look
// opens it from the vessel list: the first list at ">=50m" making way (the towing vessel's box
// names her tow), the vessel aground aground with no mode, the sailing vessel "< 50m" sailing,
// the second list at its first display's length and mode.
std::string without_blanks_at_ends(std::string_view text) {
  const std::size_t first = std::min(text.find_first_not_of(' '), text.size());
  return trimmed(std::string(text.substr(first)));
}

TEST(GettingStarted, PageTwoSaysWhereEveryVesselStarts) {
  for (const Category category : all_categories) {
    std::string length = ">=50m";
    std::string mode = "Making way";
    if (category == Category::aground) mode = "";
    if (category == Category::towing) mode = "<=200m";
    if (category == Category::sailing) {
      length = "< 50m";
      mode = "Sailing";
    }
    if (list_of(category) == VesselList::more) {
      const VesselDisplay& first = *vessel_display(category, first_display_key);
      length = display_length_text(first);
      mode = without_blanks_at_ends(mode_label_text(first.mode));
    }
    test::LookSession look(category);
    const Framebuffer& screen = look.session.screen();
    const std::string name(list_keys(category).text());
    EXPECT_EQ(without_blanks_at_ends(text_at(screen, {13, 44}, 6)), length) << name;
    EXPECT_EQ(without_blanks_at_ends(text_at(screen, {13, 56}, 13)), mode) << name;
  }
}

// The Look screen as the vessel list leaves it on the space bar, then the pages.
struct HelpSession {
  HelpSession()
      : session([this](Services& services) {
          services.screen().set_mode();
          from_list = look_start(services);
          upper_at_list = test::pixel_rows_down_to(services.screen(), 119);
          next = getting_started(services);
        }) {
    session.key(" ");
  }
  std::optional<Screen> from_list;
  std::vector<Attribute> upper_at_list;
  std::optional<Screen> next;
  HeadlessSession session;
};

// The Look screen with the worked example's entry picture, as pages 2 to 4 show it above the
// menu area.
std::vector<Attribute> worked_example_above_menu_area() {
  std::vector<Attribute> upper;
  HeadlessSession session([&](Services& services) {
    services.screen().set_mode();
    draw_look_screen(services);
    static_cast<void>(draw_entry_picture(services, Category::restricted_in_ability));
    upper = test::pixel_rows_down_to(services.screen(), 119);
  });
  EXPECT_EQ(session.finish(), Stop::ended);
  return upper;
}

TEST(GettingStarted, ShowsFourPagesInOrderEachTurnedOnlyByTheSpaceBar) {
  HelpSession help;
  HeadlessSession& session = help.session;
  const Framebuffer& screen = session.screen();
  const std::vector<Attribute> worked_example = worked_example_above_menu_area();
  const std::vector<std::vector<Piece>> pages = {page_1, page_2, page_3, page_4};

  for (std::size_t i = 0; i < pages.size(); ++i) {
    const int page = static_cast<int>(i) + 1;
    ASSERT_EQ(session.run(), Stop::idle);
    ASSERT_FALSE(session.ended());
    expect_page(screen, pages[i], page);
    const std::vector<Attribute> shown = screen.attributes();

    // No other key turns the page, nor leaves it: each is read and dropped, one per blink.
    const std::int64_t idle_us = session.now_us();
    for (const Key& key : std::vector<Key>{"Q", "q", "S", "\r", "\x1b", "b", "0",
                                           extended_key(ExtendedKey::page_down), Key{'\0', ' '}}) {
      session.key(key);
    }
    ASSERT_EQ(session.run(), Stop::idle);
    // A blink before each key, and one before the poll that finds none.
    EXPECT_EQ(session.now_us(), idle_us + us(0.2 * 10)) << "page " << page;
    EXPECT_EQ(session.keys_waiting(), 0U);
    EXPECT_EQ(screen.attributes(), shown) << "page " << page;

    // Nothing above the menu area is cleared: page 1 keeps the screen the list was on, the
    // later pages show the worked example.
    EXPECT_EQ(test::pixel_rows_down_to(screen, 119),
              page == 1 ? help.upper_at_list : worked_example)
        << "page " << page;
    session.key(" ");
  }
  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(help.from_list, Screen::getting_started);
  EXPECT_EQ(help.next, Screen::look);
}

TEST(GettingStarted, PageTwoShowsTheVesselRestrictedInHerAbilityToManoeuvreInTheBar) {
  HelpSession help;
  help.session.type(" ");
  ASSERT_EQ(help.session.run(), Stop::idle);
  const Framebuffer& screen = help.session.screen();
  EXPECT_EQ(text_at(screen, {15, 30}, 20), "The Screen Explained");
  EXPECT_NE(row_text(screen, 12).find("Restricted in her Ability"), std::string::npos);
  EXPECT_NE(row_text(screen, 13).find("to Manoeuvre."), std::string::npos);
  EXPECT_NE(row_text(screen, 13).find("Making way"), std::string::npos);
}

// Whether the red pixels in the first two cells of the page 3 line on the row reach all four
// corners of the rectangle around them.
bool red_fills_its_corners(const Framebuffer& screen, int row) {
  test::PixelRect red_area{Framebuffer::width, Framebuffer::height, -1, -1};
  const int top = (row - 1) * Framebuffer::cell_height;
  const int left = 11 * Framebuffer::cell_width;
  for (int y = top; y < top + Framebuffer::cell_height; ++y) {
    for (int x = left; x < left + 2 * Framebuffer::cell_width; ++x) {
      if (screen.attribute_at(x, y) != red) continue;
      red_area = {std::min(red_area.left, x), std::min(red_area.top, y),
                  std::max(red_area.right, x), std::max(red_area.bottom, y)};
    }
  }
  const auto is_red = [&](int x, int y) { return screen.attribute_at(x, y) == red; };
  return red_area.right >= 0 && is_red(red_area.left, red_area.top) &&
         is_red(red_area.right, red_area.top) && is_red(red_area.left, red_area.bottom) &&
         is_red(red_area.right, red_area.bottom);
}

TEST(GettingStarted, PageThreeDrawsTheRedSymbolsInTheBlanksThatStartRows20And22) {
  HelpSession help;
  help.session.type("  ");
  ASSERT_EQ(help.session.run(), Stop::idle);
  const Framebuffer& screen = help.session.screen();
  ASSERT_EQ(text_at(screen, {20, 14}, 20), "Indicates a SECTORED");
  for (const int row : {20, 22}) {
    EXPECT_EQ(glyph_colour(screen, {row, 12}, 2), red) << "row " << row;
    EXPECT_TRUE(test::cell_is_black(screen, {row, 11})) << "row " << row;
    EXPECT_EQ(glyph_colour(screen, {row, 14}), green) << "row " << row;
  }
  // The square of a light shown over an arc on row 20, the disc of an all-round light on
  // row 22: only the square fills the corners of the area its red covers.
  EXPECT_TRUE(red_fills_its_corners(screen, 20));
  EXPECT_FALSE(red_fills_its_corners(screen, 22));
}

// From the main menu: Look, the space bar in the vessel list, the four pages, and Look again
// from its start with a fresh screen.
TEST(GettingStarted, RunProgramGoesFromTheVesselListThroughThePagesToAFreshLook) {
  HeadlessSession session(run_program);
  session.type("Y");
  ASSERT_EQ(session.run(), Stop::idle);
  ASSERT_EQ(text_at(session.screen(), {2, 32}, 7), "M E N U");

  session.type("0Y");
  ASSERT_EQ(session.run(), Stop::idle);
  const Framebuffer& screen = session.screen();
  ASSERT_EQ(text_at(screen, {22, 21}, 32), "Enter letter to LOOK at a vessel");
  const std::vector<Attribute> list = screen.attributes();

  session.type(" ");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(text_at(screen, {15, 35}, 16), "GETTING  STARTED");
  session.type("   ");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(text_at(screen, {21, 30}, 20), "G O O D    L U C K !");
  EXPECT_NE(row_text(screen, 12).find("Restricted in her Ability"), std::string::npos);

  session.type(" ");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(screen.attributes(), list) << "the vessel list on a fresh Look screen";
  session.type("Q");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(text_at(screen, {2, 32}, 7), "M E N U");
}

}  // namespace
}  // namespace tolvane
