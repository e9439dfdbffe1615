// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trawlers' pair-trawling signal: two trawlers seen from ahead across the whole picture
// strip, abreast with one net between them, by night with their searchlights forward and
// towards each other, by day with their cones and flag. Needs the
// Look window in force. Pictures keep no state: the Look loop passes what the vessel is doing and
// length class.
#pragma once

#include "data/look_tables.hpp"

namespace tolvane {

class Services;

// The whole picture on a sky of `sky`: 1 by night, 9 by day. Making way decides the wakes and
// sidelights, the length class (100, 50, 49, 20) the after masts.
void draw_pair_trawling(Services& services, int sky, VesselMotion motion, int length);

// One trawler, seen from ahead, with the foot of its stem at (x, y), in style 1 (night) or 9 (day).
void draw_pair_trawler(Services& services, int x, int y, int style, VesselMotion motion,
                       int length);

}  // namespace tolvane
