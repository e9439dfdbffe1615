// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pair-trawling picture, seen from ahead: the two trawlers abreast, one net between them
// astern, by night their searchlights forward and converging on the water between them (Annex
// II 2(b)(i)), the sidelights only making way and the after masthead lights only at 50 m or
// more; by day coloured trawlers with cones and flag, and no beams or lights.
#include "look_pictures/pair_trawling.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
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
using test::PixelRect;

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

// Each trawler's point: the foot of her stem on her centre line.
const std::vector<WorldPoint> trawlers = {{95, 160}, {225, 160}};
constexpr double horizon_y = 182;

WorldPoint at(WorldPoint trawler, double dx, double dy) {
  return {trawler.x + dx, trawler.y + dy};
}

int pixels_of(const Framebuffer& screen, const PixelRect& rect, int colour) {
  int count = 0;
  for (int y = rect.top; y <= rect.bottom; ++y) {
    for (int x = rect.left; x <= rect.right; ++x) count += screen.attribute_at(x, y) == colour;
  }
  return count;
}

// The pixels of one colour in a rectangle, in pieces that touch side by side or corner to
// corner.
std::vector<std::vector<PixelPoint>> pieces_of(const Framebuffer& screen, const PixelRect& rect,
                                               int colour) {
  std::vector<std::vector<PixelPoint>> pieces;
  std::vector<bool> seen(static_cast<std::size_t>(Framebuffer::width * Framebuffer::height));
  const auto index = [](int x, int y) {
    return (static_cast<std::size_t>(y) * Framebuffer::width) + static_cast<std::size_t>(x);
  };
  for (int y = rect.top; y <= rect.bottom; ++y) {
    for (int x = rect.left; x <= rect.right; ++x) {
      if (seen[index(x, y)] || screen.attribute_at(x, y) != colour) continue;
      std::vector<PixelPoint> piece;
      std::vector<PixelPoint> to_visit = {{x, y}};
      seen[index(x, y)] = true;
      while (!to_visit.empty()) {
        const PixelPoint p = to_visit.back();
        to_visit.pop_back();
        piece.push_back(p);
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = p.x + dx;
            const int ny = p.y + dy;
            if (!rect.contains(nx, ny) || seen[index(nx, ny)]) continue;
            if (screen.attribute_at(nx, ny) != colour) continue;
            seen[index(nx, ny)] = true;
            to_visit.push_back({nx, ny});
          }
        }
      }
      pieces.push_back(std::move(piece));
    }
  }
  return pieces;
}

// The black runs of the pixel row at world height y: at night, the hulls there.
std::vector<std::pair<int, int>> black_runs(const Framebuffer& screen, double y) {
  const int row = screen.to_pixel({0, y}).y;
  return test::runs_of(screen, black, row, 0, Framebuffer::width - 1);
}

// ---------------------------------------------------------------------------------------------
// The pair as they trawl.

// Abreast and seen from ahead: two hulls side by side on one row just above the water, their
// stems level, each with her starboard sidelight (green) on the observer's left and her port
// sidelight (red) on the right, and the masthead lights at one height.
TEST(PairTrawling, TheTrawlersLieAbreastBowsTowardsTheViewer) {
  const Framebuffer screen = pair_trawling(night_sky, making_way, 50);
  const std::vector<std::pair<int, int>> hulls = black_runs(screen, 165);
  ASSERT_EQ(hulls.size(), 2U);
  const PixelRect strip = test::pixel_rect(screen, {0, 141}, {319, 249});
  std::vector<int> stem_rows;
  std::vector<int> masthead_rows;
  for (const auto& [left, right] : hulls) {
    const int centre = (left + right) / 2;
    const std::vector<std::pair<int, int>> down =
        test::runs_down_column(screen, centre, strip.top, strip.bottom, black);
    ASSERT_FALSE(down.empty());
    stem_rows.push_back(down.back().second);
    const std::vector<std::pair<int, int>> whites =
        test::runs_down_column(screen, centre, strip.top, strip.bottom, white);
    ASSERT_FALSE(whites.empty());
    masthead_rows.push_back(whites.front().first);
    const int sidelight_row = screen.to_pixel({0, 175.5}).y;
    const int reach = screen.to_pixel({20, 0}).x - screen.to_pixel({0, 0}).x;
    const std::vector<std::pair<int, int>> greens =
        test::runs_of(screen, green, sidelight_row, centre - reach, centre + reach);
    const std::vector<std::pair<int, int>> reds =
        test::runs_of(screen, red, sidelight_row, centre - reach, centre + reach);
    ASSERT_EQ(greens.size(), 1U);
    ASSERT_EQ(reds.size(), 1U);
    EXPECT_LT(greens.front().second, centre);
    EXPECT_GT(reds.front().first, centre);
  }
  EXPECT_EQ(stem_rows[0], stem_rows[1]) << "the stems level";
  EXPECT_EQ(masthead_rows[0], masthead_rows[1]);
  EXPECT_GT(hulls[1].first - hulls[0].second, 100) << "side by side, well apart";
}

