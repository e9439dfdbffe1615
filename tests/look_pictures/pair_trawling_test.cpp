// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pair-trawling picture: by night two black trawlers with their lights and searchlights
// meeting between them, the sidelights only making way and the after masthead lights only at
// 50 m or more; by day coloured trawlers with cones and flag, and no beams or lights.
#include "look_pictures/pair_trawling.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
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

using namespace test::colours;
constexpr int sea = look_sea;

constexpr VesselMotion making_way = VesselMotion::making_way;
constexpr VesselMotion stopped = VesselMotion::stopped;
constexpr VesselMotion at_anchor = VesselMotion::at_anchor;

// The picture over the night Look screen, which it must cover.
Framebuffer pair_trawling(int sky, VesselMotion motion, int length) {
  return test::render(test::Window::look, [&](Services& services) {
    draw_look_screen(services);
    draw_pair_trawling(services, sky, motion, length);
  });
}

const std::vector<WorldPoint> trawlers = {{70, 150}, {235, 150}};

WorldPoint at(WorldPoint trawler, double dx, double dy) {
  return {trawler.x + dx, trawler.y + dy};
}

// White pixels on the pixel row of a trawler's wake, y - 1, from x - 10 to x + 40.
int wake_pixels(const Framebuffer& screen, WorldPoint trawler) {
  const test::PixelRect row = test::pixel_rect(screen, at(trawler, -10, -1), at(trawler, 40, -1));
  int count = 0;
  for (int x = row.left; x <= row.right; ++x) {
    count += screen.attribute_at(x, row.top) == white ? 1 : 0;
  }
  return count;
}

TEST(PairTrawlingAtNight, SearchlightsMeetBetweenTheTrawlers) {
  const Framebuffer screen = pair_trawling(night_sky, making_way, 50);
  // Inside each beam.
  EXPECT_EQ(attribute_at(screen, {145, 153}), yellow);
  EXPECT_EQ(attribute_at(screen, {190, 152}), yellow);
  // Their lower edges run along y 150 from 145 to 210 and meet at 170 ...
  const test::PixelRect edge = test::pixel_rect(screen, {145, 150}, {210, 150});
  for (int x = edge.left; x <= edge.right; ++x) {
    EXPECT_EQ(screen.attribute_at(x, edge.top), yellow) << "x " << x;
  }
  // ... where they touch at one point: a pixel above it lies between the two beams.
  EXPECT_EQ(attribute_at(screen, {170, 151.5}), sea);
  EXPECT_EQ(attribute_at(screen, {155, 151.5}), yellow);
  EXPECT_EQ(attribute_at(screen, {190, 151.5}), yellow);
  // Each beam is narrow at its wheelhouse and does not reach above it.
  EXPECT_EQ(attribute_at(screen, {100, 165}), night_sky);
  EXPECT_EQ(attribute_at(screen, {230, 166}), night_sky);
}

TEST(PairTrawlingAtNight, BlackTrawlersWithGreenOverWhiteOnTheForemast) {
  const Framebuffer screen = pair_trawling(night_sky, making_way, 50);
  EXPECT_EQ(attribute_at(screen, {160, 230}), night_sky);
  EXPECT_EQ(attribute_at(screen, {300, 145}), sea);
  for (const WorldPoint trawler : trawlers) {
    SCOPED_TRACE("trawler at x " + std::to_string(trawler.x));
    EXPECT_EQ(attribute_at(screen, at(trawler, 20, 4)), black) << "hull";
    EXPECT_EQ(attribute_at(screen, at(trawler, 10, 10)), black) << "wheelhouse";
    EXPECT_EQ(attribute_at(screen, at(trawler, 35, 25)), black) << "foremast";
    EXPECT_EQ(attribute_at(screen, at(trawler, 30, 32)), black) << "yard";
    EXPECT_EQ(attribute_at(screen, at(trawler, 35, 38)), green);
    EXPECT_EQ(attribute_at(screen, at(trawler, 35, 32)), white);
  }
  // The three Look views are gone: the astern view's superstructure was here.
  EXPECT_EQ(attribute_at(screen, {35, 175}), night_sky);
}

// The sidelight and wake go with making way, the after mast and its masthead light with a
// length of 50 m or more; the all-round lights are there in every state.
struct NightCase {
  VesselMotion motion = making_way;
  int length = 50;
  bool sidelight = false;
  bool after_mast = false;
  friend void PrintTo(const NightCase& c, std::ostream* out) {
    *out << "motion " << static_cast<int>(c.motion) << ", length " << c.length;
  }
};

