// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/day_scenes.hpp"

#include "data/quiz_day_scene.hpp"
#include "drawing/outlines.hpp"
#include "drawing/polyline.hpp"
#include "platform/services.hpp"

namespace tolvane {

namespace {

namespace geo = day_scene_geometry;

constexpr int black = 0;

}  // namespace

// The sky is laid down to the sea's top edge and the sea over it. Drawn as two boxes meeting
// at y = 110 and y = 111, the pixel row between them would stay black: a dark line along the
// horizon that would also stop the hull fills at the waterline, leaving the hull above the
// water unfilled. This way that row belongs to the sky and every other pixel is as the two
// boxes give it.
void draw_day_background(Services& services) {
  const Point sky_bottom_left = {geo::sky.from.x, geo::sea.to.y};
  services.screen().filled_box(sky_bottom_left, geo::sky.to, geo::sky.colour);
  draw_filled_box(services, geo::sea);
}

void draw_day_scene(Services& services, DayView view) {
  draw_day_background(services);
  switch (view) {
    case DayView::starboard:
      draw_starboard_outline(services, black);
      fill_black(services, geo::starboard_fills);
      break;
    case DayView::port:
      draw_port_outline(services, black);
      fill_black(services, geo::port_fills);
      break;
    case DayView::end_on:
      draw_end_outline(services, black);
      fill_black(services, geo::end_on_fills);
      break;
    case DayView::quarter:
      draw_quarter_outline(services, black);
      break;
  }
}

}  // namespace tolvane
