// Contact sheets of the quiz as a user sees it, each picture taken from a real quiz run on the
// headless backend: every vessel entry when its type page is shown and at its last pause, after
// the outline reveal, and every fog question after its reveal. Also one whole question screen
// and one results page.
//
//   tolvane-quiz-sheet [output directory]   (default docs/screens/quiz)
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font.hpp"
#include "platform/framebuffer.hpp"
#include "platform/headless.hpp"
#include "platform/png.hpp"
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
struct Crop {
  int left = 0;
  int top = 42;
  int right = 287;
  int bottom = 223;
  [[nodiscard]] int width() const { return right - left + 1; }
  [[nodiscard]] int height() const { return bottom - top + 1; }
};
constexpr Crop picture_crop;

constexpr int columns = 3;
constexpr int margin_px = 8;
constexpr int label_height_px = Framebuffer::cell_height;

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
  HeadlessSession session([position, level](Services& s) {
    s.set_mode();
    tolvane::run_quiz(s, single_position(position), level);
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
  HeadlessSession session([position, level](Services& s) {
    s.set_mode();
    tolvane::run_quiz(s, single_position(position), level);
  });
  session.run();
  for (const char key : keys) {
    session.type(std::string(1, key));
    session.run();
  }
  session.wait(0.05);
  return session.screen();
}

class Canvas {
 public:
  Canvas(int width, int height)
      : width_(width), height_(height), rgb_(static_cast<std::size_t>(width) * height * 3, 32) {}

  void blit(const Framebuffer& screen, Crop crop, int x, int y) {
    for (int row = 0; row < crop.height(); ++row) {
      for (int column = 0; column < crop.width(); ++column) {
        set(x + column, y + row, screen.rgb_at(crop.left + column, crop.top + row));
      }
    }
  }

  [[nodiscard]] bool write(const std::filesystem::path& path) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGB;
    const int written =
        png_image_write_to_file(&image, path.c_str(), 0, rgb_.data(), width_ * 3, nullptr);
    png_image_free(&image);
    return written != 0;
  }

 private:
  void set(int x, int y, tolvane::Rgb colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i = ((static_cast<std::size_t>(y) * width_) + x) * 3;
    rgb_[i] = colour.r;
    rgb_[i + 1] = colour.g;
    rgb_[i + 2] = colour.b;
  }

  int width_;
  int height_;
  std::vector<std::uint8_t> rgb_;
};

struct Shot {
  std::string label;
  Framebuffer screen;
};

Framebuffer label_screen(const std::string& label) {
  Framebuffer screen;
  screen.set_mode();
  screen.set_colour(15);
  screen.print_text(label);
  return screen;
}

bool write_sheet(const std::vector<Shot>& shots, const std::filesystem::path& path) {
  const int count = static_cast<int>(shots.size());
  const int rows = (count + columns - 1) / columns;
  const int pitch_x = picture_crop.width() + margin_px;
  const int pitch_y = label_height_px + picture_crop.height() + margin_px;
  Canvas canvas(margin_px + (columns * pitch_x), margin_px + (rows * pitch_y));
  for (int i = 0; i < count; ++i) {
    const Shot& shot = shots[static_cast<std::size_t>(i)];
    const int x = margin_px + ((i % columns) * pitch_x);
    const int y = margin_px + ((i / columns) * pitch_y);
    const int label_columns = std::min(static_cast<int>(shot.label.size()), 36);
    canvas.blit(label_screen(shot.label),
                {0, 0, (label_columns * Framebuffer::cell_width) - 1, label_height_px - 1}, x, y);
    canvas.blit(shot.screen, picture_crop, x, y + label_height_px);
  }
  if (!canvas.write(path)) {
    std::cerr << "cannot write " << path << '\n';
    return false;
  }
  std::cout << path.string() << '\n';
  return true;
}

bool write_screen(const Framebuffer& screen, const std::filesystem::path& path) {
  if (!tolvane::write_png(path.string(), screen)) {
    std::cerr << "cannot write " << path << '\n';
    return false;
  }
  std::cout << path.string() << '\n';
  return true;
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
  written =
      write_screen(shoot_after_keys(30, QuizLevel::two, "G C "), directory / "question.png") &&
      written;
  // Entry 44 at level 3, answered as a learner might: 7 marks of 12.
  written = write_screen(shoot_after_keys(44, QuizLevel::three, "B AD AB RC C AC "),
                         directory / "results.png") &&
            written;
  return written ? 0 : 1;
}
