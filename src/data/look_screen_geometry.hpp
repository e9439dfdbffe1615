// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Look screen: the three silhouettes of the picture strip, the information bar under it
// and the palette states Look puts in force. Coordinates are in the Look window.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "data/geometry.hpp"
#include "platform/framebuffer.hpp"

namespace tolvane {

namespace look_screen_geometry {

// Every part of a silhouette is in the hull colour or the superstructure colour; the style
// of the drawing turns them into attributes.
enum class Role : std::uint8_t { hull, superstructure };

inline constexpr Role H = Role::hull;
inline constexpr Role S = Role::superstructure;

struct RoleBox {
  Box box;
  Role colour = H;
};

struct RoleLine {
  Segment line;
  Role colour = H;
};

// One part of a silhouette: an outline with its fill, a filled box or a line.
using SilhouettePart = std::variant<Polygon<3, Role>, Polygon<4, Role>, Polygon<5, Role>,
                                    Polygon<6, Role>, Polygon<7, Role>, RoleBox, RoleLine>;

// clang-format off

// From astern, on the left, centre x 35. In the order drawn.
inline constexpr auto astern_view = std::to_array<SilhouettePart>({
    // geometry                                                                            fill       colour
    Polygon<6, Role>{{{{20, 155}, {25, 150}, {45, 150}, {50, 155}, {50, 167}, {20, 167}}}, {30, 155}, H},  // hull
    RoleBox{{{25, 168}, {45, 186}},                                                                   S},  // superstructure
    RoleBox{{{20, 180}, {50, 183}},                                                                   S},
    RoleLine{{{35, 185}, {35, 215}},                                                                  S},  // mast
    RoleLine{{{27, 205}, {43, 205}},                                                                  S},  // yard
});

// From the starboard beam, in the middle, bow to the right: bridge and mainmast aft, the
// foremast forward. In the order drawn.
inline constexpr auto beam_view = std::to_array<SilhouettePart>({
    // geometry                                                                                            fill        colour
    Polygon<5, Role>{{{{90, 150}, {85, 160}, {85, 165}, {235, 175}, {220, 150}}},                          {166, 155}, H},  // hull
    Polygon<7, Role>{{{{90, 166}, {90, 170}, {100, 171}, {100, 180}, {110, 183}, {125, 183}, {125, 168}}}, {110, 175}, S},  // bridge block
    RoleLine{{{90, 166}, {110, 166}},                                                                                  S},
    RoleBox{{{128, 180}, {125, 176}},                                                                                  S},
    Polygon<3, Role>{{{{210, 174}, {210, 205}, {205, 173}}},                                               {208, 180}, S},  // foremast
    RoleLine{{{210, 173}, {205, 173}},                                                                                 H},  // foremast foot
    Polygon<3, Role>{{{{118, 180}, {118, 215}, {115, 180}}},                                               {117, 190}, S},  // mainmast
    RoleLine{{{110, 205}, {122, 205}},                                                                                 S},  // yards
    RoleLine{{{203, 195}, {217, 195}},                                                                                 S},
});

// From ahead, on the right, centre x 285. In the order drawn.
inline constexpr auto ahead_view = std::to_array<SilhouettePart>({
    // geometry                                                                                  fill        colour
    Polygon<6, Role>{{{{272, 154}, {270, 167}, {285, 175}, {300, 167}, {298, 154}, {285, 150}}}, {285, 160}, H},  // hull
    Polygon<5, Role>{{{{275, 170}, {275, 185}, {295, 185}, {295, 170}, {285, 175}}},             {285, 180}, S},  // superstructure
    RoleBox{{{270, 180}, {300, 183}},                                                                        S},
    RoleLine{{{285, 185}, {285, 215}},                                                                       S},  // mast
    RoleLine{{{277, 205}, {293, 205}},                                                                       S},  // yards
    RoleLine{{{277, 198}, {293, 198}},                                                                       S},
});

// clang-format on

// The picture strip: sky from the top down to y 141, the sea band over y 141 to 155.
inline constexpr int strip_bottom = 141;
inline constexpr int sea_band_top = 155;

// Whether a point lies in the picture strip of the Look window.
[[nodiscard]] constexpr bool inside_picture_strip(Point p) {
  return p.x >= 0 && p.x <= 319 && p.y >= strip_bottom && p.y <= 249;
}

// Whether a point lies strictly inside a closed outline: an odd number of its edges cross
// the ray from the point to the right, and it is on none of them.
template <std::size_t N>
[[nodiscard]] constexpr bool strictly_inside(const std::array<Point, N>& corners, Point p) {
  bool inside = false;
  for (std::size_t i = 0; i < N; ++i) {
    const Point a = corners[i];
    const Point b = corners[(i + 1) % N];
    const long long cross = (static_cast<long long>(b.x - a.x) * (p.y - a.y)) -
                            (static_cast<long long>(b.y - a.y) * (p.x - a.x));
    const bool within_x = (p.x >= a.x && p.x <= b.x) || (p.x >= b.x && p.x <= a.x);
    const bool within_y = (p.y >= a.y && p.y <= b.y) || (p.y >= b.y && p.y <= a.y);
    if (cross == 0 && within_x && within_y) return false;
    if ((a.y > p.y) != (b.y > p.y)) {
      // The edge crosses the point's row; count it when it does so right of the point.
      const bool right_of_point = (b.y > a.y) ? cross > 0 : cross < 0;
      if (right_of_point) inside = !inside;
    }
  }
  return inside;
}

template <typename Part>
[[nodiscard]] constexpr bool part_fits(const Part& part) {
  if constexpr (requires { part.fill_at; }) {
    for (const Point p : part.corners) {
      if (!inside_picture_strip(p)) return false;
    }
    return inside_picture_strip(part.fill_at) && strictly_inside(part.corners, part.fill_at);
  } else if constexpr (requires { part.box; }) {
    return inside_picture_strip(part.box.from) && inside_picture_strip(part.box.to);
  } else {
    return inside_picture_strip(part.line.from) && inside_picture_strip(part.line.to);
  }
}

// Every point of a view lies in the picture strip, and every fill starts inside its outline.
template <std::size_t N>
[[nodiscard]] constexpr bool view_fits(const std::array<SilhouettePart, N>& view) {
  for (const SilhouettePart& part : view) {
    if (!std::visit([](const auto& p) { return part_fits(p); }, part)) return false;
  }
  return true;
}

static_assert(view_fits(astern_view));
static_assert(view_fits(beam_view));
static_assert(view_fits(ahead_view));

// The information bar: a frame x 0-319, y 119-140, split into four boxes by dividers.

inline constexpr int night_sky_colour = 1;
inline constexpr int day_sky_colour = 9;
inline constexpr int sea_colour = 12;
inline constexpr int frame_colour = 9;
inline constexpr int heading_colour = 3;

// The background draw_info_bar lays first, and the slightly narrower sky draw_picture_background
// repaints; the sea band goes over the foot of either.
inline constexpr Box bar_sky = {{0, 141}, {320, 250}};
inline constexpr Box picture_sky = {{1, 141}, {320, 250}};
inline constexpr Box sea_band = {{0, 141}, {320, sea_band_top}};
// The top of the picture strip, where the fog line, or the horn and its blast marks, stand:
// wiped to the night sky before each is drawn. Nothing of the three views reaches it.
inline constexpr Box signal_strip = {{0, 235}, {320, 250}};

// clang-format off
// From the top left corner round to it again.
inline constexpr auto bar_frame = std::to_array<Point>({{0, 140}, {319, 140}, {319, 119}, {0, 119}, {0, 140}});
// clang-format on

inline constexpr int divider_bottom = 119;
inline constexpr int divider_top = 140;
// Between vessel and length, and between length and speed; drawn with the frame.
inline constexpr std::array<int, 2> frame_dividers_x = {155, 210};
// Between speed and rule, and the right end; drawn with the headings.
inline constexpr int rule_divider_x = 278;
inline constexpr int end_divider_x = 319;

// clang-format off
// Black, in this order.
inline constexpr auto bar_black_boxes = std::to_array<Box>({
    {{225, 129}, {275, 139}},  // under the third heading
    {{35,  120}, {154, 139}},  // vessel name
    {{156, 120}, {209, 130}},  // length
    {{211, 120}, {277, 130}},  // speed, mode or tow
    {{279, 120}, {317, 130}},  // rule
    {{0,     0}, {317, 118}},  // the menu area
});
// clang-format on

struct BarHeading {
  int row = 1;
  int column = 1;
  std::string_view text;
};

inline constexpr BarHeading length_heading = {12, 40, "Length:"};
// The third heading is the caller's label followed by ":".
inline constexpr int label_heading_row = 12;
inline constexpr int label_heading_column = 54;
inline constexpr BarHeading rule_heading = {12, 71, "Rule:"};
inline constexpr BarHeading vessel_heading = {12, 2, "Vessel:"};

static_assert(rule_divider_x > bar_black_boxes[3].to.x &&
                  rule_divider_x < bar_black_boxes[4].from.x,
              "the rule divider stands between the speed and rule boxes");
static_assert(bar_frame.front().x == bar_frame.back().x &&
              bar_frame.front().y == bar_frame.back().y);

}  // namespace look_screen_geometry

// clang-format off
// Put in force when Look starts, in this order.
inline constexpr std::array<PaletteSetting, 4> look_start_palette = {{
    // attribute  display colour
    {12,          72},   // keeps its low six bits: 8, a dark blue sea
    {1,           1},    // blue night sky
    {2,           2},    // green
    {3,           3},    // cyan
}};

// Set again before every redraw of the night picture.
inline constexpr std::array<PaletteSetting, 3> night_palette = {{
    // attribute  display colour
    {0,           0},
    {1,           1},
    {12,          72},
}};

// Sky and sea both grey while a fog signal sounds.
inline constexpr std::array<PaletteSetting, 2> fog_palette = {{
    // attribute  display colour
    {1,           56},
    {12,          56},
}};

// The sailing page's colours after a fog signal and before it hands over.
inline constexpr std::array<PaletteSetting, 2> sailing_restore_palette = {{
    // attribute  display colour
    {1,           1},
    {12,          8},
}};

// draw_info_bar gives the sea band its colour before painting it.
inline constexpr PaletteSetting sea_band_palette = {12, 72};
// clang-format on

}  // namespace tolvane
