// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a quiz pause clears once the space bar is pressed, in world units of the quiz window:
// while the entry has more questions, all but the picture, the "Ship: " line and the score box;
// after its last question, all but the score box.
#pragma once

#include <array>
#include <span>

#include "data/geometry.hpp"
#include "data/score_box_parts.hpp"

namespace tolvane {

// clang-format off
inline constexpr std::array<Box, 3> keep_picture_boxes = {{
    // from     to
    {{0, 0},    {569, 90}},   // answer rows, prompt, note and pause prompt, left of the score box
    {{285, 36}, {639, 249}},  // choice lines, above the score box
    {{0, 230},  {639, 249}},  // title
}};

inline constexpr std::array<Box, 2> clear_picture_boxes = {{
    // from     to
    {{0, 0},    {569, 90}},
    {{0, 36},   {639, 249}},  // everything above the score box
}};
// clang-format on

namespace pause_box_checks {

constexpr bool overlaps(const Box& a, const Box& b) {
  return a.from.x <= b.to.x && b.from.x <= a.to.x && a.from.y <= b.to.y && b.from.y <= a.to.y;
}

// Each box lies on the quiz window, from corner to corner, and leaves the score box alone.
constexpr bool keep_the_score_box(std::span<const Box> boxes) {
  const Box score_box = {score_box_rim.from, score_box_rim.to};
  for (const Box& box : boxes) {
    if (box.from.x < quiz_window.x1 || box.from.y < quiz_window.y1 || box.to.x > quiz_window.x2 ||
        box.to.y > quiz_window.y2) {
      return false;
    }
    if (box.from.x > box.to.x || box.from.y > box.to.y) return false;
    if (overlaps(box, score_box)) return false;
  }
  return true;
}

}  // namespace pause_box_checks

static_assert(pause_box_checks::keep_the_score_box(keep_picture_boxes));
static_assert(pause_box_checks::keep_the_score_box(clear_picture_boxes));

}  // namespace tolvane
