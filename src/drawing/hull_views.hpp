// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three views of a Look vessel's hull in the picture strip (from astern, from the starboard
// beam and from ahead), black at night or grey and white by day, and the strip painted behind
// them. Needs the Look window in force.
#pragma once

#include <cstdint>

#include "data/more_vessel_hulls.hpp"

namespace tolvane {

class Services;

enum class SilhouetteStyle : std::uint8_t {
  // Grey hull, white superstructure.
  day = 1,
  // Black all over, as seen at night against the lights drawn on them.
  night = 2,
};

// The hull's three views; any style but day draws them black.
void draw_hull_views(Services& services, Hull hull, SilhouetteStyle style);

// Repaints the picture strip with the sky colour (1 at night, 9 by day) and the sea band, then
// draws the hull's views to suit: black under the night sky, grey and white under any other.
void draw_hull_picture(Services& services, int sky, Hull hull);

}  // namespace tolvane
