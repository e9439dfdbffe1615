// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the screen back at world points of the window in force: one pixel, or the pixels a
// world rectangle covers.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/framebuffer.hpp"

namespace tolvane::test {

inline Attribute attribute_at(const Framebuffer& screen, WorldPoint p) {
  const PixelPoint pixel = screen.to_pixel(p);
  return screen.attribute_at(pixel.x, pixel.y);
}

// A rectangle of pixels, both ends included.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  [[nodiscard]] bool contains(int x, int y) const {
    return x >= left && x <= right && y >= top && y <= bottom;
  }
};

// The pixels of the world rectangle with corners p1 and p2, in either order.
inline PixelRect pixel_rect(const Framebuffer& screen, WorldPoint p1, WorldPoint p2) {
  const PixelPoint a = screen.to_pixel(p1);
  const PixelPoint b = screen.to_pixel(p2);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Every pixel of the full-width rows from the top of the screen down to the row of world y, row
// by row.
inline std::vector<Attribute> pixel_rows_down_to(const Framebuffer& screen, double y) {
  std::vector<Attribute> pixels;
  const int last_row = screen.to_pixel({0, y}).y;
  for (int row = 0; row <= last_row; ++row) {
    for (int x = 0; x < Framebuffer::width; ++x) pixels.push_back(screen.attribute_at(x, row));
  }
  return pixels;
}

// Whether any pixel of the world rectangle has the attribute.
inline bool has_colour_in(const Framebuffer& screen, WorldPoint p1, WorldPoint p2, int colour) {
  const PixelRect rect = pixel_rect(screen, p1, p2);
  for (int y = rect.top; y <= rect.bottom; ++y) {
    for (int x = rect.left; x <= rect.right; ++x) {
      if (screen.attribute_at(x, y) == colour) return true;
    }
  }
  return false;
}

}  // namespace tolvane::test
