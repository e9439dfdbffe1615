// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Look screen: the picture strip with its three silhouettes of one vessel (from astern,
// from the starboard beam and from ahead), the information bar under it, and the palette
// states Look puts in force.
#pragma once

#include <cstdint>
#include <string_view>

#include "drawing/hull_views.hpp"

namespace tolvane {

class Services;

// The silhouettes' styles, day and night, are those of drawing/hull_views.hpp.

// Steps 1 to 5 of starting Look: selects the display (a display already selected keeps what
// it shows), sets the Look window and palette, draws the information bar with the heading
// "Speed:" and the black silhouettes. What follows is the vessel list.
void draw_look_screen(Services& services);

// Draws the picture strip's night background and the information bar, blanks the menu area
// and writes label + ":" as the heading of the third box.
void draw_info_bar(Services& services, std::string_view label);

// Draws the three silhouettes; any style but day draws them black.
void draw_three_views(Services& services, SilhouetteStyle style);

// Repaints the picture strip with the sky colour (1 at night, 9 in the day view) and draws the
// silhouettes to suit: black under the night sky, grey and white under any other.
void draw_picture_background(Services& services, int sky);

// Attributes 12 := 72, 1 := 1, 2 := 2, 3 := 3.
void set_look_start_palette(Services& services);
// Attributes 0 := 0, 1 := 1, 12 := 72.
void set_night_palette(Services& services);
// Attributes 1 and 12 := 56, the grey of fog.
void set_fog_palette(Services& services);
// Attributes 1 := 1, 12 := 8.
void set_sailing_restore_palette(Services& services);

}  // namespace tolvane
