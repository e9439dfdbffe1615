// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the real window and prints every key the backend hands over, one a line as the
// decimal codes of its characters, until the window is closed. The test under Xvfb types keys
// into it and compares what comes out.
#include <cstdio>
#include <string>

#include "platform/backend.hpp"
#include "platform/framebuffer.hpp"
#include "platform/sdl_backend.hpp"

int main() {
  tolvane::Framebuffer screen;
  screen.set_mode();
  try {
    tolvane::SdlBackend backend(screen);
    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
      const tolvane::Key key = backend.poll_key();
      if (key.empty()) {
        backend.delay(0.01);
        continue;
      }
      std::string line;
      for (const char c : key) {
        if (!line.empty()) line += ' ';
        line += std::to_string(static_cast<unsigned char>(c));
      }
      std::puts(line.c_str());
      std::fflush(stdout);
    }
  } catch (const tolvane::QuitRequested&) {
    return 0;
  }
}
