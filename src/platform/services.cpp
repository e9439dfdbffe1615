#include "platform/services.hpp"

namespace tolvane {

// SplitMix64: small, fast and fully determined by its seed, so runs replay exactly.
double Services::random() {
  random_state_ += 0x9e3779b97f4a7c15ULL;
  std::uint64_t z = random_state_;
  z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
  z ^= z >> 31U;
  // The top 53 bits give every double in [0, 1) with that spacing.
  return static_cast<double>(z >> 11U) * 0x1.0p-53;
}

void Services::seed(std::uint64_t value) {
  random_state_ = fixed_seed_.value_or(value);
}

}  // namespace tolvane
