// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/light_code.hpp"

#include <cstddef>

#include "data/light_slots.hpp"
#include "drawing/lights_and_shapes.hpp"
#include "drawing/polyline.hpp"

namespace tolvane {

namespace {

// Turns a string into lights by position: draw_light_code walks light_slots and asks slot_colour
// for the character at the same index.
constexpr int unlit = 0;

int slot_colour(std::string_view code, std::size_t slot_index) {
  // This test must precede the indexing, because operator[] of a string_view does no range check.
  if (slot_index >= code.size()) return unlit;
  const char digit = code[slot_index];
  return digit >= '0' && digit <= '9' ? digit - '0' : unlit;
}

}  // namespace

void draw_light_code(Services& services, std::string_view code) {
  for (std::size_t i = 0; i < light_slots.size(); ++i) {
    draw_light(services, light_slots[i], slot_colour(code, i));
  }
}

}  // namespace tolvane
