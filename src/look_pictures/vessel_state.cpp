// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_pictures/vessel_state.hpp"

#include "drawing/look_labels.hpp"
#include "drawing/look_lights.hpp"
#include "look_pictures/category_lights.hpp"

namespace tolvane {

void show_vessel_state(Services& services, Category category, const VesselState& state,
                       AnchorLightsShown& anchor_lights_shown) {
  show_length_label(services, state.length_class);
  show_mode_label(services, state.mode);
  draw_wake(services, state.mode);
  set_side_lights(services, state.side_light_code);
  set_masthead_lights(services, state.masthead_code);
  set_anchor_lights(services, state.anchor_code, anchor_lights_shown);
  switch (category) {
    case Category::constrained_by_draught:
      draw_draught_lights(services, state.extra);
      break;
    case Category::not_under_command:
      draw_nuc_lights(services, state.extra);
      break;
    case Category::dredging:
      draw_dredger_lights(services);
      break;
    default:
      break;
  }
}

}  // namespace tolvane
