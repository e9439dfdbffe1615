// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/day_view.hpp"

#include "data/look_day_shapes.hpp"
#include "data/look_labels.hpp"
#include "data/look_lights.hpp"
#include "data/look_screen.hpp"
#include "data/look_tables.hpp"
#include "data/trawler_page.hpp"
#include "drawing/look_lights.hpp"
#include "drawing/polyline.hpp"
#include "look/look_loop.hpp"
#include "look/look_screen.hpp"
#include "look_pictures/day_shapes.hpp"
#include "look_pictures/pair_trawling.hpp"
#include "look_pictures/towing_lights.hpp"

namespace tolvane {

namespace {

namespace shapes = look_day_shape_tables;

constexpr int day_sky = look_screen_geometry::day_sky_colour;
constexpr int black_balls = 0;

void draw_anchor_ball(Services& services, LookLoopState& state) {
  set_anchor_lights(services, look_light_tables::day_anchor_ball, state.anchor_lights_shown);
}

// The anchor ball, when the picture shows the vessel's anchor signal. The ball keeps the flag
// set, so every day view in a row shows it.
void draw_anchor_ball_if_anchored(Services& services, LookLoopState& state) {
  if (state.anchor_lights_shown == AnchorLightsShown::yes) draw_anchor_ball(services, state);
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

void draw_not_under_command(Services& services, LookLoopState& state) {
  draw_anchor_ball_if_anchored(services, state);
  if (state.motion != VesselMotion::at_anchor) {
    draw_nuc_shapes(services);
  } else {
    draw_anchor_ball(services, state);
  }
}

void draw_category_shapes(Services& services, LookLoopState& state) {
  switch (state.category) {
    case Category::power_driven:
      draw_anchor_ball_if_anchored(services, state);
      break;
    case Category::mine_clearance:
      draw_anchor_ball_if_anchored(services, state);
      draw_mine_clearance_discs(services, black_balls);
      break;
    case Category::fishing:
      draw_fishing_shapes(services, shapes::black);
      if (state.gear_shown) draw_gear_cone(services);
      break;
    case Category::trawler:
      draw_fishing_shapes(services, shapes::black);
      draw_trawler_flag(services, state.trawler_signal);
      break;
    case Category::pilot:
      draw_pilot_flags(services);
      draw_anchor_ball_if_anchored(services, state);
      break;
    case Category::restricted_in_ability:
      draw_anchor_ball_if_anchored(services, state);
      draw_ram_shapes(services);
      break;
    case Category::dredging:
      draw_dredger_shapes(services);
      break;
    case Category::not_under_command:
      draw_not_under_command(services, state);
      break;
    case Category::constrained_by_draught:
      if (state.anchor_lights_shown == AnchorLightsShown::yes) {
        draw_anchor_ball(services, state);
      } else {
        draw_draught_shape(services);
      }
      break;
    case Category::aground:
      draw_aground_shapes(services);
      break;
    case Category::towing:
      if (state.tow_mode == LookMode::tow_over_200m) towing_diamonds(services);
      if (state.hampered) draw_ram_shapes(services);
      break;
    default:
      break;
  }
}

// The towing vessel always makes way: her speed keys choose her tow.
bool shows_wake(const LookLoopState& state) {
  return state.category == Category::towing || state.motion == VesselMotion::making_way;
}

void draw_anchor_cables(Services& services) {
  for (const Segment cable : shapes::anchor_cables) {
    draw_segment(services, cable, shapes::cable_colour);
  }
}

}  // namespace

void day_view(Services& services, LookLoopState& state) {
  if (state.category == Category::trawler && state.trawler_signal == TrawlerSignal::pair_trawling) {
    draw_pair_trawling(services, day_sky, state.motion, state.length);
    return;
  }
  draw_picture_background(services, day_sky);
  draw_category_shapes(services, state);
  if (shows_wake(state)) draw_wake(services, LookMode::making_way);
  if (state.motion == VesselMotion::at_anchor && state.category != Category::towing)
    draw_anchor_cables(services);
}

}  // namespace tolvane
