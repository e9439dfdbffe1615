// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_pictures/vessel_displays.hpp"

#include <optional>

#include "data/look_day_shapes.hpp"
#include "data/look_entries.hpp"
#include "data/look_screen_geometry.hpp"
#include "data/screen_colours.hpp"
#include "drawing/hull_views.hpp"
#include "drawing/lights_and_shapes.hpp"
#include "drawing/look_labels.hpp"
#include "drawing/look_lights.hpp"
#include "drawing/polyline.hpp"
#include "look_pictures/category_lights.hpp"
#include "look_pictures/day_shapes.hpp"
#include "look_pictures/look_loop_state.hpp"
#include "platform/services.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

namespace {

namespace table = vessel_display_tables;
namespace shapes = look_day_shape_tables;

// Draws a vessel's display from its table record and ties it to the Look loop's state. The state
// holds the category and the display key, and current_display looks the record up from them
// afresh; where there is none, the callers draw nothing. choose_display stores a new key and
// recolours the menu lines, but the picture changes only when show_display or show_display_by_day
// is called after it. display_flash returns a step that blinks the flashing lights over the
// picture already on screen.
constexpr int night_sky = look_screen_geometry::night_sky_colour;

// The colour is a parameter and not read from the light, so that the same call can light a lamp or
// darken it. The dredger's signals use neither the position nor the colour passed in.
void draw_light(Services& services, const DisplayLight& light, int colour) {
  switch (light.mark) {
    case LightMark::square:
      draw_sectored_light(services, light.at, colour);
      return;
    case LightMark::disc:
      draw_all_round_light(services, light.at, colour);
      return;
    case LightMark::column:
      draw_light_column(services, light.at, colour);
      return;
    case LightMark::dredger_signals:
      draw_dredger_lights(services);
      return;
  }
}

// Flag "A" from its hoist's top corner, the fly toward one side.
void draw_flag_a(Services& services, Point hoist_top, int toward_fly) {
  // Mirrors a table point about the hoist: with toward_fly at -1 the point {3, 2} becomes the
  // offset {-3, 2}, with 1 it stays as it is.
  const auto turned = [&](Point p) { return offset(hoist_top, {p.x * toward_fly, p.y}); };
  const FilledBox& hoist = shapes::flag_a_hoist;
  draw_filled_box(services, {turned(hoist.from), turned(hoist.to)}, hoist.colour);
  std::array<Point, shapes::flag_a_fly.size()> fly{};
  for (std::size_t i = 0; i < fly.size(); ++i) fly.at(i) = turned(shapes::flag_a_fly.at(i));
  draw_polyline(services, fly, shapes::blue);
  // The start point of the fill is turned like the corners; left unturned it would miss a mirrored
  // fly.
  services.screen().paint(turned(shapes::flag_a_fly_fill), shapes::blue, shapes::blue);
}

// Only the flag reads toward_fly, and the dredger's shapes do not use the mark's position.
void draw_day_mark(Services& services, const DayMark& mark) {
  switch (mark.kind) {
    case DayMarkKind::ball:
      draw_ball_column(services, mark.at, 1, false);
      return;
    case DayMarkKind::diamond:
      draw_diamond(services, mark.at);
      return;
    case DayMarkKind::flag_a:
      draw_flag_a(services, mark.at, mark.toward_fly);
      return;
    case DayMarkKind::dredger_shapes:
      draw_dredger_shapes(services);
      return;
  }
}

bool has_flashing_light(const VesselDisplay& display) {
  for (const DisplayLight& light : display.lights) {
    if (light.flashing == Flashing::yes) return true;
  }
  return false;
}

// Steady lights are left alone. The dark pass draws the same mark again in flash_dark_colour, so
// it covers just what the lit pass drew.
void draw_flashing_lights(Services& services, const VesselDisplay& display, bool lit) {
  for (const DisplayLight& light : display.lights) {
    if (light.flashing == Flashing::yes) {
      draw_light(services, light, lit ? light.colour : table::flash_dark_colour);
    }
  }
}

void show_display_labels(Services& services, const VesselDisplay& display) {
  show_length_text(services, display_length_text(display));
  show_mode_label(services, display.mode);
  show_rule_label(services, display.rule);
}

}  // namespace

// Leaves the category and display key as they are, so current_display still finds the same display
// afterwards.
void take_display(LookLoopState& state, const VesselDisplay& display) {
  state.length = display.length_class;
  state.fog_code = display.fog_signal;
  state.motion = display.motion;
}

const VesselDisplay* current_display(const LookLoopState& state) {
  return vessel_display(state.category, state.display_key);
}

void draw_display_picture(Services& services, const VesselDisplay& display, int sky) {
  draw_hull_picture(services, sky, display.hull);
  // Any sky but night counts as day, and the early return keeps the wake and lights out of that
  // picture.
  if (sky != night_sky) {
    for (const DayMark& mark : display.shapes) draw_day_mark(services, mark);
    return;
  }
  // The wake goes before the lights, so that no light is drawn over by it.
  if (display.motion == VesselMotion::making_way) draw_wake(services, LookMode::making_way);
  for (const DisplayLight& light : display.lights) draw_light(services, light, light.colour);
}

void show_display(Services& services, LookLoopState& state) {
  const VesselDisplay* display = current_display(state);
  if (display == nullptr) return;
  take_display(state, *display);
  show_display_labels(services, *display);
  draw_display_picture(services, *display, night_sky);
}

// Unlike show_display, this changes neither the state nor the labels.
void show_display_by_day(Services& services, LookLoopState& state) {
  if (const VesselDisplay* display = current_display(state)) {
    draw_display_picture(services, *display, look_screen_geometry::day_sky_colour);
  }
}

void choose_display(Services& services, LookLoopState& state, char key) {
  // Tested before the key is stored, so display_key never takes a key the category has no display
  // for.
  if (vessel_display(state.category, key) == nullptr) return;
  state.display_key = key;
  const std::optional<LookEntry> entry = look_entry_for(state.category);
  if (!entry) return;
  for (const TextEntry& line : entry->menu_extras) {
    // A line belongs to the key that is its second character: a text starting "(B" would match
    // 'B'. The size test keeps shorter texts from being indexed past their end.
    const bool chosen = line.text.size() > 1 && line.text[1] == key;
    print_at(services, {line.row, line.column}, chosen ? chosen_colour : line.colour, line.text);
  }
}

void flash_display_lights(Services& services, const VesselDisplay& display) {
  for (int flash = 0; flash < table::flashes_per_step; ++flash) {
    draw_flashing_lights(services, display, true);
    services.delay(table::flash_lit_s);
    draw_flashing_lights(services, display, false);
    // The step ends on a dark wait, so the lights stay dark until the next step or a redraw.
    services.delay(table::flash_dark_s);
  }
}

FlashStep display_flash(Services& services, const LookLoopState& state) {
  const VesselDisplay* display = current_display(state);
  if (display == nullptr || state.day_view_shown || !has_flashing_light(*display)) return {};
  // The step holds the display found now, so a key chosen later needs a new step. It refers to
  // services, which must outlive it.
  return [&services, display] { flash_display_lights(services, *display); };
}

// Works from the category alone, so no state takes the display's length, fog signal or motion
// here.
void draw_first_display(Services& services, Category category) {
  const VesselDisplay* display = vessel_display(category, first_display_key);
  if (display == nullptr) return;
  show_display_labels(services, *display);
  draw_display_picture(services, *display, night_sky);
}

}  // namespace tolvane
