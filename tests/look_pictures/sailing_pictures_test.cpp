// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sailing vessel's pictures, operation by operation: the vessel in each style with her
// sails set or lowered, the sail sets by length, the light sets of a vessel under sail, the
// masthead pair and its flag, the bow lantern, the lights under power by length, the anchor
// lights and ball, and the dotted wake.
#include "look_pictures/sailing_pictures.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/sailing_picture_tables.hpp"
#include "drawing/lights_and_shapes.hpp"
#include "platform/services.hpp"
#include "support/colours.hpp"
#include "support/drawing_canvas.hpp"
#include "support/world_pixels.hpp"
#include "support/world_points.hpp"

namespace tolvane {
namespace {

using test::attribute_at;
using test::has_colour_in;
using test::square;

using namespace test::colours;
constexpr int sky = night_sky;
constexpr int sea = look_sea;

using Steps = std::function<void(Services&, SailingPicture&)>;

SailingPicture picture_of(int length, SailingMode mode) {
  return {.length = length, .mode = mode};
}

// The night picture as the page draws it for the picture's length, sails lowered, then the
// steps; the picture record is the one the steps saw.
Framebuffer night_after(SailingPicture& picture, const Steps& steps) {
  return test::render(test::Window::look, [&](Services& services) {
    draw_sailing_sky(services, sky);
    draw_sailing_vessel(
        services, picture,
        picture.length >= 50 ? SailingStyle::large_night : SailingStyle::small_night);
    steps(services, picture);
  });
}

Framebuffer night_after(int length, SailingMode mode, const Steps& steps) {
  SailingPicture picture = picture_of(length, mode);
  return night_after(picture, steps);
}

// Points inside a sail of either rig in each view, and on the large rig's mainmast above the
// foremast's top.
constexpr std::array<WorldPoint, 3> sail_points = {{{35, 180}, {168, 200}, {285, 180}}};
constexpr WorldPoint large_rig_mainsail = {140, 180};
constexpr WorldPoint mainmast_top = {160, 243};

// ---------------------------------------------------------------------------------------------
// The vessel in each style: hull, rigging and sails by mode, the day strip and the mainmast.

TEST(SailingVessel, EachStyleDrawsItsColoursAndSetsOrLowersTheSailsByMode) {
  struct Case {
    SailingStyle style;
    SailingMode mode;
    int hull;
    int rigging;
    int sails;
    int sky_colour;
    bool mainmast;
  };
  using enum SailingStyle;
  using enum SailingMode;
  const std::vector<Case> cases = {
      // At night the sails are always drawn in the sky colour: the page sets them in black.
      {small_night, sailing, black, black, sky, sky, false},
      {small_night, at_anchor, black, black, sky, sky, false},
      {large_night, motor_sailing, black, black, sky, sky, true},
      {large_night, under_power, black, black, sky, sky, true},
      // By day they are white in the modes that carry sail, lowered into the sky otherwise; the
      // large rig's mainmast stands in the spars' brown either way.
      {small_day, sailing, light_green, brown, white, day_sky, false},
      {small_day, motor_sailing, light_green, brown, white, day_sky, false},
      {small_day, under_power, light_green, brown, day_sky, day_sky, false},
      {large_day, sailing, light_green, brown, white, day_sky, true},
      {large_day, at_anchor, light_green, brown, day_sky, day_sky, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("style " + std::to_string(static_cast<int>(c.style)) + ", mode " +
                 std::to_string(static_cast<int>(c.mode)));
    const SailingPicture picture = picture_of(49, c.mode);
    const Framebuffer screen = test::render(test::Window::look, [&](Services& services) {
      draw_sailing_sky(services, sky);
      draw_sailing_vessel(services, picture, c.style);
    });
    for (const WorldPoint hull : {WorldPoint{30, 155}, WorldPoint{190, 155}, WorldPoint{290, 155}})
      EXPECT_EQ(attribute_at(screen, hull), c.hull) << hull.x;
    for (const WorldPoint mast : {WorldPoint{30, 215}, WorldPoint{180, 215}, WorldPoint{290, 215}})
      EXPECT_EQ(attribute_at(screen, mast), c.rigging) << mast.x;
    for (const WorldPoint sail : sail_points) {
      EXPECT_EQ(attribute_at(screen, sail), c.sails) << sail.x;
    }
    EXPECT_EQ(attribute_at(screen, {100, 230}), c.sky_colour);
    EXPECT_EQ(attribute_at(screen, {100, 148}), sea);
    EXPECT_EQ(attribute_at(screen, mainmast_top), c.mainmast ? c.rigging : c.sky_colour);
  }
}

TEST(SailingVessel, TheDayStyleRepaintsTheWholeStripAndGivesTheSeaItsColour) {
  const SailingPicture picture = picture_of(100, SailingMode::sailing);
  const Framebuffer screen = test::render(test::Window::look, [&](Services& services) {
    services.screen().set_palette(12, 56);
    services.screen().filled_box({0, 141}, {320, 250}, 3);
    draw_sailing_vessel(services, picture, SailingStyle::large_day);
  });
  EXPECT_EQ(attribute_at(screen, {0, 230}), day_sky);
  EXPECT_EQ(attribute_at(screen, {0, 148}), sea);
  EXPECT_EQ(screen.palette().at(12), 72 & 63);
}

// ---------------------------------------------------------------------------------------------
// Setting and lowering the sails of the length's rig.

TEST(SailingSails, SetAndClearTakeTheRigOfTheLength) {
  for (const int length : {49, 50}) {
    SCOPED_TRACE(length);
    const bool large = length >= 50;
    const Framebuffer set =
        night_after(length, SailingMode::sailing,
                    [&](Services& services, auto&) { set_sails(services, length); });
    for (const WorldPoint sail : sail_points) EXPECT_EQ(attribute_at(set, sail), black) << sail.x;
    EXPECT_EQ(attribute_at(set, large_rig_mainsail), large ? black : sky);

    const Framebuffer lowered =
        night_after(length, SailingMode::at_anchor, [&](Services& services, auto&) {
          set_sails(services, length);
          clear_sails(services, length);
        });
    for (const WorldPoint sail : sail_points) {
      EXPECT_EQ(attribute_at(lowered, sail), sky) << sail.x;
    }
    EXPECT_EQ(attribute_at(lowered, large_rig_mainsail), sky);
    // The spars are drawn with the sails, in black at night: the mainmast stands.
    EXPECT_EQ(attribute_at(lowered, mainmast_top), large ? black : sky);
  }
}

// ---------------------------------------------------------------------------------------------
// The light sets of a vessel under sail.

// Where each of the nine squares shows, in set order: the ahead view's tricolour squares
// overlap, so each is read where the next one does not cover it.
constexpr std::array<WorldPoint, 9> sailing_light_points = {{
    {29.5, 159.5},   // sternlight
    {29.5, 226.5},   // tricolour, astern
    {176.5, 166.5},  // hull sidelight, beam
    {179.5, 226.5},  // tricolour, beam
    {277.5, 166.5},  // hull sidelight, ahead, green
    {301.5, 166.5},  // hull sidelight, ahead, red
    {288.5, 226.5},  // tricolour, ahead, green
    {291, 226.5},    // tricolour, ahead, centre
    {294, 226.5},    // tricolour, ahead, red
}};

using NineColours = std::array<int, 9>;

NineColours sailing_lights_seen(const Framebuffer& screen) {
  NineColours seen{};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    seen[i] = attribute_at(screen, sailing_light_points[i]);
  }
  return seen;
}

TEST(SailingLights, EachLengthAndModeDrawsItsSet) {
  constexpr NineColours under_way_out = {black, sky, black, sky, sky, sky, sky, sky, sky};
  constexpr NineColours anchor_out = {black, sky, sky, sky, sky, sky, sky, sky, sky};
  constexpr NineColours over_20 = {white, sky, green, sky, green, red, sky, sky, sky};
  constexpr NineColours tricolour = {black, white, black, green, sky, sky, green, sky, red};
  struct Case {
    int page_length;
    SailingMode mode;
    int length;
    NineColours expected;
  };
  using enum SailingMode;
  const std::vector<Case> cases = {
      {100, sailing, 100, over_20},
      {50, sailing, 50, over_20},
      {49, sailing, 49, over_20},
      // A 49 m vessel under power shows the set of 50 m.
      {49, under_power, 50, over_20},
      {20, sailing, 20, tricolour},
      {12, sailing, 12, tricolour},
      {7, sailing, 7, tricolour},
      // Put out: where the sails are set, or lowered for a vessel at anchor or under power
      // under 20 m.
      {49, sailing, 0, under_way_out},
      {20, motor_sailing, 0, under_way_out},
      {49, under_power, 0, under_way_out},
      {20, under_power, 0, anchor_out},
      {7, under_power, 0, anchor_out},
      {100, at_anchor, 0, anchor_out},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("page length " + std::to_string(c.page_length) + ", mode " +
                 std::to_string(static_cast<int>(c.mode)) + ", length " + std::to_string(c.length));
    const Framebuffer screen =
        night_after(c.page_length, c.mode, [&](Services& services, SailingPicture& picture) {
          set_sails(services, c.page_length);
          // Every square yellow first, so that one the set leaves alone would show.
          for (const Point at : sailing_picture_tables::sailing_light_squares) {
            draw_sectored_light(services, at, 14);
          }
          draw_sailing_lights(services, picture, c.length);
        });
    EXPECT_EQ(sailing_lights_seen(screen), c.expected);
  }
}

// Over 20 m the masthead pair stays as it is; the tricolour lantern and putting out take it
// down and clear the flag. Where the lantern is dark the mast tops are black again.
TEST(SailingLights, OnlyTheTricolourAndPuttingOutTakeTheMastheadPairDown) {
  for (const int length : {100, 49, 20, 0}) {
    SCOPED_TRACE(length);
    SailingPicture picture = picture_of(49, SailingMode::sailing);
    const Framebuffer screen = night_after(picture, [&](Services& services, SailingPicture& p) {
      draw_masthead_pair(services, p, MastheadPair::red_over_green);
      draw_sailing_lights(services, p, length);
    });
    const bool stays = length > 20;
    EXPECT_EQ(picture.additional_lights, stays);
    EXPECT_EQ(attribute_at(screen, {31.5, 236}), stays ? red : sky);
    if (length != 20) {
      for (const double x : {30, 180, 290}) EXPECT_EQ(attribute_at(screen, {x, 227}), black) << x;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The masthead pair: its colours at the three mastheads, the masts above the rigging, the flag.

TEST(MastheadPair, EachCodeColoursBothLightsAndSetsTheFlag) {
  struct Case {
    MastheadPair code;
    int top;
    int bottom;
    int mast_at_top_light;
    bool flag;
  };
  const std::vector<Case> cases = {
      {MastheadPair::out, sky, sky, black, false},
      {MastheadPair::white, sky, white, black, false},
      {MastheadPair::red_over_green, red, green, red, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    SailingPicture picture = picture_of(49, SailingMode::sailing);
    picture.additional_lights = !c.flag;
    const Framebuffer screen = night_after(picture, [&](Services& services, SailingPicture& p) {
      draw_masthead_pair(services, p, MastheadPair::red_over_green);
      draw_masthead_pair(services, p, c.code);
    });
    EXPECT_EQ(picture.additional_lights, c.flag);
    for (const double x : {30, 180, 290}) {
      SCOPED_TRACE(x);
      EXPECT_EQ(attribute_at(screen, {x + 1.5, 236}), c.top);
      EXPECT_EQ(attribute_at(screen, {x + 1.5, 228}), c.bottom);
      EXPECT_EQ(attribute_at(screen, {x, 236}), c.mast_at_top_light);
    }
  }
}

// Put out, the pair leaves the masts reaching y 239, above the rigging's tops at y 230.
TEST(MastheadPair, PutOutTheMastsReachAboveTheRigging) {
  const Framebuffer before = night_after(49, SailingMode::sailing, [](auto&, auto&) {});
  const Framebuffer after =
      night_after(49, SailingMode::sailing, [](Services& services, SailingPicture& picture) {
        draw_masthead_pair(services, picture, MastheadPair::out);
      });
  for (const double x : {30, 180, 290}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(attribute_at(before, {x, 235}), sky);
    EXPECT_EQ(attribute_at(after, {x, 235}), black);
    EXPECT_EQ(attribute_at(after, {x, 239}), black);
    EXPECT_EQ(attribute_at(after, {x, 241}), sky);
  }
}

// ---------------------------------------------------------------------------------------------
// The bow combined lantern, and the large rig's bowsprit under it.

TEST(HullSidelights, OnShowsTheBowLanternOutPutsItOutAndMendsTheBowsprit) {
  for (const int length : {49, 50}) {
    SCOPED_TRACE(length);
    const auto lantern = [](HullSidelights code) {
      return [code](Services& services, SailingPicture& picture) {
        set_sails(services, picture.length);
        draw_hull_sidelights(services, picture, HullSidelights::on);
        if (code == HullSidelights::out) draw_hull_sidelights(services, picture, code);
      };
    };
    const Framebuffer on =
        night_after(length, SailingMode::under_power, lantern(HullSidelights::on));
    EXPECT_EQ(attribute_at(on, square(211, 162)), green);
    EXPECT_EQ(attribute_at(on, {288, 163.5}), green);
    EXPECT_EQ(attribute_at(on, square(290, 162)), red);

    const Framebuffer out =
        night_after(length, SailingMode::under_power, lantern(HullSidelights::out));
    EXPECT_FALSE(has_colour_in(out, {211, 162}, {214, 165}, green));
    EXPECT_EQ(attribute_at(out, {288, 163.5}), black);
    EXPECT_EQ(attribute_at(out, square(290, 162)), black);
    // Only the large rig has a bowsprit through the lantern's square.
    EXPECT_EQ(has_colour_in(out, {211, 162}, {214, 163}, black), length >= 50);
  }
}

// ---------------------------------------------------------------------------------------------
// The lights of a vessel using her engine, by length.

struct PowerSeen {
  bool forward = false;  // masthead light, beam and ahead
  bool after = false;
  bool sternlight = false;
  bool hull_sidelights = false;
  bool bow_lantern = false;
  bool white_all_round = false;  // the masthead pair's lower light
  friend bool operator==(const PowerSeen&, const PowerSeen&) = default;
};

void PrintTo(const PowerSeen& seen, std::ostream* out) {
  *out << "{forward " << seen.forward << ", after " << seen.after << ", stern " << seen.sternlight
       << ", sidelights " << seen.hull_sidelights << ", bow lantern " << seen.bow_lantern
       << ", all-round " << seen.white_all_round << "}";
}

PowerSeen power_lights_seen(const Framebuffer& screen) {
  PowerSeen seen;
  seen.forward = attribute_at(screen, square(181, 220)) == white;
  EXPECT_EQ(attribute_at(screen, square(290, 220)) == white, seen.forward);
  seen.after = attribute_at(screen, square(161, 240)) == white;
  EXPECT_EQ(attribute_at(screen, square(290, 240)) == white, seen.after);
  seen.sternlight = attribute_at(screen, square(28, 158)) == white;
  seen.hull_sidelights = attribute_at(screen, square(175, 165)) == green &&
                         attribute_at(screen, square(276, 165)) == green &&
                         attribute_at(screen, square(300, 165)) == red;
  seen.bow_lantern = attribute_at(screen, square(211, 162)) == green &&
                     attribute_at(screen, square(290, 162)) == red;
  seen.white_all_round = attribute_at(screen, {31.5, 228}) == white &&
                         attribute_at(screen, {181.5, 228}) == white &&
                         attribute_at(screen, {291.5, 228}) == white;
  return seen;
}

TEST(SailingPowerLights, EachLengthShowsItsLightsAfterAnyOther) {
  struct Case {
    int length;
    PowerSeen expected;
  };
  const std::vector<Case> cases = {
      {0, {}},
      {7, {.bow_lantern = true, .white_all_round = true}},
      {12, {.bow_lantern = true, .white_all_round = true}},
      {20, {.forward = true, .sternlight = true, .bow_lantern = true}},
      {49, {.forward = true, .sternlight = true, .hull_sidelights = true}},
      {50, {.forward = true, .after = true, .sternlight = true, .hull_sidelights = true}},
      {100, {.forward = true, .after = true, .sternlight = true, .hull_sidelights = true}},
  };
  for (const Case& c : cases) {
    for (const int before : {7, 20, 100}) {
      SCOPED_TRACE(std::to_string(c.length) + " after " + std::to_string(before));
      const int page_length = c.length == 0 ? before : c.length;
      const Framebuffer screen = night_after(
          page_length, SailingMode::under_power, [&](Services& services, SailingPicture& picture) {
            picture.length = before;
            draw_sailing_power_lights(services, picture, before);
            picture.length = page_length;
            draw_sailing_power_lights(services, picture, c.length);
          });
      EXPECT_EQ(power_lights_seen(screen), c.expected);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Anchor lights and the anchor ball.

struct AnchorSeen {
  int forward = 0;  // astern (beside the mast), beam, ahead (beside the mast)
  int after = 0;    // astern and ahead, above the hulls' edges
  int beam_after = 0;
  friend bool operator==(const AnchorSeen&, const AnchorSeen&) = default;
};

void PrintTo(const AnchorSeen& seen, std::ostream* out) {
  *out << "{forward " << seen.forward << ", after " << seen.after << ", beam after "
       << seen.beam_after << "}";
}

AnchorSeen anchor_lights_seen(const Framebuffer& screen) {
  AnchorSeen seen;
  seen.forward = attribute_at(screen, {191.5, 190});
  EXPECT_EQ(attribute_at(screen, {31.5, 190}), seen.forward);
  EXPECT_EQ(attribute_at(screen, {291.5, 190}), seen.forward);
  seen.after = attribute_at(screen, {30, 161.5});
  EXPECT_EQ(attribute_at(screen, {290, 158.5}), seen.after);
  seen.beam_after = attribute_at(screen, {135, 160});
  return seen;
}

TEST(SailingAnchorLights, EachCodeShowsOrPutsOutItsLights) {
  struct Case {
    int code;
    AnchorSeen expected;
  };
  const std::vector<Case> cases = {
      {0, {sky, black, sky}},      {2, {white, black, sky}},     {49, {white, black, sky}},
      {50, {white, white, white}}, {100, {white, white, white}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const Framebuffer screen =
        night_after(49, SailingMode::at_anchor, [&](Services& services, auto&) {
          sailing_anchor_lights(services, 100);
          sailing_anchor_lights(services, c.code);
        });
    EXPECT_EQ(anchor_lights_seen(screen), c.expected);
  }
  // Put out, the forward lights leave the masts standing.
  const Framebuffer out = night_after(49, SailingMode::at_anchor, [](Services& services, auto&) {
    sailing_anchor_lights(services, 100);
    sailing_anchor_lights(services, 0);
  });
  EXPECT_EQ(attribute_at(out, {30, 190}), black);
  EXPECT_EQ(attribute_at(out, {290, 190}), black);
}

// The deck lights of 100 m or more: lamps and dotted lines in yellow on each of the three
// hulls, every pixel of them on the black hull; a shorter length, or putting the lights out,
// takes them away again and leaves the hulls black as they were.
TEST(SailingAnchorLights, At100mTheDecksAreLitAndEveryOtherCodePutsThemOut) {
  const auto anchored = [](const std::vector<int>& codes) {
    return night_after(100, SailingMode::at_anchor, [codes](Services& services, auto&) {
      for (const int code : codes) sailing_anchor_lights(services, code);
    });
  };
  const Framebuffer lit = anchored({100});
  const Framebuffer unlit = anchored({50});
  std::array<int, 3> per_view = {};  // astern, beam, ahead
  for (int y = 0; y < Framebuffer::height; ++y) {
    for (int x = 0; x < Framebuffer::width; ++x) {
      if (lit.attribute_at(x, y) == unlit.attribute_at(x, y)) continue;
      ASSERT_EQ(lit.attribute_at(x, y), 14) << x << ", " << y;
      ASSERT_EQ(unlit.attribute_at(x, y), black) << x << ", " << y << ": off the hull";
      ++per_view.at(x < 140 ? 0 : x < 500 ? 1 : 2);
    }
  }
  for (const int pixels : per_view) EXPECT_GT(pixels, 0);
  // Dotted: along a line, between the lamps above its ends, every other pixel is lit.
  const test::PixelRect line = test::pixel_rect(lit, {27, 156}, {33, 156});
  for (int x = line.left; x < line.right; ++x) {
    EXPECT_NE(lit.attribute_at(x, line.top) == 14, lit.attribute_at(x + 1, line.top) == 14) << x;
  }

  for (const int code : {0, 2, 49, 50, 99}) {
    SCOPED_TRACE(code);
    const Framebuffer after_lit = anchored({100, code});
    EXPECT_EQ(test::count_pixels(after_lit, 14), 0);
    EXPECT_EQ(test::count_differences(after_lit, anchored({code})), 0);
  }
}

TEST(SailingAnchorLights, TheBallIsDrawnAloneAndOtherCodesDrawNothing) {
  const auto lit_then = [](int code) {
    return [code](Services& services, auto&) {
      sailing_anchor_lights(services, 100);
      sailing_anchor_lights(services, code);
    };
  };
  const Framebuffer ball = night_after(49, SailingMode::at_anchor, lit_then(200));
  EXPECT_EQ(anchor_lights_seen(ball), (AnchorSeen{black, white, white}));

  const Framebuffer lit = night_after(49, SailingMode::at_anchor, lit_then(100));
  for (const int code : {1, 101, 199, 201}) {
    EXPECT_EQ(test::count_differences(night_after(49, SailingMode::at_anchor, lit_then(code)), lit),
              0)
        << code;
  }
}

// ---------------------------------------------------------------------------------------------
// The wake: dotted lines in the sea band, rubbed out in its colour.

TEST(SailingWake, DottedLinesRubbedOutInTheSeaColour) {
  const Framebuffer sea_only = night_after(49, SailingMode::sailing, [](auto&, auto&) {});
  const Framebuffer wake = night_after(
      49, SailingMode::sailing, [](Services& services, auto&) { sailing_wake(services, white); });
  // Every other pixel along the beam view's long line, short of where the next one leaves it.
  const test::PixelRect row = test::pixel_rect(wake, {120, 149}, {190, 149});
  int lit = 0;
  for (int x = row.left; x <= row.right; ++x) {
    const bool white_here = wake.attribute_at(x, row.top) == white;
    if (white_here) {
      ++lit;
      EXPECT_NE(wake.attribute_at(x + 1, row.top), white) << x;
    }
  }
  const int every_other_pixel = (row.right - row.left + 1) / 2;
  EXPECT_NEAR(lit, every_other_pixel, 1);
  EXPECT_TRUE(has_colour_in(wake, {20, 142}, {40, 149}, white));
  EXPECT_TRUE(has_colour_in(wake, {280, 149}, {300, 151}, white));

  const Framebuffer rubbed_out =
      night_after(49, SailingMode::sailing, [](Services& services, auto&) {
        sailing_wake(services, white);
        sailing_wake(services, sea);
      });
  // The ahead view's two lines cross the hull's bottom corners, which keep the sea colour.
  EXPECT_EQ(
      test::changed_pixels(sea_only, rubbed_out),
      (std::vector<PixelPoint>{rubbed_out.to_pixel({288, 150}), rubbed_out.to_pixel({292, 150})}));
  EXPECT_EQ(attribute_at(rubbed_out, {288, 150}), sea);
}

}  // namespace
}  // namespace tolvane
