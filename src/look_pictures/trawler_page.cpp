// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_pictures/trawler_page.hpp"

#include "data/category_light_tables.hpp"
#include "data/look_menus.hpp"
#include "data/trawler_page_tables.hpp"
#include "look_pictures/category_lights.hpp"
#include "look_pictures/look_loop_state.hpp"
#include "look_pictures/option_menu.hpp"
#include "platform/services.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

namespace {

namespace page = trawler_page_tables;

void close_page(Services& services, LookLoopState& state) {
  draw_ram_lights(services, category_light_tables::column_out);
  state.trawler_page_open = false;
  state.trawler_signal = TrawlerSignal::none;
  option_menu(services, state.category);
}

void open_page(Services& services, LookLoopState& state) {
  services.screen().filled_box(option_menu_area.from, option_menu_area.to, 0);
  state.trawler_page_open = true;
}

void print_page(Services& services, char chosen) {
  print_entry(services, page::heading);
  for (const page::SignalLine& line : page::signal_lines) {
    print_at(services, line.cell, line.key == chosen ? page::chosen_line_colour : page::line_colour,
             line.text);
  }
  print_entries(services, page::page_texts);
}

}  // namespace

void trawler_signals_page(Services& services, LookLoopState& state, char key) {
  if (key == 'K' && state.trawler_page_open) {
    close_page(services, state);
    return;
  }
  const page::SignalKey* row = page::signal_key_for(key);
  if (row == nullptr) return;
  if (!state.trawler_page_open) {
    if (key != 'K') return;
    open_page(services, state);
  }
  state.trawler_signal = row->signal;
  print_page(services, key);
  // The pair-trawling picture has replaced the three views, so there is no column to put
  // out: doing so would mend a yard that is no longer there, in black on its sky.
  if (row->signal != TrawlerSignal::pair_trawling) draw_ram_lights(services, row->column_code);
}

}  // namespace tolvane
