// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_choice.hpp"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace tolvane {

// Settles on at most one path, then returns either a record that keeps nothing or whatever
// open_record_file makes of that path, refusal included.
OpenedRecord record_for(const ProgramOptions& options, RecordByDefault by_default,
                        std::string_view program_name) {
  std::optional<std::filesystem::path> path;
  if (options.record_file) {
    path = std::filesystem::path(*options.record_file);
  } else if (by_default == RecordByDefault::learners_file) {
    path = default_record_path();
  }
  // --no-record wins even over a file named by --record; with XDG_DATA_HOME and HOME both unset or
  // empty, the default also ends here, without a notice.
  if (options.no_record || !path) return std::make_unique<NullRecord>();
  // The name is copied because the record holds this callback and may call it as late as its
  // destructor.
  return open_record_file(*path, {.notice =
                                      [name = std::string(program_name)](std::string_view line) {
                                        // The precision bounds the print, since a string_view need
                                        // not end in a null.
                                        std::fprintf(stderr, "%s: %.*s\n", name.c_str(),
                                                     static_cast<int>(line.size()), line.data());
                                      },
                                  .now_ms = {},
                                  .busy_sleep = {}});
}

}  // namespace tolvane
