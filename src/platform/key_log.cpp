// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/key_log.hpp"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>

#include "platform/headless.hpp"
#include "platform/keys.hpp"

namespace tolvane {

namespace {

// A script's wait runs a day at most; a longer pause takes several.
constexpr std::int64_t longest_wait_us = 86'400'000'000;
constexpr std::int64_t us_per_second = 1'000'000;

std::string wait_line(std::int64_t us) {
  std::array<char, 48> text{};
  std::snprintf(text.data(), text.size(), "wait %" PRId64 ".%06" PRId64 "\n", us / us_per_second,
                us % us_per_second);
  return text.data();
}

std::string wait_lines(std::int64_t us) {
  std::string lines;
  for (; us > 0; us -= std::min(us, longest_wait_us))
    lines += wait_line(std::min(us, longest_wait_us));
  return lines;
}

bool is_typed(const Key& key) {
  return key.size() == 1 && key.front() > ' ' && key.front() < '\x7f';
}

}  // namespace

std::string key_log_lines(std::int64_t after_us, const Key& key) {
  std::string key_line;
  if (const std::optional<std::string_view> name = key_name(key)) {
    key_line = "key " + std::string(*name) + "\n";
  } else if (is_typed(key)) {
    key_line = "type " + key + "\n";
  } else {
    return {};
  }
  return wait_lines(after_us) + key_line;
}

KeyLog::KeyLog(Backend& backend, std::ostream& script) : backend_(backend), script_(script) {
  script_ << "# A Tolvane session, key by key: tolvane-script FILE replays it headless.\n"
             "# Give tolvane-script the --seed, --review and --record the session had.\n"
          << std::flush;
}

KeyLog::~KeyLog() {
  // The replay runs on to just inside the wait the session ended in, so that it ends on the
  // same screen.
  script_ << wait_lines(now_us_ + 1 - typed_us_) << std::flush;
}

Key KeyLog::poll_key() {
  Key key = backend_.poll_key();
  if (key.empty()) {
    if (last_poll_us_ == now_us_) now_us_ += empty_poll_step_us;
    last_poll_us_ = now_us_;
    last_poll_found_a_key_ = false;
    return key;
  }
  // A key taken just after a poll that found none at this same time: in the replay the key is
  // typed after that poll, so one more poll finds none, moving the clock on, before it is taken.
  if (last_poll_us_ == now_us_ && !last_poll_found_a_key_) now_us_ += empty_poll_step_us;
  // Typed just after the previous poll, or with the key that poll took at this same time.
  std::int64_t typed_us = typed_us_;
  if (last_poll_us_ && *last_poll_us_ < now_us_) typed_us = *last_poll_us_ + 1;
  const std::string lines = key_log_lines(typed_us - typed_us_, key);
  if (!lines.empty()) {
    script_ << lines << std::flush;
    typed_us_ = typed_us;
  }
  last_poll_us_ = now_us_;
  last_poll_found_a_key_ = true;
  return key;
}

void KeyLog::delay(double seconds) {
  backend_.delay(seconds);
  now_us_ += seconds_to_us(seconds);
}

void KeyLog::tone(double frequency_hz, double duration_ticks) {
  backend_.tone(frequency_hz, duration_ticks);
  // The headless queue's rule: a full queue makes room as its oldest tone ends.
  now_us_ = tone_queue_.room_at_us(now_us_);
  tone_queue_.queue(now_us_, duration_ticks);
}

}  // namespace tolvane
