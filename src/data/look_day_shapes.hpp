// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's day shapes and signal flags on the three views of the picture strip (astern, beam,
// ahead), in world coordinates of the Look window. A shape is given as offsets from the point
// it is drawn at; a flag as offsets from its top left corner. Every shape is black unless a
// colour is given.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/category_light_tables.hpp"
#include "data/geometry.hpp"
#include "data/look_colours.hpp"
#include "data/look_screen_geometry.hpp"

namespace tolvane::look_day_shape_tables {

using P = Point;
using ThreeViews = category_light_tables::ThreeViews;

using namespace look_colours;

// ---------------------------------------------------------------------------------------------
// Shapes at a point. A filled shape is flood-filled in its colour, bounded by that colour.

// clang-format off

// A diamond: top, right, bottom, left corner and back to the top.
inline constexpr auto diamond_outline = std::to_array<P>({{0, 2}, {2, -1}, {0, -4}, {-2, -1}, {0, 2}});
inline constexpr P    diamond_fill    = {0, 0};

// A cylinder: its yellow hoist line first, then the black body over it.
inline constexpr Segment cylinder_hoist = {{0, 2}, {0, -17}};
inline constexpr Box     cylinder_body  = {{-2, 0}, {2, -8}};

// Two cones, apexes together: top edge, one diagonal, bottom edge, the other diagonal; one fill
// in each triangle.
inline constexpr auto cones_outline = std::to_array<P>({{0, 0}, {5, 0}, {0, -10}, {5, -10}, {0, 0}});
inline constexpr auto cones_fills   = std::to_array<P>({{3, -2}, {3, -8}});

// A cone, apex upwards.
inline constexpr auto cone_up_outline = std::to_array<P>({{0, 0}, {2, -5}, {-2, -5}, {0, 0}});
inline constexpr P    cone_up_fill    = {0, -3};

// clang-format on

// A ball column goes down from its top: the next shape stands a pitch lower, and a diamond
// takes two units more than a ball.
inline constexpr int ball_column_pitch = 6;
inline constexpr int diamond_extra_drop = 2;
// The dredger's passing side: a second diamond this far below the first.
inline constexpr int diamond_pair_drop = 8;

// ---------------------------------------------------------------------------------------------
// Where the shapes stand, one place per view.

// clang-format off
//                                                    astern      beam        ahead
inline constexpr ThreeViews column_shapes          {{{ 42, 202}, {110, 202}, {278, 202}}};  // ram, nuc, aground
inline constexpr ThreeViews draught_cylinders      {{{ 41, 202}, {110, 202}, {278, 202}}};
inline constexpr ThreeViews fishing_shapes         {{{ 27, 203}, {120, 203}, {288, 203}}};
inline constexpr ThreeViews gear_cones             {{{ 45, 195}, {202, 192}, {275, 195}}};
inline constexpr ThreeViews flag_corners           {{{ 42, 204}, {102, 204}, {269, 204}}};
// clang-format on

inline constexpr std::size_t astern = 0;

// The dredger's shapes stand where her lights do, in the same order.
enum class DredgerShapes : std::uint8_t { ball_diamond_ball, two_balls, two_diamonds };

struct DredgerGroup {
  ThreeViews at;
  DredgerShapes shapes = DredgerShapes::two_balls;
};

// clang-format off
inline constexpr auto dredger_groups = std::to_array<DredgerGroup>({
    {category_light_tables::dredger_ram_columns, DredgerShapes::ball_diamond_ball},  // over the masts
    {category_light_tables::dredger_obstructed,  DredgerShapes::two_balls},          // obstructed side
    {category_light_tables::dredger_passing,     DredgerShapes::two_diamonds},       // passing side
});
// clang-format on

// The aground vessel's three balls are a light column in the code of three black balls.
inline constexpr int aground_column_code = 0;

// The day view's anchor cables, from the bows of the beam and the ahead view down into the
// sea, in brown.
// clang-format off
inline constexpr auto anchor_cables = std::to_array<Segment>({
    {{220, 165}, {230, 145}},  // beam
    {{280, 165}, {275, 145}},  // ahead
});
// clang-format on
inline constexpr int cable_colour = brown;

// ---------------------------------------------------------------------------------------------
// Flags, from the top left corner of the cloth. The staff runs down from the flag's top, on
// the cloth's left edge in the astern view and on its right edge in the other two.
//
// That edge is the hoist, where the flag meets its halyard at the end of the yard beside the
// mast: the astern view's flag flies right of its mast (x 35) from the yard's right end, the
// beam view's left of the mainmast (x 118) and the ahead view's left of its mast (x 285), each
// from the yard's left end. The hoist is on the left astern and on the right beam and ahead.

struct Staff {
  Segment astern;
  Segment beam_and_ahead;
  int colour = 0;
};

// Filled boxes, then the staff.
struct BoxedFlag {
  std::span<const FilledBox> boxes;
  Staff staff;
};

// A flag of upright stripes of equal width, named from the hoist to the fly. In each view the
// cloth runs from its staff, the hoist edge, away from the mast, and from y 0 down to
// `bottom`.
struct StripedFlag {
  std::span<const int> hoist_to_fly;
  int stripe_width = 1;
  int bottom = 0;
  Staff staff;

