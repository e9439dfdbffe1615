// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the main menu's panel says once a choice is keyed: "You have selected " and the choice's
// own words on row 20 from column 10, the quiz range on row 21 under a quiz choice, and on row
// 23 the question whose "Y" stands out when the answer would end the program.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/screen_colours.hpp"

namespace tolvane {

enum class SecondLine : std::uint8_t { empty, range_text };

struct MenuChoice {
  char key = '0';
  std::string_view confirmation;
  SecondLine second_line = SecondLine::empty;
  int colour = 0;
  int yes_colour = entry_colour;
};

// clang-format off
constexpr std::array<MenuChoice, 6> menu_choices = {{
    // key  confirmation text                                    second line              colour  "Y" colour
    {'0',   "0. To LOOK at lights & Shapes.",                    SecondLine::empty,       3,      entry_colour},
    {'1',   "a LEVEL 1 QUIZ on",                                 SecondLine::range_text,  14,     entry_colour},
    {'2',   "a LEVEL 2 QUIZ on",                                 SecondLine::range_text,  14,     entry_colour},
    {'3',   "a LEVEL 3 QUIZ on",                                 SecondLine::range_text,  14,     entry_colour},
    {'4',   "to RESELECT the range of quiz questions.",          SecondLine::empty,       4,      entry_colour},
    {'5',   "to LEAVE the program.",                             SecondLine::empty,       5,      quit_colour},
}};
// clang-format on

constexpr bool choice_keys_run_from_0_to_5() {
  for (std::size_t i = 0; i < menu_choices.size(); ++i) {
    if (menu_choices[i].key != static_cast<char>('0' + i)) return false;
  }
  return true;
}
static_assert(choice_keys_run_from_0_to_5());

constexpr std::string_view you_have_selected = "You have selected ";

// The question around its "Y" is green; each choice gives the "Y" its own colour.
constexpr int confirm_colour = entry_colour;
constexpr std::string_view confirm_before_yes = "Is this correct ? (";
constexpr std::string_view confirm_yes = "Y";
constexpr std::string_view confirm_after_yes = "/N)             ";

}  // namespace tolvane
