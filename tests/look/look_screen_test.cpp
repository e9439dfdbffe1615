// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Look screen: its regions and headings, the three silhouettes by night and by day, the
// repaint of the picture strip and the palette states.
#include "look/look_screen.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/geometry.hpp"
#include "drawing/lights_and_shapes.hpp"
#include "platform/framebuffer.hpp"
#include "platform/headless.hpp"
#include "platform/services.hpp"
#include "support/colours.hpp"
#include "support/drawing_canvas.hpp"
#include "support/shell_checks.hpp"
#include "support/world_pixels.hpp"

namespace tolvane {
namespace {

using test::attribute_at;
using test::glyph_colour;
using test::padded;
using test::text_at;

using namespace test::colours;
// These are attribute numbers, which index the palette, not colours. The tests mostly compare
// attributes, so a palette change alone does not disturb the region checks; what an attribute
// shows as is tested separately through the palette.
constexpr int sea = look_sea;
constexpr int frame = 9;
constexpr int heading = 3;
// What the screen showed before Look: a colour Look itself never draws.
constexpr int earlier = 5;

// Runs the drawing on a display that is already in its mode and holds a picture filling the
// whole screen in the earlier colour.
Framebuffer over_earlier_picture(const std::function<void(Services&)>& draw) {
  // The lambda captures by reference, so the drawing has to be run to its end while the caller's
  // function object is still alive; finish() below comes before this function returns.
  HeadlessSession session([&](Services& services) {
    services.screen().set_mode();
    // The window comes before the box, because the box corners are world coordinates and cover the
    // whole screen, 0 to 319 by 0 to 249, only under this window. The drawing under test then
    // inherits both the window and the filled screen.
    services.screen().set_window(look_window);
    services.screen().filled_box({0, 0}, {319, 249}, earlier);
    draw(services);
  });
  session.finish();
  // EXPECT rather than ASSERT, since a fatal assertion needs a function returning void and this
  // one returns the picture. A session that did not end is reported, and the caller still gets a
  // screen to check.
  EXPECT_TRUE(session.ended());
  // The picture is returned by value, so callers can keep and compare it after the session is
  // gone.
  return session.screen();
}

// One probe of the screen: a world point, the attribute expected there and a label that names the
// spot in a failure message.
struct Sample {
  WorldPoint at;
  int attribute = 0;
  std::string what;
};

TEST(LookScreen, OverdrawsAnEarlierPictureWithItsRegions) {
  const Framebuffer screen = over_earlier_picture([](Services& s) { draw_look_screen(s); });
  // World y grows upwards: the sky samples reach y 248 and the bottom left of the menu area is at
  // y 1. The order runs down the screen, from picture strip to heading bar to menu area. Points
  // beside the frame lines, such as x 2 for the sky, pin the edges as well as the middles.
  const std::vector<Sample> samples = {
      {{160, 230}, night_sky, "sky, middle"},
      {{2, 200}, night_sky, "sky, left edge"},
      {{318, 248}, night_sky, "sky, top right"},
      {{60, 148}, sea, "sea between astern and beam views"},
      {{250, 145}, sea, "sea between beam and ahead views"},
      {{318, 142}, sea, "sea, right edge"},
      {{100, 140}, frame, "frame, top"},
      {{100, 119}, frame, "frame, bottom"},
      {{0, 130}, frame, "frame, left"},
      {{319, 125}, frame, "frame, right and end divider"},
      {{155, 125}, frame, "divider vessel | length"},
      {{210, 125}, frame, "divider length | speed"},
      {{278, 125}, frame, "divider speed | rule"},
      {{250, 134}, black, "box under the third heading"},
      {{100, 125}, black, "vessel box"},
      {{180, 125}, black, "length box"},
      {{240, 125}, black, "speed box"},
      {{300, 125}, black, "rule box"},
      {{160, 60}, black, "menu area"},
      {{1, 1}, black, "menu area, bottom left"},
      {{317, 118}, black, "menu area, top right"},
  };
  for (const Sample& sample : samples) {
    EXPECT_EQ(attribute_at(screen, sample.at), sample.attribute) << sample.what;
  }
  // Nothing of the earlier picture is left in the picture strip, nor in the menu area up to
  // x 317; the last two units of the menu area keep it.
  const test::PixelRect strip = test::pixel_rect(screen, {0, 249}, {319, 141});
  const test::PixelRect menu = test::pixel_rect(screen, {0, 0}, {317, 118});
  // The samples above test single points; this loop visits every pixel of the framebuffer, so a
  // gap between regions cannot slip through.
  for (int y = 0; y < Framebuffer::height; ++y) {
    for (int x = 0; x < Framebuffer::width; ++x) {
      if (strip.contains(x, y) || menu.contains(x, y)) {
        // ASSERT stops at the first leftover pixel. With EXPECT, a region that was not drawn at
        // all would report each of its pixels.
        ASSERT_NE(screen.attribute_at(x, y), earlier) << "at pixel " << x << ", " << y;
      }
    }
  }
  // Both points lie right of x 317, where the menu area stops. They fix that edge from the other
  // side: widening the cleared area to the full screen would make these two checks fail.
  EXPECT_EQ(attribute_at(screen, {318.5, 60}), earlier);
  EXPECT_EQ(attribute_at(screen, {319, 5}), earlier);
}

TEST(LookScreen, SeaBandShowsDarkBlueNotLightRed) {
  const Framebuffer screen = over_earlier_picture([](Services& s) { draw_look_screen(s); });
  // The same sea point is sampled by attribute in the regions test. Here it is followed through
  // the palette to the colour shown, so drawing the right attribute with the wrong palette entry
  // fails.
  const PixelPoint sea_pixel = screen.to_pixel({60, 148});
  EXPECT_EQ(screen.palette()[sea], 8);
  EXPECT_EQ(screen.rgb_at(sea_pixel.x, sea_pixel.y), display_rgb(8));
  // This is the colour the sea would have if its palette entry were left at the default, so the
  // check fails when the entry is not changed.
  EXPECT_NE(screen.rgb_at(sea_pixel.x, sea_pixel.y), display_rgb(default_palette[sea]));
}

TEST(LookScreen, WritesTheFourHeadingsInCyanAndClearsTheMenuRows) {
  const Framebuffer screen = over_earlier_picture([](Services& s) { draw_look_screen(s); });
  EXPECT_EQ(text_at(screen, {12, 2}, 7), "Vessel:");
  EXPECT_EQ(text_at(screen, {12, 40}, 7), "Length:");
  // The box under the third heading has blanked the rest of its cells.
  EXPECT_EQ(text_at(screen, {12, 54}, 16), padded("Speed:", 16));
  // A text cell is row first, then column. The 16 cells read for the third heading cover columns
  // 54 to 69, so they stop short of this heading at column 71.
  EXPECT_EQ(text_at(screen, {12, 71}, 5), "Rule:");
  for (const TextCell cell : {TextCell{12, 2}, TextCell{12, 40}}) {
    EXPECT_EQ(glyph_colour(screen, cell, 7), heading) << cell.column;
  }
  // The lengths passed for the colour checks are those of the visible text, 6 for "Speed:" and 5
  // for "Rule:", so the blanked cells after a heading play no part.
  EXPECT_EQ(glyph_colour(screen, {12, 54}, 6), heading);
  EXPECT_EQ(glyph_colour(screen, {12, 71}, 5), heading);
  // The value row waits for the labels.
  EXPECT_EQ(text_at(screen, {13, 10}, 29), std::string(29, ' '));
  // Rows 15 to 25 are read from column 1 over 79 cells, so each read ends at column 79. Blank text
  // says nothing about the background, which the regions test covers by attribute.
  for (int row = 15; row <= 25; ++row) {
    EXPECT_EQ(text_at(screen, {row, 1}, 79), std::string(79, ' ')) << "row " << row;
  }
}

// "Mode:" is one character shorter than "Speed:". Written over it without clearing, it would leave
// the old colon in the sixth cell and read "Mode::", so the comparison takes in all 16 cells.
TEST(LookScreen, ModeHeadingLeavesNothingOfTheSpeedHeading) {
  const Framebuffer screen = over_earlier_picture([](Services& s) {
    draw_look_screen(s);
    draw_info_bar(s, "Mode");
  });
  EXPECT_EQ(text_at(screen, {12, 54}, 16), padded("Mode:", 16));
  EXPECT_EQ(glyph_colour(screen, {12, 54}, 5), heading);
}

// A point inside each part of the silhouettes, where no later part draws over it.
struct PartPoint {
  WorldPoint at;
  // Chooses which of the two expected colours of a style applies. It goes by colour rather than by
  // the part's name: the foot of the foremast counts as hull while the mast above it does not.
  bool hull = false;
  std::string what;
};

// The list is built on the first call and shared by all later ones, so each style is tested at the
// same points.
const std::vector<PartPoint>& part_points() {
  static const std::vector<PartPoint> points = {
      {{30, 160}, true, "astern hull"},
      {{35, 152}, true, "astern hull, foot"},
      {{28, 175}, false, "astern superstructure"},
      {{22, 181}, false, "astern superstructure, wide box"},
      {{35, 195}, false, "astern mast"},
      {{30, 205}, false, "astern yard"},
      {{166, 155}, true, "beam hull"},
      {{220, 160}, true, "beam hull, bow"},
      {{110, 175}, false, "beam bridge block"},
      {{95, 168}, false, "beam bridge block, aft"},
      {{100, 166}, false, "beam bridge deck line"},
      {{127, 178}, false, "beam bridge wing box"},
      {{208, 180}, false, "beam foremast"},
      {{209, 200}, false, "beam foremast, top"},
      {{207, 173}, true, "beam foremast foot"},
      {{117, 190}, false, "beam mainmast"},
      {{112, 205}, false, "beam after yard"},
      {{215, 195}, false, "beam forward yard"},
      {{285, 160}, true, "ahead hull"},
      {{275, 158}, true, "ahead hull, left"},
      {{285, 180}, false, "ahead superstructure"},
      {{272, 181}, false, "ahead superstructure, wide box"},
      {{285, 190}, false, "ahead mast"},
      {{280, 205}, false, "ahead upper yard"},
      {{290, 198}, false, "ahead lower yard"},
  };
  return points;
}

// The three views lie within these world boxes; outside them the strip shows sky and sea only.
const std::vector<std::pair<WorldPoint, WorldPoint>> view_bounds = {
    {{19, 149}, {51, 216}},
    {{84, 149}, {236, 216}},
    {{269, 149}, {301, 216}},
};

// Checks the background by exclusion: pixels inside the view boxes are skipped, and the rest of
// the strip has to be sea from the sea line down and the given sky above it. A silhouette that
// strays outside its box is therefore counted as wrong.
void expect_plain_sky_and_sea_outside_the_views(const Framebuffer& screen, int sky) {
  std::vector<test::PixelRect> views;
  views.reserve(view_bounds.size());
  for (const auto& [from, to] : view_bounds) views.push_back(test::pixel_rect(screen, from, to));
  // The strip starts at x 2 and ends at y 141, just above the frame line sampled at y 140.
  const test::PixelRect strip = test::pixel_rect(screen, {2, 249}, {319, 141});
  // Pixel rows count downwards while world y counts upwards, so sea is the rows at or below this
  // one, and the row of y 155 itself already belongs to the sea.
  const int sea_top_row = screen.to_pixel({0, 155}).y;
  // Wrong pixels are counted and reported once, instead of one failure for each pixel.
  int wrong = 0;
  for (int y = strip.top; y <= strip.bottom; ++y) {
    for (int x = strip.left; x <= strip.right; ++x) {
      bool in_view = false;
      for (const test::PixelRect& view : views) in_view = in_view || view.contains(x, y);
      if (in_view) continue;
      const int expected = y >= sea_top_row ? sea : sky;
      wrong += screen.attribute_at(x, y) != expected ? 1 : 0;
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels outside the views that are neither sky nor sea";
}

// A way of drawing the picture together with the three attributes it should leave: hull,
// superstructure and the sky behind them.
struct StyleCase {
  std::string name;
  std::function<void(Services&)> draw;
  int hull = 0;
  int superstructure = 0;
  int sky = 0;
  // GoogleTest finds this by argument lookup and prints the case's name; without it the parameter
  // would be shown as raw bytes.
  friend void PrintTo(const StyleCase& test, std::ostream* out) { *out << test.name; }
};

class LookSilhouettes : public ::testing::TestWithParam<StyleCase> {};

// In the night case hull and superstructure are both black, so a mix-up between them can only show
// in the day cases, where they are grey and white.
TEST_P(LookSilhouettes, FillEachPartInItsColourAndNothingElse) {
  const StyleCase& test = GetParam();
  const Framebuffer screen = over_earlier_picture(test.draw);
  for (const PartPoint& part : part_points()) {
    EXPECT_EQ(attribute_at(screen, part.at), part.hull ? test.hull : test.superstructure)
        << part.what;
  }
  expect_plain_sky_and_sea_outside_the_views(screen, test.sky);
}

INSTANTIATE_TEST_SUITE_P(Styles, LookSilhouettes,
                         ::testing::Values(StyleCase{"night_on_the_look_screen",
                                                     [](Services& s) { draw_look_screen(s); },
                                                     black, black, night_sky},
                                           StyleCase{"day_view",
                                                     [](Services& s) {
                                                       // The night screen is drawn first, so the day cases
                                                       // also prove that the black silhouettes are fully
                                                       // replaced.
                                                       draw_look_screen(s);
                                                       draw_picture_background(s, day_sky);
                                                     },
                                                     grey, white, day_sky},
                                           StyleCase{"day_style_drawn_directly",
                                                     [](Services& s) {
                                                       draw_look_screen(s);
                                                       // Only the views are redrawn here, so the expected
                                                       // sky stays that of the night: the silhouette style
                                                       // does not touch the background.
                                                       draw_three_views(s, SilhouetteStyle::day);
                                                     },
                                                     grey, white, night_sky},
                                           StyleCase{"any_sky_but_the_night_one_is_day",
                                                     [](Services& s) {
                                                       draw_look_screen(s);
                                                       // Attribute 3 is neither the night nor the day sky.
                                                       // It still gives grey and white silhouettes, which
                                                       // shows that the style follows from a comparison
                                                       // with the night sky alone.
                                                       draw_picture_background(s, 3);
                                                     },
                                                     grey, white, 3}));

// Compares a screen drawn once with one that went to the day view and back. Redrawing the
// background has to repaint sky, sea and silhouettes and leave the rest of the screen as it was.
TEST(LookPictureBackground, LeavingTheDayViewGivesBackTheNightScreenExactly) {
  const Framebuffer night = over_earlier_picture([](Services& s) { draw_look_screen(s); });
  const Framebuffer after_day = over_earlier_picture([](Services& s) {
    draw_look_screen(s);
    // Lights on the sky, the hull and the sea band, then the day view and back.
    draw_all_round_light(s, {160, 200}, 14);
    draw_sectored_light(s, {166, 155}, 15);
    draw_sectored_light(s, {60, 145}, 15);
    draw_picture_background(s, day_sky);
    // This light is drawn after the change to day, so only the final night background can remove
    // it; the three earlier ones had the day background drawn over them too.
    draw_sectored_light(s, {290, 230}, 4);
    draw_picture_background(s, night_sky);
  });
  EXPECT_EQ(test::count_differences(night, after_day), 0);
}

// Entries 0 to 15 set to 40 to 55 beforehand, so every entry a state leaves alone shows.
std::vector<int> palette_after(const std::function<void(Services&)>& set_state) {
  HeadlessSession session([&](Services& services) {
    services.screen().set_mode();
    for (int attribute = 0; attribute < 16; ++attribute) {
      // The values 40 to 55 fit in six bits, so they are stored unchanged, and none of them is a
      // value the states are expected to set (0, 1, 2, 3, 8 and 56). An entry that was set can
      // thus be told from one left alone.
      services.screen().set_palette(attribute, 40 + attribute);
    }
    // The state runs after the loop; the other way round, the loop would overwrite what it set.
    set_state(services);
  });
  session.finish();
  const Palette& palette = session.screen().palette();
  // The entries are copied out because the palette is held by reference and the session ends with
  // this function.
  return {palette.begin(), palette.end()};
}

// Builds the expected palette from the same 40 + attribute rule as palette_after, so the two have
// to change together. For example, {{1, 56}, {12, 56}} gives 40, 56, 42 and so on, with 56 again
// at entry 12 instead of 52.
std::vector<int> base_palette_with(std::initializer_list<std::pair<int, int>> changes) {
  std::vector<int> palette;
  palette.reserve(16);
  for (int attribute = 0; attribute < 16; ++attribute) palette.push_back(40 + attribute);
  for (const auto& [attribute, colour] : changes) {
    // at() throws for an attribute outside 0 to 15, a negative one included since the cast makes
    // it huge, so a mistyped case fails instead of writing past the entries.
    palette.at(static_cast<std::size_t>(attribute)) = colour;
  }
  return palette;
}

struct PaletteCase {
  std::string name;
  std::function<void(Services&)> set_state;
  std::vector<int> expected;
  friend void PrintTo(const PaletteCase& test, std::ostream* out) { *out << test.name; }
};

class LookPalette : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(LookPalette, SetsItsEntriesAndNoOthers) {
  // Comparing whole vectors checks the length and all entries at once, so a state that changes one
  // entry too many fails just like one that misses an entry.
  EXPECT_EQ(palette_after(GetParam().set_state), GetParam().expected);
}

// 72 keeps its low six bits and shows as 8.
INSTANTIATE_TEST_SUITE_P(
    States, LookPalette,
    ::testing::Values(PaletteCase{"look_start", set_look_start_palette,
                                  base_palette_with({{12, 8}, {1, 1}, {2, 2}, {3, 3}})},
                      PaletteCase{"night", set_night_palette,
                                  base_palette_with({{0, 0}, {1, 1}, {12, 8}})},
                      PaletteCase{"fog", set_fog_palette, base_palette_with({{1, 56}, {12, 56}})},
                      PaletteCase{"sailing_restore", set_sailing_restore_palette,
                                  base_palette_with({{1, 1}, {12, 8}})},
                      PaletteCase{"info_bar",
                                  [](Services& s) {
                                    // palette_after sets the mode but no window, so a case that
                                    // draws only part of the screen sets the window itself first.
                                    s.screen().set_window(look_window);
                                    draw_info_bar(s, "Speed");
                                  },
                                  base_palette_with({{12, 8}})},
                      PaletteCase{"views_and_picture_background",
                                  [](Services& s) {
                                    s.screen().set_window(look_window);
                                    // Both drawing calls run in one case and the expected list of
                                    // changes is empty: painting the picture, even in day colours,
                                    // must leave the palette alone.
                                    draw_three_views(s, SilhouetteStyle::day);
                                    draw_picture_background(s, day_sky);
                                  },
                                  base_palette_with({})},
                      PaletteCase{"whole_look_screen", draw_look_screen,
                                  base_palette_with({{12, 8}, {1, 1}, {2, 2}, {3, 3}})}));

}  // namespace
}  // namespace tolvane
