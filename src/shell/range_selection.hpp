// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of quiz range: nine ranges of stored vessels, the one chosen put in force at once
// and kept for every later quiz until it is changed again.
#pragma once

#include "screen_parts/run_state.hpp"
#include "screen_parts/screen.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

class Services;

inline constexpr TextCell range_choice_marker = {22, 23};
inline constexpr TextCell range_confirm_marker = {23, 25};

// Shows the range selection in the main menu's window and returns the main menu once a choice
// has been confirmed with "Y".
Screen range_selection(Services& services, RunState& state);

}  // namespace tolvane
