// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed lines of the page that ends a quiz: its heading, and the prompt at its foot that
// waits for the space bar.
#pragma once

#include <array>

#include "data/text_layout.hpp"

namespace tolvane {

constexpr TextEntry results_heading = {2, 25, 14, "H O W    Y O U    S C O R E D"};
static_assert(fits_text_grid(std::array{results_heading}));

// clang-format off
constexpr std::array<ColouredText, 2> space_prompt = {{
    {2,  "Press <"},
    {5,  "SPACEBAR ..."},
}};
// clang-format on

}  // namespace tolvane
