// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts laid out on the 80 x 25 grid: a table of (row, column, colour, text) entries, and runs
// of differently coloured pieces printed one after another on a row; and the ruled frame the
// menu-like screens draw around them.
#pragma once

#include <span>
#include <string_view>

#include "data/text_layout.hpp"

namespace tolvane {

class Services;

// Prints the entry at its cell in its colour.
void print_entry(Services& services, const TextEntry& entry);

// Prints each entry at its cell in its colour, in table order.
void print_entries(Services& services, std::span<const TextEntry> entries);

// Prints the pieces one after another from the cell, each in its own colour.
void print_runs(Services& services, TextCell start, std::span<const ColouredText> pieces);

// Prints one text at a cell in a colour.
void print_at(Services& services, TextCell cell, int colour, std::string_view text);

// Prints the lines one under another from the cell, in one colour, each ending its line.
void print_lines(Services& services, TextCell first, int colour,
                 std::span<const std::string_view> lines);

// A frame across the width of the 640-wide window, from y `bottom` to y `top`, with two rules
// across it that set off a heading and a bottom panel.
struct RuledFrame {
  double bottom = 1;
  double top = 249;
  double upper_rule = 220;
  double lower_rule = 70;
};

// Draws the frame from its bottom left corner round to it again, then the upper rule, then the
// lower one.
void draw_ruled_frame(Services& services, const RuledFrame& frame, int colour);

}  // namespace tolvane
