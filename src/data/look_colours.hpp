// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The attributes Look draws its lights, shapes and vessels in. Look keeps the standard 16
// colours (all but attribute 12), so each attribute is named for the colour it shows there.
#pragma once

namespace tolvane::look_colours {

inline constexpr int black = 0;
inline constexpr int blue = 1;
inline constexpr int green = 2;
inline constexpr int red = 4;
inline constexpr int brown = 6;
inline constexpr int light_green = 10;
inline constexpr int yellow = 14;
inline constexpr int white = 15;

}  // namespace tolvane::look_colours
