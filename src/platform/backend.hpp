// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program needs of the machine: a place to show the picture, keys, tones and time.
// Three backends implement it: the SDL2 window, the browser page and the headless twin for tests
// and scripts. The browser page also hears which keys a screen waits for and what sounds, so
// that it can offer those keys as buttons and say the sounds in words.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_cell.hpp"

namespace tolvane {

class Framebuffer;

// A key as the program reads it: "" when none waits, one character, or two characters for an
// extended key (the first of code 0, the second the classic scan code).
using Key = std::string;

// Thrown out of a backend call when the program must end now: the window was closed, a
// signal arrived, or a headless run is being stopped. It unwinds every screen to main, which
// ends with 128 + the signal's number when a signal ended it.
class QuitRequested : public std::runtime_error {
 public:
  explicit QuitRequested(int signal_number = 0)
      : std::runtime_error("quit requested"), signal_number_(signal_number) {}
  // 0 when no signal ended the program.
  [[nodiscard]] int signal_number() const { return signal_number_; }

 private:
  int signal_number_;
};

// What a screen waits for: every key its accept test lets through, and the cell where its
// marker blinks, if it has one.
struct AwaitedKeys {
  std::vector<Key> keys;
  std::optional<TextCell> marker;
  friend bool operator==(const AwaitedKeys&, const AwaitedKeys&) = default;
};

inline constexpr double ticks_per_second = 18.2065;
inline constexpr int max_queued_tones = 1000;

class Backend {
 public:
  Backend() = default;
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;
  Backend(Backend&&) = delete;
  Backend& operator=(Backend&&) = delete;
  virtual ~Backend() = default;

  // Returns at once with the next key, or "" when none waits.
  virtual Key poll_key() = 0;
  // Waits that many seconds while the picture keeps being shown.
  virtual void delay(double seconds) = 0;
  // Queues a tone and returns at once; on a full queue it waits for room.
  virtual void tone(double frequency_hz, double duration_ticks) = 0;
  // A monotonic count of microseconds.
  virtual std::int64_t micros_us() = 0;

  // Told each time a screen starts to wait for keys. Only a backend that offers the keys itself
  // needs it.
  virtual void keys_awaited(const AwaitedKeys& /*awaited*/) {}
  // Told the words of a sound sequence as it starts, and "" once it has finished.
  virtual void sound_caption(std::string_view /*words*/) {}
};

}  // namespace tolvane
