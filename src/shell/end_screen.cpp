// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/end_screen.hpp"

#include "data/end_screen_lines.hpp"
#include "platform/services.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

// The delay comes after the texts, so they stay up while it runs; program_end then stops the loop
// in run_program_with.
Screen end_screen(Services& services) {
  services.screen().clear_screen();
  services.screen().set_mode();
  print_entries(services, end_texts);
  services.delay(end_screen_hold_s);
  return Screen::program_end;
}

}  // namespace tolvane
