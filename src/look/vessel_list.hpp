// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's menus: the lettered list of vessel categories, and the option menu of lengths,
// speeds (or tows), signals and further information for the category chosen.
#pragma once

#include <variant>

#include "data/look_categories.hpp"
#include "screen_parts/screen.hpp"

namespace tolvane {

class Services;

// Shows the list in the menu area and waits for "A" to "L" (lower case folded), the space bar
// or "Q"; returns the key's character.
char vessel_list(Services& services);

// What the list's key chose: the category of a letter, or the screen to hand over to ("Q" the
// main menu, the space bar the getting-started pages).
using VesselChoice = std::variant<Category, Screen>;
VesselChoice choose_vessel(Services& services);

// Clears the menu area and prints the option menu of the category: the lengths with what its
// speed keys choose beside them (the speeds, the tows, or nothing for the vessel aground), the
// common lines, then the lines of its own signals (the towing vessel's hampered tow, the
// trawler's additional signals, the fishing vessel's purse seining and outlying gear).
void option_menu(Services& services, Category category);

}  // namespace tolvane
