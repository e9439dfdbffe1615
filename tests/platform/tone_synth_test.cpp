// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tone queue and the band-limited square wave the audio callback plays.
#include "platform/tone_synth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace tolvane {
namespace {

// Checks a tone synthesiser by rendering it into plain float vectors and measuring them: where
// sound starts and ends, how often it crosses zero, how high it peaks and how far neighbouring
// samples jump. A test pushes tones, each a frequency in hertz and a length in ticks, then pulls
// samples through render, which moves the synth on, so the order and sizes of the pulls matter.
// The untimed tests push and render without times, while the timed ones imitate an audio stream
// whose requests carry clock times. One test pushes and renders on two threads at once.
constexpr int rate_hz = 48'000;

// Takes a position in ticks from the start, so callers add the ticks up first and round once.
// Rounding each length and adding the results would drift away from the boundaries the tests
// expect.
std::int64_t samples_at(double ticks, int rate = rate_hz) {
  return std::llround(ticks / ticks_per_second * rate);
}

// As long as a test renders only through here, the size of out is also the synth's position in its
// stream, which is how the stop test finds its stop_at.
void append(ToneSynth& synth, std::vector<float>& out, std::size_t count) {
  std::vector<float> chunk(count);
  synth.render(chunk);
  out.insert(out.end(), chunk.begin(), chunk.end());
}

// Renders in buffers of an awkward size until every tone has played, then one buffer more.
std::vector<float> render_all(ToneSynth& synth, std::size_t buffer = 333) {
  std::vector<float> out;
  while (synth.pending() > 0) append(synth, out, buffer);
  // The loop may end with the last tone finishing exactly at a buffer's edge. The extra buffer
  // guarantees samples past it, so a sound that ran on too long would show up in the runs.
  append(synth, out, buffer);
  return out;
}

// A half-open range of sample indices: end is one past the last sounding sample, so end - begin is
// the length. The defaulted equality lets whole lists of runs be compared at once.
struct SoundRun {
  std::int64_t begin = 0;
  std::int64_t end = 0;
  friend bool operator==(const SoundRun&, const SoundRun&) = default;
};

// Stretches of sound, split where at least `gap` samples in a row are exactly silent.
std::vector<SoundRun> sounding_runs(const std::vector<float>& samples, std::int64_t gap = 8) {
  std::vector<SoundRun> runs;
  // Starting with a full gap makes the first sounding sample open a run even at index 0, so
  // runs.back() is not reached while the list is empty.
  std::int64_t silent = gap;
  for (std::int64_t i = 0; i < static_cast<std::int64_t>(samples.size()); ++i) {
    // The comparison is exact so that the faint samples of a fade still count as sound. A lone
    // zero where the wave crosses only raises the count: with a gap of 8, the samples 0.1, 0, 0.2
    // make the single run {0, 3}.
    if (samples[static_cast<std::size_t>(i)] == 0.0F) {
      ++silent;
      continue;
    }
    if (silent >= gap) runs.push_back({i, i});
    runs.back().end = i + 1;
    silent = 0;
  }
  return runs;
}

// Returns a view, not a copy, so the vector has to outlive it. The caller keeps 0 <= begin <= end
// <= size: a negative value would turn into a huge unsigned one in the casts.
std::span<const float> part(const std::vector<float>& samples, std::int64_t begin,
                            std::int64_t end) {
  return std::span(samples).subspan(static_cast<std::size_t>(begin),
                                    static_cast<std::size_t>(end - begin));
}

// Each cycle changes sign twice, hence the halving. At 700 Hz, 7909 samples last 0.1648 s and hold
// about 230 changes, which gives 698 Hz; the count is whole, so longer stretches measure more
// finely. The span must not be empty, as its length is a divisor.
double zero_crossing_frequency(std::span<const float> samples, int rate = rate_hz) {
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
  }
  return crossings / 2.0 / (static_cast<double>(samples.size()) / rate);
}

// An empty span gives 0, the same as silence, so a silence check means something only on a range
// that holds samples.
float peak(std::span<const float> samples) {
  float highest = 0;
  for (const float sample : samples) highest = std::max(highest, std::abs(sample));
  return highest;
}