  [[nodiscard]] constexpr int width() const {
    return static_cast<int>(hoist_to_fly.size()) * stripe_width;
  }
};

// clang-format off
// Code flag "H": white at the hoist, red at the fly.
inline constexpr auto pilot_halves = std::to_array<int>({white, red});
inline constexpr StripedFlag pilot_flag = {
    pilot_halves, 4, -5,
    // astern               beam and ahead        colour
    {{{0, 0}, {0, -18}},    {{8, 0}, {8, -20}},   yellow},
};

// Code flag "G": six stripes, yellow at the hoist, blue at the fly.
inline constexpr auto hauling_stripes = std::to_array<int>({yellow, blue, yellow, blue, yellow, blue});
inline constexpr StripedFlag hauling_flag = {
    hauling_stripes, 1, -6,
    // astern               beam and ahead        colour
    {{{-1, 0}, {-1, -18}},  {{8, 0}, {8, -18}},   white},
};

inline constexpr auto nets_fast_cloth = std::to_array<FilledBox>({
    {{0,  0}, {8, -7}, blue},
    {{2, -2}, {6, -4}, white},
});
inline constexpr BoxedFlag nets_fast_flag = {
    nets_fast_cloth,
    // astern               beam and ahead        colour
    {{{-1, 0}, {-1, -18}},  {{9, 0}, {9, -20}},   white},
};
// clang-format on

// The shooting-nets flag: a black frame with both diagonals, then its four triangles filled,
// bounded by black. The hoist side is black and the fly blue, so the two swap between the
// astern view and the other two.
struct TriangleFill {
  P at;
  int astern = 0;
  int beam_and_ahead = 0;
};

struct ShootingFlag {
  std::array<P, 5> frame;
  std::array<Segment, 2> diagonals;
  int line_colour = 0;
  std::array<TriangleFill, 4> fills;
  Staff staff;
};

// clang-format off
inline constexpr ShootingFlag shooting_flag = {
    {{{0, 0}, {9, 0}, {9, -7}, {0, -7}, {0, 0}}},
    {{{{0, -7}, {9, 0}}, {{0, 0}, {9, -7}}}},
    black,
    {{
        // at        astern  beam and ahead
        {{2, -3},    black,  blue},    // left
        {{7, -3},    blue,   black},   // right
        {{5, -2},    yellow, yellow},  // top
        {{5, -5},    red,    red},     // bottom
    }},
    // astern               beam and ahead        colour
    {{{-1, 0}, {-1, -18}},  {{10, 0}, {10, -20}}, white},
};
// clang-format on

// ---------------------------------------------------------------------------------------------
// The diving tender's rigid replica of code flag "A": white at the hoist, a blue swallow-tailed
// fly, from the hoist's top corner. Offsets run toward the fly; the drawing turns them round
// where the fly points left.

// clang-format off
inline constexpr FilledBox flag_a_hoist = {{0, 0}, {4, -8}, white};
// The fly: hoist side top, fly top, the swallow tail's notch, fly bottom, hoist side bottom.
inline constexpr auto flag_a_fly = std::to_array<P>({{4, 0}, {10, 0}, {7, -4}, {10, -8}, {4, -8}, {4, 0}});
inline constexpr P    flag_a_fly_fill = {6, -4};
// clang-format on

// ---------------------------------------------------------------------------------------------

namespace checks {

using category_light_tables::checks::one_per_view;
using category_light_tables::checks::same_places;

template <std::size_t N>
constexpr bool inside(const std::array<P, N>& outline, P p) {
  return look_screen_geometry::strictly_inside(outline, p);
}

// The signals by day stand where the lights stand by night.
static_assert(same_places(column_shapes, category_light_tables::standard_columns));
static_assert(same_places(gear_cones, category_light_tables::outlying_gear));
static_assert(one_per_view(column_shapes) && one_per_view(draught_cylinders) &&
              one_per_view(fishing_shapes) && one_per_view(gear_cones) &&
              one_per_view(flag_corners));

// Every fill starts inside its outline.
static_assert(inside(diamond_outline, diamond_fill));
static_assert(inside(flag_a_fly, flag_a_fly_fill));
static_assert(inside(cone_up_outline, cone_up_fill));
static_assert(inside(shooting_flag.frame, shooting_flag.fills[0].at) &&
              inside(shooting_flag.frame, shooting_flag.fills[1].at) &&
              inside(shooting_flag.frame, shooting_flag.fills[2].at) &&
              inside(shooting_flag.frame, shooting_flag.fills[3].at));
// The two cones: the upper fill in the triangle above the crossing of the diagonals (y -5),
// the lower one below it.
static_assert(cones_fills[0].y > -5 && cones_fills[1].y < -5 && cones_fills[0].y < 0 &&
              cones_fills[1].y > -10);

// The cylinder's hoist shows above and below its body.
static_assert(cylinder_hoist.from.y > cylinder_body.from.y &&
              cylinder_hoist.to.y < cylinder_body.to.y);

// Outlines end where they start.
static_assert(diamond_outline.front().x == diamond_outline.back().x &&
              diamond_outline.front().y == diamond_outline.back().y);
static_assert(cones_outline.front().x == cones_outline.back().x &&
              cones_outline.front().y == cones_outline.back().y);
static_assert(cone_up_outline.front().x == cone_up_outline.back().x &&
              cone_up_outline.front().y == cone_up_outline.back().y);

// Staffs run down from the flag's top: left of or on the cloth's left edge astern, right of
// or on its right edge in the other two views.
constexpr bool staff_on_hoist(const Staff& staff, int cloth_right) {
  return staff.astern.from.y == 0 && staff.beam_and_ahead.from.y == 0 && staff.astern.to.y < 0 &&
         staff.beam_and_ahead.to.y < 0 && staff.astern.from.x == staff.astern.to.x &&
         staff.astern.from.x <= 0 && staff.beam_and_ahead.from.x == staff.beam_and_ahead.to.x &&
         staff.beam_and_ahead.from.x >= cloth_right;
}
// A striped flag's cloth, laid out from its staff, stays inside the flag's place: one unit
// left of the corner to ten right of it.
constexpr bool cloth_beside_staff(const StripedFlag& flag) {
  const int astern = flag.staff.astern.from.x;
  const int beam_and_ahead = flag.staff.beam_and_ahead.from.x;
  return flag.staff.astern.to.x == astern && flag.staff.beam_and_ahead.to.x == beam_and_ahead &&
         astern >= -1 && astern + flag.width() <= 10 && beam_and_ahead - flag.width() >= -1 &&
         beam_and_ahead <= 10 && flag.bottom < 0;
}
static_assert(staff_on_hoist(pilot_flag.staff, pilot_flag.width()) &&
              staff_on_hoist(hauling_flag.staff, hauling_flag.width()));
static_assert(staff_on_hoist(nets_fast_flag.staff, nets_fast_cloth[0].to.x));
static_assert(staff_on_hoist(shooting_flag.staff, shooting_flag.frame[1].x));
static_assert(cloth_beside_staff(pilot_flag) && cloth_beside_staff(hauling_flag));
static_assert(pilot_flag.hoist_to_fly.front() == white && pilot_flag.hoist_to_fly.back() == red);
static_assert(hauling_flag.hoist_to_fly.size() == 6 &&
              hauling_flag.hoist_to_fly.front() == yellow &&
              hauling_flag.hoist_to_fly.back() == blue);

// The hoist triangle of the shooting-nets flag is the black one in every view.
static_assert(shooting_flag.fills[0].astern == black &&
              shooting_flag.fills[1].beam_and_ahead == black);

// The flags fit between the sky's top and the sea band.
static_assert([] {
  for (const P corner : flag_corners) {
    if (!look_screen_geometry::inside_picture_strip(offset(corner, {-1, -20})) ||
        !look_screen_geometry::inside_picture_strip(offset(corner, {10, 0}))) {
      return false;
    }
  }
  return true;
}());

}  // namespace checks

}  // namespace tolvane::look_day_shape_tables
