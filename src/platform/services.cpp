// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services.hpp"

namespace tolvane {

namespace {

// SplitMix64 steps its state by this odd constant for each number it draws.
constexpr std::uint64_t splitmix_step = 0x9e3779b97f4a7c15ULL;

// A fixed seed's k-th seeding starts the generator 2^40 k draws into the sequence that starts
// at the seed: the first seeding at the seed itself, and each later one on a stretch of its
// own that no quiz draws far enough to reach the next (a quiz draws a few dozen numbers).
constexpr std::uint64_t fixed_seeding_stride = splitmix_step << 40U;

}  // namespace

// SplitMix64: small, fast and fully determined by its seed, so runs replay exactly.
double Services::random() {
  random_state_ += splitmix_step;
  std::uint64_t z = random_state_;
  z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
  z ^= z >> 31U;
  // The top 53 bits give every double in [0, 1) with that spacing.
  return static_cast<double>(z >> 11U) * 0x1.0p-53;
}

void Services::seed(std::uint64_t value) {
  if (!fixed_seed_) {
    random_state_ = value;
    return;
  }
  random_state_ = *fixed_seed_ + fixed_seedings_ * fixed_seeding_stride;
  ++fixed_seedings_;
}

}  // namespace tolvane
