// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Contact sheets of the quiz as a user sees it, each picture taken from a real quiz run on the
// headless backend: every vessel entry when its type page is shown and at its last pause, after
// the outline reveal, and every fog question after its reveal. Also one whole question screen
// and one results page.
//
//   tolvane-quiz-sheet [DIR]   (default docs/screens/quiz)
#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "contact_sheet.hpp"
#include "platform/command_line.hpp"
#include "platform/framebuffer.hpp"
#include "quiz/question_pool.hpp"
#include "quiz/quiz_driver.hpp"
#include "quiz_run.hpp"

namespace {

using tolvane::Framebuffer;
using tolvane::QuizLevel;
using tolvane::sheet::QuizShots;
using tolvane::sheet::shoot_after_keys;
using tolvane::sheet::shoot_quiz;

// The part of the quiz screen a sheet shows: the "Ship: " line and the picture area, rows 4 to
// 16 and columns 1 to 36.
constexpr tolvane::sheet::Crop picture_crop = {0, 42, 287, 223};

constexpr tolvane::sheet::Grid grid = {
    .columns = 3, .picture_width = picture_crop.width(), .picture_height = picture_crop.height()};

struct Shot {
  std::string label;
  Framebuffer screen;
};

bool write_sheet(const std::vector<Shot>& shots, const std::filesystem::path& path) {
  const int count = static_cast<int>(shots.size());
  tolvane::sheet::Canvas canvas = grid.canvas(count, 32);
  for (int i = 0; i < count; ++i) {
    const Shot& shot = shots[static_cast<std::size_t>(i)];
    grid.draw_cell(canvas, i, shot.label, shot.screen, picture_crop);
  }
  return tolvane::sheet::report_written(canvas.write(path), path);
}

// Writes the sheets into the directory; false when one could not be written.
bool write_sheets(const std::filesystem::path& directory) {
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
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  return tolvane::sheet::run_sheet_tool({argv, static_cast<std::size_t>(argc)},
                                        tolvane::CommandLineOf::quiz_sheet, write_sheets);
}
