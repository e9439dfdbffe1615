// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A cell of the 80 x 25 text grid.
#pragma once

namespace tolvane {

// Rows and columns are numbered from 1.
struct TextCell {
  int row = 1;
  int column = 1;
  friend bool operator==(const TextCell&, const TextCell&) = default;
};

}  // namespace tolvane
