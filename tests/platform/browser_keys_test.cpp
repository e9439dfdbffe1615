// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's key names turned into the program's keys.
#include "platform/browser_keys.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/keys.hpp"

namespace tolvane {
namespace {

struct KeyCase {
  std::string_view key_value;
  std::optional<Key> expected;
};

TEST(BrowserKeys, GivesEachKeyTheProgramReadsAndNothingForTheRest) {
  const KeyCase cases[] = {
      {"a", Key("a")},
      {"Y", Key("Y")},
      {"0", Key("0")},
      {" ", Key(" ")},
      {"~", Key("~")},
      {"Enter", Key("\r")},
      {"Escape", Key("\x1b")},
      {"Backspace", Key("\b")},
      {"Tab", Key("\t")},
      {"ArrowUp", extended_key(ExtendedKey::up)},
      {"ArrowDown", extended_key(ExtendedKey::down)},
      {"ArrowLeft", extended_key(ExtendedKey::left)},
      {"ArrowRight", extended_key(ExtendedKey::right)},
      {"Home", extended_key(ExtendedKey::home)},
      {"End", extended_key(ExtendedKey::end)},
      {"PageUp", extended_key(ExtendedKey::page_up)},
      {"PageDown", extended_key(ExtendedKey::page_down)},
      {"Insert", extended_key(ExtendedKey::insert)},
      {"Delete", extended_key(ExtendedKey::del)},
      {"F1", extended_key(ExtendedKey::f1)},
      {"F10", extended_key(ExtendedKey::f10)},
      {"F12", extended_key(ExtendedKey::f12)},
      // F11 toggles full screen; modifiers, dead keys and characters outside ASCII are no keys.
      {"F11", std::nullopt},
      {"Shift", std::nullopt},
      {"Control", std::nullopt},
      {"Dead", std::nullopt},
      {"Unidentified", std::nullopt},
      {"\xc3\xa9", std::nullopt},
      {"\x7f", std::nullopt},
      {"\n", std::nullopt},
      {"", std::nullopt},
      {"enter", std::nullopt},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(browser_key(c.key_value), c.expected) << c.key_value;
}

}  // namespace
}  // namespace tolvane
