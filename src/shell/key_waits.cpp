/*
 * Turns key presses into accepted answers while a marker blinks at a given cell. Each wait loops
 * over one poll and one whole blink until a key passes its test, so the delays inside the blink
 * set the pace of polling. Nothing is kept between calls.
 */
#include "shell/key_waits.hpp"

#include <utility>

#include "platform/framebuffer.hpp"
#include "platform/services.hpp"

namespace tolvane {

namespace {

void print_marker(Services& io, TextCell cell, int colour) {
  io.locate(cell.row, cell.column);
  io.set_colour(colour);
  io.print_text(">", Framebuffer::Newline::yes);
}

bool is_yes_or_no(const Key& key) {
  return key == "Y" || key == "y" || key == "N" || key == "n";
}

}  // namespace

void prompt_marker(Services& io, TextCell cell) {
  print_marker(io, cell, marker_colour);
  io.delay(marker_half_blink_s);
  // Text fills its whole cell, so the ">" in colour 0 leaves the cell blank.
  print_marker(io, cell, 0);
  io.delay(marker_half_blink_s);
}

void wait_for_space(Services& io, TextCell marker) {
  Key key;
  // The key starts empty, so the marker blinks at least once before the first poll.
  while (key != " ") {
    prompt_marker(io, marker);
    key = io.poll_key();
  }
}

Answer wait_for_yes_no(Services& io, TextCell marker) {
  Key key;
  while (!is_yes_or_no(key)) {
    key = io.poll_key();
    prompt_marker(io, marker);
  }
  return key == "Y" || key == "y" ? Answer::yes : Answer::no;
}

bool key_in_range(std::string_view key, std::string_view lowest, std::string_view highest) {
  return lowest <= key && key <= highest;
}

Key to_capital(Key key) {
  // The size test leaves an empty key and longer keys alone. 'a' is 97, and 97 - 32 is 65, 'A'.
  if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 32);
  return key;
}

Key wait_for_key_in_range(Services& io, TextCell marker, std::string_view lowest,
                          std::string_view highest, LetterCase letters) {
  for (;;) {
    Key key = io.poll_key();
    if (letters == LetterCase::to_capitals) key = to_capital(std::move(key));
    prompt_marker(io, marker);
    if (key_in_range(key, lowest, highest)) return key;
  }
}

}  // namespace tolvane
