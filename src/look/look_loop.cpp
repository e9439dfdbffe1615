// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/look_loop.hpp"

#include <array>
#include <string_view>

#include "data/further_information_pages.hpp"
#include "data/look_entries.hpp"
#include "data/look_label_texts.hpp"
#include "data/look_menus.hpp"
#include "data/look_screen_geometry.hpp"
#include "data/more_vessel_displays.hpp"
#include "data/screen_colours.hpp"
#include "data/trawler_page_tables.hpp"
#include "drawing/fog_signal.hpp"
#include "drawing/look_labels.hpp"
#include "drawing/look_lights.hpp"
#include "look/day_view.hpp"
#include "look/look_screen.hpp"
#include "look/towing_signals.hpp"
#include "look_pictures/category_lights.hpp"
#include "look_pictures/category_records.hpp"
#include "look_pictures/further_information.hpp"
#include "look_pictures/option_menu.hpp"
#include "look_pictures/pair_trawling.hpp"
#include "look_pictures/towing_lights.hpp"
#include "look_pictures/vessel_displays.hpp"
#include "look_pictures/vessel_state.hpp"
#include "platform/services.hpp"
#include "screen_parts/key_waits.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

namespace {

constexpr TrawlerSignal pair_trawling = TrawlerSignal::pair_trawling;

// A tow of any length sounds signal 6, a vessel alongside or pushing signal 15: the towing
// vessel's signal, then the manned vessel towed's, whose each group is.
constexpr int towing_fog_signal = 6;
constexpr int pushing_fog_signal = 15;

// The fog line at the top of the picture strip, cleared before each redraw.
constexpr Box fog_line = look_screen_geometry::signal_strip;
constexpr int night_sky = look_screen_geometry::night_sky_colour;

bool is_length_key(char key) {
  return key >= 'A' && key <= 'D';
}

void select_length(LookLoopState& state, char key) {
  const auto index = static_cast<std::size_t>(key - 'A');
  state.length = look_length_classes.at(index);
  state.codes = state.table.light_codes.at(index);
  state.fog_codes = state.table.fog_numbers.at(index);
}

// The speed keys: what the vessel is doing, or her tow, as her entry's speed keys say.
struct SpeedKeyChoice {
  char key;
  VesselMotion motion;
  TowState tow;
};

// clang-format off
constexpr std::array<SpeedKeyChoice, 3> speed_key_choices = {{
    // key  vessel                      tow
    {'E',   VesselMotion::making_way,   TowState::up_to_200m},
    {'F',   VesselMotion::stopped,      TowState::over_200m},
    {'G',   VesselMotion::at_anchor,    TowState::alongside_or_pushing},
}};
// clang-format on

SpeedKeys speed_keys_of(const LookLoopState& state) {
  const std::optional<LookEntry> entry = look_entry_for(state.category);
  return entry ? entry->speed_keys : SpeedKeys::motion;
}

void select_speed(LookLoopState& state, char key) {
  const SpeedKeys chosen = speed_keys_of(state);
  for (const SpeedKeyChoice& speed : speed_key_choices) {
    if (speed.key != key) continue;
    switch (chosen) {
      case SpeedKeys::motion:
        state.motion = speed.motion;
        break;
      case SpeedKeys::tow:
        state.tow = speed.tow;
        break;
      case SpeedKeys::none:
      case SpeedKeys::displays:
        break;
    }
  }
}

// The lights of the categories that show them whatever the length and speed.
void draw_category_lights(Services& services, const LookLoopState& state) {
  const CategoryRecord* record = category_record(state.category);
  if (record == nullptr || record->draw_constant_lights == nullptr) return;
  record->draw_constant_lights(services, state);
}

// The keys of the category's own signals, and then the lights that follow her length.
void act_on_category_key(Services& services, LookLoopState& state, char key) {
  const CategoryRecord* record = category_record(state.category);
  if (record == nullptr) return;
  if (record->act_on_extra_key != nullptr) record->act_on_extra_key(services, state, key);
  if (record->draw_length_lights != nullptr) record->draw_length_lights(services, state);
}

// What flashes while the loop waits or sounds: the purse-seine lights while purse seining is
// on, or the flashing lights of the category's picture.
FlashStep purse_seine_flash(Services& services, LookLoopState& state) {
  if (state.purse_seining == PurseSeining::on) {
    return [&services, &state] { flash_purse_seine_lights(services, state.purse_seine_flash); };
  }
  const CategoryRecord* record = category_record(state.category);
  if (record == nullptr || record->flashing_lights == nullptr) return {};
  return record->flashing_lights(services, state);
}

// At the vessel's length; a second-list display at the length of whoever sounds its signal.
void sound_fog_signal(Services& services, LookLoopState& state) {
  const VesselDisplay* display = current_display(state);
  const int length = display != nullptr ? fog_length_class(*display) : state.length;
  play_fog_signal(services, state.fog_code, length, PlayerVariant::look,
                  purse_seine_flash(services, state));
}

// The rule box for the state just drawn: the category's rule, or its rule at anchor. The
// vessel aground is never at anchor, and the towing vessel, whose speed keys choose her tow,
// always makes way: alongside or pushing is a tow too, not an anchorage.
void show_state_rule(Services& services, const LookLoopState& state) {
  if (const std::optional<LookEntry> entry = look_entry_for(state.category)) {
    const bool anchored = state.motion == VesselMotion::at_anchor;
    show_rule_label(services, anchored ? entry->rule_at_anchor : entry->rule);
  }
}

void draw_aground(Services& services, LookLoopState& state) {
  draw_nuc_lights(services, category_light_tables::state_shown);
  show_length_label(services, state.length);
  set_anchor_lights(services, state.codes.anchor, state.anchor_lights_shown);
  state.fog_code = state.fog_codes.making_way;
  show_state_rule(services, state);
}

// The vessel for what she is doing: making way and stopped with the table's codes for each,
// at anchor with the anchor code alone, aground with her two reds; the fog code and the rule
// follow the state.
void draw_speed_state(Services& services, LookLoopState& state) {
  const LightCodes& codes = state.codes;
  VesselState vessel{.length_class = state.length, .extra = category_light_tables::state_shown};
  switch (state.motion) {
    case VesselMotion::making_way:
      vessel.masthead_code = codes.masthead_under_way;
      vessel.side_light_code = codes.side_lights_under_way;
      vessel.mode = LookMode::making_way;
      state.fog_code = state.fog_codes.making_way;
      break;
    case VesselMotion::stopped:
      vessel.masthead_code = codes.masthead_stopped;
      vessel.side_light_code = codes.side_lights_stopped;
      vessel.mode = LookMode::stopped;
      state.fog_code = state.fog_codes.stopped;
      break;
    case VesselMotion::at_anchor:
      vessel.mode = LookMode::at_anchor;
      vessel.extra = category_light_tables::state_out;
      vessel.anchor_code = codes.anchor;
      state.fog_code = state.fog_codes.at_anchor;
      break;
    case VesselMotion::aground:
      draw_aground(services, state);
      return;
  }
  show_vessel_state(services, state.category, vessel, state.anchor_lights_shown);
  show_state_rule(services, state);
}

void draw_towing(Services& services, LookLoopState& state) {
  towing_lights(services, state.tow, state.length);
  state.tow_mode = tow_mode(state.tow);
  state.fog_code =
      state.tow == TowState::alongside_or_pushing ? pushing_fog_signal : towing_fog_signal;
  towing_redraw(services, state.codes.masthead_under_way, state.codes.side_lights_under_way,
                state.length, state.tow_mode);
  show_state_rule(services, state);
}

// The category's page of further information over the menu area, then the option menu again
// with the fishing toggle lines that are on in white.
void show_further_information(Services& services, LookLoopState& state) {
  // The purse-seine lights go on flashing while the pages wait.
  further_information(services, state.category, no_mode_key, purse_seine_flash(services, state));
  length_information(services, state.category, state.length, purse_seine_flash(services, state));
  option_menu(services, state.category);
  if (state.purse_seining == PurseSeining::on) {
    print_at(services, purse_seining_cell, chosen_colour, purse_seining_text);
  }
  if (state.gear_shown) print_at(services, outlying_gear_cell, chosen_colour, outlying_gear_text);
}

// What every redraw does before the speed: the night picture back after the day view, the fog
// colours for "I", the fog line cleared, the category's lights, and the length (which the
// trawler's open page takes for its own keys).
void redraw_before_speed(Services& services, LookLoopState& state, char key) {
  state.tow_mode = LookMode::none;
  if (state.day_view_shown) {
    draw_picture_background(services, night_sky);
    state.day_view_shown = false;
  }
  if (key == 'I') set_fog_palette(services);
  services.screen().filled_box(fog_line.from, fog_line.to, night_sky);

  draw_category_lights(services, state);
  if (state.trawler_page_open) return;
  if (is_length_key(key)) select_length(state, key);
}

}  // namespace

