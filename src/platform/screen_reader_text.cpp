// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen_reader_text.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace tolvane {

namespace {

constexpr char picture_cell = '#';

// A space is kept only after a non-space, so one pass drops leading spaces and shortens runs,
// leaving at most one trailing space to remove: "  A## B " gives "A B".
std::string spoken_line(const std::string& line) {
  std::string spoken;
  for (char c : line) {
    if (c == picture_cell) c = ' ';
    if (c == ' ' && (spoken.empty() || spoken.back() == ' ')) continue;
    spoken += c;
  }
  if (!spoken.empty() && spoken.back() == ' ') spoken.pop_back();
  return spoken;
}

}  // namespace

std::vector<std::string> screen_reader_lines(const TextGrid& grid, std::optional<TextCell> marker) {
  std::vector<std::string> lines;
  for (std::size_t row = 0; row < grid.size(); ++row) {
    std::string line = grid.at(row);
    // The marker's row and column count from 1, so row 1, column 1 is the first character of
    // grid.at(0); a marker outside the grid blanks nothing.
    if (marker && marker->row == static_cast<int>(row) + 1 && marker->column >= 1 &&
        marker->column <= static_cast<int>(line.size())) {
      line.at(static_cast<std::size_t>(marker->column - 1)) = ' ';
    }
    std::string spoken = spoken_line(line);
    if (!spoken.empty()) lines.push_back(std::move(spoken));
  }
  return lines;
}

std::vector<std::string> new_lines(const std::vector<std::string>& before,
                                   const std::vector<std::string>& after) {
  std::vector<std::string> added;
  // Lines match by their whole text, not their position: one that only moved is left out, and a
  // new one standing twice is added twice, so {A} then {B, A, B} gives {B, B}.
  std::copy_if(after.begin(), after.end(), std::back_inserter(added),
               [&before](const std::string& line) {
                 return std::find(before.begin(), before.end(), line) == before.end();
               });
  return added;
}

}  // namespace tolvane
