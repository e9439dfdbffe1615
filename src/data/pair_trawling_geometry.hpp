// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of two trawlers engaged in pair trawling, in profile with their bows to the
// right, in world coordinates of the Look window. Each trawler's parts are offsets from its
// point (x, y), the foot of its stern; the searchlight beams are in plain coordinates.
#pragma once

#include <array>
#include <cstdint>

#include "data/geometry.hpp"
#include "data/look_colours.hpp"
#include "data/look_light_tables.hpp"
#include "data/look_screen_geometry.hpp"

namespace tolvane::pair_trawling_geometry {

using P = Point;

// The style of the picture is its sky colour.
inline constexpr int night = look_screen_geometry::night_sky_colour;
inline constexpr int day = look_screen_geometry::day_sky_colour;

using namespace look_colours;

inline constexpr LineStyle dotted_line = look_light_tables::dotted_line;

// The sky over the picture strip, then the sea band over its foot.
inline constexpr Box sky = look_screen_geometry::picture_sky;
inline constexpr FilledBox sea = {look_screen_geometry::sea_band.from,
                                  look_screen_geometry::sea_band.to,
                                  look_screen_geometry::sea_colour};

inline constexpr std::array<P, 2> trawlers = {{{70, 150}, {235, 150}}};

// ---------------------------------------------------------------------------------------------
// One trawler.

enum class Part : std::uint8_t { hull, wheelhouse };

struct TrawlerColours {
  int hull = 0;
  int wheelhouse = 0;

  [[nodiscard]] constexpr int of(Part part) const { return part == Part::hull ? hull : wheelhouse; }
};

inline constexpr TrawlerColours night_colours = {.hull = black, .wheelhouse = black};
inline constexpr TrawlerColours day_colours = {.hull = green, .wheelhouse = yellow};

// clang-format off
//                                 outline                                               fill      colour
inline constexpr Polygon<4, Part> hull       = {{{{0, 0}, {40, 0}, {50, 10}, {-5, 5}}},            {20, 4},  Part::hull};
inline constexpr Polygon<5, Part> wheelhouse = {{{{0, 6}, {12, 7}, {12, 15}, {7, 15}, {0, 13}}},   {6, 9},   Part::wheelhouse};

// In the wheelhouse colour.
inline constexpr Segment foremast = {{35, 10}, {35, 40}};
inline constexpr Segment yard     = {{28, 32}, {42, 32}};

// Night only: green over white all-round lights on the foremast, and the starboard sidelight
// while making way.
inline constexpr P white_light = {35, 32};
inline constexpr P green_light = {35, 38};
inline constexpr P sidelight   = {5, 13};

// Day only: the red, white and blue pair-trawling flag on a dotted white halyard, and two
// black cones apexes together over a white line.
inline constexpr auto pair_flag = std::to_array<FilledBox>({
    {{42, 31}, {44, 25}, red},
    {{45, 31}, {47, 25}, white},
    {{48, 31}, {50, 25}, blue},
});
inline constexpr Segment halyard    = {{42, 24}, {42, 10}};
inline constexpr P       cones      = {25, 31};
inline constexpr Segment cones_line = {{28, 20}, {28, 9}};

// Making way: a dotted white wake along the waterline and back.
inline constexpr auto wake = std::to_array<P>({{-10, -1}, {40, -1}, {20, -4}});

// Night only, 50 m or more: the after mast in black with its masthead light.
inline constexpr Segment after_mast     = {{0, 6}, {0, 45}};
inline constexpr P       masthead_light = {0, 45};
// clang-format on

// The after mast stands above this length class.
inline constexpr int after_mast_above = 49;

// ---------------------------------------------------------------------------------------------
// Night only: each trawler's searchlight, a filled yellow triangle from its wheelhouse toward
// the other vessel. The first is drawn before the trawlers, the second after them.

// clang-format off
//                                  corners                                   fill
inline constexpr Polygon<3> first_beam  = {{{{ 82, 165}, {145, 150}, {170, 150}}}, {145, 153}, yellow};
inline constexpr Polygon<3> second_beam = {{{{238, 164}, {210, 150}, {170, 150}}}, {190, 152}, yellow};
// clang-format on

namespace checks {

template <std::size_t N, typename Colour>
constexpr bool fill_inside(const Polygon<N, Colour>& polygon) {
  return look_screen_geometry::strictly_inside(polygon.corners, polygon.fill_at);
}

static_assert(fill_inside(hull) && fill_inside(wheelhouse) && fill_inside(first_beam) &&
              fill_inside(second_beam));

// The beams meet between the trawlers.
static_assert(first_beam.corners[2].x == second_beam.corners[2].x &&
              first_beam.corners[2].y == second_beam.corners[2].y &&
              first_beam.corners[2].x > trawlers[0].x + hull.corners[2].x &&
              first_beam.corners[2].x < trawlers[1].x + hull.corners[3].x);

// Each beam leaves its own trawler's wheelhouse: the first from the wheelhouse's forward top
// corner, the second from the top of the other's wheelhouse, within its width and height.
static_assert(first_beam.corners[0].x == trawlers[0].x + wheelhouse.corners[2].x &&
              first_beam.corners[0].y == trawlers[0].y + wheelhouse.corners[2].y);
static_assert(second_beam.corners[0].x > trawlers[1].x + wheelhouse.corners[0].x &&
              second_beam.corners[0].x < trawlers[1].x + wheelhouse.corners[2].x &&
              second_beam.corners[0].y > trawlers[1].y + wheelhouse.corners[0].y &&
              second_beam.corners[0].y <= trawlers[1].y + wheelhouse.corners[2].y);

// Both trawlers, from wake to masthead light, lie in the picture strip.
static_assert([] {
  for (const P at : trawlers) {
    for (const P corner :
         {offset(at, wake[0]), offset(at, hull.corners[2]), offset(at, hull.corners[3]),
          offset(at, masthead_light), offset(at, P{masthead_light.x + 3, masthead_light.y + 3}),
          offset(at, pair_flag[2].to)}) {
      if (!look_screen_geometry::inside_picture_strip(corner)) return false;
    }
  }
  return true;
}());

}  // namespace checks

}  // namespace tolvane::pair_trawling_geometry
