// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Tolvane program in a web page: the whole teaching program on the page's canvas.
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "platform/web_backend.hpp"
#include "shell/program.hpp"

int main() {
  tolvane::Framebuffer screen;
  tolvane::WebBackend backend(screen);
  tolvane::Services services(screen, backend);
  tolvane::run_program(services);
  // The end screen stays on the canvas; the page says that the program has ended.
  backend.program_ended();
  return 0;
}
