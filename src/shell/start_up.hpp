// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sees from the start of the program until the main menu: the night picture of a
// ship at sea, the title boxes over it with the horn tune, the first-use question and, for a
// newcomer, the welcome page. It puts the default quiz range in force.
#pragma once

#include "screen_parts/run_state.hpp"
#include "screen_parts/screen.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

class Services;

inline constexpr TextCell first_use_marker = {23, 62};
inline constexpr TextCell welcome_marker = {23, 53};

// Runs once at program start and hands over to the main menu.
Screen start_up(Services& services, RunState& state);

// The blue screen with the ship at sea, in the start-up window (0, 0)-(320, 250).
void draw_opening_picture(Services& services);

// The title boxes and credits over the picture, then the horn tune.
void show_title_screen(Services& services);

// The newcomer's page on the two modes and the scoring; ends when the space bar is pressed.
void show_welcome_page(Services& services);

}  // namespace tolvane
