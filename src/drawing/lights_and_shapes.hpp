// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The small drawing vocabulary of the vessel pictures: light symbols, the quiz's black day
// shapes and its signal flags. Points are world coordinates of the window in force; every
// operation only draws. Drawing a light symbol again in its background colour erases it.
#pragma once

#include "platform/framebuffer.hpp"

namespace tolvane {

class Services;

// Light symbols.

// A quiz light: the box (x, y)-(x + 6, y + 3), the same box as a light slot.
void draw_light(Services& services, WorldPoint at, int colour);
// The smaller quiz light of the towing pictures: (x, y)-(x + 4, y + 2).
void draw_small_light(Services& services, WorldPoint at, int colour);
// A two-colour lantern seen from ahead, x to x + 9: green on the observer's left, red right.
void draw_combined_lantern(Services& services, WorldPoint at);
// Look's square symbol of a light shown over an arc: (x, y)-(x + 3, y + 3).
void draw_sectored_light(Services& services, WorldPoint at, int colour);
// Look's round symbol of an all-round light: a filled disc of radius 2 about the centre.
void draw_all_round_light(Services& services, WorldPoint centre, int colour);

// Day shapes, all black. The repeated shapes go downward from a top point; a count of 0
// draws nothing.

// Balls of radius 4, the first centred 3 below the top point, each 7 below the one before.
void draw_balls(Services& services, WorldPoint top, int count);
// Diamonds 7 high and 10 wide from their top corner, each 10 below the one before.
void draw_diamonds(Services& services, WorldPoint top, int count);
// Two cones apex to apex at (140, 145), left of the bridge mast.
void draw_fishing_cones(Services& services);
// A cone apex downward at (135, 115): a vessel under sail and power.
void draw_cone_down(Services& services);
// A cone apex upward at (225, 122): the direction of outlying gear.
void draw_cone_up(Services& services);
void draw_cylinder(Services& services);

// Signal flags, hanging downward from their upper left corner.

void draw_hauling_flag(Services& services, WorldPoint corner);
void draw_nets_fast_flag(Services& services, WorldPoint corner);
void draw_shooting_flag(Services& services, WorldPoint corner);
void draw_pair_trawling_flag(Services& services, WorldPoint corner);
void draw_pilot_flag(Services& services, WorldPoint corner);

}  // namespace tolvane
