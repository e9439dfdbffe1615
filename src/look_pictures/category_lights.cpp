// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_pictures/category_lights.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "data/category_light_tables.hpp"
#include "drawing/lights_and_shapes.hpp"
#include "platform/services.hpp"

namespace tolvane {

namespace {

// Puts the light in the sky colour and, where the disc lay across the ahead view's lower yard,
// draws that stretch of the yard again in the silhouette's black.
void draw_category_light(Services& services, WorldPoint at, int colour) {
  // The disc has to be painted before the yard is mended; in the other order it would cover the
  // black line again.
  draw_all_round_light(services, at, colour);
  const Segment& yard = category_light_tables::ahead_lower_yard;
  // Only a light being put out needs the mending, as a lit disc may stay whole over the yard. The
  // other tests return when the light is too far above or below the yard, or its reach ends short
  // of the yard's start or begins past its end. Only the start's y is compared, so the yard is
  // taken as level and running from the smaller x to the larger.
  if (colour != category_light_tables::lights_out ||
      std::abs(at.y - yard.from.y) > category_light_tables::yard_mend_reach_y ||
      at.x + category_light_tables::yard_mend_half_width < yard.from.x ||
      at.x - category_light_tables::yard_mend_half_width > yard.to.x) {
    return;
  }
  // Clips the mended stretch to the yard's own ends, so no black runs out into the sky. For a yard
  // from x 10 to 30 and a half width of 3, a light at x 12 would mend 10 to 15, not 9 to 15.
  const double from_x =
      std::max<double>(yard.from.x, at.x - category_light_tables::yard_mend_half_width);
  const double to_x =
      std::min<double>(yard.to.x, at.x + category_light_tables::yard_mend_half_width);
  services.screen().line({from_x, static_cast<double>(yard.from.y)},
                         {to_x, static_cast<double>(yard.to.y)}, category_light_tables::black);
}

void draw_lights(Services& services, const category_light_tables::ThreeViews& places, int colour) {
  for (const Point at : places) draw_category_light(services, at, colour);
}

// Takes the code unchecked, because draw_light_column turns away an invalid one at each view.
void draw_columns(Services& services, const category_light_tables::ThreeViews& places, int code) {
  for (const Point top : places) draw_light_column(services, top, code);
}

// The standard columns for a two-state signal: shown in its code, or put out.
void draw_state_columns(Services& services, int state, int shown_code) {
  // A state that is neither shown nor out passes both tests and leaves the picture untouched.
  if (state == category_light_tables::state_shown) {
    draw_columns(services, category_light_tables::standard_columns, shown_code);
  } else if (state == category_light_tables::state_out) {
    draw_columns(services, category_light_tables::standard_columns,
                 category_light_tables::column_out);
  }
}

}  // namespace

// The check must stand before the lookup, since the cast would turn a negative code into a huge
// index.
void draw_light_column(Services& services, WorldPoint top, int code) {
  if (!category_light_tables::checks::valid_column_code(code)) return;
  const category_light_tables::LightColumn& column =
      category_light_tables::light_columns[static_cast<std::size_t>(code)];
  // World y grows upward, so each lower disc subtracts from the top: with a pitch of 6, a top at y
  // 50 gives discs at 50, 44 and 38.
  const double pitch = category_light_tables::light_column_pitch;
  draw_category_light(services, top, column.top);
  draw_category_light(services, {top.x, top.y - pitch}, column.middle);
  draw_category_light(services, {top.x, top.y - (2 * pitch)}, column.bottom);
}

void draw_ram_lights(Services& services, int code) {
  draw_columns(services, category_light_tables::standard_columns, code);
}

void draw_nuc_lights(Services& services, int state) {
  draw_state_columns(services, state, category_light_tables::nuc_column);
}

void draw_draught_lights(Services& services, int state) {
  draw_state_columns(services, state, category_light_tables::draught_column);
}

// Takes no state, so it can only show the columns; dredging_state drops the state it is handed and
// calls this every time.
void draw_dredger_lights(Services& services) {
  for (const category_light_tables::ColumnGroup& group : category_light_tables::dredger_columns) {
    draw_columns(services, group.at, group.code);
  }
}

// The upper light turns white only for red, so putting the lower light out puts out the upper one
// too.
void draw_pilot_lights(Services& services, int colour) {
  draw_lights(services, category_light_tables::pilot_lower, colour);
  draw_lights(services, category_light_tables::pilot_upper,
              colour == category_light_tables::red ? category_light_tables::white : colour);
}

void draw_fishing_lights(Services& services, int colour) {
  draw_lights(services, category_light_tables::fishing_upper, colour);
  draw_lights(services, category_light_tables::fishing_lower,
              colour == category_light_tables::lights_out ? category_light_tables::lights_out
                                                          : category_light_tables::white);
}

// Draws one light on each view and keeps no record of it; whether the gear light is on is held in
// the loop state's gear_shown.
void draw_gear_light(Services& services, int colour) {
  draw_lights(services, category_light_tables::outlying_gear, colour);
}

void draw_purse_seine_lights(Services& services, int colour) {
  draw_lights(services, category_light_tables::purse_seiner_upper, colour);
  draw_lights(services, category_light_tables::purse_seiner_lower, colour);
}

// The caller keeps the tick count between calls, and it must not be negative. With 5 ticks to a
// phase, counts 0 to 4 would light the lower lights and 5 to 9 the upper ones, then the count
// returns to 0.
void flash_purse_seine_lights(Services& services, PurseSeineFlash& flash) {
  const int phase = flash.ticks_run / category_light_tables::ticks_per_purse_seine_phase;
  const bool lower_lit = phase % 2 == 0;
  const int upper = lower_lit ? category_light_tables::lights_out : category_light_tables::yellow;
  const int lower = lower_lit ? category_light_tables::yellow : category_light_tables::lights_out;
  // Both phases together repeat, so the count stays small however long Look runs.
  flash.ticks_run =
      (flash.ticks_run + 1) % (2 * category_light_tables::ticks_per_purse_seine_phase);
  // Each call spends this delay itself, so a loop that steps the flash is paced by it.
  services.delay(category_light_tables::flash_delay_s);
  // Both pairs are drawn on every tick, not just when the phase turns, so a picture redrawn in
  // between gets the right lights back at the next tick.
  draw_lights(services, category_light_tables::purse_seiner_upper, upper);
  draw_lights(services, category_light_tables::purse_seiner_lower, lower);
}

}  // namespace tolvane