// One net between them, beyond them: by day, where no beam lies over it, the white between the
// two hulls and between their waterline and the horizon is the net with a warp to each hull.
// By night it is the same net, where the beams do not cover it.
TEST(PairTrawling, OneNetBetweenThemAstern) {
  const Framebuffer day = pair_trawling(day_sky, making_way, 50);
  const PixelRect band =
      test::pixel_rect(day, at(trawlers[0], 0, 1), {trawlers[1].x, horizon_y - 1});
  const std::vector<std::vector<PixelPoint>> pieces = pieces_of(day, band, white);
  ASSERT_FALSE(pieces.empty());
  const auto largest =
      std::max_element(pieces.begin(), pieces.end(),
                       [](const auto& a, const auto& b) { return a.size() < b.size(); });
  PixelRect net{Framebuffer::width, Framebuffer::height, -1, -1};
  for (const PixelPoint p : *largest) {
    net = {std::min(net.left, p.x), std::min(net.top, p.y), std::max(net.right, p.x),
           std::max(net.bottom, p.y)};
  }
  // The warps reach each hull: the piece runs from the first hull's side to the second's.
  const int hull_row = day.to_pixel({0, 163}).y;
  const std::vector<std::pair<int, int>> hulls =
      test::runs_of(day, green, hull_row, 0, Framebuffer::width - 1);
  ASSERT_EQ(hulls.size(), 2U);
  EXPECT_LE(net.left, hulls[0].second + 2);
  EXPECT_GE(net.right, hulls[1].first - 2);
  // Every other white pixel there is the net's mesh, inside its outline's bounds.
  for (const auto& piece : pieces) {
    for (const PixelPoint p : piece) {
      EXPECT_TRUE(net.contains(p.x, p.y)) << "white apart from the net at " << p.x << ", " << p.y;
    }
  }
  // The net itself, where the warps meet, lies midway between the pair and beyond their stems.
  const int net_top_row = net.top;
  const std::vector<std::pair<int, int>> top =
      test::runs_of(day, white, net_top_row, 0, Framebuffer::width - 1);
  ASSERT_EQ(top.size(), 1U);
  const WorldPoint midway = {(trawlers[0].x + trawlers[1].x) / 2, trawlers[0].y};
  EXPECT_LT(top.front().first, day.to_pixel(midway).x);
  EXPECT_GT(top.front().second, day.to_pixel(midway).x);
  EXPECT_LT(net_top_row, day.to_pixel(midway).y - 10);

  const Framebuffer night = pair_trawling(night_sky, making_way, 50);
  for (const auto& piece : pieces) {
    for (const PixelPoint p : piece) {
      const Attribute a = night.attribute_at(p.x, p.y);
      EXPECT_TRUE(a == white || a == yellow) << p.x << ", " << p.y;
    }
  }
}

