// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tone generator behind the speaker: a bounded queue of tones that the program thread fills
// and the audio thread plays one after another, rendered as a band-limited square wave.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/backend.hpp"

namespace tolvane {

struct Tone {
  double frequency_hz = 0;
  double duration_ticks = 0;
};

// Tones below this pitch, or too high to render below the band limit, sound as a rest of the
// same length.
inline constexpr double lowest_tone_hz = 20.0;

// The queue is single-producer, single-consumer and lock-free: `push` belongs to the program
// thread, `render` to the audio callback, and neither ever blocks the other.
//
// A tone may carry the time it was queued, and each render the time its buffer was asked for.
// From the render times the synth learns when each sample of the stream is asked for, so a
// tone queued on a silent queue starts at the sample that matches its own time plus a fixed
// latency, rather than at the start of whichever buffer comes next.
class ToneSynth {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::size_t capacity = max_queued_tones;
  // Fade of a tone that starts from or ends in silence, so that it does not click.
  static constexpr double ramp_s = 0.003;
  // Peak level of a steady tone.
  static constexpr double level = 0.3;
  // Harmonics above this are left out; below it a gentle low-pass softens the edges.
  static constexpr double highest_harmonic_hz = 20000.0;
  static constexpr double low_pass_corner_hz = 6000.0;

  // `start_latency_samples` is how far behind its queueing time a timed tone starts; about one
  // buffer leaves room for the buffer being asked for when the tone is queued. `volume` scales
  // every sample, from 0 (silent) to 1 (the steady tone at `level`).
  explicit ToneSynth(int sample_rate_hz, std::int64_t start_latency_samples = 0,
                     double volume = 1.0);
  ToneSynth(const ToneSynth&) = delete;
  ToneSynth& operator=(const ToneSynth&) = delete;
  ToneSynth(ToneSynth&&) = delete;
  ToneSynth& operator=(ToneSynth&&) = delete;
  ~ToneSynth() = default;

  enum class Pushed : std::uint8_t { queued, full };
  // Queues a tone behind the others; a full queue refuses it. A tone queued at a known time
  // onto a silent queue starts at that time plus the latency, or at once if that has passed; a
  // tone queued behind another follows it directly whatever its time.
  Pushed push(Tone tone, std::optional<Clock::time_point> queued_at = std::nullopt);
  // Fills the buffer with the next samples of the queued tones, silence when none is left.
  // `requested_at` is when the stream asked for this buffer.
  void render(std::span<float> out, std::optional<Clock::time_point> requested_at = std::nullopt);

  // Ends the sound for good, from the program thread: a sounding tone fades out over the ramp
  // time in the renders that follow, and nothing queued plays after it.
  void stop();
  // True once a render after `stop` has finished the fade, so the stream can be closed.
  [[nodiscard]] bool stopped() const;

  // Tones queued or still sounding.
  [[nodiscard]] std::size_t pending() const;
  [[nodiscard]] int sample_rate_hz() const { return sample_rate_hz_; }

 private:
  // Odd harmonics of the lowest tone that fit below the band limit.
  static constexpr std::size_t max_harmonics = 512;

  enum class Fade : std::uint8_t { undecided, yes, no };

  struct Queued {
    Tone tone;
    std::optional<Clock::time_point> at;
  };

  struct Voice {
    std::int64_t length = 0;  // samples
    std::int64_t done = 0;
    double phase_step = 0;  // cycles per sample
    std::size_t harmonic_count = 0;
    std::array<double, max_harmonics> weights{};
    std::int64_t ramp_in = 0;
    std::int64_t ramp_out = 0;
    Fade fade_out = Fade::undecided;
  };

  void learn_stream_timing(Clock::time_point requested_at);
  [[nodiscard]] std::int64_t start_position(const Queued& queued) const;
  void write(std::span<float>& out, std::size_t count);
  bool start_next_tone();
  void finish_tone();
  void set_up_voice(const Tone& tone, bool fade_in);
  [[nodiscard]] bool next_tone_continues() const;
  [[nodiscard]] bool audible(double frequency_hz) const;
  [[nodiscard]] double gain_at() const;
  [[nodiscard]] double square_at(double phase) const;
  // The wave's sample at this gain and the volume, then the phase one sample on.
  float next_wave_sample(double gain);
  void render_voice(std::span<float> out);
  void render_stopping(std::span<float> out);

  int sample_rate_hz_;
  std::int64_t ramp_samples_;
  double band_limit_hz_;
  std::int64_t start_latency_samples_;
  float volume_;

  std::atomic<bool> stop_requested_{false};  // written by the program thread only
  std::atomic<bool> stopped_{false};         // written by the audio thread only

  std::array<Queued, capacity> ring_{};
  std::atomic<std::size_t> head_{0};  // written by the program thread only
  std::atomic<std::size_t> tail_{0};  // written by the audio thread only

  // Audio thread state.
  std::int64_t position_ = 0;  // samples rendered since the start
  // When sample 0 of the stream was asked for, as seen from the render times so far.
  std::optional<Clock::time_point> stream_origin_;
  Voice voice_;
  std::int64_t voice_start_ = 0;  // stream position of the current tone's first sample
  bool playing_ = false;
  bool in_run_ = false;     // the current tone follows the one before it directly
  bool continues_ = false;  // the previous tone ran into this one without a fade
  double phase_ = 0;        // cycles, in [0, 1)
  // Position in the current run of tones, exact and in samples, so rounding never drifts.
  double run_exact_ = 0;
  std::int64_t run_samples_ = 0;
  // The fade after `stop`: samples still to fade, and the level it fades from.
  std::int64_t stop_fade_left_ = -1;
  double stop_fade_from_ = 0;
};

}  // namespace tolvane
