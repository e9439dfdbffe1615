// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The state that lives for the whole run and that several screens read or set. run_program
// owns the one instance and passes it to the screens.
#pragma once

#include <string_view>

#include "data/quiz_ranges.hpp"

namespace tolvane {

struct RunState {
  // The quiz range in force: the group and span of list positions a quiz asks about, and the
  // text the menus show for it. Start-up puts the default range in force.
  int range_group = 0;
  int first_item = 0;
  int last_item = 0;
  std::string_view range_text;
};

inline void put_range_in_force(RunState& state, const QuizRange& range) {
  state.range_group = range.group;
  state.first_item = range.first;
  state.last_item = range.last;
  state.range_text = range.range_text;
}

}  // namespace tolvane
