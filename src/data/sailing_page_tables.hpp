// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's sailing page: its menu, the lengths and modes its keys choose, and the fog line it
// wipes after a signal. Leading and trailing blanks of the texts count.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "data/fog_signals.hpp"
#include "data/geometry.hpp"
#include "data/look_label_texts.hpp"
#include "data/look_menus.hpp"
#include "data/sailing_picture_tables.hpp"
#include "data/text_layout.hpp"

namespace tolvane {

// ---------------------------------------------------------------------------------------------
// The menu, in the area under the information bar.

inline constexpr Box sailing_menu_area = option_menu_area;

// clang-format off
// In the order printed.
inline constexpr auto sailing_menu_texts = std::to_array<TextEntry>({
    // row  column  colour  text
    {15,    1,      4,      "LENGTH:                   MODE:"},
    {16,    1,      2,      " A. 100m or  more.         J. Sailing."},
    {17,    1,      2,      " B. 50m  or  more.         K. Motor sailing."},
    {18,    1,      2,      " C. Less than  50m.        L. Under power only."},
    {19,    1,      2,      " D. Less than  20m.        M. At anchor. "},
    {20,    1,      2,      " E. Less than  12m."},
    {21,    1,      2,      " F. Less than   7m.        G. Additional lights."},
    {20,    27,     4,      "SIGNALS:"},
    {20,    55,     5,      "Q. To quit."},
    {22,    28,     2,      "H. Fog signal."},
    {23,    28,     2,      "I. Day signal."},
    {18,    55,     14,     "S. Reselect vessel."},
    {23,    50,     14,     "Enter your choice..... "},
    {15,    55,     4,      "FURTHER INFORMATION:"},
    {16,    55,     2,      "Press <SPACEBAR>."},
});
// clang-format on

// On the first dot of "Enter your choice.....".
inline constexpr TextCell sailing_menu_marker = {23, 67};

inline constexpr std::string_view sailing_vessel_name = "Sailing Vessel";
inline constexpr std::string_view sailing_info_bar_label = "Mode";

// ---------------------------------------------------------------------------------------------
// The keys of the page.

struct SailingLength {
  char key = 'A';
  int length = 0;
};

// clang-format off
// 100 and 50 are 100 m or more and 50 m or more, as the bar's ">=100m" and ">=50m" say; the
// others are less than their length.
inline constexpr auto sailing_lengths = std::to_array<SailingLength>({
    // key  length
    {'A',   100},
    {'B',   50},
    {'C',   49},
    {'D',   20},
    {'E',   12},
    {'F',   7},
});
// clang-format on

struct SailingModeKey {
  char key = 'J';
  SailingMode mode = SailingMode::sailing;
  std::string_view rule;
  LookMode mode_label = LookMode::none;
  // The fog signal of the mode; at anchor it is chosen by length when "H" is pressed.
  std::optional<int> fog_code;
};

// At anchor the rule is 30, the anchored vessels' rule that her further information quotes.
// clang-format off
inline constexpr auto sailing_mode_keys = std::to_array<SailingModeKey>({
    // key  mode                         rule      label                      fog
    {'J',   SailingMode::sailing,        "25,3c",  LookMode::sailing,         3},
    {'K',   SailingMode::motor_sailing,  "25e,23", LookMode::motor_sailing,   1},
    {'L',   SailingMode::under_power,    "25,23",  LookMode::motor,           1},
    {'M',   SailingMode::at_anchor,      "30",     LookMode::at_anchor,       std::nullopt},
});
// clang-format on

// At anchor: the bell and the gong for 100 m or more, the bell for every other length.
inline constexpr int anchor_fog_code_100m = 8;
inline constexpr int anchor_fog_code = 7;

// The fog-signal player knows the lengths down to 20 m; smaller vessels sound as 20 m does.
inline constexpr int smallest_fog_length = 20;

// The rule shown after a fog signal, until a mode key chooses the mode's own again.
inline constexpr std::string_view rule_after_fog = "25";

// The first key the page acts on, as if it had been pressed.
inline constexpr char sailing_first_key = 'C';

// The fog signal's interval line at the top of the strip, wiped to the night sky by the key
// after it, with the corner below it that the horn's sound strokes reach, down to y 239. The
// page does not wipe the whole band down to y 235 as Look's main loop does: the mast tops and
// the large rig's sails stand in it, and the page's redraw would not mend them.
inline constexpr Box sailing_fog_line = {{0, 240}, {320, 250}};
inline constexpr Box horn_strokes_area = [] {
  Box area = {horn_sound_strokes[0].from, horn_sound_strokes[0].from};
  for (const Segment& stroke : horn_sound_strokes) {
    for (const Point end : {stroke.from, stroke.to}) {
      area.from = {std::min(area.from.x, end.x), std::min(area.from.y, end.y)};
      area.to = {std::max(area.to.x, end.x), std::max(area.to.y, end.y)};
    }
  }
  return area;
}();

[[nodiscard]] constexpr const SailingModeKey* sailing_mode_key(char key) {
  const auto* found = std::find_if(sailing_mode_keys.begin(), sailing_mode_keys.end(),
                                   [key](const SailingModeKey& row) { return row.key == key; });
  return found == sailing_mode_keys.end() ? nullptr : found;
}

[[nodiscard]] constexpr std::optional<int> sailing_length_for(char key) {
  const auto* found = std::find_if(sailing_lengths.begin(), sailing_lengths.end(),
                                   [key](const SailingLength& row) { return row.key == key; });
  if (found == sailing_lengths.end()) return std::nullopt;
  return found->length;
}

static_assert(sailing_mode_key('J')->mode == SailingMode::sailing &&
              sailing_mode_key('M')->mode == SailingMode::at_anchor);
static_assert(sailing_length_for('C') == 49 && !sailing_length_for('G'));
static_assert(sailing_menu_texts.front().row == option_menu_first_row);
// The strokes reach below the line, and stay clear of the beam view's masthead: right of its
// mast and above the top of its round light (radius 2).
static_assert(horn_strokes_area.from.y < sailing_fog_line.from.y);
static_assert(horn_strokes_area.from.x > sailing_picture_tables::masthead_x[1] &&
              horn_strokes_area.from.y > sailing_picture_tables::masthead_top_y + 2);

}  // namespace tolvane
