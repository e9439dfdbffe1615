// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Points of the pictures that the tests read the screen at, in world units of the window in
// force.
#pragma once

#include "platform/framebuffer.hpp"

namespace tolvane::test {

// The middle of a square light, 3 units a side, given by its lower left corner.
inline WorldPoint square(double x, double y) {
  return {x + 1.5, y + 1.5};
}

}  // namespace tolvane::test
