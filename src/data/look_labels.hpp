// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The values Look writes into the boxes of its information bar: where each box is blanked and
// written, and the texts of the length and mode labels. Leading blanks count.
#pragma once

#include <array>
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

struct ModeLabel {
  int mode = 0;
  std::string_view text;
};

// Modes 7 to 9 describe a tow: alongside, longer than 200 m, 200 m or less.
inline constexpr std::array<ModeLabel, 10> mode_labels = {{
    // mode  text
    {0,      "           "},   // eleven blanks: no state shown
    {1,      " Making way"},
    {2,      " Stopped"},
    {3,      " At Anchor"},
    {4,      "Sailing"},
    {5,      "Motor sailing"},
    {6,      "Motor"},
    {7,      "Alongside"},
    {8,      " >200m"},
    {9,      "<=200m"},
}};
// clang-format on

// The modes, by number, as the wake, the labels and the day view read them.
namespace look_mode {
inline constexpr int none = 0;
inline constexpr int making_way = 1;
inline constexpr int stopped = 2;
inline constexpr int at_anchor = 3;
inline constexpr int sailing = 4;
inline constexpr int motor_sailing = 5;
inline constexpr int motor = 6;
inline constexpr int alongside = 7;
inline constexpr int tow_over_200m = 8;
inline constexpr int tow_200m_or_less = 9;
}  // namespace look_mode

// The label of a length class or a mode; "" for a value the table lacks.
[[nodiscard]] constexpr std::string_view length_label_text(int length_class) {
  for (const LengthLabel& label : length_labels) {
    if (label.length_class == length_class) return label.text;
  }
  return {};
}

[[nodiscard]] constexpr std::string_view mode_label_text(int mode) {
  for (const ModeLabel& label : mode_labels) {
    if (label.mode == mode) return label.text;
  }
  return {};
}

static_assert(mode_labels[look_mode::none].text.size() == 11);
static_assert(mode_labels[look_mode::tow_200m_or_less].mode == look_mode::tow_200m_or_less);

}  // namespace tolvane
