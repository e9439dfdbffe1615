// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a Look vessel is doing, applied to the whole picture: labels, wake, sidelights and
// sternlight, masthead and anchor lights, and the lights of the categories whose signals
// change with the state.
#pragma once

#include "data/look_categories.hpp"
#include "data/look_light_tables.hpp"

namespace tolvane {

class Services;

struct VesselState {
  int masthead_code = 0;
  int side_light_code = 0;
  int length_class = 50;
  LookMode mode = LookMode::making_way;
  // 2 shows the state-dependent category lights, 1 puts them out.
  int extra = 2;
  int anchor_code = 0;
};

// In this order: the length and mode labels, the wake, the side, masthead and anchor lights,
// then the draught lights, the not-under-command lights or the dredger's lights, as the
// category asks.
void show_vessel_state(Services& services, Category category, const VesselState& state,
                       AnchorLightsShown& anchor_lights_shown);

}  // namespace tolvane
