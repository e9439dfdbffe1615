// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the picture of every vessel entry of the question pool, one PNG per entry, as the
// quiz draws it: on a cleared screen in the quiz window and palette, without the question
// pages around it.
//
//   tolvane-pool-sheet [DIR]   (default docs/screens/quiz/pictures)
#include <array>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <variant>

#include "contact_sheet.hpp"
#include "platform/command_line.hpp"
#include "quiz/question_pool.hpp"
#include "quiz_run.hpp"

namespace {

std::string file_name(int entry) {
  std::array<char, 16> name{};
  std::snprintf(name.data(), name.size(), "entry_%02d.png", entry);
  return name.data();
}

// Writes the sheets into the directory; false when one could not be written.
bool write_sheets(const std::filesystem::path& directory) {
  bool written = true;
  for (int entry = 1; entry <= tolvane::vessel_entry_count; ++entry) {
    written = tolvane::sheet::write_screen(tolvane::sheet::vessel_picture(entry),
                                           directory / file_name(entry)) &&
              written;
  }
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  return tolvane::sheet::run_sheet_tool({argv, static_cast<std::size_t>(argc)},
                                        tolvane::CommandLineOf::pool_sheet, write_sheets);
}
