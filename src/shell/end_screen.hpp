// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The closing screen, held for five seconds before the program ends.
#pragma once

#include "screen_parts/screen.hpp"

namespace tolvane {

class Services;

inline constexpr double end_screen_hold_s = 5;

// Shows the end screen and returns the program's end once it has been held; keys are not read
// meanwhile.
Screen end_screen(Services& services);

}  // namespace tolvane
