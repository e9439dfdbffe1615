/*
 * Prints text at character cells and draws a ruled frame. The entry printers all end in print_at,
 * which sets position and colour before printing, so no entry depends on what the last one left.
 */
#include "shell/screen_text.hpp"

#include "platform/services.hpp"

namespace tolvane {

void print_at(Services& io, TextCell cell, int colour, std::string_view text) {
  io.locate(cell.row, cell.column);
  io.set_colour(colour);
  io.print_text(text);
}

void print_entry(Services& io, const TextEntry& entry) {
  print_at(io, {entry.row, entry.column}, entry.colour, entry.text);
}

void print_entries(Services& io, std::span<const TextEntry> entries) {
  for (const TextEntry& entry : entries) print_entry(io, entry);
}

void draw_ruled_frame(Services& io, const RuledFrame& frame, int colour) {
  constexpr double left = 1;
  constexpr double right = 635;
  // Each line_to starts where the previous stroke ended, so the outline must be drawn in this
  // order.
  io.line({left, frame.bottom}, {right, frame.bottom}, colour);
  io.line_to({right, frame.top}, colour);
  io.line_to({left, frame.top}, colour);
  io.line_to({left, frame.bottom}, colour);
  io.line({left, frame.upper_rule}, {right, frame.upper_rule}, colour);
  io.line({left, frame.lower_rule}, {right, frame.lower_rule}, colour);
}

void print_runs(Services& io, TextCell start, std::span<const ColouredText> pieces) {
  // Only the first piece is placed; the others continue from the cursor.
  io.locate(start.row, start.column);
  for (const ColouredText& piece : pieces) {
    io.set_colour(piece.colour);
    io.print_text(piece.text);
  }
}

}  // namespace tolvane
