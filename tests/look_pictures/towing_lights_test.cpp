// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The towing vessel's extra masthead lights and towing light on the night Look screen.
#include "look_pictures/towing_lights.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "look/look_screen.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "support/colours.hpp"
#include "support/drawing_canvas.hpp"
#include "support/world_pixels.hpp"

namespace tolvane {
namespace {

using test::attribute_at;

using test::colours::black;
using test::colours::yellow;
constexpr int shown = test::colours::white;
constexpr int out = test::colours::night_sky;

struct Tow {
  TowState state = TowState::up_to_200m;
  int length = 50;
};

// The night Look screen after towing_lights for each tow in turn.
Framebuffer after_tows(const std::vector<Tow>& tows) {
  return test::render(test::Window::look, [&](Services& s) {
    draw_look_screen(s);
    for (const Tow& tow : tows) towing_lights(s, tow.state, tow.length);
  });
}

// A point inside the square whose lower left corner is given, clear of the ahead view's mast
// (x 285) and yards (y 198 and 205) that cross some of them.
WorldPoint inside_square(WorldPoint corner) {
  return {corner.x + 2.5, corner.y + 2};
}

struct LightPlace {
  std::string name;
  WorldPoint beam;
  WorldPoint ahead;
};

const std::vector<LightPlace> extra_lights = {
    {"F1", {211, 197}, {284, 197}},
    {"F2", {211, 202}, {284, 202}},
    {"A1", {119, 215}, {284, 215}},
    {"A2", {119, 223}, {284, 223}},
};
constexpr WorldPoint towing_light_place = {33, 172};

struct TowCase {
  std::string name;
  Tow tow;
  // F1, F2, A1, A2.
  std::vector<int> colours;
  int towing_light = 0;
  friend void PrintTo(const TowCase& test, std::ostream* out) { *out << test.name; }
};

class TowingLights : public ::testing::TestWithParam<TowCase> {};

TEST_P(TowingLights, ShowTheMastheadLightsOfTheTowAndLength) {
  const TowCase& test = GetParam();
  const Framebuffer screen = after_tows({test.tow});
  for (std::size_t i = 0; i < extra_lights.size(); ++i) {
    const LightPlace& light = extra_lights[i];
    EXPECT_EQ(attribute_at(screen, inside_square(light.beam)), test.colours[i])
        << light.name << " beam";
    EXPECT_EQ(attribute_at(screen, inside_square(light.ahead)), test.colours[i])
        << light.name << " ahead";
  }
  EXPECT_EQ(attribute_at(screen, inside_square(towing_light_place)), test.towing_light);
}

INSTANTIATE_TEST_SUITE_P(
    TowsAndLengths, TowingLights,
    ::testing::Values(
        TowCase{"short_tow_100", {TowState::up_to_200m, 100}, {shown, out, out, out}, yellow},
        TowCase{"short_tow_50", {TowState::up_to_200m, 50}, {shown, out, out, out}, yellow},
        TowCase{"short_tow_49", {TowState::up_to_200m, 49}, {shown, out, out, out}, yellow},
        TowCase{"short_tow_20", {TowState::up_to_200m, 20}, {shown, out, out, out}, yellow},
        // Alongside or pushing: the same masthead lights, and the towing light stays black on
        // the black silhouette.
        TowCase{
            "alongside_100", {TowState::alongside_or_pushing, 100}, {shown, out, out, out}, black},
        TowCase{
            "alongside_20", {TowState::alongside_or_pushing, 20}, {shown, out, out, out}, black},
        // Over 200 m: three on the mainmast at 50 m or more, three on the foremast below that.
        TowCase{"long_tow_100", {TowState::over_200m, 100}, {out, out, shown, shown}, yellow},
        TowCase{"long_tow_50", {TowState::over_200m, 50}, {out, out, shown, shown}, yellow},
        TowCase{"long_tow_49", {TowState::over_200m, 49}, {shown, shown, out, out}, yellow},
        TowCase{"long_tow_20", {TowState::over_200m, 20}, {shown, shown, out, out}, yellow}));

int column_of(const Framebuffer& screen, double x) {
  return screen.to_pixel({x, 0}).x;
}
int row_of(const Framebuffer& screen, double y) {
  return screen.to_pixel({0, y}).y;
}

// Pixels along the ahead view's mast and its two yards that are not black.
int broken_mast_pixels(const Framebuffer& screen) {
  int broken = 0;
  const int mast = column_of(screen, 285);
  // Up to the foot of A1, which stands on the mast head.
  for (int y = row_of(screen, 214); y <= row_of(screen, 185); ++y) {
    broken += screen.attribute_at(mast, y) != black ? 1 : 0;
  }
  for (const double yard_y : {198.0, 205.0}) {
    const int row = row_of(screen, yard_y);
    for (int x = column_of(screen, 277); x <= column_of(screen, 293); ++x) {
      broken += screen.attribute_at(x, row) != black ? 1 : 0;
    }
  }
  return broken;
}

TEST(TowingLightsMast, PuttingOutTheForwardLightsLeavesTheAheadMastAndYardsWhole) {
  const Framebuffer screen = after_tows({{TowState::over_200m, 100}});
  EXPECT_EQ(broken_mast_pixels(screen), 0);
  // The rest of each square is sky.
  EXPECT_EQ(attribute_at(screen, inside_square({284, 197})), out);
  EXPECT_EQ(attribute_at(screen, inside_square({284, 202})), out);
}

TEST(TowingLightsMast, ShortTowAfterALongOneMendsTheMastUnderF2) {
  const Framebuffer screen = after_tows({{TowState::over_200m, 49}, {TowState::up_to_200m, 49}});
  EXPECT_EQ(attribute_at(screen, inside_square({284, 202})), out);
  // F2's square spans y 202-205: the mast through it and the upper yard along its top row.
  const int mast = column_of(screen, 285);
  for (int y = row_of(screen, 205); y <= row_of(screen, 202); ++y) {
    EXPECT_EQ(screen.attribute_at(mast, y), black) << "mast at pixel row " << y;
  }
  const int yard = row_of(screen, 205);
  for (int x = column_of(screen, 282); x <= column_of(screen, 288); ++x) {
    EXPECT_EQ(screen.attribute_at(x, yard), black) << "yard at pixel column " << x;
  }
}

// Every light is drawn every time: a change of tow leaves the picture a fresh drawing of the
// new tow would give.
struct Switch {
  std::string name;
  Tow from;
  Tow to;
  friend void PrintTo(const Switch& test, std::ostream* out) { *out << test.name; }
};

class TowingLightsSwitch : public ::testing::TestWithParam<Switch> {};

TEST_P(TowingLightsSwitch, LeavesNothingOfTheTowBefore) {
  const Switch& test = GetParam();
  const Framebuffer fresh = after_tows({test.to});
  const Framebuffer switched = after_tows({test.from, test.to});
  EXPECT_EQ(test::count_differences(fresh, switched), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, TowingLightsSwitch,
    ::testing::Values(
        Switch{"long_49_to_short", {TowState::over_200m, 49}, {TowState::up_to_200m, 49}},
        Switch{"long_100_to_short", {TowState::over_200m, 100}, {TowState::up_to_200m, 100}},
        Switch{"long_100_to_long_20", {TowState::over_200m, 100}, {TowState::over_200m, 20}},
        Switch{
            "short_to_alongside", {TowState::up_to_200m, 50}, {TowState::alongside_or_pushing, 50}},
        Switch{"alongside_to_long_50",
               {TowState::alongside_or_pushing, 50},
               {TowState::over_200m, 50}}));

TEST(TowingLightsMast, NothingButTheLightsChangesOnTheNightScreen) {
  const Framebuffer night = test::render(test::Window::look, draw_look_screen);
  // The short tow of the entry picture: its one extra light forward and the towing light.
  const Framebuffer screen = after_tows({{TowState::up_to_200m, 50}});
  int changed_outside_the_lights = 0;
  std::vector<test::PixelRect> squares;
  for (const LightPlace& light : extra_lights) {
    for (const WorldPoint corner : {light.beam, light.ahead}) {
      squares.push_back(test::pixel_rect(screen, corner, {corner.x + 3, corner.y + 3}));
    }
  }
  squares.push_back(test::pixel_rect(screen, towing_light_place,
                                     {towing_light_place.x + 3, towing_light_place.y + 3}));
  for (int y = 0; y < Framebuffer::height; ++y) {
    for (int x = 0; x < Framebuffer::width; ++x) {
      if (screen.attribute_at(x, y) == night.attribute_at(x, y)) continue;
      bool in_a_square = false;
      for (const test::PixelRect& square : squares)
        in_a_square = in_a_square || square.contains(x, y);
      changed_outside_the_lights += in_a_square ? 0 : 1;
    }
  }
  EXPECT_EQ(changed_outside_the_lights, 0);
}

}  // namespace
}  // namespace tolvane
