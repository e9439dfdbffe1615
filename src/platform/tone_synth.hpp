// The tone generator behind the speaker: a bounded queue of tones that the program thread fills
// and the audio thread plays one after another, rendered as a band-limited square wave.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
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
class ToneSynth {
 public:
  static constexpr std::size_t capacity = max_queued_tones;
  // Fade of a tone that starts from or ends in silence, so that it does not click.
  static constexpr double ramp_seconds = 0.003;
  // Peak level of a steady tone.
  static constexpr double level = 0.3;
  // Harmonics above this are left out; below it a gentle low-pass softens the edges.
  static constexpr double highest_harmonic_hz = 20000.0;
  static constexpr double low_pass_corner_hz = 6000.0;

  explicit ToneSynth(int sample_rate_hz);
  ToneSynth(const ToneSynth&) = delete;
  ToneSynth& operator=(const ToneSynth&) = delete;
  ToneSynth(ToneSynth&&) = delete;
  ToneSynth& operator=(ToneSynth&&) = delete;
  ~ToneSynth() = default;

  enum class Pushed : std::uint8_t { queued, full };
  // Queues a tone behind the others; a full queue refuses it.
  Pushed push(Tone tone);
  // Fills the buffer with the next samples of the queued tones, silence when none is left.
  void render(std::span<float> out);

  // Tones queued or still sounding.
  [[nodiscard]] std::size_t pending() const;
  [[nodiscard]] int sample_rate_hz() const { return sample_rate_hz_; }

 private:
  // Odd harmonics of the lowest tone that fit below the band limit.
  static constexpr std::size_t max_harmonics = 512;

  enum class Fade : std::uint8_t { undecided, yes, no };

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

  bool start_next_tone();
  void finish_tone();
  void set_up_voice(const Tone& tone, bool fade_in);
  [[nodiscard]] bool next_tone_continues() const;
  [[nodiscard]] bool audible(double frequency_hz) const;
  [[nodiscard]] double gain_at() const;
  [[nodiscard]] double square_at(double phase) const;
  void render_voice(std::span<float> out);

  int sample_rate_hz_;
  std::int64_t ramp_samples_;
  double band_limit_hz_;

  std::array<Tone, capacity> ring_{};
  std::atomic<std::size_t> head_{0};  // written by the program thread only
  std::atomic<std::size_t> tail_{0};  // written by the audio thread only

  // Audio thread state.
  Voice voice_;
  bool playing_ = false;
  bool continues_ = false;  // the previous tone ran into this one without a fade
  double phase_ = 0;        // cycles, in [0, 1)
  // Position in the current run of tones, exact and in samples, so rounding never drifts.
  double run_exact_ = 0;
  std::int64_t run_samples_ = 0;
};

}  // namespace tolvane
