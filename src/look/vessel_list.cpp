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

}  // namespace tolvane
