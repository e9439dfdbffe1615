// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's vessel list: the lettered list of vessel categories, which leads to the option menu
// of the category chosen.
#pragma once

#include <variant>

#include "data/look_categories.hpp"
// The option menu the list leads to.
#include "look_pictures/option_menu.hpp"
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

}  // namespace tolvane
