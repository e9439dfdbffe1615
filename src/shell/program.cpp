// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/program.hpp"

#include <string>
#include <utility>
#include <vector>

#include "look/look.hpp"
#include "platform/services.hpp"
#include "quiz/question_pool.hpp"
#include "quiz/quiz_driver.hpp"
#include "record/record.hpp"
#include "screen_parts/run_state.hpp"
#include "screen_parts/screen.hpp"
#include "shell/end_screen.hpp"
#include "shell/getting_started.hpp"
#include "shell/main_menu.hpp"
#include "shell/range_selection.hpp"
#include "shell/start_up.hpp"

namespace tolvane {

namespace {

// The review as the record has it now, less any key that names no entry of this program.
void put_record_review_in_force(RunState& state, Record& record) {
  std::vector<std::string> entries;
  for (std::string& key : record.entries_to_review()) {
    if (pool_item_for_key(key)) entries.push_back(std::move(key));
  }
  put_review_in_force(state, std::move(entries));
}

// The review follows each quiz: entries answered right come off it, new misses go on.
Screen run_quiz_and_review(Services& services, RunState& state, QuizLevel level, Record& record) {
  const Screen next = run_quiz(services, state, level, record);
  if (state.review_in_force()) put_record_review_in_force(state, record);
  return next;
}

// Start-up puts range 1 in force; the review asked for takes its place.
Screen start_up_with(Services& services, RunState& state, const ProgramSetup& setup) {
  const Screen next = start_up(services, state);
  if (setup.range_at_start == RangeAtStart::review) put_record_review_in_force(state, setup.record);
  return next;
}

// Runs one screen to its end and returns the screen it hands over to.
Screen run_screen(Screen screen, Services& services, RunState& state, const ProgramSetup& setup) {
  Record& record = setup.record;
  switch (screen) {
    case Screen::start_up:
      return start_up_with(services, state, setup);
    case Screen::main_menu:
      return main_menu(services, state);
    case Screen::look:
      return look_start(services);
    case Screen::getting_started:
      return getting_started(services);
    case Screen::quiz_level_1:
      return run_quiz_and_review(services, state, QuizLevel::one, record);
    case Screen::quiz_level_2:
      return run_quiz_and_review(services, state, QuizLevel::two, record);
    case Screen::quiz_level_3:
      return run_quiz_and_review(services, state, QuizLevel::three, record);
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
  run_program_with(services, {.record = no_record()});
}

void run_program_with(Services& services, const ProgramSetup& setup) {
  RunState state;
  for (Screen screen = Screen::start_up; screen != Screen::program_end;) {
    screen = run_screen(screen, services, state, setup);
  }
}

}  // namespace tolvane
