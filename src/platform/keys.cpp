// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keys.hpp"

#include <array>
#include <utility>

namespace tolvane {

Key extended_key(ExtendedKey key) {
  return Key{'\0', static_cast<char>(static_cast<std::uint8_t>(key))};
}

bool is_extended(const Key& key) {
  return key.size() == 2 && key[0] == '\0';
}

std::optional<Key> named_key(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, char>, 5> plain = {{
      {"space", ' '},
      {"enter", enter_key},
      {"escape", escape_key},
      {"backspace", backspace_key},
      {"tab", tab_key},
  }};
  static constexpr std::array<std::pair<std::string_view, ExtendedKey>, 22> extended = {{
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
  for (const auto& [key_name, character] : plain) {
    if (key_name == name) return Key(1, character);
  }
  for (const auto& [key_name, key] : extended) {
    if (key_name == name) return extended_key(key);
  }
  return std::nullopt;
}

}  // namespace tolvane
