// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the sound players on the headless backend over the picture each variant plays on: the
// quiz's grey fog-question panel in its window, or Look's night sky and sea band in its own.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "data/fog_signals.hpp"
#include "drawing/blast_pattern.hpp"
#include "platform/flash_step.hpp"
#include "platform/framebuffer.hpp"
#include "platform/headless.hpp"
#include "platform/services.hpp"
#include "support/colours.hpp"
#include "support/drawing_canvas.hpp"

namespace tolvane::sound_test {

using test::colours::look_sea;
using test::colours::night_sky;
using test::colours::quiz_grey;

using test::attribute_at;
using test::changed_pixels;
using test::pixel_rect;
using test::PixelRect;

inline std::int64_t us(double seconds) {
  return std::llround(seconds * 1e6);
}

// A tone as the log records it, with its start counted from the moment the player was called.
struct Tone {
  std::int64_t start_us = 0;
  double frequency_hz = 0;
  double duration_ticks = 0;
  friend bool operator==(const Tone&, const Tone&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Tone& tone) {
    return out << "{" << static_cast<double>(tone.start_us) / 1e6 << " s, " << tone.frequency_hz
               << " Hz, " << tone.duration_ticks << " ticks}";
  }
};
using ToneLog = std::vector<Tone>;

inline void append(ToneLog& log, const ToneLog& more) {
  log.insert(log.end(), more.begin(), more.end());
}

using Player = std::function<void(Services&)>;

// Records when each flash step starts; like the real ones it takes the flash step's time.
struct FlashRecorder {
  std::vector<std::int64_t> calls_us;
  FlashStep step_for(Services& services) {
    return [this, &services] {
      calls_us.push_back(services.micro_timer_us());
      services.delay(flash_step_s);
    };
  }
};

// The window and background of the variant, with Look's night palette in force.
inline void prepare_picture(Services& services, PlayerVariant variant) {
  test::open_window(services,
                    variant == PlayerVariant::quiz ? test::Window::quiz : test::Window::look);
  if (variant == PlayerVariant::quiz) {
    services.screen().filled_box({15, 90}, {285, 200}, quiz_grey);
  } else {
    services.screen().set_palette(1, 1);
    services.screen().set_palette(12, 72);
    services.screen().filled_box({0, 141}, {320, 250}, night_sky);
    services.screen().filled_box({0, 141}, {320, 155}, look_sea);
  }
}

// What a finished player left behind.
struct PlayerRun {
  ToneLog tones;
  std::int64_t duration_us = 0;
  Framebuffer before;  // the screen just before the player was called
  Framebuffer after;
};

// A session that prepares the picture and then runs the player; the clock's zero is the call.
inline std::unique_ptr<HeadlessSession> start_player(PlayerVariant variant, Player player,
                                                     Framebuffer* before = nullptr,
                                                     std::int64_t* duration_us = nullptr) {
  return std::make_unique<HeadlessSession>(
      [variant, player = std::move(player), before, duration_us](Services& services) {
        prepare_picture(services, variant);
        if (before != nullptr) *before = services.screen();
        services.micro_timer_start();
        player(services);
        if (duration_us != nullptr) *duration_us = services.micro_timer_us();
      });
}

inline PlayerRun run_player(PlayerVariant variant, Player player) {
  PlayerRun run;
  const auto session = start_player(variant, std::move(player), &run.before, &run.duration_us);
  EXPECT_EQ(session->finish(), HeadlessSession::Stop::ended);
  for (const ToneRecord& tone : session->tones()) {
    run.tones.push_back({tone.start_us, tone.frequency_hz, tone.duration_ticks});
  }
  run.after = session->screen();
  return run;
}

// The runs of pixels of one attribute along a pixel row, between two columns.
using test::runs_of;

inline const char* variant_name(PlayerVariant variant) {
  return variant == PlayerVariant::quiz ? "quiz" : "look";
}

}  // namespace tolvane::sound_test
