// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless twin of the SDL2 backend: a virtual clock, keys fed by a test or a script, a
// log of every tone and captures of the screen. A run is fully deterministic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"

namespace tolvane {

struct ToneRecord {
  std::int64_t start_us = 0;  // when it starts to sound: after the tones queued before it
  double frequency_hz = 0;
  double duration_ticks = 0;
  friend bool operator==(const ToneRecord&, const ToneRecord&) = default;
};

// A sound caption as the program gave it: when, and its words ("" when the sound ended).
struct CaptionRecord {
  std::int64_t at_us = 0;
  std::string words;
  friend bool operator==(const CaptionRecord&, const CaptionRecord&) = default;
};

// Time a poll that finds no key adds when no time has passed since the previous poll, so a
// wait loop without a marker still moves the clock while paced waits keep their exact times.
inline constexpr std::int64_t empty_poll_step_us = 1000;

// Tone duration on the virtual clock, in whole microseconds.
std::int64_t tone_duration_us(double duration_ticks);
// A delay's length on the virtual clock: whole microseconds, none for a negative one.
std::int64_t seconds_to_us(double seconds);

// The tone queue as the virtual clock keeps it: tones play one after another, and a full queue
// makes room as its oldest tone ends. The headless backend and the key log both keep one.
class VirtualToneQueue {
 public:
  // When a tone queued at `now_us` finds room: then, or when the oldest queued tone ends.
  [[nodiscard]] std::int64_t room_at_us(std::int64_t now_us);
  // Queues a tone at `now_us`, once there is room; returns when it starts.
  std::int64_t queue(std::int64_t now_us, double duration_ticks);

 private:
  void forget_finished(std::int64_t now_us);

  std::deque<std::int64_t> ends_us_;  // tones queued and not yet finished
  std::int64_t queue_end_us_ = 0;
};

// The program as the headless session runs it: everything from its start to its end.
using Program = std::function<void(Services&)>;

// Runs a program on the headless backend, step by step under the control of its caller.
// The program runs on a thread of its own, but only ever while the caller waits for it, so the
// two strictly take turns and a run replays exactly.
class HeadlessSession {
 public:
  explicit HeadlessSession(Program program);
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;
  HeadlessSession(HeadlessSession&&) = delete;
  HeadlessSession& operator=(HeadlessSession&&) = delete;
  // Stops a program that has not ended (it sees QuitRequested) and waits for it.
  ~HeadlessSession();

  // Queues each character as a key, behind those the program has not read yet. The queue
  // holds at most most_keys_waiting keys: keys that would take it past that are refused, all
  // of them, and none is queued.
  static constexpr std::size_t most_keys_waiting = std::size_t{64} * 1024;
  enum class Queued : std::uint8_t { queued, refused };
  Queued type(std::string_view text);
  Queued key(const Key& key);

  enum class Stop : std::uint8_t {
    idle,   // the program polled the keyboard and found no key
    time,   // the requested time has passed
    ended,  // the program has ended
  };
  // Lets the program run until it polls and finds no key waiting, or until it ends.
  Stop run();
  // Lets the program run for that many seconds of the virtual clock, stopping it in the
  // middle of a delay if need be.
  Stop wait(double seconds);
  // Lets the program run until it ends; stops with idle when it waits for a key instead.
  Stop finish();

  [[nodiscard]] bool ended() const;
  [[nodiscard]] std::int64_t now_us() const;
  [[nodiscard]] double now_s() const;
  [[nodiscard]] const Framebuffer& screen() const;
  [[nodiscard]] const std::vector<ToneRecord>& tones() const;
  [[nodiscard]] std::size_t keys_waiting() const;
  // What the last key wait accepted, and every sound caption so far.
  [[nodiscard]] const AwaitedKeys& awaited_keys() const;
  [[nodiscard]] const std::vector<CaptionRecord>& captions() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tolvane
