// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_pictures/entry_pictures.hpp"

#include "data/category_lights.hpp"
#include "data/look_entries.hpp"
#include "data/look_labels.hpp"
#include "data/look_lights.hpp"
#include "drawing/look_labels.hpp"
#include "drawing/look_lights.hpp"
#include "look_pictures/category_lights.hpp"
#include "look_pictures/towing_lights.hpp"

namespace tolvane {

namespace {

namespace sets = look_light_tables;
namespace all_round = category_light_tables;

void draw_entry_lights(Services& services, Category category) {
  switch (category) {
    case Category::power_driven:
      draw_wake(services, LookMode::making_way);
      set_side_lights(services, sets::separate_sidelights);
      set_masthead_lights(services, sets::forward_and_after_masthead);
      return;
    case Category::fishing:
      draw_wake(services, LookMode::making_way);
      draw_fishing_lights(services, all_round::red_over_white);
      set_side_lights(services, sets::separate_sidelights);
      return;
    case Category::trawler:
      draw_wake(services, LookMode::making_way);
      draw_fishing_lights(services, all_round::green_over_white);
      set_side_lights(services, sets::separate_sidelights);
      set_masthead_lights(services, sets::trawler_masthead_on);
      return;
    case Category::mine_clearance:
      draw_wake(services, LookMode::making_way);
      draw_mine_clearance_discs(services, all_round::green);
      show_power_driven_lights(services);
      return;
    case Category::pilot:
      draw_wake(services, LookMode::making_way);
      draw_pilot_lights(services, all_round::white_over_red);
      set_side_lights(services, sets::separate_sidelights);
      return;
    case Category::aground: {
      draw_nuc_lights(services, all_round::state_shown);
      // The main loop starts with the flag cleared, whatever the entry drew.
      AnchorLightsShown shown = AnchorLightsShown::no;
      set_anchor_lights(services, sets::forward_and_after_anchor, shown);
      return;
    }
    case Category::constrained_by_draught:
      set_side_lights(services, sets::separate_sidelights);
      set_masthead_lights(services, sets::forward_and_after_masthead);
      draw_draught_lights(services, all_round::state_shown);
      draw_wake(services, LookMode::making_way);
      return;
    case Category::dredging:
      draw_wake(services, LookMode::making_way);
      draw_dredger_lights(services);
      show_power_driven_lights(services);
      return;
    case Category::restricted_in_ability:
      draw_wake(services, LookMode::making_way);
      draw_ram_lights(services, all_round::ram_column);
      show_power_driven_lights(services);
      return;
    case Category::not_under_command:
      draw_nuc_lights(services, all_round::state_shown);
      set_side_lights(services, sets::separate_sidelights);
      draw_wake(services, LookMode::making_way);
      return;
    case Category::towing:
      draw_wake(services, LookMode::making_way);
      show_power_driven_lights(services);
      towing_lights(services, TowState::up_to_200m, entry_length_class);
      return;
    default:
      return;
  }
}

}  // namespace

std::optional<LookTable> draw_entry_picture(Services& services, Category category) {
  const std::optional<LookEntry> entry = look_entry_for(category);
  if (!entry) return std::nullopt;
  show_vessel_name(services, entry->name_line_1, entry->name_line_2);
  show_length_label(services, entry_length_class);
  show_mode_label(services, entry->mode);
  show_rule_label(services, entry->rule);
  draw_entry_lights(services, category);
  return look_table_for(category);
}

}  // namespace tolvane
