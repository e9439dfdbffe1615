// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's backend, built with emscripten: the page's canvas, its keyboard events and Web
// Audio. Blocking delays and key waits give the browser its turn through Asyncify. The page
// also gets the keys a screen waits for, to offer as buttons, the words of each sound as it
// plays, and the screen's text whenever it has settled.
#pragma once

#include <memory>
#include <string_view>

#include "platform/backend.hpp"
#include "platform/framebuffer.hpp"

namespace tolvane {

class WebBackend : public Backend {
 public:
  // Starts listening to the page's keys and shows the first frame.
  explicit WebBackend(const Framebuffer& screen);
  ~WebBackend() override;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;
  WebBackend(WebBackend&&) = delete;
  WebBackend& operator=(WebBackend&&) = delete;

  Key poll_key() override;
  void delay(double seconds) override;
  void tone(double frequency_hz, double duration_ticks) override;
  std::int64_t micros_us() override;
  void keys_awaited(const AwaitedKeys& awaited) override;
  void sound_caption(std::string_view words) override;

  // Shows the last picture and tells the page that the program has ended.
  void program_ended();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tolvane
