// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The second list's vessels in Look: each shows one of her displays at a time, chosen by its
// key in her option menu, on her own hull. Every redraw paints the whole picture strip afresh:
// the sky, the sea band, her three views, and her lights by night or her shapes by day. Her
// flashing lights flash during Look's waits, as the purse-seine lights do.
#pragma once

#include "data/look_categories.hpp"
#include "data/more_vessel_displays.hpp"
#include "platform/flash_step.hpp"

namespace tolvane {

class Services;
struct LookLoopState;

// The display the state shows, or none for a category without displays.
[[nodiscard]] const VesselDisplay* current_display(const LookLoopState& state);

// The picture strip with the display's hull and its lights (sky 1, night) or its shapes (any
// other sky, day), and the wake by night when she makes way.
void draw_display_picture(Services& services, const VesselDisplay& display, int sky);

// The state takes the display's length, fog signal and motion.
void take_display(LookLoopState& state, const VesselDisplay& display);

// The night picture of the state's display with its length, mode and rule in the bar; the
// state takes the display's length, fog signal and motion.
void show_display(Services& services, LookLoopState& state);

// The day picture of the state's display: the day view's hook.
void show_display_by_day(Services& services, LookLoopState& state);

// A key of the option menu's display lines: that display, its line in white and the others
// green. Any other key does nothing.
void choose_display(Services& services, LookLoopState& state, char key);

// One step of the display's flashing lights: twice lit and dark, half a second in all.
void flash_display_lights(Services& services, const VesselDisplay& display);

// The step for the state's display, or none when it has no flashing light or the day view is
// shown.
[[nodiscard]] FlashStep display_flash(Services& services, const LookLoopState& state);

// The entry picture's lights: the category's first display, with its labels.
void draw_first_display(Services& services, Category category);

template <Category category>
void draw_first_display_of(Services& services) {
  draw_first_display(services, category);
}

}  // namespace tolvane
