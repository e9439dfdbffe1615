// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_pictures/category_records.hpp"

#include <array>
#include <cstddef>

#include "data/category_light_tables.hpp"
#include "data/look_day_shapes.hpp"
#include "data/look_entries.hpp"
#include "data/look_label_texts.hpp"
#include "drawing/look_lights.hpp"
#include "look_pictures/category_keys.hpp"
#include "look_pictures/category_lights.hpp"
#include "look_pictures/day_shapes.hpp"
#include "look_pictures/look_loop_state.hpp"
#include "look_pictures/towing_lights.hpp"
#include "look_pictures/trawler_page.hpp"
#include "look_pictures/vessel_displays.hpp"

namespace tolvane {

namespace {

namespace sets = look_light_tables;
namespace shapes = look_day_shape_tables;

constexpr int black_balls = 0;

// The entry pictures' lights, each in the order it draws them.

void power_driven_entry(Services& services) {
  draw_wake(services, LookMode::making_way);
  set_side_lights(services, sets::separate_sidelights);
  set_masthead_lights(services, sets::forward_and_after_masthead);
}

void fishing_entry(Services& services) {
  draw_wake(services, LookMode::making_way);
  draw_fishing_lights(services, category_light_tables::red_over_white);
  set_side_lights(services, sets::separate_sidelights);
}

void trawler_entry(Services& services) {
  draw_wake(services, LookMode::making_way);
  draw_fishing_lights(services, category_light_tables::green_over_white);
  set_side_lights(services, sets::separate_sidelights);
  set_masthead_lights(services, sets::trawler_masthead_on);
}

void mine_clearance_entry(Services& services) {
  draw_wake(services, LookMode::making_way);
  draw_mine_clearance_discs(services, category_light_tables::green);
  show_power_driven_lights(services);
}

void pilot_entry(Services& services) {
  draw_wake(services, LookMode::making_way);
  draw_pilot_lights(services, category_light_tables::white_over_red);
  set_side_lights(services, sets::separate_sidelights);
}

void aground_entry(Services& services) {
  draw_nuc_lights(services, category_light_tables::state_shown);
  // The main loop starts with the flag cleared, whatever the entry drew.
  AnchorLightsShown shown = AnchorLightsShown::no;
  set_anchor_lights(services, sets::forward_and_after_anchor, shown);
}

void draught_entry(Services& services) {
  set_side_lights(services, sets::separate_sidelights);
  set_masthead_lights(services, sets::forward_and_after_masthead);
  draw_draught_lights(services, category_light_tables::state_shown);
  draw_wake(services, LookMode::making_way);
}

void dredging_entry(Services& services) {
  draw_wake(services, LookMode::making_way);
  draw_dredger_lights(services);
  show_power_driven_lights(services);
}

void restricted_entry(Services& services) {
  draw_wake(services, LookMode::making_way);
  draw_ram_lights(services, category_light_tables::ram_column);
  show_power_driven_lights(services);
}

void not_under_command_entry(Services& services) {
  draw_nuc_lights(services, category_light_tables::state_shown);
  set_side_lights(services, sets::separate_sidelights);
  draw_wake(services, LookMode::making_way);
}

// A tow of 200 m or less.
void towing_entry(Services& services) {
  draw_wake(services, LookMode::making_way);
  show_power_driven_lights(services);
  towing_lights(services, TowState::up_to_200m, entry_length_class);
}

// The day shapes and flags.

void draw_anchor_ball(Services& services, AnchorLightsShown& shown) {
  set_anchor_lights(services, sets::day_anchor_ball, shown);
}

// The anchor ball, when the picture shows the vessel's anchor signal. The ball keeps the flag
// set, so every day view in a row shows it.
void draw_anchor_ball_if_anchored(Services& services, AnchorLightsShown& shown) {
  if (shown == AnchorLightsShown::yes) draw_anchor_ball(services, shown);
}

void draw_trawler_flag(Services& services, TrawlerSignal signal) {
  switch (signal) {
    case TrawlerSignal::shooting_nets:
      draw_flag_shooting(services);
      break;
    case TrawlerSignal::hauling_nets:
      draw_flag_hauling(services);
      break;
    case TrawlerSignal::nets_fast:
      draw_flag_nets_fast(services);
      break;
    case TrawlerSignal::none:
    case TrawlerSignal::pair_trawling:
      break;
  }
}

void power_driven_day(Services& services, LookLoopState& state) {
  draw_anchor_ball_if_anchored(services, state.anchor_lights_shown);
}

void fishing_day(Services& services, LookLoopState& state) {
  draw_fishing_shapes(services, shapes::black);
  if (state.gear_shown) draw_gear_cone(services);
}

void trawler_day(Services& services, LookLoopState& state) {
  draw_fishing_shapes(services, shapes::black);
  draw_trawler_flag(services, state.trawler_signal);
}

void mine_clearance_day(Services& services, LookLoopState& state) {
  draw_anchor_ball_if_anchored(services, state.anchor_lights_shown);
  draw_mine_clearance_discs(services, black_balls);
}

void pilot_day(Services& services, LookLoopState& state) {
  draw_pilot_flags(services);
  draw_anchor_ball_if_anchored(services, state.anchor_lights_shown);
}

void aground_day(Services& services, LookLoopState& /*state*/) {
  draw_aground_shapes(services);
}

void draught_day(Services& services, LookLoopState& state) {
  if (state.anchor_lights_shown == AnchorLightsShown::yes) {
    draw_anchor_ball(services, state.anchor_lights_shown);
  } else {
    draw_draught_shape(services);
  }
}

void dredging_day(Services& services, LookLoopState& /*state*/) {
  draw_dredger_shapes(services);
}

void restricted_day(Services& services, LookLoopState& state) {
  draw_anchor_ball_if_anchored(services, state.anchor_lights_shown);
  draw_ram_shapes(services);
}

void not_under_command_day(Services& services, LookLoopState& state) {
  // At anchor she shows the anchor ball and no longer her two balls.
  if (state.motion == VesselMotion::at_anchor) {
    draw_anchor_ball(services, state.anchor_lights_shown);
    return;
  }
  draw_anchor_ball_if_anchored(services, state.anchor_lights_shown);
  draw_nuc_shapes(services);
}

void towing_day(Services& services, LookLoopState& state) {
  if (state.tow_mode == LookMode::tow_over_200m) towing_diamonds(services);
  if (state.hampered) draw_ram_shapes(services);
}

// The lights shown whatever the length and speed.

void fishing_constant(Services& services, const LookLoopState& state) {
  draw_fishing_lights(services, category_light_tables::red_over_white);
  if (state.gear_shown) draw_gear_light(services, category_light_tables::white);
}

void trawler_constant(Services& services, const LookLoopState& state) {
  if (state.trawler_signal != TrawlerSignal::pair_trawling)
    draw_fishing_lights(services, category_light_tables::green_over_white);
}

void mine_clearance_constant(Services& services, const LookLoopState& /*state*/) {
  draw_mine_clearance_discs(services, category_light_tables::green);
}

void pilot_constant(Services& services, const LookLoopState& /*state*/) {
  draw_pilot_lights(services, category_light_tables::white_over_red);
}

void restricted_constant(Services& services, const LookLoopState& /*state*/) {
  draw_ram_lights(services, category_light_tables::ram_column);
}

// Hampered by her tow, she shows red-white-red beside each mast until "K" puts it out.
void towing_constant(Services& services, const LookLoopState& state) {
  if (state.hampered) draw_ram_lights(services, category_light_tables::ram_column);
}

// The lights that follow the length.

// The trawler's after masthead light, for 50 m or more; the pair-trawling picture has none.
void trawler_length(Services& services, const LookLoopState& state) {
  if (state.trawler_signal == TrawlerSignal::pair_trawling) return;
  set_masthead_lights(services,
                      state.length > 49 ? sets::trawler_masthead_on : sets::trawler_masthead_off);
}

// The lights that follow the vessel's state.

void dredging_state(Services& services, int /*state*/) {
  draw_dredger_lights(services);
}

template <Category category>
constexpr CategoryRecord display_record() {
  return {category,
          draw_first_display_of<category>,
          show_display_by_day,
          nullptr,
          choose_display,
          nullptr,
          nullptr,
          display_flash,
          show_display};
}

// clang-format off
constexpr std::array<CategoryRecord, 16> category_records = {{
    // category                         entry lights              day shapes              constant lights           own keys                length lights    state lights
    {Category::power_driven,            power_driven_entry,       power_driven_day,       nullptr,                  nullptr,                nullptr,         nullptr},
    {Category::fishing,                 fishing_entry,            fishing_day,            fishing_constant,         fishing_keys,           nullptr,         nullptr},
    {Category::trawler,                 trawler_entry,            trawler_day,            trawler_constant,         trawler_signals_page,   trawler_length,  nullptr},
    {Category::mine_clearance,          mine_clearance_entry,     mine_clearance_day,     mine_clearance_constant,  nullptr,                nullptr,         nullptr},
    {Category::pilot,                   pilot_entry,              pilot_day,              pilot_constant,           nullptr,                nullptr,         nullptr},
    {Category::aground,                 aground_entry,            aground_day,            nullptr,                  nullptr,                nullptr,         nullptr},
    {Category::constrained_by_draught,  draught_entry,            draught_day,            nullptr,                  nullptr,                nullptr,         draw_draught_lights},
    {Category::dredging,                dredging_entry,           dredging_day,           nullptr,                  nullptr,                nullptr,         dredging_state},
    {Category::restricted_in_ability,   restricted_entry,         restricted_day,         restricted_constant,      nullptr,                nullptr,         nullptr},
    {Category::not_under_command,       not_under_command_entry,  not_under_command_day,  nullptr,                  nullptr,                nullptr,         draw_nuc_lights},
    {Category::towing,                  towing_entry,             towing_day,             towing_constant,          towing_keys,            nullptr,         nullptr},
    // The second list: each draws her displays on her own hull.
    display_record<Category::small_power_driven>(),
    display_record<Category::air_cushion>(),
    display_record<Category::wing_in_ground>(),
    display_record<Category::towed>(),
    display_record<Category::diving>(),
}};
// clang-format on

constexpr bool records_follow_the_entries() {
  if (category_records.size() != look_entries.size()) return false;
  for (std::size_t i = 0; i < category_records.size(); ++i) {
    const CategoryRecord& record = category_records.at(i);
    if (record.category != look_entries.at(i).category) return false;
  }
  return true;
}

static_assert(records_follow_the_entries(), "one record per entry, in the same order");
// That every record draws entry lights and day shapes, and has keys of its own exactly when its
// menu names them, is checked by the records' tests: a compiler that instruments pointers
// cannot compare a function's address with nullptr at compile time.

}  // namespace

const CategoryRecord* category_record(Category category) {
  for (const CategoryRecord& record : category_records) {
    if (record.category == category) return &record;
  }
  return nullptr;
}

}  // namespace tolvane
