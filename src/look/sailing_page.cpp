// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/sailing_page.hpp"

#include <algorithm>

#include "data/sailing_page_tables.hpp"
#include "drawing/fog_signal.hpp"
#include "drawing/look_labels.hpp"
#include "look/look_screen.hpp"
#include "look_pictures/further_information.hpp"
#include "platform/services.hpp"
#include "screen_parts/key_waits.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

namespace {

namespace table = sailing_picture_tables;

// The night picture of the page's vessel on a fresh night sky.
void draw_night_vessel(Services& services, const SailingPicture& picture, bool large) {
  draw_sailing_sky(services, table::night_sky);
  draw_sailing_vessel(services, picture,
                      large ? SailingStyle::large_night : SailingStyle::small_night);
}

// The key after a fog signal: the page's colours back, the fog line and the whole horn wiped
// and the rule of fog signals shown from now on.
void wipe_fog_line(Services& services, SailingPageState& state) {
  set_sailing_restore_palette(services);
  state.rule = rule_after_fog;
  services.screen().filled_box(sailing_fog_line.from, sailing_fog_line.to, table::night_sky);
  services.screen().filled_box(horn_strokes_area.from, horn_strokes_area.to, table::night_sky);
  state.fog_played = false;
}

void select_mode(SailingPageState& state, const SailingModeKey& mode) {
  state.picture.mode = mode.mode;
  state.last_mode_key = mode.key;
  state.rule = mode.rule;
  state.mode_label = mode.mode_label;
  if (mode.fog_code) state.fog_code = *mode.fog_code;
}

void show_labels(Services& services, const SailingPageState& state) {
  show_length_label(services, state.picture.length);
  show_mode_label(services, state.mode_label);
  show_rule_label(services, state.rule);
}

// The small vessel under 50 m, the large one from 50 m, drawn afresh when the length crosses.
void fit_vessel_to_length(Services& services, SailingPageState& state) {
  const bool large = state.picture.length >= table::large_rig_from;
  if (large == state.large_vessel_shown) return;
  draw_night_vessel(services, state.picture, large);
  state.large_vessel_shown = large;
}

void set_or_lower_sails(Services& services, const SailingPicture& picture) {
  if (picture.mode == SailingMode::sailing || picture.mode == SailingMode::motor_sailing) {
    set_sails(services, picture.length);
  } else {
    clear_sails(services, picture.length);
  }
}

// The mode's lights, after those of the mode before have been put out.
void draw_mode_lights(Services& services, SailingPageState& state) {
  SailingPicture& picture = state.picture;
  const SailingMode previous = state.previous_mode;
  switch (picture.mode) {
    case SailingMode::sailing:
      if (previous != SailingMode::sailing) {
        draw_sailing_power_lights(services, picture, table::lights_out_length);
      }
      draw_sailing_lights(services, picture, picture.length);
      return;
    case SailingMode::motor_sailing:
    case SailingMode::under_power:
      draw_sailing_power_lights(services, picture, picture.length);
      return;
    case SailingMode::at_anchor:
      if (previous == SailingMode::motor_sailing || previous == SailingMode::under_power) {
        draw_sailing_power_lights(services, picture, table::lights_out_length);
      }
      if (previous == SailingMode::sailing || previous == SailingMode::under_power) {
        draw_sailing_lights(services, picture, table::lights_out_length);
      }
      sailing_anchor_lights(services, picture.length);
      return;
  }
}

void sound_fog_signal(Services& services, SailingPageState& state) {
  state.fog_played = true;
  play_fog_signal(services, state.fog_code, std::max(state.picture.length, smallest_fog_length),
                  PlayerVariant::look);
}

// Every key but "S", "Q" and the space bar.
void answer_key(Services& services, SailingPageState& state, char key) {
  SailingPicture& picture = state.picture;
  if (state.fog_played) wipe_fog_line(services, state);
  if (key == 'H') set_fog_palette(services);
  if (const std::optional<int> length = sailing_length_for(key)) picture.length = *length;
  if (key == 'H' && picture.mode == SailingMode::at_anchor) {
    // The gong joins the bell from the length the fog-signal table rings it at.
    state.fog_code = picture.length == gong_length_class ? anchor_fog_code_100m : anchor_fog_code;
  }
  if (const SailingModeKey* mode = sailing_mode_key(key)) select_mode(state, *mode);

  if (picture.day_signal_shown && key != 'I') {
    picture.day_signal_shown = false;
    draw_night_vessel(services, picture, picture.length >= table::large_rig_from);
  }
  if (key == 'I') {
    // The day picture stays as it is while "I" is pressed again.
    if (!picture.day_signal_shown) draw_sailing_day_signal(services, picture);
    return;
  }

  show_labels(services, state);
  fit_vessel_to_length(services, state);
  if (picture.mode != SailingMode::at_anchor && state.previous_mode == SailingMode::at_anchor) {
    sailing_anchor_lights(services, table::anchor_lights_out);
  }
  set_or_lower_sails(services, picture);
  draw_mode_lights(services, state);
  if (key == 'G' && picture.length > table::tricolour_up_to &&
      picture.mode == SailingMode::sailing) {
    draw_masthead_pair(services, picture, MastheadPair::red_over_green);
  }
  sailing_wake(services,
               picture.mode == SailingMode::at_anchor ? table::wake_rubbed_out : table::wake_shown);
  // The lights and the mast repairs since have cut into the pair: it is drawn whole again.
  if (picture.additional_lights) {
    draw_masthead_pair(services, picture, MastheadPair::red_over_green);
  }
  if (key == 'H') sound_fog_signal(services, state);
}

}  // namespace

void sailing_menu(Services& services) {
  services.screen().filled_box(sailing_menu_area.from, sailing_menu_area.to, 0);
  print_entries(services, sailing_menu_texts);
}

SailingPageState open_sailing_page(Services& services) {
  draw_info_bar(services, sailing_info_bar_label);
  SailingPageState state;
  draw_sailing_vessel(services, state.picture, SailingStyle::small_night);
  sailing_menu(services);
  show_vessel_name(services, sailing_vessel_name, "");
  act_on_sailing_key(services, state, sailing_first_key);
  return state;
}

bool sailing_page_accepts(std::string_view key) {
  return key.size() == 1 && (key_in_range(key, "A", "S") || key == " ");
}

std::optional<Screen> act_on_sailing_key(Services& services, SailingPageState& state, char key) {
  if (key == 'S') {
    set_sailing_restore_palette(services);
    return Screen::look;
  }
  if (key == 'Q') return Screen::main_menu;
  if (key == ' ') {
    show_further_information_page(services, state);
  } else {
    answer_key(services, state, key);
  }
  state.previous_mode = state.picture.mode;
  return std::nullopt;
}

void show_further_information_page(Services& services, const SailingPageState& state) {
  // The page of the last mode chosen; it leaves the menu area to be drawn again here.
  further_information(services, Category::sailing, state.last_mode_key, {});
  length_information(services, Category::sailing, state.picture.length, {});
  sailing_menu(services);
}

Screen sailing_page(Services& services) {
  SailingPageState state = open_sailing_page(services);
  for (;;) {
    const Key key = wait_for_key(services, KeyWait(sailing_page_accepts)
                                               .blinking_at(sailing_menu_marker)
                                               .comparing(LetterCase::to_capitals)
                                               .leaving_on("Q"));
    if (const std::optional<Screen> next = act_on_sailing_key(services, state, key.front())) {
      return *next;
    }
  }
}

}  // namespace tolvane
