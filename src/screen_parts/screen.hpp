// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screens the program hands control between. Every screen runs to its end and returns the
// one that comes next, so no screen nests inside another.
#pragma once

#include <cstdint>

namespace tolvane {

enum class Screen : std::uint8_t {
  start_up,
  main_menu,
  look,
  getting_started,
  quiz_level_1,
  quiz_level_2,
  quiz_level_3,
  range_selection,
  end_screen,
  program_end,
};

}  // namespace tolvane
