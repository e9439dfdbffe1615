// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's text as the page gives it to assistive technology, line by line, and what
// changed from one settled screen to the next. Plain C++, so that it is tested natively.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/backend.hpp"
#include "platform/font.hpp"

namespace tolvane {

// The grid's lines as a screen reader should read them: the marker's cell blank, so that its
// blinking changes nothing; the cells of pictures ("#") as spaces; each run of spaces one space;
// no space at either end; blank lines left out.
std::vector<std::string> screen_reader_lines(const TextGrid& grid, std::optional<TextCell> marker);

// The lines of the new screen that the old one did not show, in the new screen's order.
std::vector<std::string> new_lines(const std::vector<std::string>& before,
                                   const std::vector<std::string>& after);

}  // namespace tolvane
