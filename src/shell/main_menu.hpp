// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hub of the program: Look, the three quiz levels, the range selection and the end, each
// confirmed with Y/N. The random generator is seeded from the time the user takes to choose.
#pragma once

#include "screen_parts/run_state.hpp"
#include "screen_parts/screen.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

class Services;

inline constexpr TextCell menu_choice_marker = {23, 58};
inline constexpr TextCell menu_confirm_marker = {23, 34};

// Shows the menu afresh and returns the screen of the confirmed choice.
Screen main_menu(Services& services, const RunState& state);

}  // namespace tolvane
