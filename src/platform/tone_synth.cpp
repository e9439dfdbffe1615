// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tone_synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace tolvane {

namespace {

// A tone that starts from silence starts on the crest of the wave, so its fade alone shapes
// the onset.
constexpr double start_phase = 0.25;

// A buffer asked for later than the stream's timing so far predicts (a late callback, an
// underrun, or a stream clock slower than the steady clock) moves that timing this fraction of
// the way, so that one late callback hardly shifts where tones start.
constexpr int late_request_weight = 128;

// 0 at x = 0 rising smoothly to 1 at x = 1.
double raised_cosine(double x) {
  return 0.5 * (1.0 - std::cos(std::numbers::pi * x));
}

// Second-order low-pass magnitude: flat below the corner, falling 12 dB an octave above it.
double low_pass(double frequency_hz) {
  const double ratio = frequency_hz / ToneSynth::low_pass_corner_hz;
  return 1.0 / std::sqrt(1.0 + (ratio * ratio * ratio * ratio));
}

}  // namespace

ToneSynth::ToneSynth(int sample_rate_hz, std::int64_t start_latency_samples, double volume)
    : sample_rate_hz_(sample_rate_hz),
      ramp_samples_(std::llround(ramp_s * sample_rate_hz)),
      band_limit_hz_(std::min(0.45 * sample_rate_hz, highest_harmonic_hz)),
      start_latency_samples_(start_latency_samples),
      volume_(static_cast<float>(std::clamp(volume, 0.0, 1.0))) {}

ToneSynth::Pushed ToneSynth::push(Tone tone, std::optional<Clock::time_point> queued_at) {
  const std::size_t head = head_.load(std::memory_order_relaxed);
  if (head - tail_.load(std::memory_order_acquire) >= capacity) return Pushed::full;
  ring_[head % capacity] = {tone, queued_at};
  head_.store(head + 1, std::memory_order_release);
  return Pushed::queued;
}

void ToneSynth::stop() {
  stop_requested_.store(true, std::memory_order_release);
}

bool ToneSynth::stopped() const {
  return stopped_.load(std::memory_order_acquire);
}

std::size_t ToneSynth::pending() const {
  const std::size_t tail = tail_.load(std::memory_order_acquire);
  return head_.load(std::memory_order_acquire) - tail;
}

void ToneSynth::render(std::span<float> out, std::optional<Clock::time_point> requested_at) {
  if (stop_requested_.load(std::memory_order_acquire)) {
    render_stopping(out);
    return;
  }
  if (requested_at) learn_stream_timing(*requested_at);
  while (!out.empty()) {
    if (!playing_ && !start_next_tone()) {
      std::fill(out.begin(), out.end(), 0.0F);
      write(out, out.size());
      return;
    }
    const auto room = static_cast<std::int64_t>(out.size());
    if (position_ < voice_start_) {
      // A timed tone waits in silence for its start.
      const auto count = static_cast<std::size_t>(std::min(voice_start_ - position_, room));
      std::fill_n(out.begin(), count, 0.0F);
      write(out, count);
      continue;
    }
    const auto count =
        static_cast<std::size_t>(std::min<std::int64_t>(voice_.length - voice_.done, room));
    render_voice(out.first(count));
    write(out, count);
    if (voice_.done == voice_.length) finish_tone();
  }
}

void ToneSynth::write(std::span<float>& out, std::size_t count) {
  out = out.subspan(count);
  position_ += static_cast<std::int64_t>(count);
}

void ToneSynth::learn_stream_timing(Clock::time_point requested_at) {
  const std::chrono::duration<double> rendered(static_cast<double>(position_) / sample_rate_hz_);
  const Clock::time_point origin =
      requested_at - std::chrono::duration_cast<Clock::duration>(rendered);
  // The earliest request seen is the one least delayed, so it is taken at once.
  if (!stream_origin_ || origin < *stream_origin_) {
    stream_origin_ = origin;
    return;
  }
  *stream_origin_ += (origin - *stream_origin_) / late_request_weight;
}

std::int64_t ToneSynth::start_position(const Queued& queued) const {
  if (!queued.at || !stream_origin_) return position_;
  const std::chrono::duration<double> since_origin = *queued.at - *stream_origin_;
  const std::int64_t wanted =
      std::llround(since_origin.count() * sample_rate_hz_) + start_latency_samples_;
  return std::max(wanted, position_);
}

bool ToneSynth::start_next_tone() {
  const std::size_t tail = tail_.load(std::memory_order_relaxed);
  if (tail == head_.load(std::memory_order_acquire)) {
    // The run of tones is over: the next one starts afresh, with a fade-in, at its own time.
    continues_ = false;
    in_run_ = false;
    run_exact_ = 0;
    run_samples_ = 0;
    return false;
  }
  const Queued& queued = ring_[tail % capacity];
  voice_start_ = in_run_ ? position_ : start_position(queued);
  if (!continues_) phase_ = start_phase;
  set_up_voice(queued.tone, !continues_);
  playing_ = true;
  in_run_ = true;
  return true;
}

