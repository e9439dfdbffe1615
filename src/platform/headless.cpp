// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless.hpp"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace tolvane {

std::int64_t tone_duration_us(double duration_ticks) {
  return std::llround(std::max(duration_ticks, 0.0) / ticks_per_second * 1e6);
}

std::int64_t seconds_to_us(double seconds) {
  return std::llround(std::max(seconds, 0.0) * 1e6);
}

std::int64_t VirtualToneQueue::room_at_us(std::int64_t now_us) {
  forget_finished(now_us);
  if (ends_us_.size() < static_cast<std::size_t>(max_queued_tones)) return now_us;
  return ends_us_.front();
}

std::int64_t VirtualToneQueue::queue(std::int64_t now_us, double duration_ticks) {
  forget_finished(now_us);
  const std::int64_t start_us = std::max(now_us, queue_end_us_);
  queue_end_us_ = start_us + tone_duration_us(duration_ticks);
  ends_us_.push_back(queue_end_us_);
  return start_us;
}

void VirtualToneQueue::forget_finished(std::int64_t now_us) {
  while (!ends_us_.empty() && ends_us_.front() <= now_us) ends_us_.pop_front();
}

namespace {

using Stop = HeadlessSession::Stop;

// The program thread and the caller take turns: exactly one of them runs at any time, and the
// mutex handoff orders everything either side touches, so the backend state needs no lock.
class Turns {
 public:
  // Program side, once at its start: false when the session is torn down before it ran.
  bool wait_for_first_turn() {
    std::unique_lock lock(mutex_);
    turn_changed_.wait(lock, [this] { return turn_ == Turn::program; });
    return !quitting_;
  }

  // Program side: gives the turn to the caller and waits to be resumed.
  void pause(Stop reason) {
    {
      std::unique_lock lock(mutex_);
      stop_ = reason;
      turn_ = Turn::caller;
      turn_changed_.notify_all();
      turn_changed_.wait(lock, [this] { return turn_ == Turn::program; });
    }
    throw_if_quitting();
  }

  // Program side, last of all.
  void program_ended(std::exception_ptr failure) {
    const std::lock_guard lock(mutex_);
    failure_ = std::move(failure);
    ended_ = true;
    stop_ = Stop::ended;
    turn_ = Turn::caller;
    turn_changed_.notify_all();
  }

  // Caller side: gives the turn to the program and waits until it hands it back. An exception
  // that ended the program comes out here.
  Stop resume() {
    std::unique_lock lock(mutex_);
    if (ended_) return Stop::ended;
    turn_ = Turn::program;
    turn_changed_.notify_all();
    turn_changed_.wait(lock, [this] { return turn_ == Turn::caller; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    return stop_;
  }

  // Caller side: from now on every backend call throws QuitRequested; waits for the end.
  void stop_program() {
    std::unique_lock lock(mutex_);
    quitting_ = true;
    if (ended_) return;
    turn_ = Turn::program;
    turn_changed_.notify_all();
    turn_changed_.wait(lock, [this] { return ended_; });
  }

  // Read by the program while it holds the turn; only written while it is paused.
  void throw_if_quitting() const {
    if (quitting_) throw QuitRequested();
  }

  [[nodiscard]] bool ended() const { return ended_; }

 private:
  enum class Turn : std::uint8_t { caller, program };

  std::mutex mutex_;
  std::condition_variable turn_changed_;
  Turn turn_ = Turn::caller;
  Stop stop_ = Stop::idle;
  bool quitting_ = false;
  bool ended_ = false;
  std::exception_ptr failure_;
};

// What the caller resumed the program for.
enum class Goal : std::uint8_t {
  until_idle,      // stop at the first poll that finds no key
  until_deadline,  // stop when the clock reaches the deadline
};

// The machine as a headless program sees it: a virtual clock that only delays, tone waits and
// idle polls move, keys queued by the caller, and a log of every tone.
class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(Turns& turns) : turns_(turns) {}

  Key poll_key() override {
    turns_.throw_if_quitting();
    if (!keys_.empty()) {
      Key key = std::move(keys_.front());
      keys_.pop_front();
      last_poll_us_ = now_us_;
      return key;
    }
    if (last_poll_us_ == now_us_) advance(empty_poll_step_us);
    last_poll_us_ = now_us_;
    if (goal_ == Goal::until_idle) turns_.pause(Stop::idle);
    return {};
  }

  void delay(double seconds) override {
    turns_.throw_if_quitting();
    advance(seconds_to_us(seconds));
  }

  void tone(double frequency_hz, double duration_ticks) override {
    turns_.throw_if_quitting();
    // Tones nobody waits for move time on: a full queue makes room as its oldest tone ends.
    advance(tone_queue_.room_at_us(now_us_) - now_us_);
    const std::int64_t start_us = tone_queue_.queue(now_us_, duration_ticks);
    tones_.push_back({start_us, frequency_hz, duration_ticks});
  }

  std::int64_t micros_us() override {
    turns_.throw_if_quitting();
    return now_us_;
  }

  void keys_awaited(const AwaitedKeys& awaited) override { awaited_ = awaited; }

  void sound_caption(std::string_view words) override {
    captions_.push_back({now_us_, std::string(words)});
  }

  void queue_key(Key key) { keys_.push_back(std::move(key)); }

  void run_until_idle() { goal_ = Goal::until_idle; }
  void run_until(std::int64_t deadline_us) {
    goal_ = Goal::until_deadline;
    deadline_us_ = deadline_us;
  }

  [[nodiscard]] std::int64_t now_us() const { return now_us_; }
  [[nodiscard]] const std::vector<ToneRecord>& tones() const { return tones_; }
  [[nodiscard]] std::size_t keys_waiting() const { return keys_.size(); }
  [[nodiscard]] const AwaitedKeys& awaited() const { return awaited_; }
  [[nodiscard]] const std::vector<CaptionRecord>& captions() const { return captions_; }

 private:
  // Moves the clock on, pausing exactly at a deadline that falls inside the step; the rest of
  // the step goes on when the caller resumes the program.
  void advance(std::int64_t step_us) {
    while (step_us > 0) {
      std::int64_t part_us = step_us;
      if (goal_ == Goal::until_deadline) part_us = std::min(part_us, deadline_us_ - now_us_);
      now_us_ += part_us;
      step_us -= part_us;
      if (goal_ == Goal::until_deadline && now_us_ >= deadline_us_) turns_.pause(Stop::time);
    }
  }

  Turns& turns_;
  Goal goal_ = Goal::until_idle;
  std::int64_t deadline_us_ = 0;
  std::int64_t now_us_ = 0;
  std::optional<std::int64_t> last_poll_us_;
  std::deque<Key> keys_;
  std::vector<ToneRecord> tones_;
  VirtualToneQueue tone_queue_;
  AwaitedKeys awaited_;
  std::vector<CaptionRecord> captions_;
};

}  // namespace

class HeadlessSession::Impl {
 public:
  explicit Impl(Program program)
      : program_(std::move(program)), thread_([this] { program_thread(); }) {}
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  Impl(Impl&&) = delete;
  Impl& operator=(Impl&&) = delete;
  ~Impl() {
    turns_.stop_program();
    thread_.join();
  }

