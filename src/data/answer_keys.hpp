// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a quiz question takes, compared as capitals: the first attempt "A" to "R", where "Q"
// quits and "R" is always wrong; the second "A" to "Q", where "Q" is just another letter; and at
// the pause after an answer, the space bar to go on or "Q" to quit.
#pragma once

#include <string_view>

namespace tolvane {

inline constexpr std::string_view lowest_answer = "A";
inline constexpr std::string_view highest_first_answer = "R";
inline constexpr std::string_view highest_second_answer = "Q";
inline constexpr std::string_view quit_key = "Q";
inline constexpr std::string_view go_on_key = " ";

}  // namespace tolvane
