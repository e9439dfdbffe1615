// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_parts/screen_text.hpp"

#include "platform/framebuffer.hpp"
#include "platform/services.hpp"

namespace tolvane {

// Puts text and frames on the screen that the services hold. Position and colour stay set there
// between calls, and the code relies on it: print_lines sets its colour once for all its lines,
// and print_runs its position once for all its pieces. Entries go through print_at one by one, so
// each sets both afresh.
void print_at(Services& services, TextCell cell, int colour, std::string_view text) {
  services.screen().locate(cell.row, cell.column);
  services.screen().set_colour(colour);
  services.screen().print_text(text);
}

void print_lines(Services& services, TextCell first, int colour,
                 std::span<const std::string_view> lines) {
  services.screen().set_colour(colour);
  int row = first.row;
  for (const std::string_view line : lines) {
    // Placing each line anew keeps the left edge: three lines from row 5, column 10 go to rows 5,
    // 6 and 7, all at column 10.
    services.screen().locate(row++, first.column);
    services.screen().print_text(line, Framebuffer::Newline::yes);
  }
}

void print_entry(Services& services, const TextEntry& entry) {
  print_at(services, {entry.row, entry.column}, entry.colour, entry.text);
}

void print_entries(Services& services, std::span<const TextEntry> entries) {
  for (const TextEntry& entry : entries) print_entry(services, entry);
}

void draw_ruled_frame(Services& services, const RuledFrame& frame, int colour) {
  constexpr double left = 1;
  constexpr double right = 635;
  services.screen().line({left, frame.bottom}, {right, frame.bottom}, colour);
  // Each line_to starts where the last line ended, so the order matters: by default the path runs
  // (1, 1), (635, 1), (635, 249), (1, 249) and back to (1, 1).
  services.screen().line_to({right, frame.top}, colour);
  services.screen().line_to({left, frame.top}, colour);
  services.screen().line_to({left, frame.bottom}, colour);
  services.screen().line({left, frame.upper_rule}, {right, frame.upper_rule}, colour);
  services.screen().line({left, frame.lower_rule}, {right, frame.lower_rule}, colour);
}

void print_runs(Services& services, TextCell start, std::span<const ColouredText> pieces) {
  services.screen().locate(start.row, start.column);
  for (const ColouredText& piece : pieces) {
    services.screen().set_colour(piece.colour);
    services.screen().print_text(piece.text);
  }
}

}  // namespace tolvane
