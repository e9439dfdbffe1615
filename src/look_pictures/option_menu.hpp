// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's option menu for a category, as its entry asks for it: the lengths with what the speed
// keys choose, the signals, further information, the ways out and the category's own lines.
#pragma once

#include "data/look_categories.hpp"

namespace tolvane {

class Services;

// Clears the menu area and prints the option menu of the category: the lengths with what its
// speed keys choose beside them (the speeds, the tows, or nothing for the vessel aground), the
// common lines, then the lines of its own signals (the towing vessel's hampered tow, the
// trawler's additional signals, the fishing vessel's purse seining and outlying gear).
void option_menu(Services& services, Category category);

}  // namespace tolvane
