// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Walking through whole quizzes on the headless backend as a user would: at every stop where
// the quiz waits for a key, note what the screen shows, then answer with the keys a policy
// chooses. The picture area is kept at each stop, so a test can tell which vessel was shown and
// whether its outline had been revealed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing/fog_signal.hpp"
#include "drawing/outlines.hpp"
#include "platform/font.hpp"
#include "platform/framebuffer.hpp"
#include "platform/headless.hpp"
#include "platform/services.hpp"
#include "quiz/question_pool.hpp"
#include "quiz/quiz_checks.hpp"
#include "quiz/quiz_driver.hpp"
#include "quiz/quiz_layout.hpp"
#include "record/record.hpp"
#include "screen_parts/run_state.hpp"
#include "support/shell_checks.hpp"

namespace tolvane::test {

enum class StopKind : std::uint8_t { first_attempt, second_attempt, pause, results, ended };

struct QuizStop {
  StopKind kind = StopKind::ended;
  std::string title;               // row 2 from column 8, blanks at the end dropped
  std::string ship_line;           // row 4 from column 3
  std::string note;                // row 17 from column 3
  std::string shown_answer;        // the letters after "The correct answer was", if shown
  std::vector<Attribute> picture;  // the pixels of the picture area
  TextGrid text;                   // the whole text grid as read back
  std::int64_t at_us = 0;
  std::size_t tones = 0;
};

// The pixels of the picture area (15, 90)-(285, 200) in the quiz window, but for its bottom row
// and right column: the clearing boxes of the pause that keeps the picture reach y 90 and
// x 285, so a day picture, which fills the whole area, loses that edge at its first pause.
inline PixelRect picture_pixels(const Framebuffer& screen) {
  return pixel_rect(screen, {picture_area_from.x, picture_area_from.y + 1},
                    {picture_area_to.x - 1, picture_area_to.y});
}

// The text of a run of cells in a grid read back once.
inline std::string grid_text(const TextGrid& grid, TextCell cell, std::size_t length) {
  return grid.at(static_cast<std::size_t>(cell.row - 1))
      .substr(static_cast<std::size_t>(cell.column - 1), length);
}

inline QuizStop read_stop(const HeadlessSession& session) {
  QuizStop stop;
  const Framebuffer& screen = session.screen();
  stop.at_us = session.now_us();
  stop.tones = session.tones().size();
  if (session.ended()) return stop;
  stop.text = read_text_grid(screen);
  const TextGrid& grid = stop.text;
  if (grid_text(grid, {2, 25}, 29) == "H O W    Y O U    S C O R E D") {
    stop.kind = StopKind::results;
    return stop;
  }
  if (grid_text(grid, pause_prompt_cell, 23) == "* Press <SPACEBAR> -or-") {
    stop.kind = StopKind::pause;
  } else if (grid_text(grid, {20, 3}, 9) == "INCORRECT") {
    stop.kind = StopKind::second_attempt;
  } else {
    stop.kind = StopKind::first_attempt;
  }
  stop.title = trimmed(grid_text(grid, {2, 8}, 30));
  stop.ship_line = trimmed(grid_text(grid, ship_line_cell, 34));
  stop.note = trimmed(grid_text(grid, fog_note_cell, 34));
  // One accepted letter stands at column 35, left of the fog page's choice lines at column 38;
  // several follow "The correct answers were " up to the first two blanks, which on the fog
  // page part them from its choice line.
  const std::string outcome = grid_text(grid, {21, 3}, 78);
  if (outcome.starts_with("The correct answer was ")) {
    stop.shown_answer = trimmed(outcome.substr(32, 3));
  } else if (outcome.starts_with("The correct answers were ")) {
    const std::string letters = outcome.substr(25);
    stop.shown_answer = trimmed(letters.substr(0, letters.find("  ")));
  }
  stop.picture = pixels_in(screen, picture_pixels(screen));
  return stop;
}

// Chooses the keys to type at a stop. At a pause or on the results page the space bar goes on.
using AnswerPolicy = std::function<std::string(const QuizStop&)>;

// Two wrong letters for every question: no answer is "O", and the right letter is then shown.
inline std::string wrong_twice(const QuizStop& stop) {
  return stop.kind == StopKind::first_attempt || stop.kind == StopKind::second_attempt ? "O" : " ";
}

struct QuizPlan {
  RunState range;
  // One quiz at each level in turn, all in the same run as the menu would start them.
  std::vector<QuizLevel> levels = {QuizLevel::one};
  std::uint64_t seed = 1;
  // Where the quizzes keep their answers; nowhere when not given.
  Record* record = nullptr;
};

inline RunState range_of(int group, int first, int last) {
  RunState range;
  range.range_group = group;
  range.first_item = first;
  range.last_item = last;
  return range;
}

// Runs the plan's quizzes to their end under the policy and returns every stop, the last one
// the end of the program.
inline std::vector<QuizStop> walk_quizzes(const QuizPlan& plan, const AnswerPolicy& policy,
                                          int max_stops = 20'000) {
  HeadlessSession session([plan](Services& services) {
    services.screen().set_mode();
    services.seed(plan.seed);
    for (const QuizLevel level : plan.levels) {
      run_quiz(services, plan.range, level, plan.record != nullptr ? *plan.record : no_record());
    }
  });
  std::vector<QuizStop> stops;
  session.run();
  for (int i = 0; i < max_stops; ++i) {
    QuizStop stop = read_stop(session);
    const bool ended = stop.kind == StopKind::ended;
    const std::string keys = ended ? std::string() : policy(stop);
    stops.push_back(std::move(stop));
    if (ended) break;
    session.type(keys);
    session.run();
  }
  return stops;
}

enum class Outline : std::uint8_t { hidden, revealed };

// The picture area as a vessel entry's picture alone, or with its outline revealed, leaves it.
inline std::vector<Attribute> reference_picture(int entry, Outline outline) {
  HeadlessSession session([&](Services& services) {
    set_up_quiz_screen(services);
    draw_vessel_picture(services, entry);
    if (outline == Outline::revealed) {
      draw_outline(services, answer_block(entry).outline_number, outline_reveal_colour);
    }
  });
  session.finish();
  return pixels_in(session.screen(), picture_pixels(session.screen()));
}

// The same for a fog item: the grey panel with what the signal leaves on it, and what its
// reveal adds.
inline std::vector<Attribute> reference_fog_picture(char letter, Outline outline) {
  const FogItem& item = fog_item(letter);
  HeadlessSession session([&](Services& services) {
    set_up_quiz_screen(services);
    services.screen().filled_box(picture_area_from, picture_area_to, fog_panel_colour);
    play_fog_signal(services, item.signal_number, item.length_class, PlayerVariant::quiz);
    if (outline == Outline::revealed) draw_fog_reveal(services, item);
  });
  session.finish();
  return pixels_in(session.screen(), picture_pixels(session.screen()));
}

}  // namespace tolvane::test
