// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The attributes the tests read back, named for the colours they show in the standard palette,
// which Look keeps but for attribute 12; the sky and sea of Look's picture strip; and the
// attributes the quiz's picture maps for its sky, sea, grey panel and blue. A test names its
// own colours for roles that differ from picture to picture.
#pragma once

namespace tolvane::test::colours {

inline constexpr int black = 0;
inline constexpr int blue = 1;
inline constexpr int green = 2;
inline constexpr int cyan = 3;
inline constexpr int red = 4;
inline constexpr int magenta = 5;
inline constexpr int brown = 6;
inline constexpr int grey = 7;
inline constexpr int light_green = 10;
inline constexpr int yellow = 14;
inline constexpr int white = 15;

// Look's picture strip: the sky by night and by day, and the sea band, whose attribute Look
// gives a colour of its own.
inline constexpr int night_sky = 1;
inline constexpr int day_sky = 9;
inline constexpr int look_sea = 12;

// The quiz's picture: its palette shows attribute 3 as the sky, 9 as the sea, 8 as the grey of
// the fog page's panel and 11 as the blue the reveal draws in.
inline constexpr int quiz_sky = 3;
inline constexpr int quiz_grey = 8;
inline constexpr int quiz_sea = 9;
inline constexpr int quiz_blue = 11;

}  // namespace tolvane::test::colours
