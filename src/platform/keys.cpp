// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keys.hpp"

#include <array>
#include <utility>
#include <vector>

namespace tolvane {

namespace {

// Converts between the names scripts use for keys, the ExtendedKey codes and the Key strings the
// program reads. Both name tables are searched forwards by named_key and backwards by key_name,
// and list_every_key walks them too, so a new row reaches all three. Names and keys must stay
// unique, since each search returns its first match.
constexpr std::array<std::pair<std::string_view, char>, 5> plain_named_keys = {{
    {"space", ' '},
    {"enter", enter_key},
    {"escape", escape_key},
    {"backspace", backspace_key},
    {"tab", tab_key},
}};

constexpr std::array<std::pair<std::string_view, ExtendedKey>, 22> extended_named_keys = {{
    {"up", ExtendedKey::up},         {"down", ExtendedKey::down},
    {"left", ExtendedKey::left},     {"right", ExtendedKey::right},
    {"home", ExtendedKey::home},     {"end", ExtendedKey::end},
    {"pgup", ExtendedKey::page_up},  {"pgdn", ExtendedKey::page_down},
    {"insert", ExtendedKey::insert}, {"delete", ExtendedKey::del},
    {"f1", ExtendedKey::f1},         {"f2", ExtendedKey::f2},
    {"f3", ExtendedKey::f3},         {"f4", ExtendedKey::f4},
    {"f5", ExtendedKey::f5},         {"f6", ExtendedKey::f6},
    {"f7", ExtendedKey::f7},         {"f8", ExtendedKey::f8},
    {"f9", ExtendedKey::f9},         {"f10", ExtendedKey::f10},
    {"f11", ExtendedKey::f11},       {"f12", ExtendedKey::f12},
}};

bool is_letter_or_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::vector<Key> list_every_key() {
  std::vector<Key> keys;
  const auto add_range = [&keys](char from, char to) {
    for (char c = from; c <= to; ++c) keys.emplace_back(1, c);
  };
  add_range('0', '9');
  add_range('A', 'Z');
  add_range('a', 'z');
  // Starts past the space, which plain_named_keys adds below, and skips what the ranges above
  // added, so no key is listed twice. Ending at '~' (126) lets c step to 127 and stop without
  // overflowing a signed char.
  for (char c = '!'; c <= '~'; ++c) {
    if (!is_letter_or_digit(c)) keys.emplace_back(1, c);
  }
  for (const auto& [name, character] : plain_named_keys) keys.emplace_back(1, character);
  for (const auto& [name, key] : extended_named_keys) keys.push_back(extended_key(key));
  return keys;
}

}  // namespace

Key extended_key(ExtendedKey key) {
  // The braces build a string of exactly two characters, leading zero included: delete (83)
  // becomes {0, 'S'}.
  return Key{'\0', static_cast<char>(static_cast<std::uint8_t>(key))};
}

bool is_extended(const Key& key) {
  return key.size() == 2 && key[0] == '\0';
}

std::optional<Key> named_key(std::string_view name) {
  for (const auto& [key_name, character] : plain_named_keys) {
    // Names match exactly, so "up" is found but "Up" gives nullopt.
    if (key_name == name) return Key(1, character);
  }
  for (const auto& [key_name, key] : extended_named_keys) {
    if (key_name == name) return extended_key(key);
  }
  return std::nullopt;
}

std::optional<std::string_view> key_name(const Key& key) {
  for (const auto& [name, character] : plain_named_keys) {
    if (key == Key(1, character)) return name;
  }
  for (const auto& [name, extended] : extended_named_keys) {
    if (key == extended_key(extended)) return name;
  }
  return std::nullopt;
}

Key to_capital(Key key) {
  // The size test keeps an empty key from being indexed; 'a' (97) becomes 'A' (65).
  if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 32);
  return key;
}

const std::vector<Key>& every_key() {
  // Built on the first call and kept, so the returned reference stays valid between calls.
  static const std::vector<Key> keys = list_every_key();
  return keys;
}

}  // namespace tolvane