class PairTrawlingNightStates : public ::testing::TestWithParam<NightCase> {};

TEST_P(PairTrawlingNightStates, SidelightAndWakeMakingWayAfterMastAt50mOrMore) {
  const NightCase& c = GetParam();
  const Framebuffer screen = pair_trawling(night_sky, c.motion, c.length);
  for (const WorldPoint trawler : trawlers) {
    SCOPED_TRACE("trawler at x " + std::to_string(trawler.x));
    EXPECT_EQ(attribute_at(screen, at(trawler, 6.5, 14.5)), c.sidelight ? green : black)
        << "sidelight on the wheelhouse";
    if (c.sidelight) {
      EXPECT_GT(wake_pixels(screen, trawler), 10);
    } else {
      EXPECT_EQ(wake_pixels(screen, trawler), 0);
    }
    EXPECT_EQ(attribute_at(screen, at(trawler, 0, 30)), c.after_mast ? black : night_sky)
        << "after mast";
    EXPECT_EQ(attribute_at(screen, at(trawler, 1.5, 46.5)), c.after_mast ? white : night_sky)
        << "after masthead light";
    EXPECT_EQ(attribute_at(screen, at(trawler, 35, 38)), green);
    EXPECT_EQ(attribute_at(screen, at(trawler, 35, 32)), white);
  }
}

INSTANTIATE_TEST_SUITE_P(PairTrawling, PairTrawlingNightStates,
                         ::testing::Values(NightCase{making_way, 100, true, true},
                                           NightCase{making_way, 50, true, true},
                                           NightCase{making_way, 49, true, false},
                                           NightCase{making_way, 20, true, false},
                                           NightCase{stopped, 50, false, true},
                                           NightCase{stopped, 20, false, false},
                                           NightCase{at_anchor, 100, false, true}));

TEST(PairTrawlingByDay, ConesAndFlagOnColouredTrawlersWithoutBeamsOrLights) {
  const Framebuffer screen = pair_trawling(day_sky, making_way, 100);
  EXPECT_EQ(attribute_at(screen, {160, 230}), day_sky);
  // No beams: the sea shows where they lay.
  EXPECT_EQ(attribute_at(screen, {145, 153}), sea);
  EXPECT_EQ(attribute_at(screen, {190, 152}), sea);
  EXPECT_EQ(attribute_at(screen, {170, 150}), sea);
  for (const WorldPoint trawler : trawlers) {
    SCOPED_TRACE("trawler at x " + std::to_string(trawler.x));
    EXPECT_EQ(attribute_at(screen, at(trawler, 20, 4)), green) << "hull";
    EXPECT_EQ(attribute_at(screen, at(trawler, 10, 10)), yellow) << "wheelhouse";
    EXPECT_EQ(attribute_at(screen, at(trawler, 35, 25)), yellow) << "foremast";
    // No lights: the mast shows where the all-round lights stood, the wheelhouse where the
    // sidelight did, and there is no after mast even at 100 m.
    EXPECT_EQ(attribute_at(screen, at(trawler, 35, 38)), yellow);
    EXPECT_EQ(attribute_at(screen, at(trawler, 35, 32)), yellow);
    EXPECT_EQ(attribute_at(screen, at(trawler, 6.5, 14.5)), yellow);
    EXPECT_EQ(attribute_at(screen, at(trawler, 0, 30)), day_sky);
    EXPECT_EQ(attribute_at(screen, at(trawler, 1.5, 46.5)), day_sky);
    // Two black cones, apexes together, over a white line.
    EXPECT_EQ(attribute_at(screen, at(trawler, 28, 29)), black);
    EXPECT_EQ(attribute_at(screen, at(trawler, 28, 23)), black);
    EXPECT_EQ(attribute_at(screen, at(trawler, 28, 15)), white);
    // The red, white and blue flag.
    EXPECT_EQ(attribute_at(screen, at(trawler, 43, 28)), red);
    EXPECT_EQ(attribute_at(screen, at(trawler, 46, 28)), white);
    EXPECT_EQ(attribute_at(screen, at(trawler, 49, 28)), blue);
    // Making way by day keeps the wake.
    EXPECT_GT(wake_pixels(screen, trawler), 10);
  }
  // Nothing green above the hulls, whose decks are no higher than y 160.
  const test::PixelRect above_hulls = test::pixel_rect(screen, {0, 162}, {319, 249});
  for (int y = above_hulls.top; y <= above_hulls.bottom; ++y) {
    for (int x = above_hulls.left; x <= above_hulls.right; ++x) {
      EXPECT_NE(screen.attribute_at(x, y), green) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace tolvane
