// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The display, keyboard, timer and tone services every screen works through: the framebuffer,
// drawn on through screen(), joined with a backend's keys, delays, tones and time, plus the
// random generator seeded from the micro timer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/backend.hpp"
#include "platform/framebuffer.hpp"

namespace tolvane {

class Services {
 public:
  Services(Framebuffer& screen, Backend& backend) : screen_(screen), backend_(backend) {}

  [[nodiscard]] Framebuffer& screen() { return screen_; }
  [[nodiscard]] const Framebuffer& screen() const { return screen_; }

  Key poll_key() { return backend_.poll_key(); }
  void delay(double seconds) { backend_.delay(seconds); }
  void tone(double frequency_hz, double duration_ticks) {
    backend_.tone(frequency_hz, duration_ticks);
  }

  void keys_awaited(const AwaitedKeys& awaited) { backend_.keys_awaited(awaited); }
  void sound_caption(std::string_view words) { backend_.sound_caption(words); }

  void micro_timer_start() { micro_timer_origin_ = backend_.micros_us(); }
  // Microseconds since micro_timer_start.
  [[nodiscard]] std::int64_t micro_timer_us() const {
    return backend_.micros_us() - micro_timer_origin_;
  }

  // The next pseudo-random number in [0, 1).
  double random();
  void seed(std::uint64_t value);
  // Makes the run repeatable (an instructor's --seed): from now on every seeding ignores the
  // value it is given and takes the next of a run of seeds that starts at this value, so the
  // N-th seeding of a run is the same in every run, and two seedings of one run differ.
  void fix_seed(std::uint64_t value) {
    fixed_seed_ = value;
    fixed_seedings_ = 0;
  }

 private:
  Framebuffer& screen_;
  Backend& backend_;
  std::int64_t micro_timer_origin_ = 0;
  std::uint64_t random_state_ = 0x853c49e6748fea9bULL;
  std::optional<std::uint64_t> fixed_seed_;
  std::uint64_t fixed_seedings_ = 0;  // seedings since fix_seed
};

}  // namespace tolvane
