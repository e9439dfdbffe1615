// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of Look's vessel list and option menu, by row and column. Leading and trailing
// blanks count: they wipe the remains of longer texts printed before.
#pragma once

#include <array>
#include <string_view>

#include "data/geometry.hpp"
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

inline constexpr std::array<TextEntry, 5> vessel_list_texts = {{
    // row  column  colour  text
    {16,    60,     4,      "NEED HELP ?"},
    {17,    60,     2,      "Press <SPACEBAR>"},
    {19,    60,     5,      "Q. To Quit."},
    {20,    60,     3,      "M. Whistle signals."},
    {22,    21,     14,     "Enter letter to LOOK at a vessel....."},
}};
// clang-format on

// On the first of the prompt's five dots.
inline constexpr TextCell vessel_list_marker = {22, 53};

// The list's key for the whistle-signals page, which shows no category of its own.
inline constexpr char whistle_signals_key = 'M';

// ---------------------------------------------------------------------------------------------
// The option menu: the menu area cleared, a length column (with speeds beside it for all but
// the vessel aground), the towing vessel's tow lines over the speeds, the signals, further
// information and the ways out.

inline constexpr Box option_menu_area = {{0, 0}, {320, 114}};
inline constexpr int option_menu_first_row = 15;
inline constexpr int option_heading_colour = heading_colour;
inline constexpr int option_entry_colour = entry_colour;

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

// The towing vessel's tow lines over the speed column, and the bar's heading.
inline constexpr std::array<TextEntry, 5> towing_menu_texts = {{
    // row  column  colour  text
    {15,    27,     4,      "TOW:  "},
    {16,    28,     2,      "E. 200 metres  or  less."},
    {17,    28,     2,      "F. Over 200 metres."},
    {18,    28,     2,      "G. Alongside or Pushing."},
    {12,    54,     3,      "Tow:  "},
}};

// Every other category, the vessel aground included.
inline constexpr TextEntry speed_bar_heading = {12, 54, 3, "Speed:"};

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

// The toggle lines as the main loop re-prints them when they change.
inline constexpr TextCell purse_seining_cell = {21, 1};
inline constexpr std::string_view purse_seining_text = " J. Purse Seining.";
inline constexpr TextCell outlying_gear_cell = {22, 1};
inline constexpr std::string_view outlying_gear_text = " K. Gear extending MORE than 150m.";
inline constexpr TextCell hampered_tow_cell = {21, 2};
inline constexpr std::string_view hampered_tow_text = "K. Hampered by Tow.";
// clang-format on

// On the first dot of "Press key to select your option...".
inline constexpr TextCell option_menu_marker = {23, 51};

}  // namespace tolvane
