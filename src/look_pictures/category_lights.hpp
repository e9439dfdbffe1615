// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The special categories' all-round lights on the three views of Look's picture strip: light
// columns, the dredger's columns, the pilot's, fishing vessel's and purse seiner's pairs and
// the light toward outlying gear. Colour 1 puts a light out on the night sky; colour 0 draws
// black balls. Needs the Look window in force. A code or state that no table holds draws
// nothing.
#pragma once

#include "data/category_light_tables.hpp"
#include "platform/framebuffer.hpp"

namespace tolvane {

class Services;

// Three discs from the top point down, 6 apart, in the colours of a light-column code 0-7.
void draw_light_column(Services& services, WorldPoint top, int code);

// A light column of the code at the standard position of each view: 2 red-white-red, 5 out.
void draw_ram_lights(Services& services, int code);
// Two reds at the standard positions for state 2, put out for state 1.
void draw_nuc_lights(Services& services, int state);
// Three reds at the standard positions for state 2, put out for state 1.
void draw_draught_lights(Services& services, int state);
// The red-white-red columns over the masts, the obstructed side's two reds and the passing
// side's two greens, in that order.
void draw_dredger_lights(Services& services);

// The lower lights in the colour, then the upper ones in white when the colour is red and in
// the colour itself otherwise.
void draw_pilot_lights(Services& services, int colour);
// The upper lights in the colour, then the lower ones in white, or put out with the upper
// ones when the colour is 1.
void draw_fishing_lights(Services& services, int colour);
// The light toward outlying gear: 15 shows it, 1 puts it out.
void draw_gear_light(Services& services, int colour);
// All six purse-seiner lights in the colour, the upper ones first.
void draw_purse_seine_lights(Services& services, int colour);

// One tick of the purse seiner's flashing yellow lights: waits out the flash step's time, then
// lights the pair's light whose second it is and puts the other out, and counts the tick. The
// lower lights are lit for the first second's ticks, the upper ones for the next.
void flash_purse_seine_lights(Services& services, PurseSeineFlash& flash);

}  // namespace tolvane
