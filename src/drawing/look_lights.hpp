// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's light sets on the three views of the picture strip. Each operation draws every light
// of its group every time, lit or in the colour of what lies behind it, so a new code switches
// lights on and off without redrawing the picture. Needs the Look window in force. A code
// that no table holds draws nothing.
#pragma once

#include <span>

#include "data/geometry.hpp"
#include "data/look_light_tables.hpp"

namespace tolvane {

class Services;

// Masthead codes 0 (none), 1 (one light), 2 to 4 (forward and after lights), then the mast
// repairs of the ahead view. Codes 5 and 8 light and put out the trawler's masthead light
// above the mast heads and leave the other four squares alone.
void set_masthead_lights(Services& services, int code);

// Side-light codes 0 (none), 1 (sternlight and a two-colour lantern) and 2 (sternlight and
// separate sidelights).
void set_side_lights(Services& services, int code);

// Anchor codes 0 (none), 1 and 2 (one light forward, seen from every side), 3 (forward and
// after lights, the forward one hidden astern), 4 (and deck lights); codes 0 to 4 also switch
// the deck lights, and every code sets the flag to whether it shows an anchor signal. Code 5 is
// the day view's: the black anchor ball forward in every view, the other discs blanked to the
// day colours, the deck lights left as they are.
void set_anchor_lights(Services& services, int code, AnchorLightsShown& shown);

// Deck lights of a large vessel at anchor in the colour; with 0 (off) the lamps on the sky go
// out in the sky colour.
void draw_deck_lights(Services& services, int colour);

// Deck lights of another vessel in the same style: each line dotted, each lamp a circle
// without fill, all in the colour.
void draw_deck_light_set(Services& services, std::span<const Segment> lines,
                         std::span<const Point> lamps, int colour);

// The three mine-clearance discs of each view: 2 for the green lights, 0 for the day's balls.
void draw_mine_clearance_discs(Services& services, int colour);

// The wake lines: white for the making-way and towing modes, erased in the sea colour for
// every other mode.
void draw_wake(Services& services, LookMode mode);

// A power-driven vessel of 50 m or more making way: separate sidelights, sternlight, forward
// and after masthead lights.
void show_power_driven_lights(Services& services);

}  // namespace tolvane