  HeadlessBackend& backend() { return backend_; }
  [[nodiscard]] const HeadlessBackend& backend() const { return backend_; }
  [[nodiscard]] const Framebuffer& screen() const { return screen_; }
  [[nodiscard]] bool ended() const { return turns_.ended(); }

  Stop run_until_idle() {
    backend_.run_until_idle();
    return turns_.resume();
  }

  Stop run_for(double seconds) {
    if (turns_.ended()) return Stop::ended;
    const std::int64_t deadline_us = backend_.now_us() + seconds_to_us(seconds);
    if (deadline_us <= backend_.now_us()) return Stop::time;
    backend_.run_until(deadline_us);
    return turns_.resume();
  }

 private:
  void program_thread() {
    if (!turns_.wait_for_first_turn()) {
      turns_.program_ended(nullptr);
      return;
    }
    std::exception_ptr failure;
    try {
      program_(services_);
    } catch (const QuitRequested&) {
      // Stopped from outside, or the program itself chose to quit: an ordinary end either way.
    } catch (...) {
      failure = std::current_exception();
    }
    turns_.program_ended(failure);
  }

  Program program_;
  Turns turns_;
  Framebuffer screen_;
  HeadlessBackend backend_{turns_};
  Services services_{screen_, backend_};
  // Last, so that it starts once everything it uses exists.
  std::thread thread_;
};

HeadlessSession::HeadlessSession(Program program)
    : impl_(std::make_unique<Impl>(std::move(program))) {}

HeadlessSession::~HeadlessSession() = default;

HeadlessSession::Queued HeadlessSession::type(std::string_view text) {
  if (text.size() > most_keys_waiting - keys_waiting()) return Queued::refused;
  for (const char character : text) impl_->backend().queue_key(Key(1, character));
  return Queued::queued;
}
HeadlessSession::Queued HeadlessSession::key(const Key& key) {
  if (keys_waiting() == most_keys_waiting) return Queued::refused;
  impl_->backend().queue_key(key);
  return Queued::queued;
}

HeadlessSession::Stop HeadlessSession::run() {
  return impl_->run_until_idle();
}
HeadlessSession::Stop HeadlessSession::wait(double seconds) {
  return impl_->run_for(seconds);
}
// A program waiting for a key with none queued can go no further, so its end and a wait for a
// key are the two ways this comes back.
HeadlessSession::Stop HeadlessSession::finish() {
  return impl_->run_until_idle();
}

bool HeadlessSession::ended() const {
  return impl_->ended();
}
std::int64_t HeadlessSession::now_us() const {
  return impl_->backend().now_us();
}
double HeadlessSession::now_s() const {
  return static_cast<double>(now_us()) / 1e6;
}
const Framebuffer& HeadlessSession::screen() const {
  return impl_->screen();
}
const std::vector<ToneRecord>& HeadlessSession::tones() const {
  return impl_->backend().tones();
}
std::size_t HeadlessSession::keys_waiting() const {
  return impl_->backend().keys_waiting();
}
const AwaitedKeys& HeadlessSession::awaited_keys() const {
  return impl_->backend().awaited();
}
const std::vector<CaptionRecord>& HeadlessSession::captions() const {
  return impl_->backend().captions();
}

}  // namespace tolvane
