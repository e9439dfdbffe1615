// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_menu.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/geometry.hpp"
#include "data/main_menu_choices.hpp"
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

// What each choice leads to after "Y", in the order of the choices' keys. It names screens,
// which the tables under data/ cannot, so it stays beside the menu.
struct ChoiceAction {
  // Read only by the compile-time check below; at run time a choice is found by its index.
  char key = '0';
  Screen action = Screen::main_menu;
};

// clang-format off
constexpr std::array<ChoiceAction, menu_choices.size()> choice_actions = {{
    // key  action after "Y"
    {'0',   Screen::look},
    {'1',   Screen::quiz_level_1},
    {'2',   Screen::quiz_level_2},
    {'3',   Screen::quiz_level_3},
    {'4',   Screen::range_selection},
    {'5',   Screen::end_screen},
}};
// clang-format on

constexpr bool actions_line_up_with_choices() {
  for (std::size_t i = 0; i < menu_choices.size(); ++i) {
    if (choice_actions[i].key != menu_choices[i].key) return false;
  }
  return true;
}
// main_menu uses one index for both tables, so rows in a different order would confirm one choice
// and carry out another. A mismatch stops the build here.
static_assert(actions_line_up_with_choices());

constexpr bool every_confirmation_fits() {
  for (const MenuChoice& choice : menu_choices) {
    const auto width = static_cast<int>(you_have_selected.size() + choice.confirmation.size());
    // The first character stands in the start column itself, hence the minus 1: 20 characters from
    // column 10 end at column 29.
    if (panel_first_line.column + width - 1 > Framebuffer::text_columns) return false;
  }
  return true;
}
static_assert(every_confirmation_fits());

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

// Drawn again after every "N", so it first wipes the confirmation that stood in the same rows.
void show_choice_panel(Services& services, std::string_view range_text) {
  clear_panel(services);
  print_entry(services, range_heading);
  print_at(services, panel_second_line, chosen_colour, range_text);
  print_runs(services, panel_prompt_line, choice_prompt);
}

std::size_t choice_index(const Key& key) {
  // For "3" this is '3' - '0', which is 3. The accepted range "0" to "5" keeps the index within
  // the six rows; at(0) would throw on an empty key.
  return static_cast<std::size_t>(key.at(0) - '0');
}

void show_confirmation(Services& services, const MenuChoice& choice, std::string_view range_text) {
  clear_panel(services);
  print_runs(services, panel_first_line,
             std::array<ColouredText, 2>{
                 {{choice.colour, you_have_selected}, {choice.colour, choice.confirmation}}});
  // Only choices marked range_text show the range here; the others print an empty text on the
  // cleared line.
  const std::string_view second_line =
      choice.second_line == SecondLine::range_text ? range_text : std::string_view{};
  print_at(services, panel_second_line, chosen_colour, second_line);
  print_runs(services, panel_prompt_line,
             std::array<ColouredText, 3>{{{confirm_colour, confirm_before_yes},
                                          {choice.yes_colour, confirm_yes},
                                          {confirm_colour, confirm_after_yes}}});
}

Screen carry_out(Services& services, const ChoiceAction& choice) {
  // Look is the one choice that gets a cleared screen from the menu; range_selection and
  // end_screen clear it themselves.
  if (choice.action == Screen::look) services.screen().clear_screen();
  return choice.action;
}

}  // namespace

// Draws the frame and the menu texts once, then repeats the panel, the choice and the confirmation
// until the answer is yes.
Screen main_menu(Services& services, const RunState& state) {
  show_menu(services);
  for (;;) {
    show_choice_panel(services, state.range_text);
    // Restarted each round, so after an "N" the seed comes from the latest choice and answer
    // alone. The seed is set before the answer is looked at, so it is in force by the time a quiz
    // starts.
    services.micro_timer_start();
    const Key key = wait_for_key_in_range(services, menu_choice_marker, "0", "5");
    const std::size_t choice = choice_index(key);
    show_confirmation(services, menu_choices.at(choice), state.range_text);
    const Answer answer = wait_for_yes_no(services, menu_confirm_marker);
    // The time the user took to choose and answer makes each run's quizzes differ.
    services.seed(static_cast<std::uint64_t>(services.micro_timer_us()));
    if (answer == Answer::yes) return carry_out(services, choice_actions.at(choice));
  }
}

}  // namespace tolvane
