// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers the quiz tests share: the quiz screen as a quiz sets it up, pixel rectangles of world
// boxes and text cells, and what a rectangle of the screen holds.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "data/geometry.hpp"
#include "data/quiz_setup.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "screen_parts/screen_text.hpp"
#include "support/world_pixels.hpp"

namespace tolvane::test {

// The screen a quiz draws on: the display selected, the quiz palette and window.
inline void set_up_quiz_screen(Services& services) {
  services.screen().set_mode();
  services.screen().set_palette(quiz_palette);
  services.screen().set_window(quiz_window);
}

using test::pixel_rect;
using test::PixelRect;

// The pixels of a run of text cells on one row.
inline PixelRect cells_rect(TextCell first, int columns) {
  return {(first.column - 1) * Framebuffer::cell_width, (first.row - 1) * Framebuffer::cell_height,
          ((first.column - 1 + columns) * Framebuffer::cell_width) - 1,
          (first.row * Framebuffer::cell_height) - 1};
}

// The pixels of whole rows of text cells, from column to column.
inline PixelRect rows_rect(int first_row, int last_row, int first_column, int last_column) {
  return {(first_column - 1) * Framebuffer::cell_width, (first_row - 1) * Framebuffer::cell_height,
          (last_column * Framebuffer::cell_width) - 1, (last_row * Framebuffer::cell_height) - 1};
}

inline std::vector<Attribute> pixels_in(const Framebuffer& screen, PixelRect rect) {
  std::vector<Attribute> pixels;
  for (int y = rect.top; y <= rect.bottom; ++y) {
    for (int x = rect.left; x <= rect.right; ++x) pixels.push_back(screen.attribute_at(x, y));
  }
  return pixels;
}

inline bool all_pixels_are(const Framebuffer& screen, PixelRect rect, Attribute attribute) {
  const std::vector<Attribute> pixels = pixels_in(screen, rect);
  return std::ranges::all_of(pixels, [&](Attribute a) { return a == attribute; });
}

inline int count_pixels(const Framebuffer& screen, PixelRect rect,
                        const std::function<bool(Attribute)>& wanted) {
  const std::vector<Attribute> pixels = pixels_in(screen, rect);
  return static_cast<int>(std::ranges::count_if(pixels, wanted));
}

}  // namespace tolvane::test
