// Random keys of every kind, in bursts, through every screen the program has: no crash, no
// sanitizer report, and memory that stays flat however long it runs.
#include <gtest/gtest.h>

#include <malloc.h>

#include <array>
#include <cstddef>
#include <memory>
#include <random>

#include "platform/headless.hpp"
#include "platform/keys.hpp"
#include "shell/program.hpp"

namespace {

using tolvane::HeadlessSession;
using tolvane::Key;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool heap_is_measurable = false;  // freed memory sits in the sanitizer's quarantine
#else
constexpr bool heap_is_measurable = true;
#endif

class RandomKeys {
 public:
  explicit RandomKeys(std::uint32_t seed) : engine_(seed) {}

  Key next() {
    const int kind = pick(0, 19);
    if (kind < 14) return Key(1, static_cast<char>(pick(32, 126)));
    if (kind < 17) return extended[static_cast<std::size_t>(pick(0, extended.size() - 1))];
    return Key(1, controls[static_cast<std::size_t>(pick(0, controls.size() - 1))]);
  }

  // Mostly single keys, sometimes a burst far longer than any keyboard queue holds.
  int burst_length() { return pick(0, 9) < 7 ? 1 : pick(2, 40); }

 private:
  int pick(int low, std::size_t high) {
    return std::uniform_int_distribution<int>(low, static_cast<int>(high))(engine_);
  }

  static inline const std::array<Key, 12> extended = {
      tolvane::extended_key(tolvane::ExtendedKey::up),
      tolvane::extended_key(tolvane::ExtendedKey::down),
      tolvane::extended_key(tolvane::ExtendedKey::left),
      tolvane::extended_key(tolvane::ExtendedKey::right),
      tolvane::extended_key(tolvane::ExtendedKey::home),
      tolvane::extended_key(tolvane::ExtendedKey::end),
      tolvane::extended_key(tolvane::ExtendedKey::page_up),
      tolvane::extended_key(tolvane::ExtendedKey::page_down),
      tolvane::extended_key(tolvane::ExtendedKey::insert),
      tolvane::extended_key(tolvane::ExtendedKey::del),
      tolvane::extended_key(tolvane::ExtendedKey::f1),
      tolvane::extended_key(tolvane::ExtendedKey::f12),
  };
  static constexpr std::array<char, 5> controls = {'\r', '\x1b', '\b', '\t', ' '};
  std::mt19937 engine_;
};

std::size_t heap_in_use() {
  return mallinfo2().uordblks;
}

// Feeds `count` keys, starting a new run whenever the program ends (choice "5" confirmed).
// Returns how many runs it took.
int feed_random_keys(RandomKeys& keys, int count) {
  int runs = 0;
  auto session = std::make_unique<HeadlessSession>(tolvane::run_program);
  ++runs;
  for (int fed = 0; fed < count;) {
    const int burst = keys.burst_length();
    for (int i = 0; i < burst; ++i) session->key(keys.next());
    fed += burst;
    if (session->run() == HeadlessSession::Stop::ended) {
      session = std::make_unique<HeadlessSession>(tolvane::run_program);
      ++runs;
    }
  }
  return runs;
}

TEST(RandomInput, HundredThousandKeysThroughEveryScreen) {
  RandomKeys keys(20261222);
  feed_random_keys(keys, 10'000);
  const std::size_t heap_after_warm_up = heap_in_use();

  const int runs = feed_random_keys(keys, 100'000);
  RecordProperty("runs", runs);

  if (heap_is_measurable) {
    // Whatever a run leaves behind would grow with the number of keys and runs.
    const auto growth =
        static_cast<long long>(heap_in_use()) - static_cast<long long>(heap_after_warm_up);
    EXPECT_LT(growth, 256 * 1024) << "heap grew by " << growth << " bytes";
  }
}

}  // namespace