LookLoopState start_look_loop(Category category, const LookTable& table) {
  LookLoopState state;
  state.category = category;
  state.table = table;
  select_length(state, 'B');
  state.fog_code = state.fog_codes.making_way;
  // She is doing what her entry picture shows from then on, not only from her first redraw: a
  // day view as the first key of the vessel aground shows no wake.
  if (const std::optional<LookEntry> entry = look_entry_for(category)) state.motion = entry->motion;
  // The second list's vessels start in their first display: its length for a first "I", its
  // motion for a first "H".
  if (const VesselDisplay* display = vessel_display(category, first_display_key)) {
    take_display(state, *display);
  }
  return state;
}

bool look_loop_accepts(const LookLoopState& state, char key) {
  if (state.trawler_page_open) {
    return is_length_key(key) || key == 'H' || key == 'K';
  }
  return (key >= 'A' && key <= 'K') || key == ' ' || key == 'S' || key == 'Q';
}

std::optional<Screen> act_on_look_key(Services& services, LookLoopState& state, char key) {
  if (key == ' ') {
    show_further_information(services, state);
    return std::nullopt;
  }
  set_night_palette(services);
  if (key == 'S') return Screen::look;
  if (key == 'Q') return Screen::main_menu;
  if (state.purse_seining == PurseSeining::paused) state.purse_seining = PurseSeining::on;
  if (key == 'H') {
    // The purse-seine lights stop flashing while the day view is shown.
    if (state.purse_seining == PurseSeining::on) state.purse_seining = PurseSeining::paused;
    day_view(services, state);
    state.day_view_shown = true;
    return std::nullopt;
  }

  // The pair-trawling picture, which only the trawler's page chooses, replaces the whole
  // strip: "D" on the page draws it, and a signal key or "K" leaves it for the night picture
  // again.
  bool pair_trawling_drawn = false;
  if (state.trawler_page_open && key == 'D') {
    draw_pair_trawling(services, night_sky, state.motion, state.length);
    pair_trawling_drawn = true;
  } else if (state.trawler_signal == pair_trawling) {
    draw_picture_background(services, night_sky);
    state.day_view_shown = false;
    state.trawler_signal = TrawlerSignal::none;
  }

  if (!pair_trawling_drawn) redraw_before_speed(services, state, key);
  select_speed(state, key);
  act_on_category_key(services, state, key);
  if (state.trawler_signal == pair_trawling) return std::nullopt;

  const CategoryRecord* record = category_record(state.category);
  if (record != nullptr && record->draw_own_picture != nullptr) {
    record->draw_own_picture(services, state);
  } else if (speed_keys_of(state) == SpeedKeys::tow) {
    draw_towing(services, state);
  } else {
    draw_speed_state(services, state);
  }
  if (key == 'I') sound_fog_signal(services, state);
  return std::nullopt;
}

Screen look_loop(Services& services, Category category, const LookTable& table) {
  LookLoopState state = start_look_loop(category, table);
  for (;;) {
    const auto accepts = [&state](std::string_view key) {
      return key.size() == 1 && look_loop_accepts(state, key.front());
    };
    const Key key =
        wait_for_key(services, KeyWait(accepts)
                                   .blinking_at(option_menu_marker, BlinkOrder::blink_first)
                                   .comparing(LetterCase::to_capitals)
                                   .leaving_on("Q")
                                   .stepping(purse_seine_flash(services, state)));
    if (const std::optional<Screen> next = act_on_look_key(services, state, key.front())) {
      return *next;
    }
  }
}

}  // namespace tolvane
