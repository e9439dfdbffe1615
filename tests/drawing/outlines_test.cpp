// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz's vessel outlines, towing pictures and day scenes.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "drawing/day_scenes.hpp"
#include "drawing/light_code.hpp"
#include "drawing/outlines.hpp"
#include "golden_picture.hpp"
#include "platform/services.hpp"
#include "support/colours.hpp"
#include "support/drawing_canvas.hpp"

namespace tolvane {
namespace {

using test::colours::black;
using test::colours::quiz_blue;
using test::colours::quiz_sea;
using test::colours::quiz_sky;

using test::attribute_at;
using test::render_quiz;

constexpr int wake_grey = test::colours::quiz_grey;

std::set<int> attributes_present(const Framebuffer& screen) {
  return {screen.attributes().begin(), screen.attributes().end()};
}

TEST(Outlines, NumbersWithoutAnOutlineDrawNothing) {
  const Framebuffer blank = render_quiz([](Services&) {});
  for (const int number : {0, 4, 9, 12, -1}) {
    const Framebuffer screen =
        render_quiz([&](Services& services) { draw_outline(services, number, 11); });
    EXPECT_EQ(screen.attributes(), blank.attributes()) << "outline " << number;
  }
}

struct Reveal {
  int number = 0;
  std::string golden;
  std::set<int> colours;  // on the black night picture
  friend void PrintTo(const Reveal& reveal, std::ostream* out) { *out << reveal.golden; }
};

class OutlineReveal : public ::testing::TestWithParam<Reveal> {};

// The reveal draws in blue only, apart from the quarter view's grey wake and the sailing
// vessel's white wash; the golden picture holds the shape.
TEST_P(OutlineReveal, DrawsInItsColoursAsPictured) {
  const Reveal& reveal = GetParam();
  const Framebuffer screen =
      render_quiz([&](Services& services) { draw_outline(services, reveal.number, quiz_blue); });
  EXPECT_EQ(attributes_present(screen), reveal.colours);
  EXPECT_TRUE(test::matches_golden(screen, reveal.golden));
}

INSTANTIATE_TEST_SUITE_P(Numbers, OutlineReveal,
                         ::testing::Values(Reveal{1, "reveal_1_starboard", {0, 11}},
                                           Reveal{2, "reveal_2_port", {0, 11}},
                                           Reveal{3, "reveal_3_end_on", {0, 11}},
                                           Reveal{5, "reveal_5_quarter", {0, 8, 11}},
                                           Reveal{6, "reveal_6_low", {0, 11}},
                                           Reveal{7, "reveal_7_sailing", {0, 11, 15}},
                                           Reveal{8, "reveal_8_sailing_end_on", {0, 11}},
                                           Reveal{10, "reveal_10_tug_and_ship", {0, 11}},
                                           Reveal{11, "reveal_11_tug_and_long_tow", {0, 11}}),
                         [](const auto& info) { return info.param.golden; });

// The reveal is drawn over the lights: the bridge mast runs up through the main-mast column,
// and the sidelights beyond the bridge top stay whole.
TEST(Outlines, RevealRunsTheMastThroughTheMastheadLights) {
  const Framebuffer screen = render_quiz([](Services& services) {
    draw_light_code(services, "0003000300000000210000000000");
    draw_outline(services, 3, quiz_blue);
  });
  for (const double y : {135.0, 136.5, 138.0}) {  // slot 8
    EXPECT_EQ(attribute_at(screen, {150, y}), quiz_blue) << "y " << y;
    EXPECT_EQ(attribute_at(screen, {149, y}), 3) << "y " << y;
    EXPECT_EQ(attribute_at(screen, {151, y}), 3) << "y " << y;
  }
  const test::PixelRect left_sidelight = test::pixel_rect(screen, {125, 127}, {131, 130});
  for (int y = left_sidelight.top; y <= left_sidelight.bottom; ++y) {
    for (int x = left_sidelight.left; x <= left_sidelight.right; ++x) {
      EXPECT_EQ(screen.attribute_at(x, y), 2) << x << ", " << y;
    }
  }
}

TEST(Outlines, QuarterViewWakeIsGreyInEveryColour) {
  for (const int colour : {0, 11, 3, 15, 1}) {
    const Framebuffer screen = render_quiz([&](Services& services) {
      draw_day_background(services);
      draw_quarter_outline(services, colour);
    });
    EXPECT_EQ(attribute_at(screen, {230, 104}), wake_grey) << "colour " << colour;
    EXPECT_EQ(attribute_at(screen, {190, 102}), wake_grey) << "colour " << colour;
    EXPECT_EQ(attribute_at(screen, {150, 100}), wake_grey) << "colour " << colour;
    // Only the black day vessel has its hull filled.
    EXPECT_EQ(attribute_at(screen, {150, 110}), colour == black ? black : quiz_sea);
    EXPECT_EQ(attribute_at(screen, {200, 114}), colour == black ? black : quiz_sky);
  }
}

TEST(Outlines, DaySailingVesselHasAHollowHullAndSailsInSix) {
  const Framebuffer screen = render_quiz([](Services& services) {
    draw_day_background(services);
    draw_sailing_outline(services, black);
  });
  EXPECT_EQ(attribute_at(screen, {170, 105}), black);     // the deck line
  EXPECT_EQ(attribute_at(screen, {170, 102}), quiz_sea);  // inside the hull
  EXPECT_EQ(attribute_at(screen, {150, 140}), 6);         // the mast
  EXPECT_EQ(attribute_at(screen, {140, 125}), quiz_sky);  // inside the mainsail
  EXPECT_EQ(attribute_at(screen, {175, 125}), quiz_sky);  // inside the jib
  EXPECT_EQ(attribute_at(screen, {240, 100}), 15);        // the wash
  EXPECT_EQ(attributes_present(screen), (std::set<int>{0, 3, 6, quiz_sea, 15}));
}

// The pool's sailing day entry fills both sails white inside their outlines in 6.
TEST(Outlines, DaySailsFillWhiteInsideTheirOutlines) {
  const Framebuffer screen = render_quiz([](Services& services) {
    draw_day_background(services);
    draw_sailing_outline(services, black);
    services.screen().paint({140, 125}, 15, 6);
    services.screen().paint({175, 125}, 15, 6);
  });
  EXPECT_EQ(attribute_at(screen, {140, 125}), 15);
  EXPECT_EQ(attribute_at(screen, {175, 125}), 15);
  EXPECT_EQ(attribute_at(screen, {100, 150}), quiz_sky);  // the fills stay inside the sails
  EXPECT_EQ(attribute_at(screen, {200, 150}), quiz_sky);
  EXPECT_EQ(attribute_at(screen, {170, 102}), quiz_sea);
}

// The tug's masthead lights sit just left of its mast, the sidelight on the deckhouse.
TEST(Outlines, TowLightsStandBesideTheTugsMast) {
  const Framebuffer screen = render_quiz([](Services& services) {
    draw_tow_tug(services, quiz_blue);
    draw_tow_lights(services, 3, 6, 0, 1);
  });
  EXPECT_EQ(attribute_at(screen, {37, 141}), 3);
  EXPECT_EQ(attribute_at(screen, {37, 136}), 6);
  EXPECT_EQ(attribute_at(screen, {37, 131}), 0);
  EXPECT_EQ(attribute_at(screen, {47, 119}), 1);
  for (const double y : {131.0, 136.0, 139.0}) {
    EXPECT_EQ(attribute_at(screen, {40, y}), quiz_blue) << "mast at y " << y;
  }
}

// Sea and sky cover the whole picture area between them, the sky directly above the sea: no
// unpainted row along the horizon, which would also stop the hull fills at the waterline.
TEST(DayScenes, SeaMeetsSkyWithoutAGap) {
  const Framebuffer screen = render_quiz([](Services& services) { draw_day_background(services); });
  const test::PixelRect area = test::pixel_rect(screen, {15, 90}, {285, 200});
  const int sea_top = screen.to_pixel({0, 110}).y;
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) {
      ASSERT_EQ(screen.attribute_at(x, y), y >= sea_top ? quiz_sea : quiz_sky) << x << ", " << y;
    }
  }
  EXPECT_EQ(test::count_pixels(screen, quiz_sea) + test::count_pixels(screen, quiz_sky),
            (area.right - area.left + 1) * (area.bottom - area.top + 1));
}

