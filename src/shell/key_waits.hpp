// The blinking prompt marker and the three ways every screen waits for keys. Each wait fetches
// one key per blink, so keys are taken at most every 0.2 s and a burst is worked off in turn.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/backend.hpp"
#include "shell/screen_text.hpp"

namespace tolvane {

class Services;

inline constexpr int marker_colour = 2;
// Each half of a blink: the green ">" is shown, then the cell is blanked.
inline constexpr double marker_half_blink_s = 0.1;

// One blink of the green ">" at the cell, 0.2 s in all. The cell is left entirely blank and
// the foreground at 0, so every screen sets its colour before it prints again.
void prompt_marker(Services& io, TextCell cell);

// Blinks the marker until the space bar is pressed; every other key is read and dropped.
void wait_for_space(Services& io, TextCell marker);

enum class Answer : std::uint8_t { yes, no };

// Blinks the marker until "Y", "y", "N" or "n" is pressed.
Answer wait_for_yes_no(Services& io, TextCell marker);

enum class LetterCase : std::uint8_t {
  as_typed,     // keys are compared exactly as they come
  to_capitals,  // "a" to "z" count as their capitals
};

// Blinks the marker until a key between the two bounds comes, comparing keys as text: no key
// ("") and the extended keys (first character code 0) lie below every printable bound.
// Returns the accepted key, in capitals when letters are folded.
Key wait_for_key_in_range(Services& io, TextCell marker, std::string_view lowest,
                          std::string_view highest, LetterCase letters = LetterCase::as_typed);

// Whether a key lies between the bounds in character order.
[[nodiscard]] bool key_in_range(std::string_view key, std::string_view lowest,
                                std::string_view highest);

// "a" to "z" turned into capitals; every other key unchanged.
[[nodiscard]] Key to_capital(Key key);

}  // namespace tolvane
