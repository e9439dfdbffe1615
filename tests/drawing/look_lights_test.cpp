// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's light sets on the three views: masthead, side and anchor lights, deck lights, the
// mine-clearance discs and the wake.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "drawing/look_lights.hpp"
#include "platform/services.hpp"
#include "support/drawing_canvas.hpp"
#include "support/look_picture.hpp"
#include "support/world_points.hpp"

namespace tolvane {
namespace {

using test::attribute_at;
using test::count_differences;
using test::LookSky;
using test::render;
using test::square;
using test::Window;

constexpr int sky = test::night_sky;
constexpr int sea = test::look_sea;
constexpr int black = test::night_silhouette;

// One drawing step, and the picture after a run of them.
using Step = test::Drawing;

Framebuffer picture_after(LookSky look_sky, const std::vector<Step>& steps) {
  return render(Window::look, [&](Services& services) {
    test::draw_look_picture(services, look_sky);
    for (const Step& step : steps) step(services);
  });
}

Framebuffer night_after(const std::vector<Step>& steps) {
  return picture_after(LookSky::night, steps);
}

const Framebuffer& night_background() {
  static const Framebuffer background = night_after({});
  return background;
}

Step masthead(int code) {
  return [code](Services& services) { set_masthead_lights(services, code); };
}
Step side_lights(int code) {
  return [code](Services& services) { set_side_lights(services, code); };
}
// The flag is of no interest here; the flag test holds its own.
Step anchor(int code) {
  return [code](Services& services) {
    AnchorLightsShown shown = AnchorLightsShown::no;
    set_anchor_lights(services, code, shown);
  };
}
Step deck_lights(int colour) {
  return [colour](Services& services) { draw_deck_lights(services, colour); };
}
Step mine_clearance(int colour) {
  return [colour](Services& services) { draw_mine_clearance_discs(services, colour); };
}
// The mode by the label table's number, so a test can run through all of them.
Step wake(int mode) {
  return [mode](Services& services) { draw_wake(services, static_cast<LookMode>(mode)); };
}

// A colour expected at a point of the picture.
struct Probe {
  const char* what;
  WorldPoint at;
  int colour;
};

struct LitCase {
  std::string name;
  Step draw;
  std::vector<Probe> probes;
  friend void PrintTo(const LitCase& c, std::ostream* out) { *out << c.name; }
};

class LightSetColours : public ::testing::TestWithParam<LitCase> {};

TEST_P(LightSetColours, EachLightShowsItsCodesColour) {
  const LitCase& c = GetParam();
  const Framebuffer screen = night_after({c.draw});
  for (const Probe& probe : c.probes) {
    EXPECT_EQ(attribute_at(screen, probe.at), probe.colour) << probe.what;
  }
}

std::vector<Probe> masthead_probes(int forward, int after, int lower, int upper) {
  return {{"beam forward", square(211, 191), forward},
          {"beam after", square(119, 207), after},
          {"ahead lower, left of the mast", square(284, 191), lower},
          {"ahead upper, left of the mast", square(284, 207), upper},
          {"ahead lower, right of the mast", {287, 192.5}, lower},
          {"ahead upper, right of the mast", {287, 208.5}, upper}};
}

std::vector<Probe> side_light_probes(int stern, int beam, int left, int right, int lantern,
                                     int lantern_left, int lantern_right) {
  return {{"sternlight", square(33, 167), stern},
          {"beam sidelight", square(107, 178), beam},
          {"ahead left sidelight", square(270, 180), left},
          {"ahead right sidelight", square(297, 180), right},
          {"beam lantern", square(211, 181), lantern},
          {"ahead lantern, left half", {283, 182.5}, lantern_left},
          // The right half is drawn last, over the left half's last column.
          {"ahead lantern, shared column", {285, 182.5}, lantern_right},
          {"ahead lantern, right half", {287.5, 182.5}, lantern_right}};
}

// F astern is the light of a vessel under 50 m seen from astern, hidden there at 50 m or more.
std::vector<Probe> anchor_probes(int a, int b, int f, int mast_under_f, int f_astern,
                                 int mast_under_f_astern) {
  return {{"A astern", {34, 173}, a},
          {"B beam stern", {87, 173}, b},
          {"F beam", {215, 188}, f},
          {"F ahead, beside the mast", {286, 188}, f},
          {"F ahead, on the mast", {285, 188}, mast_under_f},
          {"F astern, beside the mast", {36, 189}, f_astern},
          {"F astern, on the mast", {35, 189}, mast_under_f_astern}};
}

LitCase masthead_case(int code, int forward, int after, int lower, int upper) {
  return {"masthead_" + std::to_string(code), masthead(code),
          masthead_probes(forward, after, lower, upper)};
}

LitCase side_light_case(int code, std::vector<Probe> probes) {
  return {"side_lights_" + std::to_string(code), side_lights(code), std::move(probes)};
}

LitCase anchor_case(int code, int a, int b, int f, int mast_under_f, int f_astern,
                    int mast_under_f_astern) {
  return {"anchor_" + std::to_string(code), anchor(code),
          anchor_probes(a, b, f, mast_under_f, f_astern, mast_under_f_astern)};
}

INSTANTIATE_TEST_SUITE_P(
    Codes, LightSetColours,
    ::testing::Values(
        // Off squares on the ahead mast go out in the sky colour, and the mast is mended under
        // them, so it shows black again at x 285.
        masthead_case(0, sky, sky, sky, sky), masthead_case(1, 15, sky, 15, sky),
        masthead_case(2, 15, 15, 15, 15), masthead_case(3, 15, 15, 15, 15),
        masthead_case(4, 15, 15, 15, 15),
        LitCase{"masthead_0_mends_the_mast",
                masthead(0),
                {{"lower square", {285, 192.5}, black}, {"upper square", {285, 208.5}, black}}},
        LitCase{"masthead_5_trawler_light",
                masthead(5),
                {{"beam", square(118, 225), 15}, {"ahead", square(283, 225), 15}}},
        side_light_case(0, side_light_probes(black, black, black, black, sky, black, black)),
        side_light_case(1, side_light_probes(15, black, black, black, 2, 2, 4)),
        side_light_case(2, side_light_probes(15, 2, 2, 4, sky, black, black)),
        // Off discs on the ahead and astern masts go out in the sky colour, and the masts are
        // mended under them.
        anchor_case(0, black, sky, sky, black, sky, black),
        anchor_case(1, black, sky, 15, 15, 15, 15), anchor_case(2, black, sky, 15, 15, 15, 15),
        anchor_case(3, 15, 15, 15, 15, sky, black), anchor_case(4, 15, 15, 15, 15, sky, black),
        LitCase{"power_driven",
                show_power_driven_lights,
                {{"sternlight", square(33, 167), 15},
                 {"beam sidelight", square(107, 178), 2},
                 {"ahead left sidelight", square(270, 180), 2},
                 {"ahead right sidelight", square(297, 180), 4},
                 {"beam lantern", square(211, 181), sky},
                 {"beam forward masthead", square(211, 191), 15},
                 {"beam after masthead", square(119, 207), 15},
                 {"ahead lower masthead", square(284, 191), 15},
                 {"ahead upper masthead", square(284, 207), 15}}},
        LitCase{"mine_clearance_green",
                mine_clearance(2),
                {{"astern left", {27, 197}, 2},
                 {"astern right", {43, 197}, 2},
                 {"astern mast", {35, 205}, 2},
                 {"beam mast", {210, 205}, 2},
                 {"beam left", {202, 193}, 2},
                 {"beam right", {218, 193}, 2},
                 {"ahead left", {279, 195}, 2},
                 {"ahead mast", {285, 203}, 2},
                 {"ahead right", {291, 195}, 2}}},
        LitCase{"mine_clearance_balls",
                mine_clearance(0),
                {{"astern left", {27, 197}, black},
                 {"beam right", {218, 193}, black},
                 {"ahead mast", {285, 203}, black}}}),
    [](const auto& info) { return info.param.name; });

// Lighting a group and then drawing a code that shows none of it leaves no trace on the
// picture: every light goes out in what lies behind it and the masts are mended.
struct Erasure {
  std::string name;
  Step light;
  Step put_out;
  friend void PrintTo(const Erasure& e, std::ostream* out) { *out << e.name; }
};

class LightsOut : public ::testing::TestWithParam<Erasure> {};

TEST_P(LightsOut, LeavesTheNightPictureAsItWas) {
  const Erasure& e = GetParam();
  EXPECT_GT(count_differences(night_background(), night_after({e.light})), 0) << "nothing was lit";
  EXPECT_EQ(count_differences(night_background(), night_after({e.light, e.put_out})), 0);
}

INSTANTIATE_TEST_SUITE_P(Groups, LightsOut,
                         ::testing::Values(Erasure{"masthead_1", masthead(1), masthead(0)},
                                           Erasure{"masthead_3", masthead(3), masthead(0)},
                                           Erasure{"trawler_masthead", masthead(5), masthead(8)},
                                           Erasure{"side_lights_1", side_lights(1), side_lights(0)},
                                           Erasure{"side_lights_2", side_lights(2), side_lights(0)},
                                           Erasure{"anchor_1", anchor(1), anchor(0)},
                                           Erasure{"anchor_3", anchor(3), anchor(0)},
                                           Erasure{"anchor_4_with_deck_lights", anchor(4),
                                                   anchor(0)},
                                           Erasure{"deck_lights", deck_lights(14), deck_lights(0)},
                                           Erasure{"wake", wake(1), wake(3)}),
                         [](const auto& info) { return info.param.name; });

TEST(MastheadLights, OneThenThreeThenOneTurnsTheAfterLightsOnAndOffAndKeepsTheMast) {
  const Framebuffer three = night_after({masthead(1), masthead(3)});
  EXPECT_EQ(attribute_at(three, square(119, 207)), 15);
  EXPECT_EQ(attribute_at(three, square(284, 207)), 15);

  const Framebuffer back_to_one = night_after({masthead(1), masthead(3), masthead(1)});
  EXPECT_EQ(attribute_at(back_to_one, square(119, 207)), sky);
  EXPECT_EQ(attribute_at(back_to_one, square(284, 207)), sky);
  EXPECT_EQ(attribute_at(back_to_one, square(284, 191)), 15);
  // The ahead mast, from the superstructure to its head, is black but where the lit lower
  // light stands on it.
  const test::PixelRect mast = test::pixel_rect(back_to_one, {285, 186}, {285, 215});
  const test::PixelRect lower = test::pixel_rect(back_to_one, {284, 191}, {287, 194});
  for (int y = mast.top; y <= mast.bottom; ++y) {
    const int expected = y >= lower.top && y <= lower.bottom ? 15 : black;
    EXPECT_EQ(back_to_one.attribute_at(mast.left, y), expected) << "pixel row " << y;
  }
  EXPECT_EQ(count_differences(back_to_one, night_after({masthead(1)})), 0);
}

TEST(MastheadLights, TrawlerCodesLeaveTheFourSquaresAlone) {
  EXPECT_EQ(count_differences(night_after({masthead(3)}),
                              night_after({masthead(3), masthead(5), masthead(8)})),
            0);
  // Code 8 with no code 5 before it draws sky on sky.
  EXPECT_EQ(count_differences(night_background(), night_after({masthead(8)})), 0);
}

TEST(SideLights, LanternAfterSeparateSidelightsIsTheLanternAlone) {
  const Framebuffer lantern = night_after({side_lights(2), side_lights(1)});
  EXPECT_EQ(attribute_at(lantern, square(107, 178)), black);
  EXPECT_EQ(attribute_at(lantern, square(270, 180)), black);
  EXPECT_EQ(attribute_at(lantern, square(297, 180)), black);
  EXPECT_EQ(attribute_at(lantern, square(211, 181)), 2);
  EXPECT_EQ(attribute_at(lantern, {283, 182.5}), 2);
  EXPECT_EQ(attribute_at(lantern, {287.5, 182.5}), 4);
  EXPECT_EQ(count_differences(lantern, night_after({side_lights(1)})), 0);
}

// Weighing anchor: the under-way lights, drawn in the order a speed state draws them, come out
// whole although the deck lights go out after them.
TEST(AnchorLights, PuttingDeckLightsOutSparesTheLightsUnderWay) {
  const Framebuffer weighed =
      night_after({side_lights(0), masthead(0), anchor(4), side_lights(2), masthead(3), anchor(0)});
  EXPECT_EQ(count_differences(weighed, night_after({side_lights(2), masthead(3)})), 0);
}

// The day view's code on the day picture: the black ball forward on all three views, and A and
// B in the colours of the white superstructure and the day sky they stand on.
TEST(AnchorLights, DayViewsCodeDrawsOnlyTheBallForward) {
  const Framebuffer background = picture_after(LookSky::day, {});
  const Framebuffer screen = picture_after(LookSky::day, {anchor(5)});
  const std::vector<WorldPoint> centres = {{35, 189}, {215, 188}, {285, 188}};
  std::vector<test::PixelRect> balls;
  balls.reserve(centres.size());
  for (const WorldPoint c : centres) {
    balls.push_back(test::pixel_rect(screen, {c.x - 2, c.y - 3}, {c.x + 2, c.y + 3}));
  }
  std::vector<int> changed(balls.size(), 0);
  for (int y = 0; y < Framebuffer::height; ++y) {
    for (int x = 0; x < Framebuffer::width; ++x) {
      if (screen.attribute_at(x, y) == background.attribute_at(x, y)) continue;
      EXPECT_EQ(screen.attribute_at(x, y), black) << x << ", " << y;
      bool in_a_ball = false;
      for (std::size_t i = 0; i < balls.size(); ++i) {
        if (!balls[i].contains(x, y)) continue;
        in_a_ball = true;
        ++changed[i];
      }
      EXPECT_TRUE(in_a_ball) << x << ", " << y;
    }
  }
  for (std::size_t i = 0; i < balls.size(); ++i) EXPECT_GT(changed[i], 0) << "ball " << i;
  // Filled right through, on the white masts too.
  for (const WorldPoint p : {WorldPoint{35, 189}, WorldPoint{36, 189}, WorldPoint{215, 188},
                             WorldPoint{285, 188}, WorldPoint{286, 188}}) {
    EXPECT_EQ(attribute_at(screen, p), black) << p.x << ", " << p.y;
  }
}

TEST(AnchorLights, CodesSetTheFlagToWhetherTheyShowAnAnchorSignalAndTheBallLeavesTheDeckLights) {
  struct FlagCase {
    int code;
    AnchorLightsShown before;
    AnchorLightsShown after;
  };
  for (const FlagCase& c : std::vector<FlagCase>{
           {0, AnchorLightsShown::yes, AnchorLightsShown::no},
           {1, AnchorLightsShown::no, AnchorLightsShown::yes},
           {2, AnchorLightsShown::no, AnchorLightsShown::yes},
           {3, AnchorLightsShown::no, AnchorLightsShown::yes},
           {4, AnchorLightsShown::no, AnchorLightsShown::yes},
           {5, AnchorLightsShown::no, AnchorLightsShown::yes},
           {5, AnchorLightsShown::yes, AnchorLightsShown::yes},
       }) {
    AnchorLightsShown shown = c.before;
    night_after({[&](Services& services) { set_anchor_lights(services, c.code, shown); }});
    EXPECT_EQ(shown, c.after) << "code " << c.code;
  }

  // The deck lights stay lit under the day view's anchor ball.
  const int deck_pixels = test::count_pixels(night_after({anchor(4)}), 14);
  EXPECT_GT(deck_pixels, 0);
  EXPECT_EQ(test::count_pixels(night_after({anchor(4), anchor(5)}), 14), deck_pixels);
}

TEST(DeckLights, DottedLinesAndHollowLamps) {
  const Framebuffer screen = night_after({deck_lights(14)});
  // Every other pixel along the astern view's top line, on the black superstructure.
  const test::PixelRect line = test::pixel_rect(screen, {25, 180}, {45, 180});
  for (int x = line.left; x <= line.right; ++x) {
    EXPECT_EQ(screen.attribute_at(x, line.top), (x - line.left) % 2 == 0 ? 14 : black)
        << "pixel " << x;
  }
  // A lamp is a ring about what lies behind it, on a silhouette or on the sky.
  for (const auto& [centre, behind] : std::vector<std::pair<WorldPoint, int>>{
           {{28, 184}, black}, {{276, 183}, black}, {{135, 172}, sky}, {{185, 178}, sky}}) {
    EXPECT_EQ(attribute_at(screen, centre), behind) << centre.x << ", " << centre.y;
    EXPECT_EQ(attribute_at(screen, {centre.x + 1, centre.y}), 14) << centre.x << ", " << centre.y;
    EXPECT_EQ(attribute_at(screen, {centre.x - 1, centre.y}), 14) << centre.x << ", " << centre.y;
  }
}

TEST(Wake, WhiteOnlyForMakingWayAndTowingAndOnlyInTheSeaBand) {
  const Framebuffer& background = night_background();
  const test::PixelRect sea_band = test::pixel_rect(background, {0, 141}, {319, 155});
  for (int mode = 0; mode <= 9; ++mode) {
    const Framebuffer screen = night_after({wake(mode)});
    int changed = 0;
    for (int y = 0; y < Framebuffer::height; ++y) {
      for (int x = 0; x < Framebuffer::width; ++x) {
        const int a = screen.attribute_at(x, y);
        if (a == background.attribute_at(x, y)) continue;
        ++changed;
        EXPECT_EQ(a, 15) << "mode " << mode;
        EXPECT_TRUE(sea_band.contains(x, y)) << "mode " << mode << " at " << x << ", " << y;
      }
    }
    const bool white = mode == 1 || mode == 7 || mode == 8 || mode == 9;
    EXPECT_EQ(changed > 0, white) << "mode " << mode;
  }
  // The beam view's long line is dotted: sea between the white pixels.
  const Framebuffer making_way = night_after({wake(1)});
  EXPECT_EQ(attribute_at(background, {150, 149}), sea);
  EXPECT_NE(attribute_at(making_way, {150, 149}), attribute_at(making_way, {150.5, 149}));
}

TEST(LookLights, CodesOutsideTheTablesDrawNothing) {
  AnchorLightsShown shown = AnchorLightsShown::yes;
  const Framebuffer screen = night_after({masthead(-1), masthead(6), masthead(7), masthead(9),
                                          side_lights(-1), side_lights(3), [&](Services& services) {
                                            set_anchor_lights(services, -1, shown);
                                            set_anchor_lights(services, 6, shown);
                                          }});
  EXPECT_EQ(count_differences(night_background(), screen), 0);
  EXPECT_EQ(shown, AnchorLightsShown::yes);
}

}  // namespace
}  // namespace tolvane
