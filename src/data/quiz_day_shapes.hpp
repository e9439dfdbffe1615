// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz's black day shapes: the repeated balls and diamonds, measured from a top point, and
// the shapes that stand at fixed places beside the bridge mast of the quiz outlines.
#pragma once

#include <array>

#include "data/quiz_picture.hpp"

namespace tolvane::day_shape_geometry {

using P = Point;

// A ball hangs below its top point; the next one is a ball's pitch lower.
inline constexpr int ball_centre_below_top = 3;
inline constexpr int ball_radius = 4;
inline constexpr int ball_pitch = 7;

// clang-format off

// A diamond from its top point: right corner, bottom, left corner, and its fill point.
inline constexpr auto diamond_corners = std::to_array<P>({{5, -4}, {0, -7}, {-5, -4}});
inline constexpr P    diamond_fill    = {0, -4};
inline constexpr int  diamond_pitch   = 10;

// Two cones with their apexes together at (140, 145), left of the mast.
inline constexpr auto fishing_cones       = std::to_array<P>({{135, 150}, {145, 150}, {135, 140}, {145, 140}, {135, 150}});
inline constexpr auto fishing_cones_fills = std::to_array<P>({{140, 147}, {140, 142}});

// A cone apex downward: a vessel under sail and power.
inline constexpr auto cone_down      = std::to_array<P>({{130, 120}, {135, 115}, {140, 120}, {130, 120}});
inline constexpr P    cone_down_fill = {135, 118};

// A cone apex upward: the direction of outlying fishing gear.
inline constexpr auto cone_up      = std::to_array<P>({{225, 122}, {220, 117}, {230, 117}, {225, 122}});
inline constexpr P    cone_up_fill = {225, 120};

inline constexpr Segment cylinder = {{135, 145}, {143, 152}};  // filled box

// clang-format on

static_assert(all_inside_quiz_picture(fishing_cones) &&
              all_inside_quiz_picture(fishing_cones_fills));
static_assert(all_inside_quiz_picture(cone_down) && inside_quiz_picture(cone_down_fill));
static_assert(all_inside_quiz_picture(cone_up) && inside_quiz_picture(cone_up_fill));
static_assert(inside_quiz_picture(cylinder.from) && inside_quiz_picture(cylinder.to));
// Closed shapes end where they start, so their fills stay inside.
static_assert(fishing_cones.front().x == fishing_cones.back().x &&
              fishing_cones.front().y == fishing_cones.back().y);
static_assert(cone_down.front().x == cone_down.back().x &&
              cone_down.front().y == cone_down.back().y);
static_assert(cone_up.front().x == cone_up.back().x && cone_up.front().y == cone_up.back().y);

}  // namespace tolvane::day_shape_geometry
