// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/vessel_list.hpp"

#include <optional>
#include <string_view>

#include "data/look_entries.hpp"
#include "data/look_menus.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "screen_parts/key_waits.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

namespace {

bool is_vessel_list_key(std::string_view key) {
  return key_in_range(key, "A", "L") || key == " " || key == "Q";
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
  return key == ' ' ? Screen::getting_started : Screen::main_menu;
}

void option_menu(Services& services, Category category) {
  const std::optional<LookEntry> entry = look_entry_for(category);
  const OptionMenuColumns& columns =
      option_menu_columns_for(entry ? entry->speed_keys : SpeedKeys::motion);
  services.screen().filled_box(option_menu_area.from, option_menu_area.to, 0);
  services.screen().locate(option_menu_first_row, 1);
  services.screen().set_colour(option_heading_colour);
  services.screen().print_text(columns.heading, Framebuffer::Newline::yes);
  print_lines(services, {option_menu_first_row + 1, 1}, option_entry_colour, columns.lines);
  print_entries(services, columns.texts);
  print_entries(services, common_menu_texts);
  if (entry) print_entries(services, entry->menu_extras);
}

}  // namespace tolvane
