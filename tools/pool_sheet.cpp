// Renders the picture of every vessel entry of the question pool, one PNG per entry, as the
// quiz draws it: on a cleared screen in the quiz window and palette, without the question
// pages around it.
//
//   tolvane-pool-sheet [output directory]   (default docs/screens/quiz/pictures)
#include <array>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <utility>

#include "platform/headless.hpp"
#include "platform/png.hpp"
#include "platform/services.hpp"
#include "quiz/question_pool.hpp"

namespace {

using tolvane::Services;

// The palette every quiz sets, attribute to display colour, in the order it sets them.
constexpr std::array<std::pair<int, int>, 6> quiz_palette = {
    {{11, 1}, {1, 4}, {2, 2}, {3, 15}, {6, 14}, {12, 12}}};

std::string file_name(int entry) {
  std::array<char, 16> name{};
  std::snprintf(name.data(), name.size(), "entry_%02d.png", entry);
  return name.data();
}

bool render_entry(int entry, const std::filesystem::path& path) {
  tolvane::HeadlessSession session([entry](Services& s) {
    s.set_mode();
    s.clear_screen();
    for (const auto& [attribute, colour] : quiz_palette) s.set_palette(attribute, colour);
    s.set_window(0, 0, 639, 249);
    tolvane::draw_vessel_picture(s, entry);
  });
  session.finish();
  if (!tolvane::write_png(path.string(), session.screen())) {
    std::cerr << "cannot write " << path << '\n';
    return false;
  }
  std::cout << path.string() << '\n';
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path directory = argc > 1 ? argv[1] : "docs/screens/quiz/pictures";
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) {
    std::cerr << "cannot create " << directory << ": " << error.message() << '\n';
    return 1;
  }
  bool written = true;
  for (int entry = 1; entry <= tolvane::vessel_entry_count; ++entry) {
    written = render_entry(entry, directory / file_name(entry)) && written;
  }
  return written ? 0 : 1;
}