void ToneSynth::finish_tone() {
  // A tone too short to take a sample leaves the join between its neighbours as it was.
  if (voice_.length > 0) continues_ = voice_.harmonic_count > 0 && voice_.fade_out == Fade::no;
  playing_ = false;
  tail_.store(tail_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
}

bool ToneSynth::audible(double frequency_hz) const {
  return frequency_hz >= lowest_tone_hz && frequency_hz < band_limit_hz_;
}

void ToneSynth::set_up_voice(const Tone& tone, bool fade_in) {
  const double samples =
      tone.duration_ticks > 0 ? tone.duration_ticks / ticks_per_second * sample_rate_hz_ : 0.0;
  run_exact_ += samples;
  const std::int64_t run_end = std::llround(run_exact_);
  voice_.length = run_end - run_samples_;
  run_samples_ = run_end;
  voice_.done = 0;
  voice_.fade_out = Fade::undecided;
  voice_.harmonic_count = 0;
  if (!audible(tone.frequency_hz)) return;

  // The square wave as the sum of its odd harmonics below the band limit: nothing is left to
  // fold back below the Nyquist frequency, so there is no aliasing at any pitch.
  voice_.phase_step = tone.frequency_hz / sample_rate_hz_;
  for (std::size_t n = 0; n < max_harmonics; ++n) {
    const auto harmonic = static_cast<double>((2 * n) + 1);
    const double harmonic_hz = harmonic * tone.frequency_hz;
    if (harmonic_hz >= band_limit_hz_) break;
    voice_.weights[n] = level * 4.0 / (std::numbers::pi * harmonic) * low_pass(harmonic_hz);
    voice_.harmonic_count = n + 1;
  }
  const std::int64_t longest_ramp = std::min(ramp_samples_, voice_.length / 2);
  voice_.ramp_in = fade_in ? longest_ramp : 0;
  voice_.ramp_out = longest_ramp;
}

bool ToneSynth::next_tone_continues() const {
  const std::size_t next = tail_.load(std::memory_order_relaxed) + 1;
  if (next >= head_.load(std::memory_order_acquire)) return false;
  const Tone& tone = ring_[next % capacity].tone;
  return audible(tone.frequency_hz) && tone.duration_ticks > 0;
}

double ToneSynth::gain_at() const {
  double gain = 1.0;
  if (voice_.done < voice_.ramp_in) {
    gain *= raised_cosine(static_cast<double>(voice_.done + 1) /
                          static_cast<double>(voice_.ramp_in + 1));
  }
  const std::int64_t left = voice_.length - voice_.done;
  if (voice_.fade_out == Fade::yes && left <= voice_.ramp_out) {
    gain *= raised_cosine(static_cast<double>(left) / static_cast<double>(voice_.ramp_out + 1));
  }
  return gain;
}

double ToneSynth::square_at(double phase) const {
  // sin((2n+1)x) from the two before it: sin((2n+1)x) = 2 cos(2x) sin((2n-1)x) - sin((2n-3)x).
  const double x = 2.0 * std::numbers::pi * phase;
  const double first = std::sin(x);
  const double twice_cos = 2.0 * std::cos(2.0 * x);
  double previous = -first;
  double current = first;
  double sum = voice_.weights[0] * first;
  for (std::size_t n = 1; n < voice_.harmonic_count; ++n) {
    const double next = (twice_cos * current) - previous;
    previous = current;
    current = next;
    sum += voice_.weights[n] * current;
  }
  return sum;
}

void ToneSynth::render_voice(std::span<float> out) {
  if (voice_.harmonic_count == 0) {
    std::fill(out.begin(), out.end(), 0.0F);
    voice_.done += static_cast<std::int64_t>(out.size());
    return;
  }
  for (float& sample : out) {
    // The fade-out is chosen as late as possible: a tone queued by then is joined on.
    if (voice_.fade_out == Fade::undecided && voice_.length - voice_.done <= voice_.ramp_out) {
      voice_.fade_out = next_tone_continues() ? Fade::no : Fade::yes;
    }
    sample = next_wave_sample(gain_at());
    ++voice_.done;
  }
}

float ToneSynth::next_wave_sample(double gain) {
  const float sample = static_cast<float>(gain * square_at(phase_)) * volume_;
  phase_ += voice_.phase_step;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return sample;
}

// After `stop` the wave goes on at its pitch and phase while its level falls to nothing over
// the ramp time, wherever the tone was: even a tone that was about to join the next one
// without a fade ends without a click.
void ToneSynth::render_stopping(std::span<float> out) {
  if (stop_fade_left_ < 0) {
    const bool sounding = playing_ && position_ >= voice_start_ && voice_.harmonic_count > 0 &&
                          voice_.done < voice_.length;
    stop_fade_left_ = sounding ? ramp_samples_ : 0;
    stop_fade_from_ = sounding ? gain_at() : 0.0;
    playing_ = false;
  }
  std::size_t written = 0;
  for (; written < out.size() && stop_fade_left_ > 0; ++written) {
    const double fade = raised_cosine(static_cast<double>(stop_fade_left_) /
                                      static_cast<double>(ramp_samples_ + 1));
    out[written] = next_wave_sample(stop_fade_from_ * fade);
    --stop_fade_left_;
  }
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(written), out.end(), 0.0F);
  position_ += static_cast<std::int64_t>(out.size());
  if (stop_fade_left_ == 0) stopped_.store(true, std::memory_order_release);
}

}  // namespace tolvane
