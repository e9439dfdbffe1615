// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_pictures/category_keys.hpp"

#include "data/category_light_tables.hpp"
#include "data/look_menus.hpp"
#include "data/screen_colours.hpp"
#include "look_pictures/category_lights.hpp"
#include "look_pictures/look_loop_state.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

namespace {

// Turns an option key of the fishing or towing vessel into a toggle: the signal's setting in the
// caller's LookLoopState is flipped, then the lights and the menu line are drawn to match the new
// setting. Since the state is the one record of what is on, setting, lights and line must change
// together.
int toggle_line_colour(bool on) {
  return on ? chosen_colour : entry_colour;
}

void toggle_purse_seining(Services& services, LookLoopState& state) {
  const bool on = state.purse_seining == PurseSeining::off;
  state.purse_seining = on ? PurseSeining::on : PurseSeining::off;
  // Only switching off draws here, as the flashing in the loop lights them. Both pairs are put out
  // because either may be the lit one at that moment.
  if (!on) draw_purse_seine_lights(services, category_light_tables::lights_out);
  print_at(services, purse_seining_cell, toggle_line_colour(on), purse_seining_text);
}

void toggle_gear(Services& services, LookLoopState& state) {
  state.gear_shown = !state.gear_shown;
  // This light is steady, so it is drawn both ways: from off, the first press gives white and the
  // second lights_out.
  draw_gear_light(services, state.gear_shown ? category_light_tables::white
                                             : category_light_tables::lights_out);
  print_at(services, outlying_gear_cell, toggle_line_colour(state.gear_shown), outlying_gear_text);
}

void toggle_hampered(Services& services, LookLoopState& state) {
  state.hampered = !state.hampered;
  print_at(services, hampered_tow_cell, toggle_line_colour(state.hampered), hampered_tow_text);
  draw_ram_lights(services, state.hampered ? category_light_tables::ram_column
                                           : category_light_tables::column_out);
}

}  // namespace

void fishing_keys(Services& services, LookLoopState& state, char key) {
  if (key == 'J') toggle_purse_seining(services, state);
  if (key == 'K') toggle_gear(services, state);
}

// "K" means the gear light in fishing_keys and the hampered tow here, so the handler must match
// the category shown.
void towing_keys(Services& services, LookLoopState& state, char key) {
  if (key == 'K') toggle_hampered(services, state);
}

}  // namespace tolvane
