// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's further-information page: seven lines on the chosen category (or on the sailing
// vessel's mode) in place of the menu, until the space bar is pressed.
#pragma once

#include "data/look_categories.hpp"
#include "platform/flash_step.hpp"

namespace tolvane {

class Services;

// Clears the menu area, prints the block of the category and mode key (see
// further_information_block) with the prompt under it, and waits for the space bar with the
// marker blinking; every other key is read and dropped. The step, when given, runs once on
// every pass of the wait (the purse-seine lights go on flashing).
//
// The page leaves the menu area as it is when the wait ends: the caller draws its own menu
// back, the option menu or the sailing page's menu. A category with no block draws nothing and
// does not wait.
void further_information(Services& services, Category category, char mode_key,
                         const FlashStep& each_pass);

}  // namespace tolvane
