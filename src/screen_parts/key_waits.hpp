// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The blinking prompt marker and the ways every screen waits for keys. A wait fetches one key
// per pass; with a marker each pass takes a blink, so keys are taken at most every 0.2 s and a
// burst is worked off in turn.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/backend.hpp"
#include "platform/flash_step.hpp"
#include "platform/keys.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

class Services;

inline constexpr int marker_colour = 2;
// Each half of a blink: the green ">" is shown, then the cell is blanked.
inline constexpr double marker_half_blink_s = 0.1;
// A blink and a flash step make one flash pass.
static_assert(2 * marker_half_blink_s + flash_step_s == flash_pass_s);

// One blink of the green ">" at the cell, 0.2 s in all. The cell is left entirely blank and
// the foreground at 0, so every screen sets its colour before it prints again.
void prompt_marker(Services& services, TextCell cell);

enum class LetterCase : std::uint8_t {
  as_typed,     // keys are compared exactly as they come
  to_capitals,  // "a" to "z" count as their capitals
};

// Whether a pass fetches its key before or after the marker's blink. It decides whether a key
// already waiting is taken before the first blink.
enum class BlinkOrder : std::uint8_t { poll_first, blink_first };

// One wait for a key: on each pass the key is fetched (folded to capitals if asked, Escape
// taken as the leaving key if there is one), the marker blinks, the step runs, and the key is
// tested; a key it accepts is told at once, before the blink. Built from what it accepts, then
// refined:
//   KeyWait(accepts).blinking_at(cell).comparing(LetterCase::to_capitals).stepping(flash)
struct KeyWait {
  using Test = std::function<bool(std::string_view key)>;

  explicit KeyWait(Test test) : accepts(std::move(test)) {}

  [[nodiscard]] KeyWait blinking_at(TextCell cell,
                                    BlinkOrder blink_order = BlinkOrder::poll_first) const {
    KeyWait wait = *this;
    wait.marker = cell;
    wait.order = blink_order;
    return wait;
  }
  [[nodiscard]] KeyWait comparing(LetterCase letter_case) const {
    KeyWait wait = *this;
    wait.letters = letter_case;
    return wait;
  }
  [[nodiscard]] KeyWait stepping(FlashStep step) const {
    KeyWait wait = *this;
    wait.each_pass = std::move(step);
    return wait;
  }
  // Escape counts as the key that leaves the screen, as desktop programs let it; where the
  // test does not take that key, Escape does nothing.
  [[nodiscard]] KeyWait leaving_on(std::string_view key) const {
    KeyWait wait = *this;
    wait.leave_key = Key(key);
    return wait;
  }

  // Told of the key it accepts as soon as it is fetched, before the blink that ends the pass,
  // so that what the key decides is kept even when the program is ended during the blink.
  [[nodiscard]] KeyWait telling(std::function<void(const Key& key)> taken) const {
    KeyWait wait = *this;
    wait.on_taken = std::move(taken);
    return wait;
  }

  Test accepts;
  // Where the marker blinks; without one, each pass only fetches a key.
  std::optional<TextCell> marker;
  LetterCase letters = LetterCase::as_typed;
  BlinkOrder order = BlinkOrder::poll_first;
  FlashStep each_pass;
  std::optional<Key> leave_key;
  std::function<void(const Key& key)> on_taken;
};

// The keys the wait accepts, found by running its test over every key of the keyboard (folded
// as the wait folds them), and its marker's cell.
[[nodiscard]] AwaitedKeys awaited_keys(const KeyWait& wait);

// Waits until a key that the wait accepts comes, and returns it (in capitals when letters are
// folded). Every other key is read and dropped. The backend is told what the wait accepts first.
Key wait_for_key(Services& services, const KeyWait& wait);

// Blinks the marker until the space bar is pressed.
void wait_for_space(Services& services, TextCell marker);

enum class Answer : std::uint8_t { yes, no };

// Blinks the marker until "Y", "y", "N" or "n" is pressed.
Answer wait_for_yes_no(Services& services, TextCell marker);

// Blinks the marker until a key between the two bounds comes, comparing keys as text: no key
// ("") and the extended keys (first character code 0) lie below every printable bound.
// Returns the accepted key, in capitals when letters are folded.
Key wait_for_key_in_range(Services& services, TextCell marker, std::string_view lowest,
                          std::string_view highest, LetterCase letters = LetterCase::as_typed);

// Whether a key lies between the bounds in character order.
[[nodiscard]] bool key_in_range(std::string_view key, std::string_view lowest,
                                std::string_view highest);

}  // namespace tolvane
