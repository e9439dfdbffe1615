// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of two trawlers engaged in pair trawling, seen from ahead as they trawl: abreast,
// bows towards the viewer, one net between them astern. Nearer is lower in the picture, farther
// higher, up to the horizon. Each trawler's parts are offsets from its point (x, y), the foot
// of its stem on the centre line; the net, its warps and the searchlight beams are in plain
// coordinates.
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

// The sky over the picture strip, then the sea from the strip's foot up to the horizon, deep
// enough to hold the water ahead of the pair and the net astern of them.
inline constexpr Box sky = look_screen_geometry::picture_sky;
inline constexpr int horizon_y = 182;
inline constexpr FilledBox sea = {look_screen_geometry::sea_band.from,
                                  {look_screen_geometry::sea_band.to.x, horizon_y},
                                  look_screen_geometry::sea_colour};

// Abreast: both stems at the same distance, the one on the observer's left first.
inline constexpr std::array<P, 2> trawlers = {{{95, 160}, {225, 160}}};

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
//                                 outline                                                     fill      colour
inline constexpr Polygon<5, Part> hull       = {{{{-5, 0}, {5, 0}, {14, 13}, {0, 14}, {-14, 13}}},      {0, 6},   Part::hull};
inline constexpr Polygon<4, Part> wheelhouse = {{{{-9, 13}, {9, 13}, {8, 24}, {-8, 24}}},               {0, 18},  Part::wheelhouse};

// In the wheelhouse colour.
inline constexpr Segment foremast = {{0, 24}, {0, 46}};
inline constexpr Segment yard     = {{-7, 36}, {7, 36}};

// Night only: green over white all-round lights on the foremast, and, while making way, both
// sidelights: seen from ahead the starboard green on the observer's left, the port red on the
// right.
inline constexpr P white_light          = {0, 36};
inline constexpr P green_light          = {0, 42};
inline constexpr P starboard_sidelight  = {-13, 14};
inline constexpr P port_sidelight       = {10, 14};

// Day only: the red, white and blue pair-trawling flag on a dotted white halyard from the
// yard's right end, and two black cones apexes together below its left end.
inline constexpr auto pair_flag = std::to_array<FilledBox>({
    {{ 9, 36}, {11, 30}, red},
    {{12, 36}, {14, 30}, white},
    {{15, 36}, {17, 30}, blue},
});
inline constexpr Segment halyard = {{9, 29}, {9, 25}};
inline constexpr P       cones   = {-10, 35};

// Making way: a dotted white bow wave either side of the stem.
inline constexpr auto wake = std::to_array<P>({{-24, -3}, {0, -1}, {24, -3}});

// Night only, 50 m or more: the after mast in black, rising behind the foremast and showing
// above it, with its masthead light above the all-round lights.
inline constexpr Segment after_mast     = {{0, 46}, {0, 52}};
inline constexpr P       masthead_light = {-1, 52};
// clang-format on

// The after mast stands above this length class.
inline constexpr int after_mast_above = 49;

// ---------------------------------------------------------------------------------------------
// The one net the pair tows between them, astern of both and so beyond them, and a warp to it
// from each trawler, drawn before the trawlers so that their hulls hide where the warps leave;
// white, by night and by day alike, on the dark sea.

// clang-format off
inline constexpr auto net = std::to_array<P>({{150, 172}, {170, 172}, {164, 178}, {156, 178}});  // closed
inline constexpr std::array<Segment, 2> net_mesh = {{{{153, 175}, {167, 175}}, {{160, 172}, {160, 178}}}};  // dotted
// clang-format on

// Each warp leaves her centre line just above the water, behind the hull, for one corner of
// the net's mouth.
inline constexpr P warp_start = {0, 2};
inline constexpr std::array<Segment, 2> warps = {{
    {offset(trawlers[0], warp_start), net[0]},
    {offset(trawlers[1], warp_start), net[1]},
}};

// ---------------------------------------------------------------------------------------------
// Night only: each trawler's searchlight directed forward and in the direction of the other
// vessel (Annex II 2(b)(i)): a filled yellow triangle from the inner top corner of its
// wheelhouse to the water ahead of the pair, where the two beams meet. Drawn after the
// trawlers, since the beams lie nearer than they.

