// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_pictures/vessel_state.hpp"

#include "drawing/look_labels.hpp"
#include "drawing/look_lights.hpp"
#include "look_pictures/category_records.hpp"

namespace tolvane {

// Puts a VesselState on the picture by passing each field to its own drawing call, then lets the
// category's record turn `extra` into lights of its own. Only the anchor lights also take the
// caller's anchor_lights_shown.
void show_vessel_state(Services& services, Category category, const VesselState& state,
                       AnchorLightsShown& anchor_lights_shown) {
  show_length_label(services, state.length_class);
  show_mode_label(services, state.mode);
  draw_wake(services, state.mode);
  set_side_lights(services, state.side_light_code);
  set_masthead_lights(services, state.masthead_code);
  set_anchor_lights(services, state.anchor_code, anchor_lights_shown);
  const CategoryRecord* record = category_record(category);
  // A category without a record, or with a null draw_state_lights, keeps just the common lights
  // drawn above.
  if (record != nullptr && record->draw_state_lights != nullptr)
    record->draw_state_lights(services, state.extra);
}

}  // namespace tolvane
