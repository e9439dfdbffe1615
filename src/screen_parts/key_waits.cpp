// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_parts/key_waits.hpp"

#include <utility>

#include "platform/framebuffer.hpp"
#include "platform/keys.hpp"
#include "platform/services.hpp"

namespace tolvane {

namespace {

// The cell is located on every call, so the blanking print lands on the ">" and not beside it.
void print_marker(Services& services, TextCell cell, int colour) {
  services.screen().locate(cell.row, cell.column);
  services.screen().set_colour(colour);
  services.screen().print_text(">", Framebuffer::Newline::yes);
}

bool is_yes_or_no(std::string_view key) {
  return key == "Y" || key == "y" || key == "N" || key == "n";
}

}  // namespace

void prompt_marker(Services& services, TextCell cell) {
  print_marker(services, cell, marker_colour);
  services.delay(marker_half_blink_s);
  // Text fills its whole cell, so the ">" in colour 0 leaves the cell blank.
  print_marker(services, cell, 0);
  services.delay(marker_half_blink_s);
}

AwaitedKeys awaited_keys(const KeyWait& wait) {
  AwaitedKeys awaited;
  for (const Key& key : every_key()) {
    const Key compared = wait.letters == LetterCase::to_capitals ? to_capital(key) : key;
    // The test sees the folded key but the list gets the key as typed: if only "A" is accepted
    // with folding on, both "a" and "A" are listed.
    if (wait.accepts(compared)) awaited.keys.push_back(key);
  }
  awaited.marker = wait.marker;
  return awaited;
}

Key wait_for_key(Services& services, const KeyWait& wait) {
  services.keys_awaited(awaited_keys(wait));
  const auto blink = [&] {
    if (wait.marker) prompt_marker(services, *wait.marker);
  };
  for (;;) {
    if (wait.order == BlinkOrder::blink_first) blink();
    Key key = services.poll_key();
    if (wait.letters == LetterCase::to_capitals) key = to_capital(std::move(key));
    // This comes after the folding, so the leaving key reaches the test exactly as it was given to
    // the wait.
    if (wait.leave_key && key == Key(1, escape_key)) key = *wait.leave_key;
    // With a listener the test runs twice in a pass, here and at the return, so it must give the
    // same answer both times; otherwise a key could be told and then not returned.
    if (wait.on_taken && wait.accepts(key)) wait.on_taken(key);
    if (wait.order == BlinkOrder::poll_first) blink();
    if (wait.each_pass) wait.each_pass();
    if (wait.accepts(key)) return key;
  }
}

void wait_for_space(Services& services, TextCell marker) {
  const auto is_space = [](std::string_view key) { return key == " "; };
  // Blinking first means that even a space already waiting is taken only after one whole blink.
  wait_for_key(services, KeyWait(is_space).blinking_at(marker, BlinkOrder::blink_first));
}

Answer wait_for_yes_no(Services& services, TextCell marker) {
  const Key key = wait_for_key(services, KeyWait(is_yes_or_no).blinking_at(marker));
  // The wait returns only the four accepted keys, so whatever is not a yes here is "N" or "n".
  return key == "Y" || key == "y" ? Answer::yes : Answer::no;
}

bool key_in_range(std::string_view key, std::string_view lowest, std::string_view highest) {
  // Whole strings are compared, not just first characters: from "1" to "3", "2" is inside and ""
  // is below, while "3" followed by anything is above.
  return lowest <= key && key <= highest;
}

Key wait_for_key_in_range(Services& services, TextCell marker, std::string_view lowest,
                          std::string_view highest, LetterCase letters) {
  const auto in_range = [&](std::string_view key) { return key_in_range(key, lowest, highest); };
  // Only the key is folded, not the bounds, so with to_capitals the bounds must be capitals: "b"
  // becomes "B", which lies below a lowest bound of "a".
  return wait_for_key(services, KeyWait(in_range).blinking_at(marker).comparing(letters));
}

}  // namespace tolvane
