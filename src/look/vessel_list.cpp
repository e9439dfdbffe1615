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

// The size test comes first, so front() is not called on an empty key and a longer key cannot
// match by its first character alone.
bool is_single(std::string_view key, char wanted) {
  return key.size() == 1 && key.front() == wanted;
}

bool is_vessel_list_key(std::string_view key) {
  return key_in_range(key, "A", "L") || is_single(key, whistle_signals_key) ||
         is_single(key, more_vessels_key) || key == " " || key == "Q";
}

// Uses the same lookup as choose_vessel does on the second list, so a letter accepted here also
// yields a category there.
bool is_more_vessel_list_key(std::string_view key) {
  return (key.size() == 1 && category_for_key(key.front(), VesselList::more)) || key == " " ||
         key == "Q";
}

// Both lists wait here and differ only in their test. Just the first character is handed on, so a
// test should admit single-character keys only.
char wait_for_list_key(Services& services, const KeyWait::Test& accepts) {
  const Key key =
      wait_for_key(services, KeyWait(accepts)
                                 .blinking_at(vessel_list_marker, BlinkOrder::blink_first)
                                 .comparing(LetterCase::to_capitals)
                                 .leaving_on("Q"));
  return key.front();
}

}  // namespace

// Prints without wiping the menu area, so a caller with other text there must clear it first, as
// choose_vessel does on return from the second list.
char vessel_list(Services& services) {
  print_lines(services, {vessel_list_first_row, 1}, vessel_list_colour, vessel_list_lines);
  print_entries(services, vessel_list_texts);
  return wait_for_list_key(services, is_vessel_list_key);
}

char more_vessel_list(Services& services) {
  services.screen().filled_box(option_menu_area.from, option_menu_area.to, 0);
  print_lines(services, {vessel_list_first_row, 1}, vessel_list_colour, more_vessel_list_lines);
  print_entries(services, more_vessel_list_texts);
  return wait_for_list_key(services, is_more_vessel_list_key);
}

VesselChoice choose_vessel(Services& services) {
  for (;;) {
    const char key = vessel_list(services);
    if (const std::optional<Category> category = category_for_key(key)) return *category;
    if (key == whistle_signals_key) return LookPage::whistle_signals;
    if (key == more_vessels_key) {
      const char more = more_vessel_list(services);
      // "Q" in the second list: the first list again, over a cleared menu area.
      if (more == 'Q') {
        services.screen().filled_box(option_menu_area.from, option_menu_area.to, 0);
        continue;
      }
      if (const std::optional<Category> category = category_for_key(more, VesselList::more)) {
        return *category;
      }
      // Only the space bar is left here: "Q" and the category letters are dealt with above, and
      // the key test admits nothing else.
      return Screen::getting_started;
    }
    // Any key not handled above, except the space bar, ends at the main menu, so a newly accepted
    // key needs its own branch before this line.
    return key == ' ' ? Screen::getting_started : Screen::main_menu;
  }
}

}  // namespace tolvane