// Each searchlight directed forward and in the direction of the other vessel (Annex II
// 2(b)(i)): seen from ahead, the two beams leave their wheelhouses above the stems, come
// nearer than the stems (lower in the picture) and close in on each other row by row until
// they meet midway between the pair. Nothing yellow lies outside the pair.
TEST(PairTrawlingAtNight, BothBeamsShineForwardAndConvergeBetweenThePair) {
  for (const int length : {100, 20}) {
    SCOPED_TRACE("length " + std::to_string(length));
    const Framebuffer screen = pair_trawling(night_sky, making_way, length);
    const PixelRect strip = test::pixel_rect(screen, {0, 141}, {319, 234});
    const int left_stem = screen.to_pixel(trawlers[0]).x;
    const int right_stem = screen.to_pixel(trawlers[1]).x;
    const int midway = (left_stem + right_stem) / 2;
    const int stem_row = screen.to_pixel(trawlers[0]).y;
    std::optional<int> first_row;
    int last_row = 0;
    std::optional<std::pair<int, int>> previous;  // the left beam's left end, the right's right end
    for (int y = strip.top; y <= strip.bottom; ++y) {
      const std::vector<std::pair<int, int>> runs =
          test::runs_of(screen, yellow, y, 0, Framebuffer::width - 1);
      if (runs.empty()) continue;
      if (!first_row) first_row = y;
      last_row = y;
      const int left_end = runs.front().first;
      const int right_end = runs.back().second;
      EXPECT_GT(left_end, left_stem) << "row " << y;
      EXPECT_LT(right_end, right_stem) << "row " << y;
      // One beam on each side of the middle, until they meet there.
      EXPECT_LT(left_end, midway) << "row " << y;
      EXPECT_GT(right_end, midway) << "row " << y;
      if (previous) {
        EXPECT_GE(left_end, previous->first) << "row " << y;
        EXPECT_LE(right_end, previous->second) << "row " << y;
      }
      previous = {left_end, right_end};
    }
    ASSERT_TRUE(first_row.has_value()) << "no beams";
    EXPECT_LT(*first_row, stem_row - 20) << "from the wheelhouses";
    EXPECT_GT(last_row, stem_row + 10) << "forward of the stems";
    // Where they come nearest, the two beams meet midway.
    const std::vector<std::pair<int, int>> nearest =
        test::runs_of(screen, yellow, last_row, 0, Framebuffer::width - 1);
    ASSERT_EQ(nearest.size(), 1U);
    EXPECT_LE(nearest.front().first, midway);
    EXPECT_GE(nearest.front().second, midway);
    // Higher up, two separate beams far apart.
    const std::vector<std::pair<int, int>> farthest =
        test::runs_of(screen, yellow, *first_row + 2, 0, Framebuffer::width - 1);
    ASSERT_EQ(farthest.size(), 2U);
    EXPECT_GT(farthest[1].first - farthest[0].second, (right_stem - left_stem) / 2);
  }
}

TEST(PairTrawlingAtNight, BlackTrawlersWithGreenOverWhiteOnTheForemast) {
  const Framebuffer screen = pair_trawling(night_sky, making_way, 50);
  EXPECT_EQ(attribute_at(screen, {160, 230}), night_sky);
  EXPECT_EQ(attribute_at(screen, {300, 145}), sea);
  EXPECT_EQ(attribute_at(screen, {300, 180}), sea) << "the sea up to the horizon";
  EXPECT_EQ(attribute_at(screen, {300, 184}), night_sky);
  for (const WorldPoint trawler : trawlers) {
    SCOPED_TRACE("trawler at x " + std::to_string(trawler.x));
    EXPECT_EQ(attribute_at(screen, at(trawler, 0, 6)), black) << "hull";
    EXPECT_EQ(attribute_at(screen, at(trawler, 0, 20)), black) << "wheelhouse";
    EXPECT_EQ(attribute_at(screen, at(trawler, 0, 30)), black) << "foremast";
    EXPECT_EQ(attribute_at(screen, at(trawler, -6, 36)), black) << "yard";
    EXPECT_EQ(attribute_at(screen, at(trawler, 0, 42)), green);
    EXPECT_EQ(attribute_at(screen, at(trawler, 0, 36)), white);
  }
  // The three Look views are gone: the astern view's superstructure was here.
  EXPECT_EQ(attribute_at(screen, {35, 185}), night_sky);
}

// The sidelights and bow wave go with making way, the after mast and its masthead light with a
// length of 50 m or more; the all-round lights and the beams are there in every state.
struct NightCase {
  VesselMotion motion = making_way;
  int length = 50;
  bool sidelights = false;
  bool after_mast = false;
  friend void PrintTo(const NightCase& c, std::ostream* out) {
    *out << "motion " << static_cast<int>(c.motion) << ", length " << c.length;
  }
};

class PairTrawlingNightStates : public ::testing::TestWithParam<NightCase> {};

