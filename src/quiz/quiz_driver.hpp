// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole quiz: every list position of the range in force once, in random order, each vessel
// entry with the questions its level asks and each fog item as a signal to listen to, then the
// results page.
#pragma once

#include <cstdint>

#include "screen_parts/screen.hpp"

namespace tolvane {

class Services;
struct RunState;

enum class QuizLevel : std::uint8_t {
  one = 1,    // the type and the aspect
  two = 2,    // adds length, what the vessel is doing and its fog signal
  three = 3,  // adds the fishing or towing occupation
};

// Runs one quiz at the level on the range in force, with fresh counters, and returns the main
// menu: once the results page has been left, or at once when the user quits at the very first
// question. The quiz palette stays in force.
Screen run_quiz(Services& services, const RunState& range, QuizLevel quiz_level);

}  // namespace tolvane
