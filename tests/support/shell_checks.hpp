// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading screens back the way a user sees them: the text of the grid, the colour a cell's
// glyph is drawn in, and whether a cell is entirely black.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font.hpp"
#include "platform/framebuffer.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane::test {

// A readable name for keys in test names: letters and digits as they are, anything else by code.
inline std::string key_label(std::string_view keys) {
  std::string label;
  for (const char c : keys) {
    const auto code = static_cast<unsigned char>(c);
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      label += c;
    } else {
      label.append(1, '_').append(std::to_string(code)).append(1, '_');
    }
  }
  return label.empty() ? "none" : label;
}

// The text followed by blanks up to the width, as a fixed-width field reads back.
inline std::string padded(std::string_view text, std::size_t width) {
  std::string result(text);
  result.resize(width, ' ');
  return result;
}

// A row of text read back with the blanks at its end dropped.
inline std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The text read back from `length` cells starting at the cell.
inline std::string text_at(const Framebuffer& screen, TextCell cell, std::size_t length) {
  const std::string row = read_text_grid(screen).at(static_cast<std::size_t>(cell.row - 1));
  return row.substr(static_cast<std::size_t>(cell.column - 1), length);
}

inline std::string row_text(const Framebuffer& screen, int row) {
  return read_text_grid(screen).at(static_cast<std::size_t>(row - 1));
}

// The rows of text from the first to the last, as read back.
inline std::vector<std::string> row_texts(const Framebuffer& screen, int first, int last) {
  std::vector<std::string> rows;
  for (int row = first; row <= last; ++row) rows.push_back(row_text(screen, row));
  return rows;
}

// The attributes other than 0 found in the cells of a run of text.
inline std::set<int> colours_in(const Framebuffer& screen, TextCell cell, std::size_t length) {
  std::set<int> colours;
  const int x0 = (cell.column - 1) * Framebuffer::cell_width;
  const int y0 = (cell.row - 1) * Framebuffer::cell_height;
  const int x1 = x0 + static_cast<int>(length) * Framebuffer::cell_width;
  for (int y = y0; y < y0 + Framebuffer::cell_height; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (const int attribute = screen.attribute_at(x, y); attribute != 0)
        colours.insert(attribute);
    }
  }
  return colours;
}

// The one colour the glyphs of a run are drawn in, or nothing when there are none or several.
inline std::optional<int> glyph_colour(const Framebuffer& screen, TextCell cell,
                                       std::size_t length = 1) {
  const std::set<int> colours = colours_in(screen, cell, length);
  if (colours.size() != 1) return std::nullopt;
  return *colours.begin();
}

inline bool cell_is_black(const Framebuffer& screen, TextCell cell) {
  return colours_in(screen, cell, 1).empty();
}

inline constexpr std::int64_t us(double seconds) {
  return static_cast<std::int64_t>(seconds * 1e6 + (seconds >= 0 ? 0.5 : -0.5));
}

}  // namespace tolvane::test
