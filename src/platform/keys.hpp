// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's keys: one character for ordinary keys, two (code 0, then the classic scan
// code) for the cursor, editing and function keys, and the names scripts give them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/backend.hpp"

namespace tolvane {

enum class ExtendedKey : std::uint8_t {
  f1 = 59,
  f2 = 60,
  f3 = 61,
  f4 = 62,
  f5 = 63,
  f6 = 64,
  f7 = 65,
  f8 = 66,
  f9 = 67,
  f10 = 68,
  home = 71,
  up = 72,
  page_up = 73,
  left = 75,
  right = 77,
  end = 79,
  down = 80,
  page_down = 81,
  insert = 82,
  del = 83,
  f11 = 133,
  f12 = 134,
};

inline constexpr char enter_key = '\r';
inline constexpr char escape_key = '\x1b';
inline constexpr char backspace_key = '\b';
inline constexpr char tab_key = '\t';

Key extended_key(ExtendedKey key);
[[nodiscard]] bool is_extended(const Key& key);

// A key by its name in a script: space, enter, escape, backspace, tab, up, down, left, right,
// home, end, pgup, pgdn, insert, delete, f1 ... f12.
std::optional<Key> named_key(std::string_view name);

// The name a script gives the key, or none for a printable character, which a script types.
std::optional<std::string_view> key_name(const Key& key);

// "a" to "z" turned into capitals; every other key unchanged.
[[nodiscard]] Key to_capital(Key key);

// Every key the keyboard can give the program, once each: the digits, the capitals, the small
// letters, the other printable characters, the space bar, Enter, Escape, Backspace, Tab, then the
// extended keys.
const std::vector<Key>& every_key();

}  // namespace tolvane
