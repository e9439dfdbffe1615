// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/browser_keys.hpp"

#include <array>
#include <utility>

#include "platform/keys.hpp"

namespace tolvane {

namespace {

constexpr std::array<std::pair<std::string_view, char>, 4> plain_keys = {{
    {"Enter", enter_key},
    {"Escape", escape_key},
    {"Backspace", backspace_key},
    {"Tab", tab_key},
}};

// The keypad's keys with Num Lock off arrive under these same names.
constexpr std::array<std::pair<std::string_view, ExtendedKey>, 21> extended_keys = {{
    {"ArrowUp", ExtendedKey::up},     {"ArrowDown", ExtendedKey::down},
    {"ArrowLeft", ExtendedKey::left}, {"ArrowRight", ExtendedKey::right},
    {"Home", ExtendedKey::home},      {"End", ExtendedKey::end},
    {"PageUp", ExtendedKey::page_up}, {"PageDown", ExtendedKey::page_down},
    {"Insert", ExtendedKey::insert},  {"Delete", ExtendedKey::del},
    {"F1", ExtendedKey::f1},          {"F2", ExtendedKey::f2},
    {"F3", ExtendedKey::f3},          {"F4", ExtendedKey::f4},
    {"F5", ExtendedKey::f5},          {"F6", ExtendedKey::f6},
    {"F7", ExtendedKey::f7},          {"F8", ExtendedKey::f8},
    {"F9", ExtendedKey::f9},          {"F10", ExtendedKey::f10},
    {"F12", ExtendedKey::f12},
}};

}  // namespace

std::optional<Key> browser_key(std::string_view key_value) {
  if (key_value.size() == 1) {
    const auto code = static_cast<unsigned char>(key_value.front());
    if (code >= 0x20 && code < 0x7F) return Key(1, key_value.front());
    return std::nullopt;
  }
  for (const auto& [name, key] : plain_keys) {
    if (name == key_value) return Key(1, key);
  }
  for (const auto& [name, key] : extended_keys) {
    if (name == key_value) return extended_key(key);
  }
  return std::nullopt;
}

}  // namespace tolvane
