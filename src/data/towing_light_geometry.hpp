// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The towing vessel's extra masthead lights, which stand in a vertical line above the forward
// or the after masthead light, and the yellow towing light above the sternlight.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "data/geometry.hpp"
#include "data/look_label_texts.hpp"
#include "data/look_screen_geometry.hpp"

namespace tolvane {

// The towing vessel's tow, which her speed keys choose.
enum class TowState : std::uint8_t {
  alongside_or_pushing,
  over_200m,
  up_to_200m,
};

// The tow's label in the bar, which also draws the wake.
[[nodiscard]] constexpr LookMode tow_mode(TowState tow_state) {
  switch (tow_state) {
    case TowState::alongside_or_pushing:
      return LookMode::alongside;
    case TowState::over_200m:
      return LookMode::tow_over_200m;
    case TowState::up_to_200m:
      return LookMode::tow_200m_or_less;
  }
  return LookMode::none;
}

namespace towing_light_geometry {

// One extra masthead light: a square in the beam view and one in the ahead view.
struct ExtraMastheadLight {
  Point beam;
  Point ahead;
};

// A square covers (x, y)-(x + 3, y + 3).
inline constexpr int square_side = 3;

// clang-format off
// F1, F2, A1, A2.
inline constexpr std::array<ExtraMastheadLight, 4> extra_masthead_lights = {{
    // beam view   ahead view     stands above
    {{211, 197},   {284, 197}},   // F1: the forward masthead light (211, 191)
    {{211, 202},   {284, 202}},   // F2: F1
    {{119, 215},   {284, 215}},   // A1: the after masthead light (119, 207)
    {{119, 223},   {284, 223}},   // A2: A1
}};
// clang-format on

inline constexpr std::size_t f1 = 0;
inline constexpr std::size_t f2 = 1;
inline constexpr std::size_t a1 = 2;
inline constexpr std::size_t a2 = 3;

inline constexpr int light_shown = 15;
// The night sky: a light put out.
inline constexpr int light_out = 1;

enum class TowLength : std::uint8_t { any, more_than_49, less_than_50 };

[[nodiscard]] constexpr bool length_matches(TowLength rule, int length) {
  switch (rule) {
    case TowLength::more_than_49:
      return length > 49;
    case TowLength::less_than_50:
      return length < 50;
    case TowLength::any:
      break;
  }
  return true;
}

struct ExtraMastheadColours {
  TowState tow_state = TowState::up_to_200m;
  TowLength length = TowLength::any;
  // F1, F2, A1, A2.
  std::array<int, 4> colours{};
};

// clang-format off
inline constexpr std::array<ExtraMastheadColours, 4> extra_masthead_colours = {{
    // tow state                          length                    F1   F2   A1   A2
    {TowState::up_to_200m,                TowLength::any,           {{15,  1,   1,   1}}},
    {TowState::alongside_or_pushing,      TowLength::any,           {{15,  1,   1,   1}}},
    {TowState::over_200m,                 TowLength::more_than_49,  {{1,   1,   15,  15}}},
    {TowState::over_200m,                 TowLength::less_than_50,  {{15,  15,  1,   1}}},
}};
// clang-format on

// Where an out light has painted sky over the ahead view's mast and yard, they are drawn
// again in black.
struct MastRepair {
  Segment mast;
  Segment yard;
};

// clang-format off
inline constexpr std::array<MastRepair, 2> ahead_mast_repairs = {{
    // mast                      yard
    {{{285, 197}, {285, 200}},   {{283, 198}, {287, 198}}},   // under F1
    {{{285, 202}, {285, 205}},   {{282, 205}, {288, 205}}},   // under F2
}};
// clang-format on

inline constexpr int repair_colour = 0;

// Just above the sternlight of the astern view.
inline constexpr Point towing_light = {33, 172};
inline constexpr int towing_light_shown = 14;
// The black of the night silhouette.
inline constexpr int towing_light_out = 0;

// By day a tow over 200 m shows a diamond: astern, beside the beam view's mainmast, ahead.
// clang-format off
inline constexpr std::array<Point, 3> tow_diamonds = {{{28, 200}, {122, 200}, {292, 200}}};
// clang-format on

// The colours of a tow state and length: the first row that matches.
[[nodiscard]] constexpr std::array<int, 4> colours_for(TowState tow_state, int length) {
  for (const ExtraMastheadColours& row : extra_masthead_colours) {
    if (row.tow_state == tow_state && length_matches(row.length, length)) return row.colours;
  }
  return extra_masthead_colours.front().colours;
}

namespace checks {

constexpr bool one_row_for_every_state_and_length() {
  for (const TowState state :
       {TowState::alongside_or_pushing, TowState::over_200m, TowState::up_to_200m}) {
    for (const int length : {100, 50, 49, 20}) {
      int matches = 0;
      for (const ExtraMastheadColours& row : extra_masthead_colours) {
        matches += row.tow_state == state && length_matches(row.length, length) ? 1 : 0;
      }
      if (matches != 1) return false;
    }
  }
  return true;
}

constexpr bool colours_shown_or_out() {
  for (const ExtraMastheadColours& row : extra_masthead_colours) {
    for (const int colour : row.colours) {
      if (colour != light_shown && colour != light_out) return false;
    }
  }
  return true;
}

constexpr bool within(int value, int low, int high) {
  return value >= low && value <= high;
}

// Each repair lies under the square of its light in the ahead view, on the ahead view's mast
// and on one of its yards.
constexpr bool repairs_lie_under_their_lights() {
  namespace screen = look_screen_geometry;
  const Segment ahead_mast = std::get<screen::RoleLine>(screen::ahead_view[3]).line;
  for (std::size_t i = 0; i < ahead_mast_repairs.size(); ++i) {
    const Point light = extra_masthead_lights.at(i).ahead;
    const MastRepair& repair = ahead_mast_repairs.at(i);
    if (repair.mast.from.x != ahead_mast.from.x || repair.mast.to.x != ahead_mast.from.x ||
        repair.mast.from.y != light.y || repair.mast.to.y != light.y + square_side) {
      return false;
    }
    bool on_a_yard = false;
    for (const std::size_t yard : {std::size_t{4}, std::size_t{5}}) {
      on_a_yard =
          on_a_yard ||
          std::get<screen::RoleLine>(screen::ahead_view.at(yard)).line.from.y == repair.yard.from.y;
    }
    if (!on_a_yard || !within(repair.yard.from.y, light.y, light.y + square_side) ||
        repair.yard.from.x > light.x || repair.yard.to.x < light.x + square_side) {
      return false;
    }
  }
  return true;
}

}  // namespace checks

static_assert(checks::one_row_for_every_state_and_length());
static_assert(checks::colours_shown_or_out());
static_assert(checks::repairs_lie_under_their_lights());

}  // namespace towing_light_geometry

}  // namespace tolvane
