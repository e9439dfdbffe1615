// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The key log: a backend that passes everything on to another and writes every key the
// program takes as a tolvane-script script, so that a real session replays headless. The
// program's own clock is the one the headless backend keeps (delays, waits for room in the tone
// queue, and polls that find no key twice at one time), whatever the real clock did; each key is
// typed in the script just after the poll before the one that took it, so it is taken by the
// same poll in the replay.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "platform/backend.hpp"
#include "platform/headless.hpp"

namespace tolvane {

// The script's lines for one key typed after the clock has moved on by `after_us`: a wait
// when it has, then "type C" for a printable character or "key NAME" for a named key; nothing
// for a key no script can give.
std::string key_log_lines(std::int64_t after_us, const Key& key);

class KeyLog final : public Backend {
 public:
  // Writes the script's heading at once and each key's lines as it is taken.
  KeyLog(Backend& backend, std::ostream& script);
  // Ends the script with a wait to where the session ended.
  ~KeyLog() override;
  KeyLog(const KeyLog&) = delete;
  KeyLog& operator=(const KeyLog&) = delete;
  KeyLog(KeyLog&&) = delete;
  KeyLog& operator=(KeyLog&&) = delete;

  Key poll_key() override;
  void delay(double seconds) override;
  void tone(double frequency_hz, double duration_ticks) override;
  // The program's own clock, not the real one, so that a seeding from it replays.
  std::int64_t micros_us() override { return now_us_; }
  void keys_awaited(const AwaitedKeys& awaited) override { backend_.keys_awaited(awaited); }
  void sound_caption(std::string_view words) override { backend_.sound_caption(words); }

 private:
  Backend& backend_;
  std::ostream& script_;
  std::int64_t now_us_ = 0;
  std::optional<std::int64_t> last_poll_us_;
  bool last_poll_found_a_key_ = false;
  // When the last key was typed in the script.
  std::int64_t typed_us_ = 0;
  VirtualToneQueue tone_queue_;
};

}  // namespace tolvane
