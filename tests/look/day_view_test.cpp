// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's day view, reached the way the loop reaches it: the night lights gone under the day
// sky, each category's shapes for its state, the wake and the anchor cables, the anchor ball
// kept on day views in a row, the trawler's flags and pair-trawling picture, and the vessel
// aground with her three balls and nothing else.
#include "look/day_view.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "look/look_loop.hpp"
#include "look/look_screen.hpp"
#include "look_pictures/trawler_page.hpp"
#include "platform/font.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "support/colours.hpp"
#include "support/drawing_canvas.hpp"
#include "support/look_visit.hpp"
#include "support/shell_checks.hpp"
#include "support/world_pixels.hpp"

namespace tolvane {
namespace {

using test::attribute_at;

using namespace test::colours;
constexpr int sea = look_sea;

struct DayViews {
  Framebuffer before;                // after the loop keys
  std::vector<Framebuffer> screens;  // after each day view
  LookLoopState state;
};

// The loop keys, then the day view as often as "H" is pressed in a row.
DayViews day_after(char category, std::string_view keys, int views = 1) {
  DayViews result;
  const test::VisitEnd end =
      test::look_visit(category, [&](Services& services, LookLoopState& state) {
        test::loop_keys(services, state, keys);
        result.before = services.screen();
        for (int i = 0; i < views; ++i) {
          day_view(services, state);
          result.screens.push_back(services.screen());
        }
      });
  result.state = end.state;
  return result;
}

Framebuffer day_view_after(char category, std::string_view keys) {
  return day_after(category, keys).screens.back();
}

// The picture strip less its left edge, which the day sky leaves as it was.
test::PixelRect strip(const Framebuffer& screen) {
  return test::pixel_rect(screen, {1, 141}, {319, 249});
}

// White in the sea band below the hulls, which stand on y 150.
bool shows_wake(const Framebuffer& screen) {
  return test::has_colour_in(screen, {1, 141}, {319, 148.6}, white);
}

bool shows_cables(const Framebuffer& screen) {
  return test::count_pixels(screen, brown) > 0;
}

// ---------------------------------------------------------------------------------------------
// Every category in every speed state.

struct StateCase {
  char category;
  char speed_key;
};

void PrintTo(const StateCase& c, std::ostream* out) {
  *out << c.category << '_' << c.speed_key;
}

std::vector<StateCase> every_state() {
  std::vector<StateCase> cases;
  for (const char category : std::string_view("ACDEFGHIJKL")) {
    for (const char speed : std::string_view("EFG")) cases.push_back({category, speed});
  }
  return cases;
}

// The colours a day picture may hold: sky, sea, hulls, superstructures and wake, black shapes,
// brown cables; the pilot's flag adds red and its yellow staff, the cylinder its yellow hoist.
std::set<int> day_colours(char category) {
  std::set<int> colours = {day_sky, sea, grey, white, black, brown};
  if (category == 'F') colours.insert({red, yellow});
  if (category == 'H') colours.insert(yellow);
  return colours;
}

class EveryDayState : public ::testing::TestWithParam<StateCase> {};

TEST_P(EveryDayState, NightLightsGoUnderTheDaySky) {
  const StateCase& c = GetParam();
  const DayViews day = day_after(c.category, std::string(1, c.speed_key));
  const Framebuffer& screen = day.screens.back();
  const std::set<int> allowed = day_colours(c.category);
  const test::PixelRect area = strip(screen);
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) {
      ASSERT_TRUE(allowed.contains(screen.attribute_at(x, y)))
          << "colour " << int{screen.attribute_at(x, y)} << " at " << x << ", " << y;
    }
  }
  // White lights on the sky are gone too: the masthead lights and the towing vessel's extra
  // ones.
  for (const WorldPoint p : std::vector<WorldPoint>{
           {212.5, 192.5}, {120.5, 208.5}, {212.5, 198.5}, {120.5, 216.5}, {120.5, 224.5}}) {
    EXPECT_EQ(attribute_at(screen, p), day_sky) << p.x << ", " << p.y;
  }
  EXPECT_EQ(attribute_at(screen, {160, 230}), day_sky);
  EXPECT_EQ(attribute_at(screen, {150, 157}), grey);
  // The information bar and the menus under the strip stay as they were.
  for (int row = 12; row <= Framebuffer::text_rows; ++row) {
    EXPECT_EQ(test::row_text(screen, row), test::row_text(day.before, row)) << "row " << row;
  }
}