struct DayScene {
  DayView view = DayView::starboard;
  std::string golden;
  std::vector<WorldPoint> hull;    // below the deck line: filled black
  std::vector<WorldPoint> bridge;  // inside the superstructure: still sky
  friend void PrintTo(const DayScene& scene, std::ostream* out) { *out << scene.golden; }
};

class DayScenes : public ::testing::TestWithParam<DayScene> {};

TEST_P(DayScenes, FillTheHullOnlyUpToTheDeckLine) {
  const DayScene& scene = GetParam();
  const Framebuffer screen =
      render_quiz([&](Services& services) { draw_day_scene(services, scene.view); });
  for (const WorldPoint p : scene.hull) {
    EXPECT_EQ(attribute_at(screen, p), black) << "hull at (" << p.x << ", " << p.y << ")";
  }
  for (const WorldPoint p : scene.bridge) {
    EXPECT_EQ(attribute_at(screen, p), quiz_sky) << "bridge at (" << p.x << ", " << p.y << ")";
  }
  // Sea and sky keep their colours around the vessel, up to the picture's corners.
  for (const WorldPoint p : {WorldPoint{15, 90}, WorldPoint{285, 110}, WorldPoint{45, 100}}) {
    EXPECT_EQ(attribute_at(screen, p), quiz_sea) << "sea at (" << p.x << ", " << p.y << ")";
  }
  for (const WorldPoint p : {WorldPoint{15, 111}, WorldPoint{285, 200}, WorldPoint{250, 150}}) {
    EXPECT_EQ(attribute_at(screen, p), quiz_sky) << "sky at (" << p.x << ", " << p.y << ")";
  }
  EXPECT_EQ(attribute_at(screen, {14, 150}), black);  // nothing outside the picture
  EXPECT_EQ(attribute_at(screen, {286, 150}), black);
  EXPECT_EQ(attribute_at(screen, {150, 201}), black);
  EXPECT_TRUE(test::matches_golden(screen, scene.golden));
}