// clang-format off
//                                  corners                                    fill
inline constexpr Polygon<3> first_beam  = {{{{103, 184}, {142, 146}, {160, 146}}}, {135, 158}, yellow};
inline constexpr Polygon<3> second_beam = {{{{217, 184}, {178, 146}, {160, 146}}}, {185, 158}, yellow};
// clang-format on

namespace checks {

template <std::size_t N, typename Colour>
constexpr bool fill_inside(const Polygon<N, Colour>& polygon) {
  return look_screen_geometry::strictly_inside(polygon.corners, polygon.fill_at);
}

static_assert(fill_inside(hull) && fill_inside(wheelhouse) && fill_inside(first_beam) &&
              fill_inside(second_beam));

constexpr bool same_point(P a, P b) {
  return a.x == b.x && a.y == b.y;
}

// Abreast: the stems level, side by side.
static_assert(trawlers[0].y == trawlers[1].y && trawlers[0].x < trawlers[1].x);

// Each beam leaves the inner top corner of its own trawler's wheelhouse, the corner towards
// the other vessel.
static_assert(same_point(first_beam.corners[0], offset(trawlers[0], wheelhouse.corners[2])));
static_assert(same_point(second_beam.corners[0], offset(trawlers[1], wheelhouse.corners[3])));

// Forward and towards the other vessel: the beams' far ends lie on the water nearer than the
// stems, between the trawlers, and meet there at one point midway.
static_assert(same_point(first_beam.corners[2], second_beam.corners[2]));
static_assert(first_beam.corners[2].x * 2 == trawlers[0].x + trawlers[1].x);
static_assert([] {
  for (const Polygon<3>& beam : {first_beam, second_beam}) {
    for (std::size_t i = 1; i < beam.corners.size(); ++i) {
      const P end = beam.corners[i];
      if (end.y >= trawlers[0].y || end.x <= trawlers[0].x || end.x >= trawlers[1].x) return false;
    }
  }
  return first_beam.corners[1].x > first_beam.corners[0].x &&
         second_beam.corners[1].x < second_beam.corners[0].x;
}());

// One net, between the trawlers and astern of them, below the horizon.
static_assert([] {
  for (const P corner : net) {
    if (corner.x <= trawlers[0].x || corner.x >= trawlers[1].x) return false;
    if (corner.y <= trawlers[0].y || corner.y >= horizon_y) return false;
  }
  return true;
}());

// The inner sidelight of each trawler keeps clear of her beam, which is drawn over it: every
// corner of its 3-unit square lies on the trawler's side of the beam's outer edge.
constexpr bool clear_of_beam(P light, const Polygon<3>& beam) {
  const P from = beam.corners[0];
  const P to = beam.corners[1];
  for (const P corner :
       {light, P{light.x + 3, light.y}, P{light.x, light.y + 3}, P{light.x + 3, light.y + 3}}) {
    // The edge's x at the corner's height, compared without division.
    const int edge_run = (to.x - from.x) * (from.y - corner.y);
    const int corner_run = (corner.x - from.x) * (from.y - to.y);
    if (to.x > from.x ? corner_run >= edge_run : corner_run <= edge_run) return false;
  }
  return true;
}
static_assert(clear_of_beam(offset(trawlers[0], port_sidelight), first_beam));
static_assert(clear_of_beam(offset(trawlers[1], starboard_sidelight), second_beam));

// Both trawlers, from bow wave to masthead light and flag, lie in the picture strip, below
// the signal strip at its top.
static_assert([] {
  for (const P at : trawlers) {
    for (const P corner :
         {offset(at, wake[0]), offset(at, wake[2]), offset(at, hull.corners[2]),
          offset(at, hull.corners[4]), offset(at, P{masthead_light.x + 3, masthead_light.y + 3}),
          offset(at, pair_flag[2].to)}) {
      if (!look_screen_geometry::inside_picture_strip(corner) ||
          corner.y >= look_screen_geometry::signal_strip.from.y) {
        return false;
      }
    }
  }
  return true;
}());

}  // namespace checks

}  // namespace tolvane::pair_trawling_geometry
