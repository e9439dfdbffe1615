// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_pictures/option_menu.hpp"

#include <array>
#include <optional>

#include "data/look_entries.hpp"
#include "data/look_menus.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

// Builds the menu from tables: it blanks the area, prints the heading and the length lines, then
// the entries. A category without an entry still gets a menu, with the motion columns, the heading
// for no mode and no lines of its own.
void option_menu(Services& services, Category category) {
  const std::optional<LookEntry> entry = look_entry_for(category);
  const OptionMenuColumns& columns =
      option_menu_columns_for(entry ? entry->speed_keys : SpeedKeys::motion);
  services.screen().filled_box(option_menu_area.from, option_menu_area.to, 0);
  services.screen().locate(option_menu_first_row, 1);
  services.screen().set_colour(option_heading_colour);
  services.screen().print_text(columns.heading, Framebuffer::Newline::yes);
  // Starts one row below the heading, which took option_menu_first_row.
  print_lines(services, {option_menu_first_row + 1, 1}, option_entry_colour, columns.lines);
  print_entries(services, columns.texts);
  print_entries(services, std::array{mode_box_heading(entry ? entry->mode : LookMode::none)});
  print_entries(services, common_menu_texts);
  // An absent entry has no extras to read, hence the test.
  if (entry) print_entries(services, entry->menu_extras);
}

}  // namespace tolvane
