// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_menu.hpp"

#include <array>
#include <cstdint>
#include <string_view>

#include "data/geometry.hpp"
#include "data/main_menu_lines.hpp"
#include "data/screen_colours.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "screen_parts/key_waits.hpp"

namespace tolvane {

namespace {

constexpr int frame_colour = entry_colour;

// Rows 20 to 24 inside the frame.
constexpr WorldPoint panel_from = {2, 2};
constexpr WorldPoint panel_to = {634, 59};

constexpr TextCell panel_first_line = {20, 10};
constexpr TextCell panel_second_line = {21, 10};
constexpr TextCell panel_prompt_line = {23, 10};

enum class SecondLine : std::uint8_t { empty, range_text };

struct MenuChoice {
  char key = '0';
  std::string_view confirmation;
  SecondLine second_line = SecondLine::empty;
  int colour = 0;
  Screen action = Screen::main_menu;
};

// clang-format off
constexpr std::array<MenuChoice, 6> menu_choices = {{
    // key  confirmation text                                    second line              colour  action after "Y"
    {'0',   "0. To LOOK at lights & Shapes.",                    SecondLine::empty,       3,      Screen::look},
    {'1',   "a LEVEL 1 QUIZ on",                                 SecondLine::range_text,  14,     Screen::quiz_level_1},
    {'2',   "a LEVEL 2 QUIZ on",                                 SecondLine::range_text,  14,     Screen::quiz_level_2},
    {'3',   "a LEVEL 3 QUIZ on",                                 SecondLine::range_text,  14,     Screen::quiz_level_3},
    {'4',   "to RESELECT the range of quiz questions.",          SecondLine::empty,       4,      Screen::range_selection},
    {'5',   "to LEAVE the program.",                             SecondLine::empty,       5,      Screen::end_screen},
}};
// clang-format on

constexpr bool choice_keys_run_from_0_to_5() {
  for (std::size_t i = 0; i < menu_choices.size(); ++i) {
    if (menu_choices[i].key != static_cast<char>('0' + i)) return false;
  }
  return true;
}
static_assert(choice_keys_run_from_0_to_5());

constexpr int confirm_colour = entry_colour;
// The "Y" of the question stands out when the answer would end the program.
constexpr int leave_yes_colour = quit_colour;

void show_menu(Services& services) {
  services.screen().set_mode();
  services.screen().clear_screen();
  // A quiz maps attribute 3 elsewhere; the menu gives it back its cyan.
  services.screen().set_palette(3, 3);
  services.screen().set_window(quiz_window);
  draw_ruled_frame(services, {.bottom = 1, .top = 249, .upper_rule = 220, .lower_rule = 70},
                   frame_colour);
  print_entries(services, menu_texts);
}

void clear_panel(Services& services) {
  services.screen().filled_box(panel_from, panel_to, 0);
}

void show_choice_panel(Services& services, std::string_view range_text) {
  clear_panel(services);
  print_entry(services, range_heading);
  print_at(services, panel_second_line, chosen_colour, range_text);
  print_runs(services, panel_prompt_line, choice_prompt);
}

const MenuChoice& menu_choice_for(const Key& key) {
  return menu_choices.at(static_cast<std::size_t>(key.at(0) - '0'));
}

void show_confirmation(Services& services, const MenuChoice& choice, std::string_view range_text) {
  clear_panel(services);
  print_runs(services, panel_first_line,
             std::array<ColouredText, 2>{
                 {{choice.colour, "You have selected "}, {choice.colour, choice.confirmation}}});
  const std::string_view second_line =
      choice.second_line == SecondLine::range_text ? range_text : std::string_view{};
  print_at(services, panel_second_line, chosen_colour, second_line);
  const int yes_colour = choice.key == '5' ? leave_yes_colour : confirm_colour;
  print_runs(services, panel_prompt_line,
             std::array<ColouredText, 3>{{{confirm_colour, "Is this correct ? ("},
                                          {yes_colour, "Y"},
                                          {confirm_colour, "/N)             "}}});
}

Screen carry_out(Services& services, const MenuChoice& choice) {
  if (choice.action == Screen::look) services.screen().clear_screen();
  return choice.action;
}

}  // namespace

Screen main_menu(Services& services, const RunState& state) {
  show_menu(services);
  for (;;) {
    show_choice_panel(services, state.range_text);
    services.micro_timer_start();
    const Key key = wait_for_key_in_range(services, menu_choice_marker, "0", "5");
    const MenuChoice& choice = menu_choice_for(key);
    show_confirmation(services, choice, state.range_text);
    const Answer answer = wait_for_yes_no(services, menu_confirm_marker);
    // The time the user took to choose and answer makes each run's quizzes differ.
    services.seed(static_cast<std::uint64_t>(services.micro_timer_us()));
    if (answer == Answer::yes) return carry_out(services, choice);
  }
}

}  // namespace tolvane
