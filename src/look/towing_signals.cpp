// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/towing_signals.hpp"

#include "drawing/look_labels.hpp"
#include "drawing/look_lights.hpp"

namespace tolvane {

// Hands one tow's values to the shared label, wake and light drawing; tow_mode picks both the mode
// label and the wake, and each light code goes to its own call.
void towing_redraw(Services& services, int masthead_code, int side_light_code, int length_class,
                   LookMode tow_mode) {
  show_length_label(services, length_class);
  show_mode_label(services, tow_mode);
  draw_wake(services, tow_mode);
  set_side_lights(services, side_light_code);
  set_masthead_lights(services, masthead_code);
}

}  // namespace tolvane