INSTANTIATE_TEST_SUITE_P(
    Views, DayScenes,
    ::testing::Values(DayScene{DayView::starboard,
                               "day_starboard",
                               {{200, 110}, {80, 110}, {150, 108}, {150, 112}},
                               {{150, 122}, {125, 121}}},
                      DayScene{DayView::port,
                               "day_port",
                               {{100, 110}, {220, 108}, {150, 108}, {150, 112}},
                               {{150, 122}, {175, 121}}},
                      DayScene{DayView::end_on,
                               "day_end_on",
                               {{135, 110}, {165, 110}, {128, 103}, {172, 103}, {135, 112}},
                               {{150, 122}}},
                      DayScene{DayView::quarter,
                               "day_quarter",
                               {{150, 110}, {230, 108}, {95, 110}, {200, 113}},
                               {{160, 122}, {110, 120}}}),
    [](const auto& info) { return info.param.golden; });

// The black vessels the pool's sailing and towing day entries draw on the day background.
struct DayVessel {
  std::string golden;
  void (*draw)(Services&) = nullptr;
  friend void PrintTo(const DayVessel& vessel, std::ostream* out) { *out << vessel.golden; }
};

class DayVessels : public ::testing::TestWithParam<DayVessel> {};

TEST_P(DayVessels, AsPictured) {
  const Framebuffer screen = render_quiz([&](Services& services) {
    draw_day_background(services);
    GetParam().draw(services);
  });
  EXPECT_TRUE(test::matches_golden(screen, GetParam().golden));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, DayVessels,
    ::testing::Values(
        DayVessel{"day_sailing", [](Services& services) { draw_sailing_outline(services, 0); }},
        DayVessel{"day_sailing_end_on",
                  [](Services& services) { draw_sailing_end_outline(services, 0); }},
        DayVessel{"day_low", [](Services& services) { draw_low_outline(services, 0); }},
        DayVessel{"day_tug_and_ship",
                  [](Services& services) {
                    draw_tow_tug(services, 0);
                    draw_towed_ship(services, 0);
                  }},
        DayVessel{"day_tug_and_long_tow",
                  [](Services& services) {
                    draw_tow_tug(services, 0);
                    draw_long_tow(services, 0);
                  }}),
    [](const auto& info) { return info.param.golden; });

TEST(DayScenes, TugAndTowedShipHullsFillBlack) {
  const Framebuffer screen = render_quiz([](Services& services) {
    draw_day_background(services);
    draw_tow_tug(services, black);
    draw_towed_ship(services, black);
  });
  EXPECT_EQ(attribute_at(screen, {50, 112}), black);
  EXPECT_EQ(attribute_at(screen, {175, 113}), black);
  EXPECT_EQ(attribute_at(screen, {40, 117}), quiz_sky);   // inside the tug's deckhouse
  EXPECT_EQ(attribute_at(screen, {214, 120}), quiz_sky);  // inside the ship's superstructure
  EXPECT_EQ(attribute_at(screen, {100, 118}), quiz_sky);  // beside the towline
}

}  // namespace
}  // namespace tolvane
