// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sailing vessel on the three views of Look's picture strip: her hull, rigging and sails,
// set or lowered, by night and by day; the lights of a vessel under sail, under power and at
// anchor; the wake and the day signals. Needs the Look window in force. The operations that
// read the page's length or mode, or set one of its flags, take the page's picture record.
#pragma once

#include "data/sailing_picture_tables.hpp"

namespace tolvane {

class Services;

// What the sailing pictures read of the page, and the flags they set on it.
struct SailingPicture {
  // 100, 50, 49, 20, 12 or 7.
  int length = 49;
  SailingMode mode = SailingMode::sailing;
  // The day picture is on screen.
  bool day_signal_shown = false;
  // The red-over-green masthead lights are on.
  bool additional_lights = false;
};

// The sky of the strip in the colour (1 night, 9 day), then the sea band.
void draw_sailing_sky(Services& services, int colour);

// The hulls, rigging and sails of the style; by day the strip is repainted first. The sails
// are drawn in the sky colour, so lowered, except by day in the modes that carry sail, when
// they are white; at night the page sets them in black with set_sails.
void draw_sailing_vessel(Services& services, const SailingPicture& picture, SailingStyle style);

// The sails of the small or the large rig in the colour, their spars in the colour that goes
// with it.
void draw_small_sails(Services& services, int colour);
void draw_large_sails(Services& services, int colour);

// The sails of the length's rig lowered at night, in the sky colour.
void clear_sails(Services& services, int length);
// The sails of the length's rig set at night, in black.
void set_sails(Services& services, int length);

// The square lights of a vessel under sail for the length: sidelights and sternlight over
// 20 m, the tricolour lantern for 20 m or less; 0 puts them out, as the page's mode and length
// ask. The masthead pair goes out with the tricolour lantern and with 0, but stays over 20 m.
void draw_sailing_lights(Services& services, SailingPicture& picture, int length);

// The round lights at each masthead; sets the page's additional-lights flag for red over
// green and clears it otherwise.
void draw_masthead_pair(Services& services, SailingPicture& picture, MastheadPair code);

// The bow combined lantern, on or out; out, the large rig's bowsprit is drawn again.
void draw_hull_sidelights(Services& services, const SailingPicture& picture, HullSidelights code);

// The lights of a vessel using her engine, by length: masthead lights, sidelights and
// sternlight; 0 puts them all out.
void draw_sailing_power_lights(Services& services, SailingPicture& picture, int length);

// The day picture with the day signal of the page's mode: the vessel by day, the wake under
// way, the cone when motor sailing, the anchor ball and cables at anchor. Sets the page's
// day-signal-shown flag.
void draw_sailing_day_signal(Services& services, SailingPicture& picture);

// A black cone, apex downward, in each view.
void draw_motor_sailing_cone(Services& services);

// The seven dotted wake lines in the colour: 15 shows them, 12 rubs them out.
void sailing_wake(Services& services, int colour);

// The anchor lights for the code: 0 puts them out, a length of 2 to 49 shows the forward
// light, 50 to 100 the forward and after lights, and 100 also lights her decks; 200 draws the
// black anchor ball alone. Every code but 200 puts the deck lights out unless it lights them.
// A code no row holds draws nothing.
void sailing_anchor_lights(Services& services, int code);

}  // namespace tolvane
