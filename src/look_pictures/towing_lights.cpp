// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_pictures/towing_lights.hpp"

#include <array>
#include <cstddef>

#include "data/towing_light_geometry.hpp"
#include "drawing/lights_and_shapes.hpp"
#include "drawing/polyline.hpp"
#include "look_pictures/day_shapes.hpp"
#include "platform/services.hpp"

namespace tolvane {

namespace {

namespace tow = towing_light_geometry;

using Colours = std::array<int, 4>;

// Shows or puts out the towing vessel's extra masthead lights, her towing light and her day
// diamonds. towing_lights turns tow state and length into four colours, and the same index selects
// a light's colour, its position and its mast repair. draw_pair takes the first index of a pair
// and relies on the second following it directly. Lights that are out are still painted, so the
// mast is mended only after both pairs are drawn.
void draw_pair(Services& services, const Colours& colours, std::size_t first) {
  for (const std::size_t light : {first, first + 1}) {
    draw_sectored_light(services, tow::extra_masthead_lights.at(light).beam, colours.at(light));
  }
  for (const std::size_t light : {first, first + 1}) {
    draw_sectored_light(services, tow::extra_masthead_lights.at(light).ahead, colours.at(light));
  }
}

// F1 and F2 stand on the ahead view's mast and yards, so putting them out paints sky there.
void mend_ahead_mast(Services& services, const Colours& colours) {
  for (const std::size_t light : {tow::f1, tow::f2}) {
    // A lit F1 or F2 is skipped, since a repair would draw the mast across it.
    if (colours.at(light) != tow::light_out) continue;
    const tow::MastRepair& repair = tow::ahead_mast_repairs.at(light);
    draw_segment(services, repair.mast, tow::repair_colour);
    draw_segment(services, repair.yard, tow::repair_colour);
  }
}

// Only a tow alongside or pushed hides the light; every other tow state shows it.
int towing_light_colour(TowState tow_state) {
  return tow_state == TowState::alongside_or_pushing ? tow::towing_light_out
                                                     : tow::towing_light_shown;
}

}  // namespace

void towing_lights(Services& services, TowState tow_state, int length) {
  const Colours colours = tow::colours_for(tow_state, length);
  draw_pair(services, colours, tow::f1);
  draw_pair(services, colours, tow::a1);
  mend_ahead_mast(services, colours);
  draw_sectored_light(services, tow::towing_light, towing_light_colour(tow_state));
}

void towing_diamonds(Services& services) {
  for (const Point at : tow::tow_diamonds) draw_diamond(services, at);
}

}  // namespace tolvane
