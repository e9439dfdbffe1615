// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/range_selection.hpp"

#include <array>
#include <string_view>

#include "data/quiz_ranges.hpp"
#include "data/range_selection_lines.hpp"
#include "data/screen_colours.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "screen_parts/key_waits.hpp"

namespace tolvane {

namespace {

constexpr int frame_colour = entry_colour;
constexpr int title_colour = key_prompt_colour;
constexpr int menu_line_column = 10;

constexpr TextCell present_range_cell = {2, 2};
// What was keyed is written over the prompt.
constexpr TextCell selected_cell = {range_prompt.row, range_prompt.column};

// Rows 22 and 23 inside the frame.
constexpr WorldPoint answer_rows_from = {2, 16};
constexpr WorldPoint answer_rows_to = {600, 40};

void show_screen(Services& services, std::string_view present_range) {
  services.screen().clear_screen();
  draw_ruled_frame(services, {.bottom = 15, .top = 245, .upper_rule = 225, .lower_rule = 45},
                   frame_colour);
  print_entry(services, range_selection_heading);
  print_runs(services, present_range_cell,
             std::array<ColouredText, 2>{
                 {{entry_colour, present_range_label}, {chosen_colour, present_range}}});
  for (const QuizRange& range : quiz_ranges) {
    print_at(services, {range.menu_row, menu_line_column}, entry_colour, range.menu_line);
  }
}

}  // namespace

Screen range_selection(Services& services, RunState& state) {
  // The screen keeps showing the range in force when it was entered.
  show_screen(services, state.range_text);
  for (;;) {
    print_entry(services, range_prompt);
    const Key key = wait_for_key_in_range(services, range_choice_marker, "1", "9");
    // A choice is in force at once, so the one confirmed last is the one that holds.
    put_range_in_force(state, quiz_range_for_key(key.at(0)));
    print_runs(services, selected_cell,
               std::array<ColouredText, 2>{
                   {{title_colour, range_selected_label}, {chosen_colour, state.range_text}}});
    print_entry(services, range_confirm_prompt);
    if (wait_for_yes_no(services, range_confirm_marker) == Answer::yes) return Screen::main_menu;
    services.screen().filled_box(answer_rows_from, answer_rows_to, 0);
  }
}

}  // namespace tolvane
