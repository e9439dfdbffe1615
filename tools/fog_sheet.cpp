// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Contact sheets of the screen while the fog signals play: for each of the eleven signals, in
// the quiz on its grey fog panel and in Look on the night sky, the picture at a moment that
// shows the signal's symbols (a clapper or striker in mid-swing, or the finished blast marks),
// and the picture each bell or gong signal leaves behind.
//
//   tolvane-fog-sheet [DIR]   (default docs/screens/fog)
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "contact_sheet.hpp"
#include "data/geometry.hpp"
#include "drawing/fog_signal.hpp"
#include "platform/command_line.hpp"
#include "platform/framebuffer.hpp"
#include "platform/headless.hpp"
#include "platform/services.hpp"

namespace {

using tolvane::Framebuffer;
using tolvane::look_window;
using tolvane::PlayerVariant;
using tolvane::quiz_window;
using tolvane::Services;

struct Frame {
  std::string label;
  int signal = 0;
  int length_class = 50;
  std::optional<double> at_s;  // none: when the signal has ended
};

using tolvane::sheet::Crop;

void prepare_picture(Services& services, PlayerVariant variant) {
  services.screen().set_mode();
  if (variant == PlayerVariant::quiz) {
    // The colours a quiz puts in force before its fog question.
    tolvane::sheet::set_quiz_palette(services);
    services.screen().set_window(quiz_window);
    services.screen().filled_box({15, 90}, {285, 200}, 8);
  } else {
    services.screen().set_window(look_window);
    services.screen().set_palette(1, 1);
    services.screen().set_palette(12, 72);
    services.screen().filled_box({0, 141}, {320, 250}, 1);
    services.screen().filled_box({0, 141}, {320, 155}, 12);
  }
}

Framebuffer capture(PlayerVariant variant, const Frame& frame) {
  tolvane::HeadlessSession session([&](Services& services) {
    prepare_picture(services, variant);
    tolvane::play_fog_signal(services, frame.signal, frame.length_class, variant);
  });
  if (frame.at_s) {
    session.wait(*frame.at_s);
  } else {
    session.finish();
  }
  return session.screen();
}

// The quiz's fog panel, or Look's picture strip with its fog line.
Crop crop_of(PlayerVariant variant) {
  Framebuffer screen;
  screen.set_mode();
  if (variant == PlayerVariant::quiz) {
    screen.set_window(quiz_window);
    const auto top_left = screen.to_pixel({15, 200});
    const auto bottom_right = screen.to_pixel({285, 90});
    return {top_left.x, top_left.y, bottom_right.x, bottom_right.y};
  }
  screen.set_window(look_window);
  const auto bottom = screen.to_pixel({0, 141});
  return {0, 0, Framebuffer::width - 1, bottom.y};
}

bool write_sheet(const std::string& path, PlayerVariant variant, const std::vector<Frame>& frames) {
  const Crop crop = crop_of(variant);
  // The quiz's symbols are small on its panel: show them twice the size.
  const int zoom = variant == PlayerVariant::quiz ? 2 : 1;
  const tolvane::sheet::Grid grid = {.columns = variant == PlayerVariant::quiz ? 3 : 2,
                                     .picture_width = crop.width() * zoom,
                                     .picture_height = crop.height() * zoom};
  tolvane::sheet::Canvas sheet = grid.canvas(static_cast<int>(frames.size()), 40);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    grid.draw_cell(sheet, static_cast<int>(i), frames[i].label, capture(variant, frames[i]), crop,
                   zoom);
  }
  return sheet.write(path);
}

// Moments inside the bell and gong parts are the same in both variants: only the whistle
// patterns are timed differently.
std::vector<Frame> frames() {
  return {
      {"1 one prolonged", 1, 50, std::nullopt},
      {"2 two prolonged", 2, 50, std::nullopt},
      {"3 prolonged, two short", 3, 50, std::nullopt},
      {"4 prolonged, four short", 4, 50, std::nullopt},
      {"5 two prolonged, four short", 5, 50, std::nullopt},
      {"6 towing, manned tow", 6, 50, std::nullopt},
      {"7 bell, clapper left", 7, 50, 0.05},
      {"7 bell, clapper right", 7, 50, 0.2},
      {"7 bell, ended", 7, 50, std::nullopt},
      {"8 gong, striker across", 8, 100, 11.15},
      {"8 gong, striker upright", 8, 100, 11.3},
      {"8 bell and gong, ended", 8, 100, std::nullopt},
      {"9 pilot at anchor 50, ended", 9, 50, std::nullopt},
      {"9 pilot at anchor 100, gong", 9, 100, 11.3},
      {"9 pilot at anchor 100, ended", 9, 100, std::nullopt},
      {"10 aground, stroke", 10, 20, 0.05},
      {"10 aground, ended", 10, 20, std::nullopt},
      {"11 aground 100, gong", 11, 100, 30.9},
      {"11 aground 100, ended", 11, 100, std::nullopt},
  };
}

// Writes the sheets into the directory; false when one could not be written.
bool write_sheets(const std::filesystem::path& directory) {
  bool ok = true;
  for (const PlayerVariant variant : {PlayerVariant::quiz, PlayerVariant::look}) {
    const std::string name = variant == PlayerVariant::quiz ? "quiz.png" : "look.png";
    const std::string path = (directory / name).string();
    if (write_sheet(path, variant, frames())) {
      std::cout << path << '\n';
    } else {
      std::cerr << "cannot write " << path << '\n';
      ok = false;
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  return tolvane::sheet::run_sheet_tool({argv, static_cast<std::size_t>(argc)},
                                        tolvane::CommandLineOf::fog_sheet, write_sheets);
}
