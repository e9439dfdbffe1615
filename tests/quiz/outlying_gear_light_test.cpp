// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The light towards outlying gear where Annex I 4(a) places it, in the quiz's picture of entry
// 29 and in Look's fishing vessel with the gear light alike: 2 to 6 m horizontally from the red
// over white, aft, towards the gear, not higher than the white and not lower than the
// sidelights.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "data/look_screen_geometry.hpp"
#include "data/quiz_outlines.hpp"
#include "look/look_loop.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "quiz/question_pool.hpp"
#include "support/colours.hpp"
#include "support/drawing_canvas.hpp"
#include "support/look_visit.hpp"
#include "support/world_pixels.hpp"

namespace tolvane {
namespace {

using test::PixelRect;

// A light as the picture shows it: the centre of its lit pixels, in pixels.
struct Seen {
  double x = 0;
  double y = 0;
};

// The lights of one colour in a rectangle, one for each group of lit pixels that touch.
std::vector<Seen> lights_of(const Framebuffer& screen, const PixelRect& rect, int colour) {
  std::vector<Seen> lights;
  std::vector<bool> seen(static_cast<std::size_t>(Framebuffer::width) * Framebuffer::height);
  const auto index = [](int x, int y) {
    return (static_cast<std::size_t>(y) * Framebuffer::width) + static_cast<std::size_t>(x);
  };
  for (int y = rect.top; y <= rect.bottom; ++y) {
    for (int x = rect.left; x <= rect.right; ++x) {
      if (seen[index(x, y)] || screen.attribute_at(x, y) != colour) continue;
      double sum_x = 0;
      double sum_y = 0;
      int count = 0;
      std::vector<std::pair<int, int>> to_visit = {{x, y}};
      seen[index(x, y)] = true;
      while (!to_visit.empty()) {
        const auto [px, py] = to_visit.back();
        to_visit.pop_back();
        sum_x += px;
        sum_y += py;
        ++count;
        constexpr std::array<std::pair<int, int>, 4> steps = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
        for (const auto& [dx, dy] : steps) {
          const int nx = px + dx;
          const int ny = py + dy;
          if (!rect.contains(nx, ny) || seen[index(nx, ny)] ||
              screen.attribute_at(nx, ny) != colour) {
            continue;
          }
          seen[index(nx, ny)] = true;
          to_visit.emplace_back(nx, ny);
        }
      }
      lights.push_back({sum_x / count, sum_y / count});
    }
  }
  return lights;
}

struct Picture {
  std::string name;
  std::function<Framebuffer()> draw;
  WorldPoint view_low;  // the view holding the vessel
  WorldPoint view_high;
  double hull_from_x = 0;  // her length, bow to stern, in world units
  double hull_to_x = 0;
  bool aft_is_right = false;
  int white = 0;
  int red = 0;
  int green = 0;
  friend void PrintTo(const Picture& p, std::ostream* out) { *out << p.name; }
};

Framebuffer quiz_entry_29() {
  return test::render_quiz([](Services& services) { draw_vessel_picture(services, 29); });
}

// Look's fishing vessel other than trawling at its first state, 50 m or more making way, with
// "K" showing the gear light.
Framebuffer look_fishing_with_gear() {
  return test::look_visit('C', [](Services& services,
                                  LookLoopState& state) { act_on_look_key(services, state, 'K'); })
      .screen;
}

template <typename Points>
std::pair<double, double> x_extent(const Points& points) {
  const auto [low, high] = std::minmax_element(
      points.begin(), points.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
  return {low->x, high->x};
}

std::vector<Picture> pictures() {
  const auto [quiz_from, quiz_to] = x_extent(outline_geometry::port_hull);
  const auto& beam_hull =
      std::get<Polygon<5, look_screen_geometry::Role>>(look_screen_geometry::beam_view.front());
  const auto [look_from, look_to] = x_extent(beam_hull.corners);
  using namespace test::colours;
  return {
      // From the port side, heading left: aft is to the right. The quiz's light colours.
      {.name = "quiz entry 29",
       .draw = quiz_entry_29,
       .view_low = {15, 90},
       .view_high = {285, 200},
       .hull_from_x = quiz_from,
       .hull_to_x = quiz_to,
       .aft_is_right = true,
       .white = 3,
       .red = 1,
       .green = 2},
      // The beam view above its wake, from the starboard side, bow to the right: aft is to the
      // left.
      {.name = "Look, fishing with K",
       .draw = look_fishing_with_gear,
       .view_low = {70, 165},
       .view_high = {250, 234},
       .hull_from_x = look_from,
       .hull_to_x = look_to,
       .aft_is_right = false,
       .white = white,
       .red = red,
       .green = green},
  };
}

class OutlyingGearLight : public ::testing::TestWithParam<Picture> {};

TEST_P(OutlyingGearLight, StandsWhereAnnexOne4aPlacesIt) {
  const Picture& p = GetParam();
  const Framebuffer screen = p.draw();
  const PixelRect view = test::pixel_rect(screen, p.view_low, p.view_high);
  const std::vector<Seen> whites = lights_of(screen, view, p.white);
  const std::vector<Seen> reds = lights_of(screen, view, p.red);
  const std::vector<Seen> greens = lights_of(screen, view, p.green);
  ASSERT_EQ(whites.size(), 2U) << "the white of the pair and the gear light";

  // The pair: a red directly over a white.
  std::optional<std::pair<std::size_t, std::size_t>> pair;
  for (std::size_t r = 0; r < reds.size(); ++r) {
    for (std::size_t w = 0; w < whites.size(); ++w) {
      if (std::abs(reds[r].x - whites[w].x) < 1 && reds[r].y < whites[w].y) pair = {{r, w}};
    }
  }
  ASSERT_TRUE(pair.has_value()) << "no red over white";
  const Seen pair_white = whites[pair->second];
  const Seen gear = whites[1 - pair->second];
  // The sidelight: the one other red or green.
  std::vector<Seen> sidelights = greens;
  for (std::size_t r = 0; r < reds.size(); ++r) {
    if (r != pair->first) sidelights.push_back(reds[r]);
  }
  ASSERT_EQ(sidelights.size(), 1U);
  const Seen sidelight = sidelights.front();

  // 2 to 6 m at the lengths the picture stands for, 50 m and 100 m, aft of the pair.
  const double units_apart =
      std::abs(gear.x - pair_white.x) / (screen.to_pixel({1, 0}).x - screen.to_pixel({0, 0}).x);
  for (const double length_m : {50.0, 100.0}) {
    const double metres = units_apart / (p.hull_to_x - p.hull_from_x) * length_m;
    EXPECT_GE(metres, 2.0) << "at " << length_m << " m";
    EXPECT_LE(metres, 6.0) << "at " << length_m << " m";
  }
  EXPECT_EQ(gear.x > pair_white.x, p.aft_is_right) << "aft, towards the gear";
  // Rows run downwards: not higher than the white, not lower than the sidelight.
  EXPECT_GE(gear.y, pair_white.y);
  EXPECT_LE(gear.y, sidelight.y);
}

INSTANTIATE_TEST_SUITE_P(QuizAndLook, OutlyingGearLight, ::testing::ValuesIn(pictures()),
                         [](const auto& info) { return info.index == 0 ? "Quiz" : "Look"; });

}  // namespace
}  // namespace tolvane
