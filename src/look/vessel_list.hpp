// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's vessel list: the lettered list of vessel categories, which leads to the option menu
// of the category chosen.
#pragma once

#include <cstdint>
#include <variant>

#include "data/look_categories.hpp"
// The option menu the list leads to.
#include "look_pictures/option_menu.hpp"
#include "screen_parts/screen.hpp"

namespace tolvane {

class Services;

// Shows the list in the menu area and waits for "A" to "L", "M" or "N" (lower case
// folded), the space bar or "Q"; returns the key's character.
char vessel_list(Services& services);

// Clears the menu area, shows the second list, of more vessels, and waits for its "A" to "E"
// (lower case folded), the space bar or "Q"; returns the key's character.
char more_vessel_list(Services& services);

// The list's pages that show no category: "M" the whistle signals.
enum class LookPage : std::uint8_t { whistle_signals };

// What the list's key chose: the category of a letter, a page, or the screen to hand over to
// ("Q" the main menu, the space bar the getting-started pages). "N" shows the second list, whose
// letters choose its categories, whose space bar also leads to the getting-started pages and
// whose "Q" shows the first list again.
using VesselChoice = std::variant<Category, LookPage, Screen>;
VesselChoice choose_vessel(Services& services);

}  // namespace tolvane
