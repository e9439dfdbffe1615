// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz's five signal flags, measured from the flag's upper left corner (x, y); a flag
// hangs downward from it, so every offset below is zero or negative in y.
#pragma once

#include <array>

#include "data/quiz_picture.hpp"

namespace tolvane::signal_flag_geometry {

// An offset from the flag's corner, in world units.
struct Offset {
  int dx = 0;
  int dy = 0;
};

struct FlagBox {
  Offset from;
  Offset to;
  int colour = 0;
};

struct FlagFill {
  Offset at;
  int colour = 0;
};

// clang-format off

// The quiz flies its flags from the right end of the bridge yard: entry 12's pilot flag has its
// corner at the yard's end (165, 152) and flies out to the right of it. The flag's left edge,
// held at the yard, is therefore the hoist and its right edge the fly.

// Fishing vessel hauling her nets (code flag "G"): six upright stripes two units wide, yellow
// at the hoist and blue at the fly.
inline constexpr auto hauling_flag = std::to_array<FlagBox>({
    {{ 0, -6}, { 1,  0}, 14},
    {{ 2, -6}, { 3,  0}, 11},
    {{ 4, -6}, { 5,  0}, 14},
    {{ 6, -6}, { 7,  0}, 11},
    {{ 8, -6}, { 9,  0}, 14},
    {{10, -6}, {11,  0}, 11},
});

// Nets fast upon an obstruction: blue with a white centre.
inline constexpr auto nets_fast_flag = std::to_array<FlagBox>({
    {{ 0,  0}, {16, -5}, 11},
    {{ 4, -2}, {12, -4}, 15},
});

// Shooting her nets: the frame and both diagonals in black, run from the corner, then four
// triangles filled inside them: yellow at the top, crimson at the bottom, black at the hoist,
// light blue at the fly.
inline constexpr auto shooting_flag_lines = std::to_array<Offset>({{18, 0}, {0, -7}, {0, 0}, {18, -7}, {18, 0}, {0, -7}, {18, -7}});
inline constexpr auto shooting_flag_fills = std::to_array<FlagFill>({
    {{ 9, -2}, 14},
    {{ 9, -5}, 12},
    {{ 3, -3},  0},
    {{12, -3},  9},
});

// Engaged in pair trawling: upright bands crimson, white, blue.
inline constexpr auto pair_trawling_flag = std::to_array<FlagBox>({
    {{ 0, -7}, { 4,  0}, 12},
    {{ 5, -7}, { 9,  0}, 15},
    {{10, -7}, {14,  0}, 11},
});

// Engaged on pilotage duty (code flag "H"): upright halves, white at the hoist and red at the
// fly. The flag is 17 units across, so the white half takes the middle column.
inline constexpr auto pilot_flag = std::to_array<FlagBox>({
    {{ 0, -6}, { 8,  0}, 15},
    {{ 9, -6}, {16,  0}, 12},
});

// clang-format on

namespace checks {

template <typename Boxes>
constexpr bool hang_below_corner(const Boxes& boxes) {
  for (const FlagBox& b : boxes) {
    if (b.from.dy > 0 || b.to.dy > 0 || b.from.dx < 0 || b.to.dx < 0) return false;
  }
  return true;
}

// Upright bands from the hoist: each spans the flag's full height and starts in the column
// after the one before it ends.
template <typename Boxes>
constexpr bool upright_bands_side_by_side(const Boxes& boxes) {
  int next_column = 0;
  for (const FlagBox& b : boxes) {
    if (b.from.dx != next_column || b.to.dx < b.from.dx) return false;
    if (b.from.dy != boxes[0].from.dy || b.to.dy != 0) return false;
    next_column = b.to.dx + 1;
  }
  return true;
}

static_assert(hang_below_corner(hauling_flag) && hang_below_corner(nets_fast_flag) &&
              hang_below_corner(pair_trawling_flag) && hang_below_corner(pilot_flag));
static_assert(upright_bands_side_by_side(hauling_flag) &&
              upright_bands_side_by_side(pair_trawling_flag) &&
              upright_bands_side_by_side(pilot_flag));

}  // namespace checks

}  // namespace tolvane::signal_flag_geometry
