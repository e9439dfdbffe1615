// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz's vessel outlines. Each takes the colour it is drawn in: 11 (blue in the quiz
// palette) for the reveal over a night picture's lights, 0 for the black vessel of a day
// scene, where some of them also fill their hull.
#pragma once

namespace tolvane {

class Services;

// The outline revealed after an entry's aspect question, by its outline number: 1 starboard,
// 2 port, 3 end-on, 5 quarter, 6 low, 7 sailing, 8 sailing end-on, 10 tug and towed ship,
// 11 tug and long tow. Any other number, 0 among them, draws nothing.
void draw_outline(Services& services, int outline_number, int colour);

// The bridge with its mast and yard, shared by the starboard, port and end-on outlines.
void draw_bridge(Services& services, int colour);

void draw_starboard_outline(Services& services, int colour);
void draw_port_outline(Services& services, int colour);
void draw_end_outline(Services& services, int colour);
// In black it fills its hull; its dark grey wake line is drawn whatever the colour.
void draw_quarter_outline(Services& services, int colour);
void draw_low_outline(Services& services, int colour);
// The hull is never filled. The sails are drawn in the colour, or in 6 when it is black so a
// day entry can fill them white; the wash in the water is always white (15).
void draw_sailing_outline(Services& services, int colour);
void draw_sailing_end_outline(Services& services, int colour);

// The towing pictures: the tug at the left, then what it tows, with its towline.
void draw_tow_tug(Services& services, int colour);
void draw_towed_ship(Services& services, int colour);
void draw_long_tow(Services& services, int colour);

// The tug's three masthead lights, top first, and its sidelight, as small lights.
void draw_tow_lights(Services& services, int top_colour, int middle_colour, int bottom_colour,
                     int sidelight_colour);

}  // namespace tolvane
