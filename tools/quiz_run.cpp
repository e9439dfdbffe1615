// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_run.hpp"

#include <cstddef>
#include <string>

#include "contact_sheet.hpp"
#include "data/geometry.hpp"
#include "platform/font.hpp"
#include "platform/headless.hpp"
#include "platform/services.hpp"
#include "quiz/question_pool.hpp"
#include "screen_parts/run_state.hpp"

namespace tolvane::sheet {

namespace {

// First and last item are the same, so the quiz range holds exactly one list position; quiz_sheet
// passes 54 for fog letter A, for example.
RunState single_position(int position) {
  RunState range;
  range.range_group = 1;
  range.first_item = position;
  range.last_item = position;
  return range;
}

// Row and column count from 1 and are reduced by one for the grid. A row outside the grid throws;
// a line that ends early gives a shorter text, which then fails the comparisons below.
std::string text_at(const Framebuffer& screen, int row, int column, std::size_t length) {
  return read_text_grid(screen)
      .at(static_cast<std::size_t>(row - 1))
      .substr(static_cast<std::size_t>(column - 1), length);
}

bool at_pause(const Framebuffer& screen) {
  // The length has to equal that of the literal, 23 characters here, or the comparison could not
  // succeed.
  return text_at(screen, 23, 20, 23) == "* Press <SPACEBAR> -or-";
}

bool at_results(const Framebuffer& screen) {
  return text_at(screen, 2, 25, 29) == "H O W    Y O U    S C O R E D";
}

// Position and level are captured by value because the session runs the program after this
// function has returned.
Program quiz_on(int position, QuizLevel level) {
  return [position, level](Services& services) {
    services.screen().set_mode();
    run_quiz(services, single_position(position), level);
  };
}

}  // namespace

Framebuffer vessel_picture(int entry) {
  HeadlessSession session([entry](Services& services) {
    services.screen().set_mode();
    services.screen().clear_screen();
    set_quiz_palette(services);
    services.screen().set_window(quiz_window);
    draw_vessel_picture(services, entry);
  });
  session.finish();
  return session.screen();
}

QuizShots shoot_quiz(int position, QuizLevel level) {
  HeadlessSession session(quiz_on(position, level));
  session.run();
  // Both shots start as the first question, so last_pause still holds a screen when the quiz ends
  // without a pause.
  QuizShots shots{session.screen(), session.screen()};
  while (!session.ended() && !at_results(session.screen())) {
    if (at_pause(session.screen())) {
      // Overwritten at each pause, so the one left at the end of the loop is the last.
      shots.last_pause = session.screen();
      session.type(" ");
    } else {
      session.type("O");
    }
    session.run();
  }
  return shots;
}

Framebuffer shoot_after_keys(int position, QuizLevel level, std::string_view keys) {
  HeadlessSession session(quiz_on(position, level));
  session.run();
  for (const char key : keys) {
    // Keys go in one at a time with a run after each, so the quiz has taken one before the next is
    // typed.
    session.type(std::string(1, key));
    session.run();
  }
  session.wait(0.05);
  return session.screen();
}

}  // namespace tolvane::sheet
