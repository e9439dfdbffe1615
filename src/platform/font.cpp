// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/font.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/framebuffer.hpp"

namespace tolvane {

namespace {

// Maps characters to bitmaps and reads a drawn screen back as text, both from one table built at
// compile time. A character finds its entry by position; a cell's pixel pattern finds its
// character by binary search in a sorted copy made on first use. Entries without own_glyph are
// left out of that copy and drawn with the question mark's rows, so drawing and reading agree on
// which characters exist.
struct FontEntry {
  bool own_glyph = false;
  Glyph rows{};
};

constexpr unsigned char first_character = 32;
constexpr unsigned char last_character = 126;
constexpr std::size_t character_count = last_character - first_character + 1;

// Printable ASCII, one entry per character from the space on.
constexpr auto font_entries = std::to_array<FontEntry>({
#include "platform/font_data.inc"
});
// Entries are found by position alone, so one too few or too many must stop the build.
static_assert(font_entries.size() == character_count);

constexpr bool glyphs_pairwise_distinct() {
  for (std::size_t i = 0; i < font_entries.size(); ++i) {
    for (std::size_t j = i + 1; j < font_entries.size(); ++j) {
      if (font_entries[i].rows == font_entries[j].rows) return false;
    }
  }
  return true;
}
// Reading text back from pixels needs every character to have a picture of its own.
static_assert(glyphs_pairwise_distinct());
static_assert(std::all_of(font_entries[0].rows.begin(), font_entries[0].rows.end(),
                          [](std::uint8_t row) { return row == 0; }),
              "the space must be blank");

bool printable(unsigned char character) {
  return character >= first_character && character <= last_character;
}

// The character must be printable: 'A' (65) gives entry 33, but anything below 32 turns into a
// huge index and at() throws.
const FontEntry& entry_for(unsigned char character) {
  return font_entries.at(static_cast<std::size_t>(character - first_character));
}

// The glyphs in order, for looking a cell's pattern up.
std::vector<std::pair<Glyph, char>> sorted_glyphs() {
  std::vector<std::pair<Glyph, char>> table;
  for (unsigned char c = first_character; c <= last_character; ++c) {
    if (entry_for(c).own_glyph) table.emplace_back(entry_for(c).rows, static_cast<char>(c));
  }
  std::sort(table.begin(), table.end());
  return table;
}

char character_showing(const Glyph& pattern) {
  static const std::vector<std::pair<Glyph, char>> table = sorted_glyphs();
  const auto found = std::lower_bound(table.begin(), table.end(), pattern,
                                      [](const std::pair<Glyph, char>& entry, const Glyph& wanted) {
                                        return entry.first < wanted;
                                      });
  // The search stops at the first glyph not less than the pattern, which may be a different one,
  // so equality is still tested.
  return (found != table.end() && found->first == pattern) ? found->second : '#';
}

// What one text cell shows: blank, a single glyph in a single attribute, or "#".
char read_cell(const Framebuffer& screen, int row, int column) {
  const int left = column * Framebuffer::cell_width;
  const int top = row * Framebuffer::cell_height;
  Glyph pattern{};
  Attribute ink = 0;
  for (int r = 0; r < Framebuffer::cell_height; ++r) {
    std::uint8_t bits = 0;
    for (int c = 0; c < Framebuffer::cell_width; ++c) {
      const Attribute a = screen.attribute_at(left + c, top + r);
      if (a == 0) continue;
      // Attribute 0 counts as background, so a second non-zero attribute means the cell is not
      // plain text.
      if (ink != 0 && a != ink) return '#';
      ink = a;
      // Column 0 sets 0x80 and column 7 sets 0x01, the bit order of the glyph rows.
      bits = static_cast<std::uint8_t>(bits | (0x80U >> c));
    }
    pattern.at(static_cast<std::size_t>(r)) = bits;
  }
  return ink == 0 ? ' ' : character_showing(pattern);
}

}  // namespace

const Glyph& glyph_for(unsigned char character) {
  if (font_has(character)) return entry_for(character).rows;
  return entry_for('?').rows;
}

bool font_has(unsigned char character) {
  // The range test must come first, as it keeps entry_for within the table.
  return printable(character) && entry_for(character).own_glyph;
}

TextGrid read_text_grid(const Framebuffer& screen) {
  TextGrid grid;
  for (int row = 0; row < Framebuffer::text_rows; ++row) {
    std::string& line = grid.at(static_cast<std::size_t>(row));
    line.reserve(Framebuffer::text_columns);
    for (int column = 0; column < Framebuffer::text_columns; ++column) {
      line.push_back(read_cell(screen, row, column));
    }
  }
  return grid;
}

std::string text_lines(const TextGrid& grid) {
  std::string lines;
  for (const std::string& row : grid) lines += row + "\n";
  return lines;
}

}  // namespace tolvane
