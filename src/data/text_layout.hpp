// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes that text tables are written in: a cell of the 80 x 25 text grid, a text placed
// at a cell in a colour, and a coloured piece of a row.
#pragma once

#include <string_view>

namespace tolvane {

// A cell of the text grid; rows and columns are numbered from 1.
struct TextCell {
  int row = 1;
  int column = 1;
};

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

}  // namespace tolvane
