// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/whistle_page.hpp"

#include "data/look_label_texts.hpp"
#include "drawing/look_labels.hpp"
#include "drawing/look_lights.hpp"
#include "look/look_screen.hpp"
#include "look_pictures/further_information.hpp"
#include "look_pictures/whistle_signal_player.hpp"
#include "platform/services.hpp"
#include "screen_parts/key_waits.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

namespace {

// Wipes the vessel box before writing, because the second name line changes from signal to signal.
// The length and mode are rewritten each time with the page's fixed values, so a signal given at
// anchor also gets the making-way label at first; show_vessel_motion must come afterwards to
// replace it.
void show_bar_texts(Services& services, std::string_view name_line_2, std::string_view rule) {
  services.screen().filled_box(whistle_vessel_box.from, whistle_vessel_box.to, 0);
  show_vessel_name(services, whistle_vessel_name, name_line_2);
  show_length_label(services, whistle_signal_length_class);
  show_mode_label(services, LookMode::making_way);
  show_rule_label(services, rule);
}

// The vessel at anchor, her anchor lights lit and no way on her, or making way again; each
// light is drawn lit or in the colour behind it, so the picture is as it was after both.
void show_vessel_motion(Services& services, VesselMotion motion) {
  // Any motion other than at_anchor is drawn as making way.
  const bool anchored = motion == VesselMotion::at_anchor;
  const LookMode mode = anchored ? LookMode::at_anchor : LookMode::making_way;
  draw_wake(services, mode);
  if (anchored) {
    set_side_lights(services, 0);
    set_masthead_lights(services, 0);
  } else {
    show_power_driven_lights(services);
  }
  // Starts at no on each call and is dropped on return, so nothing about the anchor lights is
  // remembered between calls.
  AnchorLightsShown shown = AnchorLightsShown::no;
  set_anchor_lights(services, anchored ? whistle_anchor_code : 0, shown);
  show_mode_label(services, mode);
}

void sound_signal(Services& services, const WhistleSignal& signal) {
  show_bar_texts(services, signal.bar_text, signal.rule);
  const VesselMotion motion = whistle_vessel_motion(signal);
  if (motion != VesselMotion::making_way) show_vessel_motion(services, motion);
  play_whistle_signal(services, signal);
  // Puts the vessel back under way, so the next signal again starts from the making-way picture. A
  // signal given while making way skips both redraws.
  if (motion != VesselMotion::making_way) show_vessel_motion(services, VesselMotion::making_way);
}

}  // namespace

void whistle_menu(Services& services) {
  services.screen().filled_box(whistle_menu_area.from, whistle_menu_area.to, 0);
  print_entries(services, whistle_menu_texts);
}

// The order matters: draw_info_bar paints the strip's background and blanks the menu area, so the
// silhouettes, lights and menu have to follow it, with the lights on top of the silhouettes.
void open_whistle_page(Services& services) {
  draw_info_bar(services, whistle_info_bar_label);
  set_night_palette(services);
  draw_three_views(services, SilhouetteStyle::night);
  draw_whistle_vessel_lights(services);
  whistle_menu(services);
  show_bar_texts(services, whistle_vessel_name_2, whistle_page_rule);
}

bool whistle_page_accepts(std::string_view key) {
  return key.size() == 1 &&
         (whistle_signal_for(key.front()) != nullptr || key == " " || key == "S" || key == "Q");
}

// "S", "Q" and the space bar are tested before the signal lookup, so a signal assigned to one of
// them would not sound. A key that matches nothing draws nothing and stays on the page.
WhistlePageStep act_on_whistle_key(Services& services, char key) {
  if (key == 'S') return WhistlePageStep::look_afresh;
  if (key == 'Q') return WhistlePageStep::vessel_list;
  if (key == ' ') {
    show_whistle_information(services);
  } else if (const WhistleSignal* signal = whistle_signal_for(key)) {
    sound_signal(services, *signal);
  }
  return WhistlePageStep::stay;
}

void show_whistle_information(Services& services) {
  for (const InformationPage& page : whistle_information_pages) {
    show_information_lines(services, whistle_information_column, page);
  }
  // Printed once, after the last page; whistle_menu wipes its own area before printing.
  whistle_menu(services);
}

std::optional<Screen> whistle_signals_page(Services& services) {
  open_whistle_page(services);
  for (;;) {
    const Key key = wait_for_key(services, KeyWait(whistle_page_accepts)
                                               .blinking_at(whistle_menu_marker)
                                               .comparing(LetterCase::to_capitals)
                                               .leaving_on("Q"));
    switch (act_on_whistle_key(services, key.front())) {
      case WhistlePageStep::stay:
        // Leaves only the switch; the loop then waits for the next key.
        break;
      case WhistlePageStep::vessel_list:
        return std::nullopt;
      case WhistlePageStep::look_afresh:
        return Screen::look;
    }
  }
}

}  // namespace tolvane