TEST_P(PairTrawlingNightStates, SidelightsAndBowWaveMakingWayAfterMastAt50mOrMore) {
  const NightCase& c = GetParam();
  const Framebuffer screen = pair_trawling(night_sky, c.motion, c.length);
  for (const WorldPoint trawler : trawlers) {
    SCOPED_TRACE("trawler at x " + std::to_string(trawler.x));
    EXPECT_EQ(attribute_at(screen, at(trawler, -11.5, 15.5)), c.sidelights ? green : sea)
        << "starboard sidelight";
    EXPECT_EQ(attribute_at(screen, at(trawler, 11.5, 15.5)), c.sidelights ? red : sea)
        << "port sidelight";
    const PixelRect bow_wave = test::pixel_rect(screen, at(trawler, -24, -4), at(trawler, 24, -1));
    if (c.sidelights) {
      EXPECT_GT(pixels_of(screen, bow_wave, white), 10);
    } else {
      EXPECT_EQ(pixels_of(screen, bow_wave, white), 0);
    }
    EXPECT_EQ(attribute_at(screen, at(trawler, 0, 49)), c.after_mast ? black : night_sky)
        << "after mast";
    EXPECT_EQ(attribute_at(screen, at(trawler, 0.5, 53.5)), c.after_mast ? white : night_sky)
        << "after masthead light";
    EXPECT_EQ(attribute_at(screen, at(trawler, 0, 42)), green);
    EXPECT_EQ(attribute_at(screen, at(trawler, 0, 36)), white);
  }
  EXPECT_GT(test::count_pixels(screen, yellow), 0) << "the beams";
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
  EXPECT_EQ(attribute_at(screen, {160, 147}), sea);
  EXPECT_EQ(attribute_at(screen, {135, 158}), sea);
  EXPECT_EQ(attribute_at(screen, {185, 158}), sea);
  for (const WorldPoint trawler : trawlers) {
    SCOPED_TRACE("trawler at x " + std::to_string(trawler.x));
    EXPECT_EQ(attribute_at(screen, at(trawler, 0, 6)), green) << "hull";
    EXPECT_EQ(attribute_at(screen, at(trawler, 0, 20)), yellow) << "wheelhouse";
    EXPECT_EQ(attribute_at(screen, at(trawler, 0, 30)), yellow) << "foremast";
    // No lights: the mast shows where the all-round lights stood, the hull where the
    // sidelights did, and there is no after mast even at 100 m.
    EXPECT_EQ(attribute_at(screen, at(trawler, 0, 42)), yellow);
    EXPECT_EQ(attribute_at(screen, at(trawler, 0, 36)), yellow);
    EXPECT_EQ(attribute_at(screen, at(trawler, -8, 10)), green);
    EXPECT_EQ(attribute_at(screen, at(trawler, -11.5, 15.5)), sea);
    EXPECT_EQ(attribute_at(screen, at(trawler, 11.5, 15.5)), sea);
    EXPECT_EQ(attribute_at(screen, at(trawler, 0, 49)), day_sky);
    EXPECT_EQ(attribute_at(screen, at(trawler, 0.5, 53.5)), day_sky);
    // Two black cones, apexes together, below the yard's left end.
    EXPECT_EQ(attribute_at(screen, at(trawler, -7, 33)), black);
    EXPECT_EQ(attribute_at(screen, at(trawler, -7, 27)), black);
    // The red, white and blue flag.
    EXPECT_EQ(attribute_at(screen, at(trawler, 10, 33)), red);
    EXPECT_EQ(attribute_at(screen, at(trawler, 13, 33)), white);
    EXPECT_EQ(attribute_at(screen, at(trawler, 16, 33)), blue);
    // Making way by day keeps the bow wave.
    const PixelRect bow_wave = test::pixel_rect(screen, at(trawler, -24, -4), at(trawler, 24, -1));
    EXPECT_GT(pixels_of(screen, bow_wave, white), 10);
  }
  // Nothing green above the hulls, whose decks are no higher than y 174.
  const PixelRect above_hulls = test::pixel_rect(screen, {0, 175}, {319, 249});
  EXPECT_EQ(pixels_of(screen, above_hulls, green), 0);
}

}  // namespace
}  // namespace tolvane
