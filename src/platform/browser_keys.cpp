// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/browser_keys.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/keys.hpp"

namespace tolvane {

namespace {

// Translates between the browser's key values and the program's keys, using the same two tables in
// both directions. browser_key takes a single character as itself and looks longer names up;
// offered_key goes the other way and adds the button's label. offered_keys runs offered_key over a
// list and drops repeated labels. A key or name that is neither printable nor in a table gives
// nullopt.
struct PlainKeyName {
  std::string_view value;
  char key;
  std::string_view label;
};

// Kept apart from PlainKeyName because its key becomes a two-character Key, made by
// extended_key().
struct ExtendedKeyName {
  std::string_view value;
  ExtendedKey key;
  std::string_view label;
};

// clang-format off
constexpr std::array plain_keys = {
    //           event value  key            button
    PlainKeyName{"Enter",     enter_key,     "Enter"},
    PlainKeyName{"Escape",    escape_key,    "Esc"},
    PlainKeyName{"Backspace", backspace_key, "Backspace"},
    PlainKeyName{"Tab",       tab_key,       "Tab"},
};

// The keypad's keys with Num Lock off arrive under these same names.
constexpr std::array extended_keys = {
    //              event value   key                     button
    ExtendedKeyName{"ArrowUp",    ExtendedKey::up,        "Up"},
    ExtendedKeyName{"ArrowDown",  ExtendedKey::down,      "Down"},
    ExtendedKeyName{"ArrowLeft",  ExtendedKey::left,      "Left"},
    ExtendedKeyName{"ArrowRight", ExtendedKey::right,     "Right"},
    ExtendedKeyName{"Home",       ExtendedKey::home,      "Home"},
    ExtendedKeyName{"End",        ExtendedKey::end,       "End"},
    ExtendedKeyName{"PageUp",     ExtendedKey::page_up,   "Page Up"},
    ExtendedKeyName{"PageDown",   ExtendedKey::page_down, "Page Down"},
    ExtendedKeyName{"Insert",     ExtendedKey::insert,    "Insert"},
    ExtendedKeyName{"Delete",     ExtendedKey::del,       "Delete"},
    ExtendedKeyName{"F1",         ExtendedKey::f1,        "F1"},
    ExtendedKeyName{"F2",         ExtendedKey::f2,        "F2"},
    ExtendedKeyName{"F3",         ExtendedKey::f3,        "F3"},
    ExtendedKeyName{"F4",         ExtendedKey::f4,        "F4"},
    ExtendedKeyName{"F5",         ExtendedKey::f5,        "F5"},
    ExtendedKeyName{"F6",         ExtendedKey::f6,        "F6"},
    ExtendedKeyName{"F7",         ExtendedKey::f7,        "F7"},
    ExtendedKeyName{"F8",         ExtendedKey::f8,        "F8"},
    ExtendedKeyName{"F9",         ExtendedKey::f9,        "F9"},
    ExtendedKeyName{"F10",        ExtendedKey::f10,       "F10"},
    ExtendedKeyName{"F12",        ExtendedKey::f12,       "F12"},
};
// clang-format on

constexpr std::string_view space_label = "Space";

// Space (0x20) counts and DEL (0x7F) does not. The cast gives codes from 0 to 255 whether char is
// signed or not, so the byte 0xE9 is refused as 233.
bool is_printable(char character) {
  const auto code = static_cast<unsigned char>(character);
  return code >= 0x20 && code < 0x7F;
}

}  // namespace

std::optional<Key> browser_key(std::string_view key_value) {
  // The size is in bytes: "é" has two in UTF-8, so it goes on to the tables, matches no name and
  // gives nullopt.
  if (key_value.size() == 1) {
    if (is_printable(key_value.front())) return Key(1, key_value.front());
    return std::nullopt;
  }
  for (const PlainKeyName& name : plain_keys) {
    if (name.value == key_value) return Key(1, name.key);
  }
  for (const ExtendedKeyName& name : extended_keys) {
    if (name.value == key_value) return extended_key(name.key);
  }
  return std::nullopt;
}

std::optional<OfferedKey> offered_key(const Key& key) {
  // The plain keys of the table are one character long too, so the size alone does not settle it:
  // only a printable key is named by its character.
  if (key.size() == 1 && is_printable(key.front())) {
    if (key.front() == ' ') return OfferedKey{std::string(space_label), key};
    // Only the label is capitalised. The value stays as the screen asked for it, so "y" gives the
    // label "Y" and the value "y".
    return OfferedKey{to_capital(key), key};
  }
  for (const PlainKeyName& name : plain_keys) {
    if (key == Key(1, name.key))
      return OfferedKey{std::string(name.label), std::string(name.value)};
  }
  for (const ExtendedKeyName& name : extended_keys) {
    if (key == extended_key(name.key)) {
      return OfferedKey{std::string(name.label), std::string(name.value)};
    }
  }
  return std::nullopt;
}

std::vector<OfferedKey> offered_keys(std::span<const Key> keys) {
  std::vector<OfferedKey> offered;
  for (const Key& key : keys) {
    std::optional<OfferedKey> button = offered_key(key);
    // A key without a button is left out, and the others still get theirs.
    if (!button) continue;
    // Labels are compared, not values: "y", "Y", "n" give two buttons, "Y" sending "y" and "N"
    // sending "n".
    const bool named_already =
        std::any_of(offered.begin(), offered.end(),
                    [&button](const OfferedKey& shown) { return shown.label == button->label; });
    if (!named_already) offered.push_back(std::move(*button));
  }
  return offered;
}

}  // namespace tolvane
