// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The all-round lights of the special categories on the three views of Look's picture strip,
// in world coordinates of the Look window: light columns of three discs coloured by a code,
// and the fixed places of the dredger's, pilot's, fishing vessel's and purse seiner's lights.
// Colour 1 is the night sky, so a light drawn in 1 is put out; 0 draws a black ball.
#pragma once

#include <array>
#include <cstddef>

#include "data/geometry.hpp"
#include "data/look_colours.hpp"
#include "platform/flash_step.hpp"

namespace tolvane {

// How far the purse-seine lights have flashed: the flash ticks run so far. Held by the Look
// loop, which starts it at 0; the lower lights are lit first.
struct PurseSeineFlash {
  int ticks_run = 0;
};

}  // namespace tolvane

namespace tolvane::category_light_tables {

using P = Point;

using namespace look_colours;

inline constexpr int lights_out = 1;

// The colour a fishing vessel's or trawler's upper light is drawn in over the white lower one,
// and the pilot's lower light under the white upper one.
inline constexpr int red_over_white = red;
inline constexpr int green_over_white = green;
inline constexpr int white_over_red = red;

// ---------------------------------------------------------------------------------------------
// Light columns: three discs in a vertical line from (x, y) down, a pitch apart.

inline constexpr int light_column_pitch = 6;

struct LightColumn {
  int top = 0;
  int middle = 0;
  int bottom = 0;
};

// clang-format off
inline constexpr auto light_columns = std::to_array<LightColumn>({
    // top middle bottom    code  signal
    {0,    0,     0},    // 0     three black balls (aground day shape)
    {4,    4,     4},    // 1     three reds: constrained by her draught
    {4,    15,    4},    // 2     red-white-red: restricted in ability to manoeuvre
    {2,    2,     1},    // 3     two greens: dredger's passing side
    {4,    4,     1},    // 4     two reds: not under command; dredger's obstructed side; trawler's nets fast
    {1,    1,     1},    // 5     all three put out
    {15,   4,     1},    // 6     white over red: trawler hauling nets
    {15,   15,    1},    // 7     white over white: trawler shooting nets
});
// clang-format on

inline constexpr int draught_column = 1;
inline constexpr int ram_column = 2;
inline constexpr int passing_side_column = 3;
inline constexpr int nuc_column = 4;
inline constexpr int obstructed_side_column = 4;
inline constexpr int column_out = 5;

// The states of the not-under-command and draught lights: shown, or put out.
inline constexpr int state_shown = 2;
inline constexpr int state_out = 1;

// ---------------------------------------------------------------------------------------------
// Places, one per view: astern, beam, ahead.

using ThreeViews = std::array<P, 3>;

// clang-format off
// The standard column positions, each beside its view's mast.
//                                                    astern      beam        ahead
inline constexpr ThreeViews standard_columns       {{{ 42, 202}, {110, 202}, {278, 202}}};

inline constexpr ThreeViews dredger_ram_columns    {{{ 35, 230}, {117, 230}, {285, 230}}};
inline constexpr ThreeViews dredger_obstructed     {{{ 28, 202}, {125, 202}, {292, 202}}};
inline constexpr ThreeViews dredger_passing        {{{ 42, 202}, {110, 202}, {278, 202}}};
inline constexpr ThreeViews pilot_lower            {{{ 35, 215}, {120, 215}, {285, 215}}};
inline constexpr ThreeViews pilot_upper            {{{ 35, 225}, {120, 225}, {285, 225}}};
inline constexpr ThreeViews fishing_upper          {{{ 35, 213}, {210, 213}, {285, 213}}};
inline constexpr ThreeViews fishing_lower          {{{ 35, 204}, {210, 204}, {285, 204}}};
inline constexpr ThreeViews outlying_gear          {{{ 45, 195}, {202, 192}, {275, 195}}};
inline constexpr ThreeViews purse_seiner_upper     {{{ 27, 200}, {125, 200}, {293, 200}}};
inline constexpr ThreeViews purse_seiner_lower     {{{ 27, 190}, {125, 190}, {293, 190}}};
// clang-format on

// The dredger's nine columns, in the order they are drawn.
struct ColumnGroup {
  ThreeViews at;
  int code = 0;
};

// clang-format off
inline constexpr auto dredger_columns = std::to_array<ColumnGroup>({
    {dredger_ram_columns, ram_column},              // red-white-red, over the masts
    {dredger_obstructed,  obstructed_side_column},  // two reds
    {dredger_passing,     passing_side_column},     // two greens
});
// clang-format on

// A flash tick waits out the flash step's time before it draws. Annex II 3: the two lights
// flash alternately every second, with equal light and dark, so each light stays lit for the
// ticks of one second and dark for the next second's, while the other is lit.
inline constexpr double flash_delay_s = flash_step_s;
inline constexpr double purse_seine_phase_s = 1;
inline constexpr int ticks_per_purse_seine_phase =
    static_cast<int>(purse_seine_phase_s / flash_pass_s);
static_assert(ticks_per_purse_seine_phase * flash_pass_s == purse_seine_phase_s);

// ---------------------------------------------------------------------------------------------

// The ahead view's lower yard, which the standard column's middle light and the purse
// seiner's upper light stand on. Where one of them is put out, the stretch of yard under it
// is drawn again in black, half a disc's width either side of its centre.
inline constexpr Segment ahead_lower_yard = {{277, 198}, {293, 198}};
inline constexpr int yard_mend_half_width = 2;
inline constexpr int yard_mend_reach_y = 3;

namespace checks {

constexpr bool valid_column_code(int code) {
  return code >= 0 && static_cast<std::size_t>(code) < light_columns.size();
}

constexpr bool same_places(const ThreeViews& a, const ThreeViews& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
  }
  return true;
}

// Each place lies in its own third of the strip: astern left of x 70, ahead right of x 250.
constexpr bool one_per_view(const ThreeViews& places) {
  return places[0].x < 70 && places[1].x >= 70 && places[1].x <= 250 && places[2].x > 250;
}

static_assert(light_columns.size() == 8);
static_assert(valid_column_code(draught_column) && valid_column_code(ram_column) &&
              valid_column_code(passing_side_column) && valid_column_code(nuc_column) &&
              valid_column_code(obstructed_side_column) && valid_column_code(column_out));
// Putting a column out leaves only the sky.
static_assert(light_columns[column_out].top == lights_out &&
              light_columns[column_out].middle == lights_out &&
              light_columns[column_out].bottom == lights_out);
// The dredger's passing-side greens share the standard column positions.
static_assert(same_places(dredger_passing, standard_columns));
static_assert(one_per_view(standard_columns) && one_per_view(dredger_ram_columns) &&
              one_per_view(dredger_obstructed) && one_per_view(pilot_lower) &&
              one_per_view(pilot_upper) && one_per_view(fishing_upper) &&
              one_per_view(fishing_lower) && one_per_view(outlying_gear) &&
              one_per_view(purse_seiner_upper) && one_per_view(purse_seiner_lower));

}  // namespace checks

}  // namespace tolvane::category_light_tables
