// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/day_view.hpp"

#include "data/look_day_shapes.hpp"
#include "data/look_label_texts.hpp"
#include "data/look_screen_geometry.hpp"
#include "data/look_tables.hpp"
#include "data/trawler_page_tables.hpp"
#include "drawing/look_lights.hpp"
#include "drawing/polyline.hpp"
#include "look/look_loop.hpp"
#include "look/look_screen.hpp"
#include "look_pictures/category_records.hpp"
#include "look_pictures/pair_trawling.hpp"

namespace tolvane {

namespace {

namespace shapes = look_day_shape_tables;

constexpr int day_sky = look_screen_geometry::day_sky_colour;

void draw_category_shapes(Services& services, LookLoopState& state) {
  if (const CategoryRecord* record = category_record(state.category))
    record->draw_day_shapes(services, state);
}

void draw_anchor_cables(Services& services) {
  for (const Segment cable : shapes::anchor_cables) {
    draw_segment(services, cable, shapes::cable_colour);
  }
}

}  // namespace

void day_view(Services& services, LookLoopState& state) {
  // Only the trawler's page chooses pair trawling.
  if (state.trawler_signal == TrawlerSignal::pair_trawling) {
    draw_pair_trawling(services, day_sky, state.motion, state.length);
    return;
  }
  draw_picture_background(services, day_sky);
  draw_category_shapes(services, state);
  // The towing vessel always makes way, whatever her tow: her speed keys choose the tow.
  if (state.motion == VesselMotion::making_way) draw_wake(services, LookMode::making_way);
  if (state.motion == VesselMotion::at_anchor) draw_anchor_cables(services);
}

}  // namespace tolvane
