// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/run_fill.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane {
namespace {

constexpr Attribute border = 4;

struct NamedFill {
  std::string name;
  RunFill fill;
};

std::vector<NamedFill> run_fills() {
  std::vector<NamedFill> fills{{"plain", fill_run_plain}};
  if (wide_run_fill() != nullptr) fills.push_back({"wide", wide_run_fill()});
  return fills;
}

// A row that ends at the run's last pixel, so that a read past the run leaves the allocation;
// border pixels before the run must not stop it, and the run holds varied colours, the fill
// colour among them, with the border at `border_at` and at the run's end (when they differ).
std::vector<Attribute> row_for(int from, int to, int border_at) {
  std::vector<Attribute> row(static_cast<std::size_t>(to) + 1, border);
  for (int x = from; x <= to; ++x) row[static_cast<std::size_t>(x)] = static_cast<Attribute>(x % 3);
  if (border_at >= 0) {
    row.at(static_cast<std::size_t>(border_at)) = border;
    row.back() = border;
  }
  return row;
}

// Runs begin at every place within the first block and a bit beyond, so blocks of every alignment
// are read; lengths reach past several pairs of blocks; the border is at every place or
// nowhere. A fill in the border colour must not find the pixels it has just filled.
TEST(RunFillTest, EveryFillFindsTheFirstBorderAndFillsExactlyUpToIt) {
  for (const NamedFill& run_fill : run_fills()) {
    SCOPED_TRACE(run_fill.name);
    int failures = 0;
    std::string first_failure;
    for (const Attribute fill : {Attribute{2}, border}) {
      for (int from = 0; from <= 40; ++from) {
        for (int length = 0; length <= 160; ++length) {
          const int to = from + length - 1;
          for (int border_at = length == 0 ? -1 : from - 1; border_at <= to; ++border_at) {
            const int placed = border_at < from ? -1 : border_at;
            std::vector<Attribute> row = row_for(from, to, placed);
            std::vector<Attribute> expected = row;
            const int stop = placed < 0 ? to + 1 : placed;
            for (int x = from; x < stop; ++x) expected[static_cast<std::size_t>(x)] = fill;
            const int returned = run_fill.fill(row.data(), from, to, border, fill);
            if (returned == stop && row == expected) continue;
            if (failures++ == 0) {
              first_failure = "fill " + std::to_string(fill) + " from " + std::to_string(from) +
                              " to " + std::to_string(to) + " border at " + std::to_string(placed) +
                              ": returned " + std::to_string(returned);
            }
          }
        }
      }
    }
    EXPECT_EQ(failures, 0) << first_failure;
  }
}

}  // namespace
}  // namespace tolvane
