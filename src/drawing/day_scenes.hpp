// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz's day pictures: sea and sky, and on them a black vessel in one of four views.
#pragma once

#include <cstdint>

namespace tolvane {

class Services;

enum class DayView : std::uint8_t { starboard, port, end_on, quarter };

// The light blue sea (15, 90)-(285, 110) and above it the sky up to y = 200, in attribute 3.
void draw_day_background(Services& services);

// The background and the view's outline in black, the hull filled black up to its deck line;
// the bridge and masts stay outlines against the sky.
void draw_day_scene(Services& services, DayView view);

}  // namespace tolvane
