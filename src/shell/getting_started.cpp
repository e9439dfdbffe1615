// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/getting_started.hpp"

#include "data/getting_started_pages.hpp"
#include "drawing/lights_and_shapes.hpp"
#include "look_pictures/entry_pictures.hpp"
#include "platform/services.hpp"
#include "screen_parts/key_waits.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

namespace {

void draw_light_symbols(Services& services) {
  draw_sectored_light(services, sectored_light_symbol, light_symbol_colour);
  draw_all_round_light(services, all_round_light_symbol, light_symbol_colour);
}

void show_page(Services& services, const GettingStartedPage& page) {
  services.screen().filled_box(page.cleared.from, page.cleared.to, 0);
  // Only the picture matters here: the worked example's Look table is not used.
  if (page.extra == PageExtra::worked_example) {
    static_cast<void>(draw_entry_picture(services, worked_example_category));
  }
  print_entries(services, page.texts);
  // After the texts, whose leading blanks would wipe them.
  if (page.extra == PageExtra::light_symbols) draw_light_symbols(services);
  print_entry(services, getting_started_prompt);
  wait_for_space(services, getting_started_marker);
}

}  // namespace

Screen getting_started(Services& services) {
  for (const GettingStartedPage& page : getting_started_pages) show_page(services, page);
  return Screen::look;
}

}  // namespace tolvane
