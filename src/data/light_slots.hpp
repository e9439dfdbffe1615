// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 28 light slots of the quiz's night picture. A light code names the colour of each slot;
// the slots are placed against the quiz outlines: the main-mast column on the bridge mast at
// x = 150, the side groups beside it, the sidelights just off the ends of the bridge top and
// the end columns on the masts at x = 88 and x = 213. Slot 1 is the light towards outlying
// gear (Annex I 4(a)): on the port-side outline, heading left, it stands 9 units aft of the
// left column's red over white (slots 19, 20), 2 to 6 m of a 170-unit hull of 50 to 100 m,
// lower than the white and higher than the sidelights.
#pragma once

#include <array>
#include <cstddef>

#include "data/quiz_picture.hpp"

namespace tolvane {

inline constexpr std::size_t light_slot_count = 28;

// Lower left corner of each slot's light box, in painting order (slot 1 first).
// clang-format off
inline constexpr std::array<Point, light_slot_count> light_slots = {{
    //  x    y       slot  group
    { 94, 140},  //  1   outlying gear, right of and below the left column's red over white
    {147, 165},  //  2   main-mast column, 1st from the top
    {147, 160},  //  3   main-mast column, 2nd
    {147, 155},  //  4   main-mast column, 3rd
    {147, 150},  //  5   main-mast column, 4th
    {147, 145},  //  6   main-mast column, 5th
    {147, 140},  //  7   main-mast column, 6th
    {147, 135},  //  8   main-mast column, 7th
    {147, 120},  //  9   main-mast column, low pair, upper
    {147, 115},  // 10   main-mast column, low pair, lower
    {135, 150},  // 11   left of the main mast, top
    {135, 145},  // 12   left of the main mast, middle
    {135, 140},  // 13   left of the main mast, bottom
    {160, 150},  // 14   right of the main mast, top
    {160, 145},  // 15   right of the main mast, middle
    {160, 140},  // 16   right of the main mast, bottom
    {125, 127},  // 17   left sidelight
    {168, 127},  // 18   right sidelight
    { 85, 155},  // 19   left column, top
    { 85, 150},  // 20   left column, 2nd
    { 85, 145},  // 21   left column, 3rd
    { 85, 130},  // 22   left column, 4th
    { 85, 120},  // 23   left column, bottom
    {210, 155},  // 24   right column, top
    {210, 150},  // 25   right column, 2nd
    {210, 145},  // 26   right column, 3rd
    {210, 125},  // 27   right column, 4th
    {210, 120},  // 28   right column, bottom
}};
// clang-format on

static_assert(all_inside_quiz_picture(light_slots));

// Annex I 4(a): the gear light stands not higher than the all-round white below the red (slot
// 20) and not lower than the sidelights (slots 17, 18), clear of the left column.
static_assert(light_slots[0].y <= light_slots[19].y && light_slots[0].y >= light_slots[16].y &&
              light_slots[0].y >= light_slots[17].y);
static_assert(light_slots[0].x > light_slots[19].x + 6);

}  // namespace tolvane
