// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/program.hpp"

#include "look/look.hpp"
#include "platform/services.hpp"
#include "quiz/quiz_driver.hpp"
#include "screen_parts/run_state.hpp"
#include "screen_parts/screen.hpp"
#include "shell/end_screen.hpp"
#include "shell/getting_started.hpp"
#include "shell/main_menu.hpp"
#include "shell/range_selection.hpp"
#include "shell/start_up.hpp"

namespace tolvane {

namespace {

// Runs one screen to its end and returns the screen it hands over to.
Screen run_screen(Screen screen, Services& services, RunState& state) {
  switch (screen) {
    case Screen::start_up:
      return start_up(services, state);
    case Screen::main_menu:
      return main_menu(services, state);
    case Screen::look:
      return look_start(services);
    case Screen::getting_started:
      return getting_started(services);
    case Screen::quiz_level_1:
      return run_quiz(services, state, QuizLevel::one);
    case Screen::quiz_level_2:
      return run_quiz(services, state, QuizLevel::two);
    case Screen::quiz_level_3:
      return run_quiz(services, state, QuizLevel::three);
    case Screen::range_selection:
      return range_selection(services, state);
    case Screen::end_screen:
      return end_screen(services);
    case Screen::program_end:
      break;
  }
  return Screen::program_end;
}

}  // namespace

// One loop over screen states: each screen returns the next, so any number of rounds of the
// menu leaves no state and no stack behind.
void run_program(Services& services) {
  RunState state;
  for (Screen screen = Screen::start_up; screen != Screen::program_end;) {
    screen = run_screen(screen, services, state);
  }
}

}  // namespace tolvane
