// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's backend: an SDL2 window, keyboard and audio. Only src/platform includes SDL.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/backend.hpp"
#include "platform/framebuffer.hpp"

namespace tolvane {

enum class StartIn : std::uint8_t { window, full_screen };

// How the program was asked to start; none of it changes what the program shows.
struct SdlSettings {
  StartIn start_in = StartIn::window;
  // The tones' volume in per cent; 0 opens no sound device at all.
  int volume_percent = 100;
};

// Whether DISPLAY or WAYLAND_DISPLAY names a display server that takes a connection; a name with
// no server behind it counts as none.
bool display_server_answers();

class SdlBackend : public Backend {
 public:
  // Opens the window and the audio device. With no display it throws std::runtime_error with a
  // one-line reason; with no audio device it writes one line on standard error and runs silent.
  explicit SdlBackend(const Framebuffer& screen, const SdlSettings& settings = {});
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;
  SdlBackend(SdlBackend&&) = delete;
  SdlBackend& operator=(SdlBackend&&) = delete;

  Key poll_key() override;
  void delay(double seconds) override;
  void tone(double frequency_hz, double duration_ticks) override;
  std::int64_t micros_us() override;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tolvane
