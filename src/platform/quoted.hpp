// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside the program (a script line, a command-line argument) as a message shows it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane {

// The text in double quotes, with control characters, quotes and backslashes escaped, so that a
// message never writes raw bytes of it to the terminal.
std::string quoted(std::string_view text);

// The most characters of escaped text that quoted_excerpt puts between the quotes.
inline constexpr std::size_t excerpt_characters = 80;

// As quoted, for text of any length, such as a bad script line: the quotes hold at most
// excerpt_characters of the escaped text, cut before an escape or a UTF-8 character that would
// not fit whole, and "..." follows them when the text was cut.
std::string quoted_excerpt(std::string_view text);

}  // namespace tolvane
