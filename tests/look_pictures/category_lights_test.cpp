// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The special categories' all-round lights on Look's three views: light columns and the
// operations built on them, the pilot's and fishing vessel's colour rules, the outlying-gear
// light and the purse seiner's flashing lights.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "look_pictures/category_lights.hpp"
#include "platform/headless.hpp"
#include "platform/services.hpp"
#include "support/colours.hpp"
#include "support/drawing_canvas.hpp"
#include "support/look_picture.hpp"

namespace tolvane {
namespace {

using test::attribute_at;
using test::count_differences;
using test::LookSky;

using namespace test::colours;
constexpr int sky = night_sky;

using Step = test::Drawing;

Framebuffer night_after(const std::vector<Step>& steps) {
  return test::render(test::Window::look, [&](Services& services) {
    test::draw_look_picture(services, LookSky::night);
    for (const Step& step : steps) step(services);
  });
}

const Framebuffer& night_background() {
  static const Framebuffer background = night_after({});
  return background;
}

// The astern, beam and ahead places of one light.
using ThreeViews = std::vector<WorldPoint>;

const ThreeViews standard_columns = {{42, 202}, {110, 202}, {278, 202}};

ThreeViews lowered(const ThreeViews& places, double by) {
  ThreeViews lower;
  for (const WorldPoint p : places) lower.push_back({p.x, p.y - by});
  return lower;
}

void expect_colour_at(const Framebuffer& screen, const ThreeViews& places, int colour,
                      const std::string& what) {
  for (const WorldPoint p : places) {
    EXPECT_EQ(attribute_at(screen, p), colour) << what << " at " << p.x << ", " << p.y;
  }
}

// A column's three lights, top to bottom, at each of the places.
void expect_columns(const Framebuffer& screen, const ThreeViews& tops, int top, int middle,
                    int bottom) {
  expect_colour_at(screen, tops, top, "top");
  expect_colour_at(screen, lowered(tops, 6), middle, "middle");
  expect_colour_at(screen, lowered(tops, 12), bottom, "bottom");
}

// The night picture as it was before anything was lit, but for one stretch of a yard.
void expect_background_except(const Framebuffer& screen, WorldPoint yard_from, WorldPoint yard_to) {
  const test::PixelRect yard = test::pixel_rect(screen, yard_from, yard_to);
  for (int y = 0; y < Framebuffer::height; ++y) {
    for (int x = 0; x < Framebuffer::width; ++x) {
      if (yard.contains(x, y)) continue;
      EXPECT_EQ(screen.attribute_at(x, y), night_background().attribute_at(x, y)) << x << ", " << y;
    }
  }
}

TEST(LightColumn, EachCodeColoursItsThreeLightsTopToBottom) {
  struct Column {
    int code;
    int top;
    int middle;
    int bottom;
  };
  const ThreeViews column_top = {{160, 230}};
  for (const Column& c : std::vector<Column>{{0, black, black, black},
                                             {1, red, red, red},
                                             {2, red, white, red},
                                             {3, green, green, sky},
                                             {4, red, red, sky},
                                             {5, sky, sky, sky},
                                             {6, white, red, sky},
                                             {7, white, white, sky}}) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    const Framebuffer screen = night_after({[&](Services& services) {
      draw_light_column(services, {160, 230}, c.code);
    }});
    expect_columns(screen, column_top, c.top, c.middle, c.bottom);
  }
  // A code no table holds draws nothing, even over lit lights.
  const Step lit = [](Services& services) { draw_light_column(services, {160, 230}, 2); };
  EXPECT_EQ(count_differences(night_after({lit}),
                              night_after({lit,
                                           [](Services& services) {
                                             draw_light_column(services, {160, 230}, -1);
                                             draw_light_column(services, {160, 230}, 8);
                                           }})),
            0);
}

// The signals drawn as light columns at the standard positions beside the masts, shown and
// put out again. Putting them out restores the sky, except that the ahead column's middle light
// covers the left end of the lower yard, (277, 198) to (280, 198), and leaves it in the sky
// colour.
struct StandardSignal {
  std::string name;
  Step show;
  Step put_out;
  int top;
  int middle;
  int bottom;
  friend void PrintTo(const StandardSignal& s, std::ostream* out) { *out << s.name; }
};

class StandardColumns : public ::testing::TestWithParam<StandardSignal> {};

TEST_P(StandardColumns, ShowAtTheThreeStandardPositionsAndGoOut) {
  const StandardSignal& signal = GetParam();
  const Framebuffer shown = night_after({signal.show});
  expect_columns(shown, standard_columns, signal.top, signal.middle, signal.bottom);

  const Framebuffer out = night_after({signal.show, signal.put_out});
  expect_columns(out, standard_columns, sky, sky, sky);
  expect_background_except(out, {277, 198}, {280, 198});
}

INSTANTIATE_TEST_SUITE_P(
    Signals, StandardColumns,
    ::testing::Values(
        StandardSignal{"restricted_in_ability",
                       [](Services& services) { draw_ram_lights(services, 2); },
                       [](Services& services) { draw_ram_lights(services, 5); }, red, white, red},
        StandardSignal{"trawler_hauling", [](Services& services) { draw_ram_lights(services, 6); },
                       [](Services& services) { draw_ram_lights(services, 5); }, white, red, sky},
        StandardSignal{"not_under_command",
                       [](Services& services) { draw_nuc_lights(services, 2); },
                       [](Services& services) { draw_nuc_lights(services, 1); }, red, red, sky},
        StandardSignal{
            "constrained_by_draught", [](Services& services) { draw_draught_lights(services, 2); },
            [](Services& services) { draw_draught_lights(services, 1); }, red, red, red}),
    [](const auto& info) { return info.param.name; });

TEST(StandardColumns, StatesOtherThanShownAndOutDrawNothing) {
  const Step nuc = [](Services& services) { draw_nuc_lights(services, 2); };
  const Step draught = [](Services& services) { draw_draught_lights(services, 2); };
  const Step other_states = [](Services& services) {
    for (const int state : {0, 3, -1}) {
      draw_nuc_lights(services, state);
      draw_draught_lights(services, state);
    }
  };
  EXPECT_EQ(count_differences(night_after({nuc}), night_after({nuc, other_states})), 0);
  EXPECT_EQ(count_differences(night_after({draught}), night_after({draught, other_states})), 0);
}

// The dredger's greens stand where a vessel restricted in her ability shows red-white-red, and
// replace it; her own red-white-red stands higher, over the masts.
TEST(DredgerLights, NineColumnsTheGreensAtTheStandardPositions) {
  const Framebuffer screen =
      night_after({[](Services& services) { draw_ram_lights(services, 2); },
                   [](Services& services) { draw_dredger_lights(services); }});
  expect_columns(screen, {{35, 230}, {117, 230}, {285, 230}}, red, white, red);
  expect_columns(screen, {{28, 202}, {125, 202}, {292, 202}}, red, red, sky);
  expect_columns(screen, standard_columns, green, green, sky);
}

TEST(PilotLights, OnlyRedTurnsTheUpperLightsWhite) {
  const ThreeViews lower = {{35, 215}, {120, 215}, {285, 215}};
  const ThreeViews upper = {{35, 225}, {120, 225}, {285, 225}};
  struct Case {
    int colour;
    int lower;
    int upper;
  };
  for (const Case& c : std::vector<Case>{{red, red, white},
                                         {green, green, green},
                                         {white, white, white},
                                         {yellow, yellow, yellow}}) {
    SCOPED_TRACE("colour " + std::to_string(c.colour));
    const Framebuffer screen =
        night_after({[&](Services& services) { draw_pilot_lights(services, c.colour); }});
    expect_colour_at(screen, lower, c.lower, "lower");
    expect_colour_at(screen, upper, c.upper, "upper");
  }
}

TEST(FishingLights, UpperInTheColourOverWhiteOrBothOut) {
  const ThreeViews upper = {{35, 213}, {210, 213}, {285, 213}};
  const ThreeViews lower = {{35, 204}, {210, 204}, {285, 204}};
  // Beside the masts the lights stand on, so a light put out shows the sky.
  const ThreeViews upper_beside = {{36, 213}, {211, 213}, {286, 213}};
  const ThreeViews lower_beside = {{36, 204}, {211, 204}, {286, 204}};
  struct Case {
    int colour;
    int upper;
    int lower;
  };
  for (const Case& c : std::vector<Case>{{red, red, white},      // fishing vessel
                                         {green, green, white},  // trawler
                                         {sky, sky, sky},        // put out
                                         {black, black, white}}) {
    SCOPED_TRACE("colour " + std::to_string(c.colour));
    const Framebuffer screen =
        night_after({[](Services& services) { draw_fishing_lights(services, red); },
                     [&](Services& services) { draw_fishing_lights(services, c.colour); }});
    expect_colour_at(screen, upper, c.upper, "upper");
    expect_colour_at(screen, upper_beside, c.upper, "upper");
    expect_colour_at(screen, lower, c.lower, "lower");
    expect_colour_at(screen, lower_beside, c.lower, "lower");
  }
}

TEST(GearLight, ShowsTowardTheGearAndGoesOutWithoutTrace) {
  const Step show = [](Services& services) { draw_gear_light(services, 15); };
  expect_colour_at(night_after({show}), {{45, 195}, {202, 192}, {275, 195}}, white, "gear");
  EXPECT_EQ(count_differences(
                night_background(),
                night_after({show, [](Services& services) { draw_gear_light(services, 1); }})),
            0);
}

// The purse seiner's lights, upper and lower.
const ThreeViews purse_upper = {{27, 200}, {125, 200}, {293, 200}};
const ThreeViews purse_lower = {{27, 190}, {125, 190}, {293, 190}};

TEST(PurseSeineLights, AllSixInTheColour) {
  const Framebuffer lit =
      night_after({[](Services& services) { draw_purse_seine_lights(services, yellow); }});
  expect_colour_at(lit, purse_upper, yellow, "upper");
  expect_colour_at(lit, purse_lower, yellow, "lower");
  const Framebuffer out =
      night_after({[](Services& services) { draw_purse_seine_lights(services, yellow); },
                   [](Services& services) { draw_purse_seine_lights(services, 1); }});
  expect_colour_at(out, purse_upper, sky, "upper");
  expect_colour_at(out, purse_lower, sky, "lower");
  // The ahead view's upper light covers the right end of the lower yard, and leaves it in the
  // sky colour when it goes out.
  expect_background_except(out, {291, 198}, {293, 198});
}

// Each tick waits 0.3 s on the virtual clock before it draws, then lights one light of each
// pair and puts the other out: the lower lights for the first two ticks (one second of passes),
// the upper ones for the next two, and so on.
TEST(PurseSeineLights, FlashTicksLightEachPairInTurnForTwoTicksEach) {
  PurseSeineFlash flash;
  std::vector<std::int64_t> tick_us;
  std::vector<Framebuffer> after_tick;
  Framebuffer before;
  HeadlessSession session([&](Services& services) {
    test::open_window(services, test::Window::look);
    test::draw_look_picture(services, LookSky::night);
    before = services.screen();
    for (int tick = 0; tick < 6; ++tick) {
      services.micro_timer_start();
      flash_purse_seine_lights(services, flash);
      tick_us.push_back(services.micro_timer_us());
      after_tick.push_back(services.screen());
    }
  });

  ASSERT_EQ(session.wait(0.299), HeadlessSession::Stop::time);
  EXPECT_EQ(count_differences(before, session.screen()), 0) << "drawn before the wait ended";
  ASSERT_EQ(session.finish(), HeadlessSession::Stop::ended);
  EXPECT_EQ(tick_us, std::vector<std::int64_t>(6, 300'000));
  ASSERT_EQ(after_tick.size(), 6U);
  for (std::size_t tick = 0; tick < after_tick.size(); ++tick) {
    const bool lower_lit = tick / 2 % 2 == 0;
    const std::string label = "tick " + std::to_string(tick);
    expect_colour_at(after_tick[tick], purse_lower, lower_lit ? yellow : sky, label + ", lower");
    expect_colour_at(after_tick[tick], purse_upper, lower_lit ? sky : yellow, label + ", upper");
  }
}

}  // namespace
}  // namespace tolvane
