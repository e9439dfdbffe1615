#include "look_pictures/entry_pictures.hpp"

#include "data/look_entries.hpp"
#include "data/look_labels.hpp"
#include "drawing/look_labels.hpp"
#include "drawing/look_lights.hpp"
#include "look_pictures/category_lights.hpp"
#include "look_pictures/towing_lights.hpp"

namespace tolvane {

namespace {

// The codes the entries pass, named as the lights they show.
constexpr int separate_sidelights = 2;
constexpr int forward_and_after_masthead = 2;
constexpr int trawler_masthead_on = 5;
constexpr int forward_and_after_anchor = 3;
constexpr int lights_shown = 2;
constexpr int red_over_white = 4;
constexpr int green_over_white = 2;
constexpr int white_over_red = 4;
constexpr int green_lights = 2;
constexpr int red_white_red = 2;

void draw_entry_lights(Services& services, char category) {
  switch (category) {
    case 'A':
      draw_wake(services, look_mode::making_way);
      set_side_lights(services, separate_sidelights);
      set_masthead_lights(services, forward_and_after_masthead);
      return;
    case 'C':
      draw_wake(services, look_mode::making_way);
      draw_fishing_lights(services, red_over_white);
      set_side_lights(services, separate_sidelights);
      return;
    case 'D':
      draw_wake(services, look_mode::making_way);
      draw_fishing_lights(services, green_over_white);
      set_side_lights(services, separate_sidelights);
      set_masthead_lights(services, trawler_masthead_on);
      return;
    case 'E':
      draw_wake(services, look_mode::making_way);
      draw_mine_clearance_discs(services, green_lights);
      show_power_driven_lights(services);
      return;
    case 'F':
      draw_wake(services, look_mode::making_way);
      draw_pilot_lights(services, white_over_red);
      set_side_lights(services, separate_sidelights);
      return;
    case 'G': {
      draw_nuc_lights(services, lights_shown);
      // The main loop starts with the flag cleared, whatever the entry drew.
      AnchorLightsShown shown = AnchorLightsShown::no;
      set_anchor_lights(services, forward_and_after_anchor, shown);
      return;
    }
    case 'H':
      set_side_lights(services, separate_sidelights);
      set_masthead_lights(services, forward_and_after_masthead);
      draw_draught_lights(services, lights_shown);
      draw_wake(services, look_mode::making_way);
      return;
    case 'I':
      draw_wake(services, look_mode::making_way);
      draw_dredger_lights(services);
      show_power_driven_lights(services);
      return;
    case 'J':
      draw_wake(services, look_mode::making_way);
      draw_ram_lights(services, red_white_red);
      show_power_driven_lights(services);
      return;
    case 'K':
      draw_nuc_lights(services, lights_shown);
      set_side_lights(services, separate_sidelights);
      draw_wake(services, look_mode::making_way);
      return;
    case 'L':
      draw_wake(services, look_mode::making_way);
      show_power_driven_lights(services);
      towing_lights(services, TowState::up_to_200m, entry_length_class);
      return;
    default:
      return;
  }
}

}  // namespace

std::optional<LookTable> draw_entry_picture(Services& services, char category) {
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
