// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's day shapes and signal flags: balls, diamonds, the cylinder, cones and the pilot's and
// trawlers' flags, each drawn on all three views of the picture strip (astern, beam, ahead) at
// its Look size. Needs the Look window in force and the day picture behind.
#pragma once

#include "platform/framebuffer.hpp"

namespace tolvane {

class Services;

// One black diamond: its top corner 2 above the point, its bottom 4 below.
void draw_diamond(Services& services, WorldPoint at);

// Two cones apexes together, 5 wide and 10 high from their top left corner, filled in the
// colour.
void draw_two_cones(Services& services, WorldPoint at, int colour);

// Count shapes downward from the top point: balls 6 apart, except that with `diamond` the
// second is a diamond, which takes 2 units more before the next shape.
void draw_ball_column(Services& services, WorldPoint top, int count, bool diamond);

// Restricted in her ability to manoeuvre: ball, diamond, ball beside each view's mast.
void draw_ram_shapes(Services& services);
// Not under command: two balls beside each view's mast.
void draw_nuc_shapes(Services& services);
// Aground: three balls beside each view's mast.
void draw_aground_shapes(Services& services);
// Constrained by her draught: a cylinder on its yellow hoist beside each view's mast.
void draw_draught_shape(Services& services);
// The dredger: ball, diamond, ball over the masts, two balls on the obstructed side and two
// diamonds on the passing side.
void draw_dredger_shapes(Services& services);

// Fishing and trawling: two cones apexes together in the colour, at every length.
void draw_fishing_shapes(Services& services, int colour);
// A cone apex upwards toward outlying gear.
void draw_gear_cone(Services& services);

// The pilot flag, white at the hoist and red at the fly, on a yellow staff.
void draw_pilot_flags(Services& services);
// The trawlers' flags on white staffs: shooting, hauling, and nets fast on an obstruction.
void draw_flag_shooting(Services& services);
void draw_flag_hauling(Services& services);
void draw_flag_nets_fast(Services& services);

}  // namespace tolvane
