// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz's day scene: sea and sky behind a black vessel whose hull is filled up to the deck
// line. The fills start inside the hull below the deck, so the bridge and masts stay outlines.
#pragma once

#include <array>

#include "data/geometry.hpp"
#include "data/quiz_picture.hpp"

namespace tolvane::day_scene_geometry {

// clang-format off
inline constexpr FilledBox sea = {{15,  90}, {285, 110}, 9};  // light blue
inline constexpr FilledBox sky = {{15, 111}, {285, 200}, 3};  // pale bluish white in the quiz palette

// Black hull fills of each view after its outline; the quarter outline fills its own hull.
inline constexpr auto starboard_fills = std::to_array<Point>({{200, 110}});
inline constexpr auto port_fills      = std::to_array<Point>({{100, 110}});
inline constexpr auto end_on_fills    = std::to_array<Point>({{135, 110}, {165, 110}});
// clang-format on

static_assert(sea.from.x == quiz_picture_low.x && sea.from.y == quiz_picture_low.y);
static_assert(sky.to.x == quiz_picture_high.x && sky.to.y == quiz_picture_high.y);
static_assert(sky.from.y == sea.to.y + 1, "the sky starts on the row above the sea");

}  // namespace tolvane::day_scene_geometry
