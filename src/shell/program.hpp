// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program from its start to its end, over whatever backend the services run on.
#pragma once

#include <cstdint>

namespace tolvane {

class Record;
class Services;

// The range in force after start-up: range 1, or the review of the entries the learner missed
// (--review).
enum class RangeAtStart : std::uint8_t { default_range, review };

struct ProgramSetup {
  Record& record;
  RangeAtStart range_at_start = RangeAtStart::default_range;
};

// The program keeping nothing, range 1 in force after start-up.
void run_program(Services& services);

// The program keeping every quiz and answer in the record.
void run_program_with(Services& services, const ProgramSetup& setup);

}  // namespace tolvane
