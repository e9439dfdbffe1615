// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's main loop for every category but the sailing vessel: after the entry picture and the
// option menu it answers keys, redrawing the vessel's lights for each length and speed,
// sounding its fog signal and switching the category's additional signals.
#pragma once

#include <optional>

#include "data/look_categories.hpp"
#include "data/look_tables.hpp"
#include "look_pictures/look_loop_state.hpp"
#include "screen_parts/screen.hpp"

namespace tolvane {

class Services;

// The state a visit starts in: 50 m or more, doing what the entry says (making way, or aground),
// the table's rows for that length.
[[nodiscard]] LookLoopState start_look_loop(Category category, const LookTable& table);

// Whether the loop takes the key (already in capitals) in this state: "A" to "K", the space
// bar, "S" and "Q"; with the trawler's page open only "A" to "D", "H" and "K".
[[nodiscard]] bool look_loop_accepts(const LookLoopState& state, char key);

// Acts on one accepted key. Returns the screen to hand over to ("S": Look afresh, "Q": the
// main menu), or nothing when the loop waits for the next key.
std::optional<Screen> act_on_look_key(Services& services, LookLoopState& state, char key);

// Waits for keys and acts on them until "S" or "Q".
Screen look_loop(Services& services, Category category, const LookTable& table);

}  // namespace tolvane
