// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The area of the quiz window that every quiz picture stays inside.
#pragma once

#include "data/geometry.hpp"

namespace tolvane {

inline constexpr Point quiz_picture_low = {15, 90};
inline constexpr Point quiz_picture_high = {285, 200};

[[nodiscard]] constexpr bool inside_quiz_picture(Point p) {
  return p.x >= quiz_picture_low.x && p.x <= quiz_picture_high.x && p.y >= quiz_picture_low.y &&
         p.y <= quiz_picture_high.y;
}

template <typename Points>
[[nodiscard]] constexpr bool all_inside_quiz_picture(const Points& points) {
  for (const Point p : points) {
    if (!inside_quiz_picture(p)) return false;
  }
  return true;
}

}  // namespace tolvane
