// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 8 x 14 bitmap font of the text grid, and the reading of text back from pixels.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tolvane {

class Framebuffer;

// One row of bits per pixel row, the most significant bit the leftmost pixel.
using Glyph = std::array<std::uint8_t, 14>;

// The glyph of a character; characters the font lacks show as "?".
const Glyph& glyph_for(unsigned char character);

// Whether the font has a glyph of its own for the character.
bool font_has(unsigned char character);

using TextGrid = std::array<std::string, 25>;

// The text grid as the pixels show it: a cell holding one glyph in a single attribute on
// attribute 0 reads as its character, an all-zero cell as a blank, any other cell as "#".
TextGrid read_text_grid(const Framebuffer& screen);

// The grid as text: its 25 lines, each ending in a newline.
std::string text_lines(const TextGrid& grid);

}  // namespace tolvane