// A wake for the towing vessel and for a vessel making way; anchor cables at anchor, but
// never for the tow, whose "G" is alongside or pushing, nor for the vessel aground.
TEST_P(EveryDayState, WakeWhenMakingWayOrTowingCablesOnlyAtAnchor) {
  const StateCase& c = GetParam();
  const Framebuffer screen = day_view_after(c.category, std::string(1, c.speed_key));
  const bool aground = c.category == 'G';
  const bool towing = c.category == 'L';
  EXPECT_EQ(shows_wake(screen), towing || (c.speed_key == 'E' && !aground));
  EXPECT_EQ(shows_cables(screen), c.speed_key == 'G' && !towing && !aground);
  if (shows_cables(screen)) {
    EXPECT_EQ(attribute_at(screen, {225, 155}), brown) << "from the beam view's bow";
    EXPECT_EQ(attribute_at(screen, {277.5, 155}), brown) << "from the ahead view's bow";
  }
}

std::string state_name(const ::testing::TestParamInfo<StateCase>& info) {
  return std::string(1, info.param.category) + "_" + info.param.speed_key;
}

INSTANTIATE_TEST_SUITE_P(Look, EveryDayState, ::testing::ValuesIn(every_state()), state_name);

// ---------------------------------------------------------------------------------------------
// The shapes of each category and state, read at their places.

struct Expect {
  WorldPoint at;
  int colour;
  bool equal = true;  // false: anything but that colour
};

std::vector<Expect> black_at(const std::vector<WorldPoint>& points) {
  std::vector<Expect> expects;
  expects.reserve(points.size());
  for (const WorldPoint p : points) expects.push_back({p, black});
  return expects;
}

std::vector<Expect> clear_at(const std::vector<WorldPoint>& points) {
  std::vector<Expect> expects;
  expects.reserve(points.size());
  for (const WorldPoint p : points) expects.push_back({p, black, false});
  return expects;
}

