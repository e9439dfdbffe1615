// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/vessel_list.hpp"

#include <optional>
#include <string_view>

#include "data/look_menus.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "screen_parts/key_waits.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

namespace {

bool is_vessel_list_key(std::string_view key) {
  return key_in_range(key, "A", "L") || (key.size() == 1 && key.front() == whistle_signals_key) ||
         key == " " || key == "Q";
}

}  // namespace

char vessel_list(Services& services) {
  print_lines(services, {vessel_list_first_row, 1}, vessel_list_colour, vessel_list_lines);
  print_entries(services, vessel_list_texts);
  const Key key =
      wait_for_key(services, KeyWait(is_vessel_list_key)
                                 .blinking_at(vessel_list_marker, BlinkOrder::blink_first)
                                 .comparing(LetterCase::to_capitals));
  return key.front();
}

VesselChoice choose_vessel(Services& services) {
  const char key = vessel_list(services);
  if (const std::optional<Category> category = category_for_key(key)) return *category;
  if (key == whistle_signals_key) return LookPage::whistle_signals;
  return key == ' ' ? Screen::getting_started : Screen::main_menu;
}

void option_menu(Services& services, Category category) {
  services.screen().filled_box(option_menu_area.from, option_menu_area.to, 0);
  const bool aground = category == Category::aground;
  services.screen().locate(option_menu_first_row, 1);
  services.screen().set_colour(option_heading_colour);
  services.screen().print_text(aground ? aground_length_heading : length_and_speed_heading,
                               Framebuffer::Newline::yes);
  print_lines(services, {option_menu_first_row + 1, 1}, option_entry_colour,
              aground ? aground_length_lines : length_and_speed_lines);
  if (category == Category::towing) {
    print_entries(services, towing_menu_texts);
  } else {
    print_entry(services, speed_bar_heading);
  }
  if (category == Category::trawler) print_entry(services, trawler_menu_text);
  print_entries(services, common_menu_texts);
  if (category == Category::fishing || category == Category::towing)
    print_entry(services, additional_signals_heading);
  if (category == Category::towing) print_entry(services, hampered_tow_line);
  if (category == Category::fishing) {
    print_entry(services, purse_seining_line);
    print_entry(services, outlying_gear_line);
  }
}

}  // namespace tolvane
