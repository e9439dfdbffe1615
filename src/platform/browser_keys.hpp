// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's key for a browser keyboard event, by the event's `key` value ("a", "Enter",
// "ArrowUp", "F5" ...), and the other way round: the buttons the page offers for the keys a
// screen waits for. Plain C++, so that the tables are tested natively as well.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.hpp"

namespace tolvane {

// Printable ASCII characters as typed, space, Enter, Escape, Backspace, Tab, and the cursor,
// editing and function keys as extended keys. F11 is left out: it toggles full screen. Every
// other key ("Shift", "Dead", "é" ...) gives nothing.
std::optional<Key> browser_key(std::string_view key_value);

// A key as the page offers it on a button: the button's name, and the `key` value that a tap
// sends, the one the keyboard gives for it.
struct OfferedKey {
  std::string label;
  std::string value;
  friend bool operator==(const OfferedKey&, const OfferedKey&) = default;
};

// Letters and digits are named by their capital character, the space bar "Space", other
// characters by themselves and the other keys by their usual names ("Enter", "Page Up"); none
// for a key that no browser event gives (F11).
std::optional<OfferedKey> offered_key(const Key& key);

// One button for each name, in the order of the keys: "y" and "Y" are the one button "Y",
// which sends the first of them.
std::vector<OfferedKey> offered_keys(std::span<const Key> keys);

}  // namespace tolvane
