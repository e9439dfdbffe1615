// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole quiz: every list position of the range in force once, in random order, each vessel
// entry with the questions its level asks and each fog item as a signal to listen to, then the
// results page.
#pragma once

#include <cstdint>

#include "record/record.hpp"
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
// question. The quiz palette stays in force. The record keeps the quiz and each answer as it is
// given. While the review is in force the quiz asks its entries in place of a group's list.
Screen run_quiz(Services& services, const RunState& range, QuizLevel quiz_level,
                Record& record = no_record());

}  // namespace tolvane
