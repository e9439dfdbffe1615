// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes that text tables are written in: a cell of the 80 x 25 text grid (the platform's
// TextCell), a text placed at a cell in a colour, and a coloured piece of a row.
#pragma once

#include <span>
#include <string_view>

#include "platform/framebuffer.hpp"
#include "platform/text_cell.hpp"

namespace tolvane {

struct TextEntry {
  int row = 1;
  int column = 1;
  int colour = 0;
  std::string_view text;
};

// A piece of a row that continues right after the piece before it.
struct ColouredText {
  int colour = 0;
  std::string_view text;
};

// Whether every entry starts on the grid and ends within its row.
constexpr bool fits_text_grid(std::span<const TextEntry> entries) {
  for (const TextEntry& entry : entries) {
    const auto width = static_cast<int>(entry.text.size());
    if (entry.row < 1 || entry.row > Framebuffer::text_rows || entry.column < 1 ||
        entry.column + width - 1 > Framebuffer::text_columns) {
      return false;
    }
  }
  return true;
}

}  // namespace tolvane
