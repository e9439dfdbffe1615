// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's key names turned into the program's keys, and the buttons the page offers for
// the keys a screen waits for.
#include "platform/browser_keys.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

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

struct ButtonCase {
  Key key;
  std::optional<OfferedKey> expected;
};

TEST(OfferedKeys, NamesLettersAndDigitsByTheirCapitalAndOtherKeysByTheirUsualNames) {
  const ButtonCase cases[] = {
      {"y", OfferedKey{"Y", "y"}},
      {"Y", OfferedKey{"Y", "Y"}},
      {"0", OfferedKey{"0", "0"}},
      {"c", OfferedKey{"C", "c"}},
      {" ", OfferedKey{"Space", " "}},
      {"<", OfferedKey{"<", "<"}},
      {"\r", OfferedKey{"Enter", "Enter"}},
      {"\x1b", OfferedKey{"Esc", "Escape"}},
      {"\t", OfferedKey{"Tab", "Tab"}},
      {extended_key(ExtendedKey::up), OfferedKey{"Up", "ArrowUp"}},
      {extended_key(ExtendedKey::page_down), OfferedKey{"Page Down", "PageDown"}},
      {extended_key(ExtendedKey::f1), OfferedKey{"F1", "F1"}},
      // No browser event gives F11, so no button can send it.
      {extended_key(ExtendedKey::f11), std::nullopt},
      {"", std::nullopt},
  };
  for (const ButtonCase& c : cases) EXPECT_EQ(offered_key(c.key), c.expected) << c.key;
}

// A button sends what the keyboard would: its key value reads back as the key it stands for.
TEST(OfferedKeys, EveryButtonSendsTheKeyItStandsFor) {
  for (const Key& key : every_key()) {
    const std::optional<OfferedKey> button = offered_key(key);
    if (key == extended_key(ExtendedKey::f11)) continue;
    ASSERT_TRUE(button.has_value()) << "no button for a key of the keyboard";
    EXPECT_EQ(browser_key(button->value), key) << button->label;
  }
}

TEST(OfferedKeys, GivesOneButtonForEachNameInTheOrderOfTheKeys) {
  const std::vector<Key> keys = {"N", "Y", "n", "y", " ", extended_key(ExtendedKey::f11)};
  const std::vector<OfferedKey> expected = {{"N", "N"}, {"Y", "Y"}, {"Space", " "}};
  EXPECT_EQ(offered_keys(keys), expected);
  // Small letters alone are offered under their capitals and send themselves.
  const std::vector<Key> small = {"q", "a"};
  EXPECT_EQ(offered_keys(small), (std::vector<OfferedKey>{{"Q", "q"}, {"A", "a"}}));
}

}  // namespace
}  // namespace tolvane
