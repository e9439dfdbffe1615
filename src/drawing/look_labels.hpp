// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The values of Look's information bar: the vessel's name, its length, its speed, mode or tow,
// and the governing rule, all in yellow. Every value but the name blanks its box first, so a
// new value never leaves part of a longer old one behind.
#pragma once

#include <string_view>

#include "data/look_label_texts.hpp"

namespace tolvane {

class Services;

// Line 1 at row 12 and line 2 at row 13, column 10; each ends its line. Nothing is blanked: a
// shorter line leaves the end of a longer old one in place.
void show_vessel_name(Services& services, std::string_view line_1, std::string_view line_2);
// The length class's text (">=100m" ... "<  7m") at row 13, column 44.
void show_length_label(Services& services, int length_class);
// A length text of its own (">100m") in the same box.
void show_length_text(Services& services, std::string_view text);
// The mode's text at row 13, column 56; LookMode::none leaves the box empty.
void show_mode_label(Services& services, LookMode mode);
// The rule text as given (" 29", "27f") at row 13, column 71.
void show_rule_label(Services& services, std::string_view rule);

}  // namespace tolvane