std::vector<Expect> operator+(std::vector<Expect> a, const std::vector<Expect>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The black anchor ball forward, where it can best be seen: in the astern, beam and ahead
// views.
const std::vector<WorldPoint> anchor_ball = {{35, 189}, {215, 188}, {285, 188}};
// Column shapes beside each view's mast, from the top at y 202.
std::vector<WorldPoint> column_at(double y) {
  return {{42, y}, {110, y}, {278, y}};
}
// Inside the upper and the lower of the two cones; and beside their waist, where the cones
// leave the sky between them.
const std::vector<WorldPoint> upper_cones = {{30, 201}, {123, 201}, {291, 201}};
const std::vector<WorldPoint> lower_cones = {{30, 195}, {123, 195}, {291, 195}};
const std::vector<WorldPoint> beside_waist = {{27.5, 198}, {120.5, 198}, {292.5, 198}};
std::vector<Expect> two_cones() {
  return black_at(upper_cones) + black_at(lower_cones) + clear_at(beside_waist);
}
const std::vector<WorldPoint> gear_cones = {{45, 192}, {202, 189}, {275, 192}};
const std::vector<WorldPoint> mine_balls = {{27, 197},  {43, 197},  {35, 205},
                                            {210, 205}, {202, 193}, {218, 193},
                                            {279, 195}, {285, 203}, {291, 195}};
const std::vector<WorldPoint> cylinders = {{41, 198}, {110, 198}, {278, 198}};
const std::vector<WorldPoint> tow_diamonds = {{28, 199}, {122, 199}, {292, 199}};

// White at the hoist, beside the staff: on the left astern, on the right beam and ahead.
std::vector<Expect> pilot_flags() {
  std::vector<Expect> expects;
  for (const WorldPoint corner : std::vector<WorldPoint>{{42, 204}, {102, 204}, {269, 204}}) {
    const bool astern = corner.x < 70;
    expects.push_back({{corner.x + 2, corner.y - 3}, astern ? white : red});
    expects.push_back({{corner.x + 6, corner.y - 3}, astern ? red : white});
  }
  return expects;
}

struct ShapeCase {
  char category;
  std::string keys;
  std::vector<Expect> expects;
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
  *out << c.category << '_' << c.keys;
}

std::string shape_name(const ::testing::TestParamInfo<ShapeCase>& info) {
  return std::string(1, info.param.category) + "_" + info.param.keys;
}

class DayShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(DayShapes, StandAtTheirPlacesForTheState) {
  const ShapeCase& c = GetParam();
  const Framebuffer screen = day_view_after(c.category, c.keys);
  for (const Expect& e : c.expects) {
    if (e.equal) {
      EXPECT_EQ(attribute_at(screen, e.at), e.colour) << e.at.x << ", " << e.at.y;
    } else {
      EXPECT_NE(attribute_at(screen, e.at), e.colour) << e.at.x << ", " << e.at.y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Look, DayShapes,
    ::testing::Values(
        ShapeCase{'A', "E", clear_at(anchor_ball)}, ShapeCase{'A', "F", clear_at(anchor_ball)},
        ShapeCase{'A', "G", black_at(anchor_ball)},
        ShapeCase{'C', "E", two_cones() + clear_at(gear_cones)},
        ShapeCase{'C', "K", two_cones() + black_at(gear_cones)}, ShapeCase{'C', "A", two_cones()},
        // Under 20 m the cones too: no basket.
        ShapeCase{'C', "D", two_cones()}, ShapeCase{'C', "DF", two_cones()},
        // Fishing at anchor shows her cones and no anchor ball.
        ShapeCase{'C', "CG", two_cones() + clear_at(anchor_ball)}, ShapeCase{'D', "E", two_cones()},
        ShapeCase{'D', "D", two_cones()}, ShapeCase{'D', "DG", two_cones()},
        ShapeCase{'E', "E", black_at(mine_balls) + clear_at(anchor_ball)},
        ShapeCase{'E', "G", black_at(mine_balls) + black_at(anchor_ball)},
        ShapeCase{'F', "E", pilot_flags() + clear_at(anchor_ball)},
        ShapeCase{'F', "G", pilot_flags() + black_at(anchor_ball)},
        ShapeCase{'G', "E",
                  black_at(column_at(202)) + black_at(column_at(196)) + black_at(column_at(190))},
        ShapeCase{'H', "E", black_at(cylinders) + clear_at(anchor_ball)},
        ShapeCase{'H', "F", black_at(cylinders)},
        ShapeCase{'H', "G", black_at(anchor_ball) + clear_at(cylinders)},
        ShapeCase{'I', "E",
                  black_at({{35, 230},
                            {35, 224},
                            {35, 216},
                            {28, 202},
                            {28, 196},
                            {42, 202},
                            {42, 194},
                            {285, 224},
                            {292, 196}})},
        ShapeCase{'J', "E",
                  black_at(column_at(202)) + black_at(column_at(196)) + black_at(column_at(188)) +
                      clear_at(anchor_ball)},
        ShapeCase{'J', "G",
                  black_at(column_at(202)) + black_at(column_at(188)) + black_at(anchor_ball)},
        ShapeCase{'K', "E",
                  black_at(column_at(202)) + black_at(column_at(196)) + clear_at(column_at(190)) +
                      clear_at(anchor_ball)},
        ShapeCase{'K', "F", black_at(column_at(202)) + black_at(column_at(196))},
        ShapeCase{'K', "G", black_at(anchor_ball) + clear_at(column_at(202))},
        // The towing vessel: a diamond for a tow over 200 m, ball-diamond-ball when hampered.
        ShapeCase{'L', "E", clear_at(tow_diamonds) + clear_at(column_at(202))},
        ShapeCase{'L', "F", black_at(tow_diamonds) + clear_at(column_at(202))},
        ShapeCase{'L', "G", clear_at(tow_diamonds)},
        ShapeCase{'L', "K",
                  black_at(column_at(202)) + black_at(column_at(196)) + black_at(column_at(188)) +
                      clear_at(tow_diamonds)},
        ShapeCase{'L', "FK",
                  black_at(tow_diamonds) + black_at(column_at(202)) + black_at(column_at(188))}),
    shape_name);

// ---------------------------------------------------------------------------------------------
// "H" twice in a row at anchor.

// Every vessel that shows the anchor ball keeps it however often "H" is pressed in a row, and
// the picture is the same each time.
TEST(DayViewTwice, EveryAnchoredVesselKeepsHerAnchorBall) {
  for (const char category : std::string_view("AEFHJK")) {
    SCOPED_TRACE(std::string(1, category));
    const DayViews day = day_after(category, "G", 3);
    for (const Framebuffer& screen : day.screens) {
      for (const WorldPoint p : anchor_ball) EXPECT_EQ(attribute_at(screen, p), black);
    }
    EXPECT_EQ(day.state.anchor_lights_shown, AnchorLightsShown::yes);
    EXPECT_EQ(day.screens[1].attributes(), day.screens[0].attributes());
    EXPECT_EQ(day.screens[2].attributes(), day.screens[0].attributes());
  }
}

// A night redraw at anchor sets the flag again, so the ball comes back.
TEST(DayViewTwice, ANightRedrawBetweenBringsTheBallBack) {
  const test::VisitEnd end = test::look_visit('A', [](Services& services, LookLoopState& state) {
    test::loop_keys(services, state, "G");
    day_view(services, state);
    test::loop_keys(services, state, "G");
    day_view(services, state);
  });
  for (const WorldPoint p : anchor_ball) EXPECT_EQ(attribute_at(end.screen, p), black);
}

// ---------------------------------------------------------------------------------------------
// The trawler's day signals.

test::VisitEnd trawler_day(std::string_view loop_keys, std::string_view page_keys) {
  return test::look_visit('D', [&](Services& services, LookLoopState& state) {
    test::loop_keys(services, state, loop_keys);
    for (const char key : page_keys) trawler_signals_page(services, state, key);
    day_view(services, state);
  });
}

TEST(TrawlerByDay, TheChosenSignalsFlagBesideTheCones) {
  struct Case {
    std::string page_keys;
    std::vector<Expect> expects;  // astern flag, corner (42, 204)
  };
  for (const Case& c : std::vector<Case>{
           {"", {{{44, 201}, day_sky}, {{48, 201}, day_sky}}},
           {"KA", {{{44, 201}, black}, {{49, 201}, night_sky}, {{47, 202.5}, yellow}}},
           {"KB", {{{44, 201}, yellow}, {{45, 201}, night_sky}}},
           {"KC", {{{43, 203}, night_sky}, {{46, 201}, white}}},
       }) {
    SCOPED_TRACE(c.page_keys);
    const test::VisitEnd end = trawler_day("", c.page_keys);
    for (const WorldPoint p : upper_cones) EXPECT_EQ(attribute_at(end.screen, p), black);
    for (const Expect& e : c.expects) {
      EXPECT_EQ(attribute_at(end.screen, e.at), e.colour) << e.at.x << ", " << e.at.y;
    }
  }
}

TEST(TrawlerByDay, PairTrawlingShowsTheDayPictureInstead) {
  for (const std::string_view loop_keys : {"", "F"}) {
    SCOPED_TRACE(loop_keys);
    const test::VisitEnd end = trawler_day(loop_keys, "KD");
    EXPECT_EQ(attribute_at(end.screen, {160, 230}), day_sky);
    EXPECT_EQ(attribute_at(end.screen, {95, 166}), green) << "the first trawler's hull";
    EXPECT_EQ(attribute_at(end.screen, {95, 180}), yellow) << "its wheelhouse";
    EXPECT_EQ(attribute_at(end.screen, {105, 193}), red) << "its flag";
    // None of the three views nor their shapes, no beams.
    EXPECT_EQ(attribute_at(end.screen, {35, 185}), day_sky);
    for (const WorldPoint p : upper_cones) EXPECT_EQ(attribute_at(end.screen, p), day_sky);
    EXPECT_EQ(attribute_at(end.screen, {135, 158}), sea);
    // The bow waves only while making way.
    EXPECT_EQ(test::has_colour_in(end.screen, {65, 156}, {255, 159.5}, white), loop_keys.empty());
    EXPECT_FALSE(shows_cables(end.screen));
  }
}

// ---------------------------------------------------------------------------------------------
// The vessel aground: the day picture and her three balls, nothing else. Her speed state is
// aground from her first key on; before it, too, she shows no wake.

TEST(AgroundByDay, ThreeBallsAndNothingElse) {
  const Framebuffer background = test::look_visit('G', [](Services& services, LookLoopState&) {
                                   draw_picture_background(services, day_sky);
                                 }).screen;
  for (const std::string_view keys : {"E", "G", "AF", ""}) {
    SCOPED_TRACE(keys);
    const Framebuffer screen = day_view_after('G', keys);
    std::vector<test::PixelRect> ball_columns;
    for (const WorldPoint top : column_at(202)) {
      ball_columns.push_back(
          test::pixel_rect(screen, {top.x - 3, top.y + 3}, {top.x + 3, top.y - 15}));
    }
    int inside_columns = 0;
    const test::PixelRect area = strip(screen);
    for (int y = area.top; y <= area.bottom; ++y) {
      for (int x = area.left; x <= area.right; ++x) {
        if (screen.attribute_at(x, y) == background.attribute_at(x, y)) continue;
        bool in_a_column = false;
        for (const test::PixelRect& column : ball_columns) {
          in_a_column = in_a_column || column.contains(x, y);
        }
        ASSERT_TRUE(in_a_column) << "changed pixel at " << x << ", " << y;
        ++inside_columns;
      }
    }
    EXPECT_GT(inside_columns, 0);
    for (const double y : {202.0, 196.0, 190.0}) {
      for (const WorldPoint p : column_at(y)) EXPECT_EQ(attribute_at(screen, p), black);
    }
  }
}

}  // namespace
}  // namespace tolvane
