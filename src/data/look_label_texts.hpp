// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The values Look writes into the boxes of its information bar: where each box is blanked and
// written, and the texts of the length and mode labels. Leading blanks count.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/geometry.hpp"

namespace tolvane {

inline constexpr int label_colour = 14;

// A box of the bar: the area blanked before a new value, and the cell the value starts at.
struct LabelBox {
  Box blanked;
  int row = 13;
  int column = 1;
};

// clang-format off
// The vessel name is never blanked here: whoever shows a new vessel blanks the whole box.
inline constexpr int vessel_name_column = 10;
inline constexpr int vessel_name_first_row = 12;
inline constexpr int vessel_name_second_row = 13;

// Each box blanks its value's text row and nothing above it: y 130 would take the bottom pixel
// row of the headings' cells, where the descenders of "Length:" and "Speed:" stand.
//                                       blanked area                row  column
inline constexpr LabelBox length_box = {{{156, 120}, {209, 129}},    13,  44};
inline constexpr LabelBox mode_box   = {{{211, 120}, {277, 129}},    13,  56};
inline constexpr LabelBox rule_box   = {{{279, 120}, {315, 129}},    13,  71};

struct LengthLabel {
  int length_class = 0;
  std::string_view text;
};

inline constexpr std::array<LengthLabel, 6> length_labels = {{
    // class  text
    {100,     ">=100m"},
    {50,      ">=50m"},
    {49,      "< 50m"},
    {20,      "< 20m"},
    {12,      "< 12m"},
    {7,       "<  7m"},
}};

// clang-format on

// The mode labels of the bar, as the wake, the labels and the day view read them; the numbers
// are the label table's, and modes 7 to 9 describe a tow: alongside, longer than 200 m, 200 m
// or less; mode 10 a craft in flight.
enum class LookMode : std::uint8_t {
  none = 0,
  making_way = 1,
  stopped = 2,
  at_anchor = 3,
  sailing = 4,
  motor_sailing = 5,
  motor = 6,
  alongside = 7,
  tow_over_200m = 8,
  tow_200m_or_less = 9,
  flying = 10,  // a wing-in-ground craft in flight near the surface
};

struct ModeLabel {
  LookMode mode = LookMode::none;
  std::string_view text;
};

// clang-format off
inline constexpr std::array<ModeLabel, 11> mode_labels = {{
    // mode                         text
    {LookMode::none,                "           "},   // eleven blanks: no state shown
    {LookMode::making_way,          " Making way"},
    {LookMode::stopped,             " Stopped"},
    {LookMode::at_anchor,           " At Anchor"},
    {LookMode::sailing,             "Sailing"},
    {LookMode::motor_sailing,       "Motor sailing"},
    {LookMode::motor,               "Motor"},
    {LookMode::alongside,           "Alongside"},
    {LookMode::tow_over_200m,       " >200m"},
    {LookMode::tow_200m_or_less,    "<=200m"},
    {LookMode::flying,              " Flying"},
}};
// clang-format on

// The label of a length class or a mode; "" for a value the table lacks.
[[nodiscard]] constexpr std::string_view length_label_text(int length_class) {
  for (const LengthLabel& label : length_labels) {
    if (label.length_class == length_class) return label.text;
  }
  return {};
}

[[nodiscard]] constexpr std::string_view mode_label_text(LookMode mode) {
  for (const ModeLabel& label : mode_labels) {
    if (label.mode == mode) return label.text;
  }
  return {};
}

namespace mode_label_checks {

// Each row stands at its mode's number, so the table reads in the order of the numbers.
constexpr bool rows_in_mode_order() {
  for (std::size_t i = 0; i < mode_labels.size(); ++i) {
    if (static_cast<std::size_t>(mode_labels.at(i).mode) != i) return false;
  }
  return true;
}

}  // namespace mode_label_checks

static_assert(mode_label_checks::rows_in_mode_order());
static_assert(mode_label_text(LookMode::none).size() == 11);

}  // namespace tolvane
