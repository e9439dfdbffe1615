// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The key log: the lines it writes for a key, and a session on a machine whose clock runs like
// a real one, logged and replayed headless to the same last screen.
#include "platform/key_log.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/keys.hpp"
#include "platform/services.hpp"
#include "script/script.hpp"
#include "shell/program.hpp"

namespace tolvane {
namespace {

TEST(KeyLogLines, AWaitThenTheKeyTypedOrByName) {
  struct Case {
    std::int64_t after_us;
    Key key;
    std::string lines;
  };
  const std::vector<Case> cases = {
      {0, "Y", "type Y\n"},
      {200'001, "y", "wait 0.200001\ntype y\n"},
      {3'000'000, " ", "wait 3.000000\nkey space\n"},
      {1, Key(1, escape_key), "wait 0.000001\nkey escape\n"},
      {0, "#", "type #\n"},
      {0, extended_key(ExtendedKey::f11), "key f11\n"},
      // A script's wait runs a day at most.
      {86'400'000'001, "Q", "wait 86400.000000\nwait 0.000001\ntype Q\n"},
      // No script can give a control character the keyboard does not have.
      {5, Key(1, '\x01'), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(key_log_lines(c.after_us, c.key), c.lines) << c.lines;
  }
}

// A machine whose clock runs as a real one does: every delay ends a little late, a poll soon
// after one that found nothing waits up to a tenth of a second for a key, as the window does,
// and keys come when the learner presses them. The session ends at a time of its own, in a
// wait, as when the window is closed while the program waits.
class RealClockBackend final : public Backend {
 public:
  RealClockBackend(std::deque<std::pair<std::int64_t, Key>> keys, std::int64_t end_us)
      : keys_(std::move(keys)), end_us_(end_us) {}

  Key poll_key() override {
    if (last_empty_poll_us_ && now_us_ - *last_empty_poll_us_ < poll_spacing_us) {
      const std::int64_t until_us = *last_empty_poll_us_ + poll_spacing_us;
      now_us_ =
          keys_.empty() ? until_us : std::min(until_us, std::max(now_us_, keys_.front().first));
    }
    if (!keys_.empty() && keys_.front().first <= now_us_) {
      Key key = std::move(keys_.front().second);
      keys_.pop_front();
      return key;
    }
    last_empty_poll_us_ = now_us_;
    return {};
  }
  void delay(double seconds) override {
    now_us_ += std::llround(seconds * 1e6) + lateness_us();
    end_if_over();
  }
  void tone(double /*frequency_hz*/, double /*duration_ticks*/) override {}
  std::int64_t micros_us() override { return now_us_; }

 private:
  static constexpr std::int64_t poll_spacing_us = 100'000;

  void end_if_over() const {
    if (now_us_ >= end_us_) throw QuitRequested();
  }
  // Between 0.1 and 2.9 ms, varying as a scheduler's would.
  std::int64_t lateness_us() {
    lateness_state_ = (lateness_state_ * 1103515245 + 12345) % 2147483648;
    return 100 + static_cast<std::int64_t>(lateness_state_ % 2800);
  }

  std::deque<std::pair<std::int64_t, Key>> keys_;
  std::int64_t end_us_;
  std::int64_t now_us_ = 0;
  std::optional<std::int64_t> last_empty_poll_us_;
  std::uint64_t lateness_state_ = 7;
};

std::int64_t s(double seconds) {
  return std::llround(seconds * 1e6);
}

TEST(KeyLog, ASessionReplaysHeadlessToTheSameLastScreen) {
  // A learner's session: the first question; Look, with keys typed while a fog signal sounds,
  // left with Escape; a level 2 quiz, whose order comes from how long she took to confirm it,
  // answered partly in bursts typed ahead, with the space bar in its pauses, which wait without
  // a marker; then a level 1 quiz, ended in the middle of its first question. Its picture shows
  // its order, which comes from the time taken on the menu again, so a clock that drifted even
  // a millisecond in the first quiz's pauses would take a key a blink early and show another.
  const std::deque<std::pair<std::int64_t, Key>> pressed = {
      {s(10.37), "y"}, {s(12.0), "0"},  {s(12.7), "Y"},
      {s(14.1), "a"},  {s(15.0), "C"},  {s(16.2), "I"},
      {s(17.0), "G"},  {s(17.3), "H"},  {s(30.0), Key(1, escape_key)},
      {s(32.1), "2"},  {s(33.45), "Y"}, {s(36.0), "B"},
      {s(36.05), "C"}, {s(38.9), "A"},  {s(40.2), "D"},
      {s(41.0), " "},  {s(41.01), "E"}, {s(41.02), "F"},
      {s(44.0), "A"},  {s(45.5), "B"},  {s(47.0), " "},
      {s(48.3), "A"},  {s(50.0), "q"},  {s(52.0), " "},
      {s(54.05), "1"}, {s(55.33), "y"}, {s(58.0), "B"},
  };
  const std::int64_t end_us = s(61.25);

  Framebuffer session_screen;
  std::ostringstream script;
  {
    RealClockBackend machine(pressed, end_us);
    KeyLog logged(machine, script);
    Services services(session_screen, logged);
    EXPECT_THROW(run_program(services), QuitRequested);
  }
  const std::string lines = script.str();
  ASSERT_NE(lines.find("type y\n"), std::string::npos) << lines;
  ASSERT_NE(lines.find("key escape\n"), std::string::npos) << lines;

  std::optional<Framebuffer> replay_screen;
  const Program replayed = [&](Services& services) {
    try {
      run_program(services);
    } catch (const QuitRequested&) {
      replay_screen = services.screen();
      throw;
    }
  };
  std::istringstream replay(lines);
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(run_script(replay, ScriptSource::whole_file, replayed, out, err), ScriptExit::done)
      << err.str();
  ASSERT_TRUE(replay_screen.has_value());
  EXPECT_TRUE(replay_screen->attributes() == session_screen.attributes()) << lines;
  EXPECT_TRUE(replay_screen->palette() == session_screen.palette());
}

}  // namespace
}  // namespace tolvane
