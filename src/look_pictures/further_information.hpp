// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's further-information page: seven lines on the chosen category (or on the sailing
// vessel's mode) in place of the menu, until the space bar is pressed.
#pragma once

#include <span>
#include <string_view>

#include "data/look_categories.hpp"
#include "platform/flash_step.hpp"

namespace tolvane {

class Services;

// Clears the menu area, prints the lines of a page from the column with the prompt under
// them, and waits for the space bar with the marker blinking; every other key is read and
// dropped. The step, when given, runs once on every pass of the wait.
void show_information_lines(Services& services, int column, std::span<const std::string_view> lines,
                            const FlashStep& each_pass = {});

// Shows the block of the category and mode key (see further_information_block) as
// show_information_lines does; the step keeps the purse-seine lights flashing.
//
// The page leaves the menu area as it is when the wait ends: the caller draws its own menu
// back, the option menu or the sailing page's menu. A category with no block draws nothing and
// does not wait.
void further_information(Services& services, Category category, char mode_key,
                         const FlashStep& each_pass);

// Shows, one after another as show_information_lines does, the pages on the smallest lengths
// that the category shown at that length class has (see length_information_pages); nothing for
// any other length.
void length_information(Services& services, Category category, int length_class,
                        const FlashStep& each_pass);

}  // namespace tolvane