// A click shows as a jump between neighbours. Only pairs inside the span are compared, so a caller
// testing a join has to include the sample before it.
float largest_step(std::span<const float> samples) {
  float largest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  }
  return largest;
}

// Where the wave rises through zero, between samples.
std::vector<double> rising_crossings(std::span<const float> samples, std::int64_t offset) {
  std::vector<double> crossings;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (samples[i - 1] < 0 && samples[i] >= 0) {
      // Straight-line interpolation: samples of -0.1 and 0.3 give -0.1 / -0.4 = 0.25, a quarter of
      // the way to the second one. The condition above makes the divisor strictly negative, so it
      // cannot be zero.
      const double fraction = samples[i - 1] / (samples[i - 1] - samples[i]);
      crossings.push_back(static_cast<double>(offset) + static_cast<double>(i - 1) + fraction);
    }
  }
  return crossings;
}

// Phases wrap at 1, so 0.03 and 0.98 lie 0.05 apart: the remainder has size 0.95, and the shorter
// way round is 1 - 0.95.
double circular_distance(double a, double b) {
  const double d = std::abs(std::fmod(a - b, 1.0));
  return std::min(d, 1.0 - d);
}

TEST(ToneSynth, PlaysTonesInOrderForTheirDurations) {
  ToneSynth synth(rate_hz);
  // Frequency 0 and a pitch above the band limit both sound as rests.
  for (const Tone tone :
       {Tone{700, 3}, Tone{0, 2}, Tone{1500, 1}, Tone{30'000, 1.5}, Tone{440, 5}}) {
    ASSERT_EQ(synth.push(tone), ToneSynth::Pushed::queued);
  }
  const std::vector<float> out = render_all(synth);
  // The rests give no runs of their own but delay what follows: 3 + 2 = 5 ticks, one tick of sound
  // to 6, a rest of 1.5 to 7.5, then 5 ticks of sound to 12.5.
  const std::vector<SoundRun> expected = {
      {0, samples_at(3)}, {samples_at(5), samples_at(6)}, {samples_at(7.5), samples_at(12.5)}};
  ASSERT_EQ(sounding_runs(out), expected);
  const std::vector<double> frequencies = {700, 1500, 440};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The 2 % leaves room for the whole-number count. The 1500 Hz tone lasts one tick, about 2636
    // samples with some 165 sign changes, so one change more or less is 0.6 %.
    EXPECT_NEAR(zero_crossing_frequency(part(out, expected[i].begin, expected[i].end)),
                frequencies[i], frequencies[i] * 0.02)
        << "tone " << i;
  }
}

TEST(ToneSynth, BackToBackTonesKeepTimeWithoutRoundingDrift) {
  ToneSynth synth(rate_hz);
  // 0.3 ticks is 790.9 samples: rounding each tone on its own would lose 4 samples in 50.
  for (int i = 0; i < 50; ++i) {
    ASSERT_EQ(synth.push({i % 2 == 0 ? 800.0 : 900.0, 0.3}), ToneSynth::Pushed::queued);
  }
  const std::vector<SoundRun> runs = sounding_runs(render_all(synth));
  // A single run also proves that none of the 49 joins leaves a silent gap of 8 samples or more.
  EXPECT_EQ(runs, (std::vector<SoundRun>{{0, samples_at(15)}}));
}

TEST(ToneSynth, ToneQueuedOnAnEmptyQueueStartsWithTheNextBuffer) {
  ToneSynth synth(rate_hz);
  std::vector<float> out;
  // The synth runs through 512 silent samples before the tone arrives, so a tone timed from the
  // synth's first sample rather than from the next buffer would be noticed.
  append(synth, out, 512);
  EXPECT_EQ(peak(out), 0.0F);
  ASSERT_EQ(synth.push({1000, 2}), ToneSynth::Pushed::queued);
  std::vector<float> next(512);
  synth.render(next);
  // The fade-in makes the first sample faint but not exactly zero, so only that is asked of it.
  // The level is judged from sample 200 on, about 4 ms later.
  EXPECT_NE(next[0], 0.0F);
  EXPECT_GT(peak(std::span(next).subspan(200)), 0.8 * ToneSynth::level);
}

TEST(ToneSynth, PhaseRunsOnAcrossAToneChangeWithoutAStepOrADip) {
  ToneSynth synth(rate_hz);
  constexpr double first_hz = 440;
  constexpr double second_hz = 660;
  ASSERT_EQ(synth.push({first_hz, 1}), ToneSynth::Pushed::queued);
  ASSERT_EQ(synth.push({second_hz, 2}), ToneSynth::Pushed::queued);
  const std::vector<float> out = render_all(synth);
  const std::int64_t boundary = samples_at(1);
  ASSERT_EQ(sounding_runs(out), (std::vector<SoundRun>{{0, samples_at(3)}}));

  // The phase reached at the boundary, seen from the last rise of the first tone and from the
  // first rise of the second.
  const double last_rise = rising_crossings(part(out, 0, boundary), 0).back();
  const double first_rise = rising_crossings(part(out, boundary, samples_at(3)), boundary).at(0);
  // Cycles run since the last rise. If that rise lies 30 samples before the boundary, the phase
  // there is 30 * 440 / 48000 = 0.275.
  const double phase_from_first = (static_cast<double>(boundary) - last_rise) * first_hz / rate_hz;
  // Counts back from the next rise, where the phase is 1. To agree with 0.275, the second tone
  // must rise 52.7 samples after the boundary: 52.7 * 660 / 48000 = 0.725, and 1 - 0.725 = 0.275.
  const double phase_from_second =
      1.0 - ((first_rise - static_cast<double>(boundary)) * second_hz / rate_hz);
  EXPECT_LT(circular_distance(phase_from_first, phase_from_second), 0.01)
      << phase_from_first << " vs " << phase_from_second;

  // The allowed step is the steepest found in either tone. The first 500 samples are left out, and
  // so are the 5 on each side of the boundary, so that a click there cannot raise its own limit.
  const float steady_step = std::max(largest_step(part(out, 500, boundary - 5)),
                                     largest_step(part(out, boundary + 5, boundary + 2000)));
  EXPECT_LE(largest_step(part(out, boundary - 5, boundary + 5)), steady_step);
  const float steady_peak = peak(part(out, 500, boundary - 500));
  // The windows are just over one period long, 109.1 samples at 440 Hz and 72.7 at 660 Hz, so each
  // must contain a full peak unless the level dips at the change.
  EXPECT_GT(peak(part(out, boundary - 110, boundary)), 0.9F * steady_peak);
  EXPECT_GT(peak(part(out, boundary, boundary + 75)), 0.9F * steady_peak);
}

// A stream that asks for buffers of 1024 samples, each `late(k)` seconds after it falls due;
// the tones whose time has come by a request are queued first, stamped with their own time.
using Clock = ToneSynth::Clock;
// About 21.3 ms at 48 kHz. The timed tests also pass it to the synth's constructor as the delay,
// and due_sample adds the same amount, so the three must stay equal.
constexpr std::int64_t stream_buffer = 1024;

// at_s counts seconds from the moment sample 0 is asked for. Lists of these must be in ascending
// order, because play_to_stream stops looking at the first tone that is not yet due.
struct TimedTone {
  double at_s;
  Tone tone;
};

using Lateness = double (*)(int buffer_index);

Clock::time_point stream_time(double seconds) {
  // Any fixed point will do as the moment sample 0 is asked for.
  return Clock::time_point(std::chrono::hours(1)) +
         std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Stops at the first whole buffer that reaches length_s: 8.5 s is 408,000 samples, so 399 buffers
// are rendered. A tone stamped after the last request is not pushed at all.
std::vector<float> play_to_stream(
    ToneSynth& synth, const std::vector<TimedTone>& tones, double length_s,
    Lateness late = [](int) { return 0.0; }) {
  std::vector<float> out;
  std::size_t next = 0;
  for (int k = 0; static_cast<double>(out.size()) < length_s * rate_hz; ++k) {
    // Lateness is added to the ideal time of buffer k, not to the previous request, so it does not
    // build up over the stream.
    const double asked_s = (static_cast<double>(k * stream_buffer) / rate_hz) + late(k);
    for (; next < tones.size() && tones[next].at_s <= asked_s; ++next) {
      // An ASSERT would not compile here, since it returns without a value from a function that
      // returns a vector.
      EXPECT_EQ(synth.push(tones[next].tone, stream_time(tones[next].at_s)),
                ToneSynth::Pushed::queued);
    }
    std::vector<float> chunk(static_cast<std::size_t>(stream_buffer));
    synth.render(chunk, stream_time(asked_s));
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  return out;
}

// Where a tone queued at that time onto a silent queue should start.
std::int64_t due_sample(double at_s) {
  // The added buffer lets a tone keep its place inside a buffer. A stamp of 0.1003 s is sample
  // 4814, in the buffer starting at 4096 that has already been asked for. One buffer later is
  // 5838, inside the next one, 5120 to 6143.
  return std::llround(at_s * rate_hz) + stream_buffer;
}

struct StreamCase {
  const char* name;
  Lateness late;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the type's namespace.
// Without it a failure would print the raw bytes of the case.
void PrintTo(const StreamCase& test, std::ostream* out) {
  *out << test.name;
}

class TimedTones : public ::testing::TestWithParam<StreamCase> {};

TEST_P(TimedTones, StrokesQueuedMidBufferKeepTheProgramsSpacing) {
  // A bell: 30 strokes 0.27 s apart, each queued part-way through a buffer.
  constexpr double spacing_s = 0.27;
  // Sample 4814 lies 718 samples into its buffer, and the spacing of 12,960 samples is 12.66
  // buffers. Starts pulled to buffer edges would therefore come 12,288 or 13,312 samples apart and
  // fail.
  constexpr double first_s = 0.1003;
  std::vector<TimedTone> strokes;
  strokes.reserve(30);
  for (int i = 0; i < 30; ++i) strokes.push_back({first_s + (i * spacing_s), {700, 3}});
  ToneSynth synth(rate_hz, stream_buffer);
  // Each stroke lasts about 0.165 s, less than the spacing, so silence separates the runs. The
  // last is queued at 7.93 s and ends well before 8.5 s.
  const std::vector<SoundRun> runs =
      sounding_runs(play_to_stream(synth, strokes, 8.5, GetParam().late));
  ASSERT_EQ(runs.size(), strokes.size());
  EXPECT_NEAR(runs[0].begin, due_sample(first_s), 2);
  for (std::size_t i = 1; i < runs.size(); ++i) {
    // The jittery stream is up to 77 samples late, so a synth that placed tones by the request
    // times alone would miss this 2-sample margin.
    EXPECT_NEAR(runs[i].begin - runs[i - 1].begin, spacing_s * rate_hz, 2) << "stroke " << i;
    EXPECT_EQ(runs[i].end - runs[i].begin, samples_at(3)) << "stroke " << i;
  }
}

// The jittery delays cycle through 0, 0.8, 1.6, 0.4 and 1.2 ms: for k = 2, 14 % 5 = 4 and 4 *
// 0.0004 = 0.0016 s.
INSTANTIATE_TEST_SUITE_P(
    Streams, TimedTones,
    ::testing::Values(StreamCase{"on_time", [](int) { return 0.0; }},
                      // Up to 1.6 ms late, never the same twice running.
                      StreamCase{"jittery", [](int k) { return ((k * 7) % 5) * 0.0004; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimedTones, TonesQueuedBehindASoundingOneFollowItDirectly) {
  // The second tone is queued with the first; the third just before the buffer in which the
  // first two end is asked for, at a time that on a silent queue would start it after they end.
  constexpr double first_s = 0.1003;
  const std::int64_t first_two_end = due_sample(first_s) + samples_at(3);
  // In numbers, the first two tones end at 5838 + 7909 = 13,747, inside the buffer starting at
  // 13,312. The third is stamped 1 ms before that, so on a silent queue it would start at 13,264 +
  // 1024 = 14,288, after the end.
  const std::int64_t last_buffer_start = first_two_end - (first_two_end % stream_buffer);
  const double third_s = (static_cast<double>(last_buffer_start) / rate_hz) - 0.001;
  // Guards the premise: were the due sample not later, a synth that waited for it would pass as
  // well.
  ASSERT_GT(due_sample(third_s), first_two_end);
  const std::vector<TimedTone> tones = {
      {first_s, {700, 2}}, {first_s, {800, 1}}, {third_s, {900, 2}}};
  ToneSynth synth(rate_hz, stream_buffer);
  const std::vector<float> out = play_to_stream(synth, tones, 1.0);
  const std::int64_t onset = due_sample(first_s);
  ASSERT_EQ(sounding_runs(out), (std::vector<SoundRun>{{onset, onset + samples_at(5)}}));
  const std::vector<double> frequencies = {700, 800, 900};
  const std::vector<double> ends_ticks = {2, 3, 5};
  for (std::size_t i = 0; i < tones.size(); ++i) {
    // Trimming 200 samples at both ends keeps fades and the neighbouring pitch out of the count.
    const std::int64_t begin = onset + samples_at(i == 0 ? 0 : ends_ticks[i - 1]) + 200;
    const std::int64_t end = onset + samples_at(ends_ticks[i]) - 200;
    EXPECT_NEAR(zero_crossing_frequency(part(out, begin, end)), frequencies[i], 20) << i;
  }
  // No dip at the joins: the wave runs on at full level.
  const float steady = peak(part(out, onset + 2000, onset + 4000));
  for (const double join_ticks : {2.0, 3.0}) {
    const std::int64_t join = onset + samples_at(join_ticks);
    EXPECT_GT(peak(part(out, join - 60, join + 60)), 0.9F * steady) << join_ticks;
  }
}

TEST(TimedTones, ATonePastItsTimeStartsAtOnce) {
  ToneSynth synth(rate_hz, stream_buffer);
  std::vector<float> out(static_cast<std::size_t>(stream_buffer));
  for (int k = 0; k < 10; ++k) {
    synth.render(out, stream_time(static_cast<double>(k * stream_buffer) / rate_hz));
  }
  // Queued now with the time of a buffer asked for long ago.
  ASSERT_EQ(synth.push({1000, 1}, stream_time(0.01)), ToneSynth::Pushed::queued);
  synth.render(out, stream_time(static_cast<double>(10 * stream_buffer) / rate_hz));
  EXPECT_NE(out[0], 0.0F);
  // The stamp would have put the start at sample 1504, which is 8736 samples before this buffer
  // and more than the tone's own length of about 2636. Sound throughout the buffer shows that the
  // missed time is not taken off the tone.
  EXPECT_EQ(sounding_runs(out), (std::vector<SoundRun>{{0, stream_buffer}}));
}

// runs is the number of separate stretches of sound expected; rests among the tones add none
// themselves.
struct RampCase {
  const char* name;
  std::vector<Tone> tones;
  std::size_t runs;
};

void PrintTo(const RampCase& test, std::ostream* out) {
  *out << test.name;
}

class ToneRamps : public ::testing::TestWithParam<RampCase> {};

TEST_P(ToneRamps, SoundFadesInFromSilenceAndOutIntoIt) {
  ToneSynth synth(rate_hz);
  for (const Tone tone : GetParam().tones) ASSERT_EQ(synth.push(tone), ToneSynth::Pushed::queued);
  const std::vector<float> out = render_all(synth);
  const std::vector<SoundRun> runs = sounding_runs(out);
  ASSERT_EQ(runs.size(), GetParam().runs);
  const auto ramp = static_cast<std::int64_t>(ToneSynth::ramp_s * rate_hz);
  const auto half_ms = static_cast<std::int64_t>(0.0005 * rate_hz);
  constexpr float level = ToneSynth::level;
  for (const SoundRun& run : runs) {
    EXPECT_LT(std::abs(out[static_cast<std::size_t>(run.begin)]), 0.01F * level);
    EXPECT_LT(std::abs(out[static_cast<std::size_t>(run.end - 1)]), 0.01F * level);
    EXPECT_LT(peak(part(out, run.begin, run.begin + half_ms)), 0.25F * level);
    EXPECT_LT(peak(part(out, run.end - half_ms, run.end)), 0.25F * level);
    // The 100 samples just past the fade hold a whole period of the lowest pitch used, 523.25 Hz
    // with 91.7 samples. A lower pitch in the cases would need a wider window here and in the next
    // check.
    EXPECT_GT(peak(part(out, run.begin + ramp, run.begin + ramp + 100)), 0.8F * level);
    EXPECT_GT(peak(part(out, run.end - ramp - 100, run.end - ramp)), 0.8F * level);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ToneRamps,
    ::testing::Values(RampCase{"alone", {{1000, 2}}, 1},
                      RampCase{"around_a_rest", {{1000, 2}, {0, 1}, {523.25, 2}}, 2},
                      RampCase{"after_a_rest", {{0, 1}, {2000, 1}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The largest level, relative to the fundamental, found at frequencies that are not harmonics
// of it: aliased partials of a square wave land there.
double worst_alias_db(const std::vector<float>& samples, double frequency_hz, int rate) {
  const std::size_t count = samples.size();
  std::vector<double> windowed(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Four-term Blackman-Harris: side lobes below -92 dB.
    const double x = 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count);
    // The block does not hold a whole number of periods, so without a window the strong harmonics
    // would leak across the spectrum and hide weak aliases.
    const double window = 0.35875 - (0.48829 * std::cos(x)) + (0.14128 * std::cos(2 * x)) -
                          (0.01168 * std::cos(3 * x));
    windowed[i] = samples[i] * window;
  }
  // The Goertzel recurrence: the last two states give the power at one frequency, which need not
  // fit the block length. The result is not normalised, which does no harm because only ratios of
  // it are used.
  const auto power_at = [&](double probe_hz) {
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * probe_hz / rate);
    double s1 = 0;
    double s2 = 0;
    for (const double x : windowed) {
      const double s = x + (coefficient * s1) - s2;
      s2 = s1;
      s1 = s;
    }
    return (s1 * s1) + (s2 * s2) - (coefficient * s1 * s2);
  };
  const double fundamental = power_at(frequency_hz);
  double worst = 0;
  // Probes every 10 Hz from 40 Hz to 100 Hz short of the Nyquist frequency.
  for (int probe_hz = 40; probe_hz < (rate / 2) - 100; probe_hz += 10) {
    const auto probe = static_cast<double>(probe_hz);
    // Even harmonics are skipped too, as is the region near 0 Hz. At 700 Hz a probe at 1380 is 20
    // Hz from 1400 and is passed over. The 50 Hz margin clears the window's main lobe, about 23 Hz
    // to each side at 48 kHz.
    const double nearest_harmonic = std::round(probe / frequency_hz) * frequency_hz;
    if (std::abs(probe - nearest_harmonic) < 50) continue;
    worst = std::max(worst, power_at(probe));
  }
  // Ten times the logarithm, since these are powers. The floor of 1e-30 keeps the logarithm finite
  // when no probe finds anything.
  return 10.0 * std::log10(std::max(worst, 1e-30) / fundamental);
}

struct AliasCase {
  double frequency_hz;
  int rate_hz;
};

void PrintTo(const AliasCase& test, std::ostream* out) {
  *out << test.frequency_hz << " Hz at " << test.rate_hz << " Hz";
}

class ToneAliasing : public ::testing::TestWithParam<AliasCase> {};

TEST_P(ToneAliasing, NothingFoldsBackBelowTheNyquistFrequency) {
  const auto [frequency_hz, rate] = GetParam();
  ToneSynth synth(rate);
  ASSERT_EQ(synth.push({frequency_hz, 20}), ToneSynth::Pushed::queued);
  // Drops the first tenth of a second, because the fade-in would spread the spectrum. The tone
  // lasts about 1.1 s, so the 8192 samples that follow lie well inside it.
  std::vector<float> skipped(static_cast<std::size_t>(rate / 10));
  synth.render(skipped);
  std::vector<float> steady(8192);
  synth.render(steady);
  EXPECT_LT(worst_alias_db(steady, frequency_hz, rate), -70.0);
}

// Pitches whose period is not a whole number of samples, so that aliases of a naive square
// wave would fall between its harmonics.
INSTANTIATE_TEST_SUITE_P(HighTones, ToneAliasing,
                         ::testing::Values(AliasCase{700, 48'000}, AliasCase{1000.5, 48'000},
                                           AliasCase{1234.5, 48'000}, AliasCase{1499, 48'000},
                                           AliasCase{1987, 48'000}, AliasCase{703, 44'100},
                                           AliasCase{1777, 44'100}),
                         [](const auto& info) {
                           // Test names take only letters, digits and underscores, so a pitch is
                           // written in tenths of a hertz: 1000.5 Hz becomes 10005.
                           return std::to_string(std::lround(info.param.frequency_hz * 10)) +
                                  "_dHz_at_" + std::to_string(info.param.rate_hz);
                         });

// The control for the measure. The 21st harmonic, 25,924.5 Hz, folds to 22,075.5 Hz, 145.5 Hz from
// the nearest harmonic and so not skipped, at about 1/21 of the fundamental, or -26 dB.
TEST(ToneAliasing, TheMeasureFindsTheAliasesOfANaiveSquareWave) {
  constexpr double frequency_hz = 1234.5;
  std::vector<float> naive(8192);
  for (std::size_t i = 0; i < naive.size(); ++i) {
    const double phase = std::fmod(static_cast<double>(i) * frequency_hz / rate_hz, 1.0);
    naive[i] = phase < 0.5 ? 0.3F : -0.3F;
  }
  EXPECT_GT(worst_alias_db(naive, frequency_hz, rate_hz), -40.0);
}

struct StopCase {
  const char* name;
  std::vector<Tone> tones;
  std::size_t rendered_before_stop;
  bool sounding;
};

void PrintTo(const StopCase& test, std::ostream* out) {
  *out << test.name;
}

class ToneStop : public ::testing::TestWithParam<StopCase> {};

// Whatever the sound is doing when the program ends, it fades to silence within the ramp time
// without a step, and nothing queued plays after it.
TEST_P(ToneStop, SoundFadesOutWithoutAClickAndThenStaysSilent) {
  const StopCase& test = GetParam();
  ToneSynth synth(rate_hz);
  for (const Tone tone : test.tones) ASSERT_EQ(synth.push(tone), ToneSynth::Pushed::queued);
  std::vector<float> out;
  append(synth, out, test.rendered_before_stop);
  const float steady_step = largest_step(out);
  synth.stop();
  // stop() only asks for the end; the fade still has to be rendered, so stopped() turns true
  // through render.
  EXPECT_FALSE(synth.stopped()) << "stopped before any render after stop";
  ASSERT_EQ(synth.push({800, 2}), ToneSynth::Pushed::queued);
  const auto stop_at = static_cast<std::int64_t>(out.size());
  append(synth, out, 2000);
  EXPECT_TRUE(synth.stopped());
  const auto ramp = static_cast<std::int64_t>(ToneSynth::ramp_s * rate_hz);
  const auto half_ms = static_cast<std::int64_t>(0.0005 * rate_hz);
  const auto end = static_cast<std::int64_t>(out.size());
  // Starts one sample before the stop and ends one past the fade, so the jumps into and out of the
  // fade are both measured. In the silent cases steady_step is 0 and only the rounding allowance
  // is left.
  EXPECT_LE(largest_step(part(out, stop_at - 1, stop_at + ramp + 1)), steady_step + 1e-6F);
  EXPECT_LT(peak(part(out, stop_at + ramp - half_ms, stop_at + ramp)), 0.25F * ToneSynth::level);
  EXPECT_EQ(peak(part(out, stop_at + ramp, end)), 0.0F);
  if (test.sounding) {
    // The 24 samples after the stop are half a period at 1000 Hz, enough to hold a peak; a sound
    // cut off at once would fail here.
    EXPECT_GT(peak(part(out, stop_at, stop_at + half_ms)), 0.5F * ToneSynth::level);
  } else {
    EXPECT_EQ(peak(part(out, stop_at, end)), 0.0F);
  }
  // Later buffers stay silent, however many tones wait.
  std::vector<float> later(4000);
  synth.render(later);
  EXPECT_EQ(peak(later), 0.0F);
}

// One tick is about 2636 samples, so 3500 falls inside the rest that lasts from tick 1 to tick 3.
INSTANTIATE_TEST_SUITE_P(
    Moments, ToneStop,
    ::testing::Values(
        StopCase{"mid_tone", {{1000, 4}}, 3000, true},
        // The last samples of a tone that runs into the next one without a fade of its own.
        StopCase{"joining_the_next_tone",
                 {{1000, 2}, {1500, 2}},
                 static_cast<std::size_t>(samples_at(2)) - 20,
                 true},
        StopCase{"in_a_rest", {{1000, 1}, {0, 2}, {1000, 1}}, 3500, false},
        StopCase{"with_nothing_queued", {}, 1000, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToneSynth, VolumeScalesEverySample) {
  ToneSynth full(rate_hz);
  ToneSynth half(rate_hz, 0, 0.5);
  ToneSynth silent(rate_hz, 0, 0.0);
  for (ToneSynth* synth : {&full, &half, &silent})
    ASSERT_EQ(synth->push({700, 3}), ToneSynth::Pushed::queued);
  const std::vector<float> loud = render_all(full);
  const std::vector<float> quiet = render_all(half);
  ASSERT_EQ(loud.size(), quiet.size());
  for (std::size_t i = 0; i < loud.size(); ++i) ASSERT_FLOAT_EQ(quiet[i], 0.5F * loud[i]) << i;
  EXPECT_GT(peak(loud), 0.9F * ToneSynth::level);
  // render_all returns only once the queue is empty, so this also shows that tones are used up at
  // volume 0.
  EXPECT_EQ(peak(render_all(silent)), 0.0F);
}

TEST(ToneSynth, QueueHoldsAThousandTonesIncludingTheOneSounding) {
  ToneSynth synth(rate_hz);
  for (std::size_t i = 0; i < ToneSynth::capacity; ++i) {
    ASSERT_EQ(synth.push({440, 1}), ToneSynth::Pushed::queued) << i;
  }
  EXPECT_EQ(synth.push({440, 1}), ToneSynth::Pushed::full);
  EXPECT_EQ(synth.pending(), 1000U);

  std::vector<float> first_tone(static_cast<std::size_t>(samples_at(1)));
  // Renders exactly the first tone, which frees its place. One push then fits and the next is
  // refused.
  synth.render(first_tone);
  EXPECT_EQ(synth.pending(), 999U);
  EXPECT_EQ(synth.push({440, 1}), ToneSynth::Pushed::queued);
  EXPECT_EQ(synth.push({440, 1}), ToneSynth::Pushed::full);
}

TEST(ToneSynth, ProgramThreadAndAudioThreadShareTheQueue) {
  ToneSynth synth(rate_hz);
  constexpr int tone_count = 5000;
  std::atomic<bool> all_pushed{false};
  // A plain variable is enough: only the audio thread touches it while that thread runs, and
  // join() orders its writes before the read below.
  std::size_t most_pending = 0;
  std::thread audio([&] {
    std::vector<float> buffer(256);
    // The flag is read before the count. Once it is true no more tones come, so an empty queue is
    // final; in the other order a tone pushed between the two reads could be left behind.
    while (!all_pushed.load() || synth.pending() > 0) {
      most_pending = std::max(most_pending, synth.pending());
      synth.render(buffer);
    }
  });
  int refused = 0;
  for (int i = 0; i < tone_count; ++i) {
    // Retrying the same tone until it is taken means that all 5000 get in, five times what the
    // queue holds. Each is only about 132 samples long, so a 256-sample buffer plays roughly two.
    while (synth.push({500.0 + (i % 7) * 100.0, 0.05}) == ToneSynth::Pushed::full) {
      ++refused;
      std::this_thread::yield();
    }
  }
  all_pushed.store(true);
  audio.join();
  EXPECT_EQ(synth.pending(), 0U);
  EXPECT_LE(most_pending, ToneSynth::capacity);
  EXPECT_GT(refused, 0) << "the queue never filled, so its bound was not exercised";
}

}  // namespace
}  // namespace tolvane
