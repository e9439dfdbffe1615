// Renders the picture of every vessel entry of the question pool, one PNG per entry, as the
// quiz draws it: on a cleared screen in the quiz window and palette, without the question
// pages around it.
//
//   tolvane-pool-sheet [output directory]   (default docs/screens/quiz/pictures)
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "contact_sheet.hpp"
#include "data/geometry.hpp"
#include "platform/headless.hpp"
#include "platform/services.hpp"
#include "quiz/question_pool.hpp"

namespace {

using tolvane::quiz_window;
using tolvane::Services;

std::string file_name(int entry) {
  std::array<char, 16> name{};
  std::snprintf(name.data(), name.size(), "entry_%02d.png", entry);
  return name.data();
}

bool render_entry(int entry, const std::filesystem::path& path) {
  tolvane::HeadlessSession session([entry](Services& services) {
    services.set_mode();
    services.clear_screen();
    tolvane::sheet::set_quiz_palette(services);
    services.set_window(quiz_window);
    tolvane::draw_vessel_picture(services, entry);
  });
  session.finish();
  return tolvane::sheet::write_screen(session.screen(), path);
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path directory = argc > 1 ? argv[1] : "docs/screens/quiz/pictures";
  if (!tolvane::sheet::create_output_directory(directory)) return 1;
  bool written = true;
  for (int entry = 1; entry <= tolvane::vessel_entry_count; ++entry) {
    written = render_entry(entry, directory / file_name(entry)) && written;
  }
  return written ? 0 : 1;
}
