// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The towing vessel's extra masthead lights and its towing light, on the night silhouettes of
// the Look picture strip, and its diamond by day.
#pragma once

#include "data/towing_light_geometry.hpp"

namespace tolvane {

class Services;

// Draws the four extra masthead lights in both the beam and the ahead view, shown or put out
// for the tow state and the vessel's length class (100, 50, 49 or 20), mends the ahead mast
// where a light was put out over it, and shows or hides the towing light. Every light is
// drawn every time, so a change of state leaves nothing of the one before.
void towing_lights(Services& services, TowState tow_state, int length);

// The day shape of a tow over 200 m: a black diamond in each view.
void towing_diamonds(Services& services);

}  // namespace tolvane
