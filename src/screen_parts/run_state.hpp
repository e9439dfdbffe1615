// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The state that lives for the whole run and that several screens read or set. run_program
// owns the one instance and passes it to the screens.
#pragma once

#include <string>
#include <vector>

#include "data/quiz_ranges.hpp"

namespace tolvane {

struct RunState {
  // The quiz range in force: the group and span of list positions a quiz asks about, and the
  // text the menus show for it. Start-up puts the default range in force.
  int range_group = 0;
  int first_item = 0;
  int last_item = 0;
  std::string range_text;
  // The range as the record names it: its key "1" to "9", or "review".
  std::string range_name;
  // While the review is in force: the keys of the entries it asks, which a quiz asks in place
  // of a group's list; empty otherwise.
  std::vector<std::string> review_entries;

  [[nodiscard]] bool review_in_force() const { return !review_entries.empty(); }
};

inline void put_range_in_force(RunState& state, const QuizRange& range) {
  state.range_group = range.group;
  state.first_item = range.first;
  state.last_item = range.last;
  state.range_text = range.range_text;
  state.range_name = std::string(1, range.key);
  state.review_entries.clear();
}

// The review of the entries missed, or the default range with a line that says there is
// nothing to review.
inline void put_review_in_force(RunState& state, std::vector<std::string> entries) {
  if (entries.empty()) {
    put_range_in_force(state, default_quiz_range);
    state.range_text = nothing_to_review_text;
    return;
  }
  state.range_group = 0;
  state.first_item = 1;
  state.last_item = static_cast<int>(entries.size());
  state.range_text = review_range_text(entries.size());
  state.range_name = review_range_name;
  state.review_entries = std::move(entries);
}

}  // namespace tolvane
