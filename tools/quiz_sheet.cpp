// Contact sheets of the quiz as a user sees it, each picture taken from a real quiz run on the
// headless backend: every vessel entry when its type page is shown and at its last pause, after
// the outline reveal, and every fog question after its reveal. Also one whole question screen
// and one results page.
//
//   tolvane-quiz-sheet [output directory]   (default docs/screens/quiz)
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "contact_sheet.hpp"
#include "platform/font.hpp"
#include "platform/framebuffer.hpp"
#include "platform/headless.hpp"
#include "platform/services.hpp"
#include "quiz/question_pool.hpp"
#include "quiz/quiz_driver.hpp"
#include "shell/run_state.hpp"

namespace {

using tolvane::Framebuffer;
using tolvane::HeadlessSession;
using tolvane::QuizLevel;
using tolvane::Services;

// The part of the quiz screen a sheet shows: the "Ship: " line and the picture area, rows 4 to
// 16 and columns 1 to 36.
constexpr tolvane::sheet::Crop picture_crop = {0, 42, 287, 223};

constexpr tolvane::sheet::Grid grid = {
    .columns = 3, .picture_width = picture_crop.width(), .picture_height = picture_crop.height()};

tolvane::RunState single_position(int position) {
  tolvane::RunState range;
  range.range_group = 1;
  range.first_item = position;
  range.last_item = position;
  return range;
}

std::string text_at(const Framebuffer& screen, int row, int column, std::size_t length) {
  return tolvane::read_text_grid(screen)
      .at(static_cast<std::size_t>(row - 1))
      .substr(static_cast<std::size_t>(column - 1), length);
}

bool at_pause(const Framebuffer& screen) {
  return text_at(screen, 23, 20, 23) == "* Press <SPACEBAR> -or-";
}

bool at_results(const Framebuffer& screen) {
  return text_at(screen, 2, 25, 29) == "H O W    Y O U    S C O R E D";
}

// The moments a sheet keeps of one quiz on a single list position.
struct QuizShots {
  Framebuffer first_question;
  Framebuffer last_pause;
};

// Runs the quiz answering "O" (never right) at every attempt and the space bar at every pause,
// and keeps the screen at its first question and at its last pause.
QuizShots shoot_quiz(int position, QuizLevel level) {
  HeadlessSession session([position, level](Services& services) {
    services.set_mode();
    tolvane::run_quiz(services, single_position(position), level);
  });
  session.run();
  QuizShots shots{session.screen(), session.screen()};
  while (!session.ended() && !at_results(session.screen())) {
    if (at_pause(session.screen())) {
      shots.last_pause = session.screen();
      session.type(" ");
    } else {
      session.type("O");
    }
    session.run();
  }
  return shots;
}

// Runs a quiz under a list of keys, and keeps the screen 0.05 s after the last stop, while the
// prompt marker shows.
Framebuffer shoot_after_keys(int position, QuizLevel level, std::string_view keys) {
  HeadlessSession session([position, level](Services& services) {
    services.set_mode();
    tolvane::run_quiz(services, single_position(position), level);
  });
  session.run();
  for (const char key : keys) {
    session.type(std::string(1, key));
    session.run();
  }
  session.wait(0.05);
  return session.screen();
}

struct Shot {
  std::string label;
  Framebuffer screen;
};

bool write_sheet(const std::vector<Shot>& shots, const std::filesystem::path& path) {
  const int count = static_cast<int>(shots.size());
  tolvane::sheet::Canvas canvas = grid.canvas(count, 32);
  for (int i = 0; i < count; ++i) {
    const Shot& shot = shots[static_cast<std::size_t>(i)];
    const int x = grid.x_of(i);
    const int y = grid.y_of(i);
    const int label_columns = std::min(static_cast<int>(shot.label.size()), 36);
    tolvane::sheet::blit_label(canvas, tolvane::sheet::label_screen(shot.label), label_columns, x,
                               y);
    canvas.blit(shot.screen, picture_crop, x, y + Framebuffer::cell_height);
  }
  return tolvane::sheet::report_written(canvas.write(path), path);
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path directory = argc > 1 ? argv[1] : "docs/screens/quiz";
  std::filesystem::create_directories(directory);

  // Level 2 asks every entry's aspect, so its last pause shows the outline revealed.
  std::vector<Shot> type_pages;
  std::vector<Shot> reveals;
  for (int entry = 1; entry <= tolvane::vessel_entry_count; ++entry) {
    const QuizShots shots = shoot_quiz(entry, QuizLevel::two);
    const std::string label =
        std::to_string(entry) + " " + std::string(tolvane::answer_block(entry).vessel_name);
    type_pages.push_back({label, shots.first_question});
    reveals.push_back({label, shots.last_pause});
  }
  std::vector<Shot> fog_reveals;
  for (char letter = 'A'; letter <= 'J'; ++letter) {
    const int position = 54 + (letter - 'A');
    const tolvane::FogItem& item = tolvane::fog_item(letter);
    fog_reveals.push_back({std::string(1, letter) + " signal " +
                               std::to_string(item.signal_number) + ", " +
                               std::to_string(item.length_class) + " m",
                           shoot_quiz(position, QuizLevel::one).last_pause});
  }

  bool written = write_sheet(type_pages, directory / "type_pages.png");
  written = write_sheet(reveals, directory / "reveals.png") && written;
  written = write_sheet(fog_reveals, directory / "fog_reveals.png") && written;
  // Entry 30 at level 2: type and length answered right, the aspect asked.
  written = tolvane::sheet::write_screen(shoot_after_keys(30, QuizLevel::two, "G C "),
                                         directory / "question.png") &&
            written;
  // Entry 44 at level 3, answered as a learner might: 7 marks of 12.
  written = tolvane::sheet::write_screen(shoot_after_keys(44, QuizLevel::three, "B AD AB RC C AC "),
                                         directory / "results.png") &&
            written;
  return written ? 0 : 1;
}
