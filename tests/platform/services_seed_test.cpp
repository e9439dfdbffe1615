// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The random generator under a fixed seed (the program's --seed): every seeding of a run is
// repeated in every run, whatever the values the program seeds with, and the seedings of one
// run draw numbers of their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "platform/headless.hpp"
#include "platform/services.hpp"

namespace tolvane {
namespace {

// The numbers drawn after each seeding with the values given, as a quiz draws them after the
// main menu has seeded the generator.
std::vector<std::vector<double>> draws_after_seedings(std::optional<std::uint64_t> fixed_seed,
                                                      const std::vector<std::uint64_t>& values,
                                                      int draws = 50) {
  std::vector<std::vector<double>> drawn;
  HeadlessSession session([&](Services& services) {
    if (fixed_seed) services.fix_seed(*fixed_seed);
    for (const std::uint64_t value : values) {
      services.seed(value);
      std::vector<double>& numbers = drawn.emplace_back();
      for (int n = 0; n < draws; ++n) numbers.push_back(services.random());
    }
  });
  EXPECT_EQ(session.finish(), HeadlessSession::Stop::ended);
  return drawn;
}

TEST(FixedSeed, EachSeedingOfARunIsTheSameInEveryRunWhateverTheValuesGiven) {
  const auto first_run = draws_after_seedings(1972, {400000, 1000000, 7});
  const auto second_run = draws_after_seedings(1972, {600000, 3, 123456789});
  EXPECT_EQ(first_run, second_run);
  EXPECT_NE(draws_after_seedings(1973, {400000, 1000000, 7}), first_run);
  // The first seeding takes the seed itself, as a plain seeding with it would.
  EXPECT_EQ(first_run[0], draws_after_seedings(std::nullopt, {1972})[0]);
}

// With every seeding replaced by the seed, each quiz of a run would ask the same order. The
// seedings draw from stretches of the sequence that no quiz's draws reach across.
TEST(FixedSeed, TheSeedingsOfOneRunShareNoNumber) {
  constexpr int seedings = 20;
  const std::vector<std::uint64_t> values(seedings, 5);
  for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1972}, UINT64_MAX}) {
    std::set<double> seen;
    std::size_t drawn = 0;
    for (const std::vector<double>& numbers : draws_after_seedings(seed, values, 1000)) {
      seen.insert(numbers.begin(), numbers.end());
      drawn += numbers.size();
    }
    EXPECT_EQ(seen.size(), drawn) << "seed " << seed;
  }
}

TEST(FixedSeed, WithoutOneEachSeedingTakesTheValueGiven) {
  const auto drawn = draws_after_seedings(std::nullopt, {5, 6, 5});
  EXPECT_EQ(drawn[0], drawn[2]);
  EXPECT_NE(drawn[0], drawn[1]);
}

}  // namespace
}  // namespace tolvane
