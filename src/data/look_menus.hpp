// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of Look's vessel list and option menu, by row and column. Leading and trailing
// blanks count: they wipe the remains of longer texts printed before.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/geometry.hpp"
#include "data/look_categories.hpp"
#include "data/look_label_texts.hpp"
#include "data/screen_colours.hpp"
#include "data/text_layout.hpp"

namespace tolvane {

// ---------------------------------------------------------------------------------------------
// The vessel list: seven lines in green from row 15, then the help, quit and prompt texts.

inline constexpr int vessel_list_first_row = 15;
inline constexpr int vessel_list_colour = entry_colour;

// clang-format off
inline constexpr std::array<std::string_view, 7> vessel_list_lines = {
    "  A. Power Driven.         H. Constrained by Draught.",
    "  B. Sailing Vessel.       I. Dredging / Underwater",
    "  C. Fishing Vessel.          Operations.",
    "  D. Trawler.              J. Restricted in Ability",
    "  E. Mineclearance.           to Manoeuvre. (R.A.M.)",
    "  F. Pilot Vessel.         K. Not Under Command.",
    "  G. Aground.              L. Vessel towing. ",
};

inline constexpr std::array<TextEntry, 6> vessel_list_texts = {{
    // row  column  colour  text
    {16,    60,     4,      "NEED HELP ?"},
    {17,    60,     2,      "Press <SPACEBAR>"},
    {19,    60,     5,      "Q. To Quit."},
    {20,    60,     3,      "M. Whistle signals."},
    {21,    60,     3,      "N. More vessels."},
    {22,    21,     14,     "Enter letter to LOOK at a vessel....."},
}};
// clang-format on

// On the first of the prompt's five dots.
inline constexpr TextCell vessel_list_marker = {22, 53};

// The list's key for the whistle-signals page, which shows no category of its own.
inline constexpr char whistle_signals_key = 'M';
// The list's key for the second list, of more vessels.
inline constexpr char more_vessels_key = 'N';

// The keys the vessel list takes to reach a category: its letter, after "N" for the second list.
struct ListKeys {
  std::array<char, 2> keys{};
  std::size_t count = 0;
  [[nodiscard]] constexpr std::string_view text() const { return {keys.data(), count}; }
};

[[nodiscard]] constexpr ListKeys list_keys(Category category) {
  if (list_of(category) == VesselList::more) return {{more_vessels_key, category_key(category)}, 2};
  return {{category_key(category), '\0'}, 1};
}

// ---------------------------------------------------------------------------------------------
// The second list, of more vessels: the menu area cleared, five lines in green from row 15 with
// letters of their own, then the help, the way back and the prompt as in the first list. Its
// "Q" goes back to the first list, as "Q" leaves every page that Look's list opens.

// clang-format off
inline constexpr std::array<std::string_view, 5> more_vessel_list_lines = {
    "  A. Power Driven, under 12m.",
    "  B. Air-cushion Vessel.",
    "  C. Wing-in-ground Craft.",
    "  D. Vessel or Object Towed.",
    "  E. Diving Operations.",
};

inline constexpr std::array<TextEntry, 5> more_vessel_list_texts = {{
    // row  column  colour  text
    {16,    60,     4,      "NEED HELP ?"},
    {17,    60,     2,      "Press <SPACEBAR>"},
    {19,    60,     5,      "Q. Back to the list."},
    {21,    60,     3,      "MORE VESSELS"},
    {22,    21,     14,     "Enter letter to LOOK at a vessel....."},
}};
// clang-format on

// ---------------------------------------------------------------------------------------------
// The option menu: the menu area cleared, a length column with the speeds, the tows or nothing
// beside it, as the category's speed keys choose, the signals, further information and the ways
// out, and the lines of the category's own signals.

inline constexpr Box option_menu_area = {{0, 0}, {320, 114}};
inline constexpr int option_menu_first_row = 15;
inline constexpr int option_heading_colour = heading_colour;
inline constexpr int option_entry_colour = entry_colour;

// What the speed keys "E", "F" and "G" choose, and so what the option menu offers beside the
// lengths.
enum class SpeedKeys : std::uint8_t {
  motion,    // making way, stopped or at anchor
  tow,       // the tow: 200 m or less, over 200 m, alongside or pushing
  none,      // nothing: the menu offers the lengths alone
  displays,  // "A" to "F" choose one of her own displays, which her menu lines name
};

// The length column as the speed keys ask for it: its heading, the lines under it, and the
// texts printed over them.
struct OptionMenuColumns {
  SpeedKeys speed_keys = SpeedKeys::motion;
  std::string_view heading;
  std::span<const std::string_view> lines;
  std::span<const TextEntry> texts;
};

// clang-format off
inline constexpr std::string_view aground_length_heading = "LENGTH:";
inline constexpr std::string_view length_and_speed_heading = "LENGTH:                   SPEED:";

inline constexpr std::array<std::string_view, 4> aground_length_lines = {
    " A. 100m or  more.",
    " B. 50m  or  more.",
    " C. Less than 50m.",
    " D. Less than 20m.",
};

inline constexpr std::array<std::string_view, 4> length_and_speed_lines = {
    " A. 100m or  more.         E. Making Way.  ",
    " B. 50m  or  more.         F. Stopped.",
    " C. Less than 50m.         G. Anchored.",
    " D. Less than 20m.",
};

// The towing vessel's tow lines over the speed column.
inline constexpr std::array<TextEntry, 4> towing_menu_texts = {{
    // row  column  colour  text
    {15,    27,     4,      "TOW:  "},
    {16,    28,     2,      "E. 200 metres  or  less."},
    {17,    28,     2,      "F. Over 200 metres."},
    {18,    28,     2,      "G. Alongside or Pushing."},
}};

// The heading of the bar's third box, printed with the option menu: "Tow:" over a tow's
// length, the towing vessel's and the vessel or object towed's; "Speed:" over every other
// mode, the vessel aground's included.
inline constexpr TextEntry speed_bar_heading = {12, 54, 3, "Speed:"};
inline constexpr TextEntry tow_bar_heading   = {12, 54, 3, "Tow:  "};

inline constexpr std::string_view displays_heading = "SHOWING:";

inline constexpr std::array<OptionMenuColumns, 4> option_menu_columns = {{
    // speed keys         heading                    lines                    over them
    {SpeedKeys::motion,   length_and_speed_heading,  length_and_speed_lines,  {}},
    {SpeedKeys::tow,      length_and_speed_heading,  length_and_speed_lines,  towing_menu_texts},
    {SpeedKeys::none,     aground_length_heading,    aground_length_lines,    {}},
    {SpeedKeys::displays, displays_heading,          {},                      {}},
}};

inline constexpr TextEntry trawler_menu_text = {22, 28, 2, "K. Additional Signals."};

inline constexpr std::array<TextEntry, 8> common_menu_texts = {{
    // row  column  colour  text
    {15,    54,     4,      "FURTHER  INFORMATION:"},
    {16,    54,     2,      " Press the <SPACEBAR>"},
    {19,    54,     14,     "S. To LOOK at another ship."},
    {19,    27,     4,      "SIGNALS:"},
    {20,    28,     2,      "H. Day Shape(s)."},
    {21,    28,     2,      "I. Fog signal."},
    {21,    54,     5,      "Q. To Quit."},
    {23,    20,     14,     "Press key to select your option..."},
}};

inline constexpr TextEntry additional_signals_heading = {20, 1, 4, "ADDITIONAL SIGNALS:"};
inline constexpr TextEntry hampered_tow_line = {21, 1, 2, " K. Hampered by Tow."};
inline constexpr TextEntry purse_seining_line = {21, 1, 2, " J. Purse Seining."};
inline constexpr TextEntry outlying_gear_line = {22, 1, 2, " K. Gear extending more than 150m."};

// The lines of a category's own signals, which its entry names; printed after the common ones.
inline constexpr std::array<TextEntry, 1> trawler_menu_extras = {trawler_menu_text};
inline constexpr std::array<TextEntry, 3> fishing_menu_extras = {additional_signals_heading, purse_seining_line, outlying_gear_line};
inline constexpr std::array<TextEntry, 2> towing_menu_extras  = {additional_signals_heading, hampered_tow_line};

// The displays of the second list's vessels, one line each from row 16 under "SHOWING:". They
// end before column 27, where the signals stand from row 19.
inline constexpr int display_lines_first_row = 16;
inline constexpr int display_line_width = 25;
inline constexpr std::array<TextEntry, 4> small_power_driven_menu_extras = {{
    // row  column  colour  text
    {16,    1,      2,      " A. Under 12m."},
    {17,    1,      2,      " B. Under 7m, 7 knots."},
    {18,    1,      2,      " C. Under 7m, sidelights."},
    {19,    1,      2,      " D. Under 12m, anchored."},
}};
inline constexpr std::array<TextEntry, 2> air_cushion_menu_extras = {{
    {16,    1,      2,      " A. On her cushion."},
    {17,    1,      2,      " B. Off her cushion."},
}};
inline constexpr std::array<TextEntry, 2> wing_in_ground_menu_extras = {{
    {16,    1,      2,      " A. Flying near surface."},
    {17,    1,      2,      " B. On the water."},
}};
inline constexpr std::array<TextEntry, 6> towed_menu_extras = {{
    {16,    1,      2,      " A. Vessel, tow <=200m."},
    {17,    1,      2,      " B. Vessel, tow >200m."},
    {18,    1,      2,      " C. Object, tow <=200m."},
    {19,    1,      2,      " D. Dracone."},
    {20,    1,      2,      " E. Object 25m+ broad."},
    {21,    1,      2,      " F. Object >100m long."},
}};
inline constexpr std::array<TextEntry, 4> diving_menu_extras = {{
    {16,    1,      2,      " A. Making way."},
    {17,    1,      2,      " B. Stopped."},
    {18,    1,      2,      " C. Anchored."},
    {19,    1,      2,      " D. Tender, 27(e)."},
}};

// The toggle lines as the main loop re-prints them when they change.
inline constexpr TextCell purse_seining_cell = {21, 1};
inline constexpr std::string_view purse_seining_text = " J. Purse Seining.";
inline constexpr TextCell outlying_gear_cell = {22, 1};
inline constexpr std::string_view outlying_gear_text = " K. Gear extending MORE than 150m.";
inline constexpr TextCell hampered_tow_cell = {21, 2};
inline constexpr std::string_view hampered_tow_text = "K. Hampered by Tow.";
// clang-format on

[[nodiscard]] constexpr const OptionMenuColumns& option_menu_columns_for(SpeedKeys keys) {
  for (const OptionMenuColumns& columns : option_menu_columns) {
    if (columns.speed_keys == keys) return columns;
  }
  return option_menu_columns.front();
}

// Each kind of speed keys has its own row.
static_assert([] {
  for (const SpeedKeys keys :
       {SpeedKeys::motion, SpeedKeys::tow, SpeedKeys::none, SpeedKeys::displays}) {
    if (option_menu_columns_for(keys).speed_keys != keys) return false;
  }
  return true;
}());

// The bar's third-box heading over the mode a vessel starts in: modes 7 to 9 describe a tow.
[[nodiscard]] constexpr const TextEntry& mode_box_heading(LookMode mode) {
  const bool tow = mode == LookMode::alongside || mode == LookMode::tow_over_200m ||
                   mode == LookMode::tow_200m_or_less;
  return tow ? tow_bar_heading : speed_bar_heading;
}

// Both headings take the same cell and blank what the other wrote.
static_assert(tow_bar_heading.row == speed_bar_heading.row &&
              tow_bar_heading.column == speed_bar_heading.column &&
              tow_bar_heading.text.size() == speed_bar_heading.text.size());

// On the first dot of "Press key to select your option...".
inline constexpr TextCell option_menu_marker = {23, 51};

}  // namespace tolvane
