// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record a run keeps, as its command line chooses it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/command_line.hpp"
#include "record/record_file.hpp"

namespace tolvane {

// Where a program keeps its record when its command line names none: tolvane in the learner's
// own file, tolvane-script nowhere.
enum class RecordByDefault : std::uint8_t { learners_file, none };

// No record for --no-record; the file of --record, or the default. Notices go to standard
// error as one line after the program's name. A file that is refused is refused here, before
// anything runs.
[[nodiscard]] OpenedRecord record_for(const ProgramOptions& options, RecordByDefault by_default,
                                      std::string_view program_name);

}  // namespace tolvane
