// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered fog signals: their tone logs and durations on the virtual clock, the bell and gong
// symbols while they ring and after, Look's interval line, its night palette at the end, and
// the flash step handed on to the whistle patterns only.
#include "drawing/fog_signal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "drawing/sound_player_fixture.hpp"

namespace tolvane {
namespace {

using sound_test::FlashRecorder;
using sound_test::Tone;
using sound_test::ToneLog;
using sound_test::us;

constexpr PlayerVariant quiz = PlayerVariant::quiz;
constexpr PlayerVariant look = PlayerVariant::look;

sound_test::Player fog_signal(int signal, int length_class, PlayerVariant variant,
                              const FlashStep& flash_step = {}) {
  return [signal, length_class, variant, flash_step](Services& services) {
    play_fog_signal(services, signal, length_class, variant, flash_step);
  };
}

// Seventeen quick strokes 0.27 s apart and a longer closing one at 4.59 s: 5.08 s from the
// first stroke to the end of the last (Rule 35(g): about 5 seconds), then 1 s of silence.
const std::int64_t closing_stroke_us = tone_duration_us(9);
const std::int64_t ringing_us = us(4.59) + closing_stroke_us + us(1);

ToneLog ringing(std::int64_t start_us, double freq_hz) {
  ToneLog tones;
  for (int i = 0; i < 17; ++i) tones.push_back({start_us + (i * us(0.27)), freq_hz, 3});
  tones.push_back({start_us + us(4.59), freq_hz, 9});
  return tones;
}

// Three strokes 3.27 s apart, then the last one's swing and 1 s of silence after its end.
const std::int64_t strokes_us = us(6.54) + closing_stroke_us + us(1);

ToneLog strokes(std::int64_t start_us) {
  return {{start_us, 700, 9}, {start_us + us(3.27), 700, 9}, {start_us + us(6.54), 700, 9}};
}

// Short blasts of 20 ticks from the start, `apart_s` apart.
ToneLog short_blasts(std::int64_t start_us, int count, double apart_s, double freq_hz) {
  ToneLog tones;
  for (int i = 0; i < count; ++i) tones.push_back({start_us + (i * us(apart_s)), freq_hz, 20});
  return tones;
}

ToneLog joined(std::initializer_list<ToneLog> parts) {
  ToneLog tones;
  for (const ToneLog& part : parts) sound_test::append(tones, part);
  return tones;
}

TEST(FogSignal, ToneLogAndDurationOfEverySignal) {
  struct Case {
    int signal;
    int length_class;
    PlayerVariant variant;
    ToneLog tones;
    std::int64_t duration_us;
  };
  const std::int64_t r = ringing_us;
  const std::int64_t s = strokes_us;
  const std::vector<Case> cases = {
      {1, 50, quiz, {{0, 300, 80}}, us(4.5)},
      {1, 100, look, {{0, 180, 80}}, us(4.5)},
      {2, 50, quiz, {{0, 300, 80}, {us(6.5), 300, 80}}, us(11)},
      {3, 20, quiz, {{0, 600, 80}, {us(6.5), 600, 20}, {us(10.5), 600, 20}}, us(12.5)},
      // The quiz and Look write the pilot vessel's signal with different pauses.
      {4, 49, quiz, joined({{{0, 450, 80}}, short_blasts(us(10.5), 4, 4, 450)}), us(26.5)},
      {4, 49, look, joined({{{0, 450, 80}}, short_blasts(us(7.5), 4, 3, 450)}), us(19.5)},
      {5, 50, look, joined({{{0, 300, 80}, {us(6), 300, 80}}, short_blasts(us(13.5), 4, 3, 300)}),
       us(24)},
      {6,
       49,
       quiz,
       {{0, 450, 80},
        {us(6.5), 450, 20},
        {us(10.5), 450, 20},
        {us(16.5), 550, 80},
        {us(23), 550, 20},
        {us(27), 550, 20},
        {us(31), 550, 20}},
       us(35)},
      {7, 50, quiz, ringing(0, 700), r},
      {7, 100, look, ringing(0, 700), r},
      {8, 100, quiz, joined({ringing(0, 700), ringing(r, 350)}), 2 * r},
      // The pilot at anchor: the gong only at 100 m or more, the blasts at the vessel's pitch.
      {9, 50, quiz, joined({ringing(0, 700), short_blasts(r, 4, 4, 300)}), r + us(16)},
      {9, 100, quiz, joined({ringing(0, 700), ringing(r, 350), short_blasts(2 * r, 4, 4, 180)}),
       (2 * r) + us(16)},
      {9, 50, look, joined({ringing(0, 700), short_blasts(r, 4, 3, 300)}), r + us(12)},
      // The strokes of a vessel aground are 700 Hz whatever her length.
      {10, 20, quiz, joined({strokes(0), ringing(s, 700), strokes(s + r)}), (2 * s) + r},
      {10, 100, look, joined({strokes(0), ringing(s, 700), strokes(s + r)}), (2 * s) + r},
      {11, 100, quiz,
       joined({strokes(0), ringing(s, 700), strokes(s + r), ringing((2 * s) + r, 350)}),
       2 * (s + r)},
      {11, 49, look,
       joined({strokes(0), ringing(s, 700), strokes(s + r), ringing((2 * s) + r, 350)}),
       2 * (s + r)},
      // Look's second list: under 12 m the signal of her state (Rule 35(j)), under way one
      // prolonged blast at the under-20 m pitch, at anchor the bell; an unmanned tow sounds
      // nothing, so only the towing vessel is heard.
      {12, 12, look, {{0, 600, 80}}, us(4.5)},
      {12, 7, look, {{0, 600, 80}}, us(4.5)},
      {14, 12, look, ringing(0, 700), r},
      {13, 49, look, {{0, 450, 80}, {us(6), 450, 20}, {us(9), 450, 20}}, us(10.5)},
      // Alongside or pushing: the towing vessel's signal, then the manned vessel alongside's.
      {15,
       49,
       look,
       {{0, 450, 80},
        {us(6), 450, 20},
        {us(9), 450, 20},
        {us(13.5), 550, 80},
        {us(19.5), 550, 20},
        {us(22.5), 550, 20},
        {us(25.5), 550, 20}},
       us(28.5)},
      {0, 50, quiz, {}, 0},
      {static_cast<int>(fog_signals.size()) + 1, 50, look, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "signal " << c.signal << " at " << c.length_class << ' '
                                    << sound_test::variant_name(c.variant));
    const sound_test::PlayerRun run =
        sound_test::run_player(c.variant, fog_signal(c.signal, c.length_class, c.variant));
    EXPECT_EQ(run.tones, c.tones);
    EXPECT_EQ(run.duration_us, c.duration_us);
  }
}

// The symbols of signal 8 at moments inside the first swing of the bell's clapper and of the
// gong's striker.
TEST(FogSignal, BellAndGongSwingWhileTheyRing) {
  struct Sample {
    double at_s;
    WorldPoint point;
    Attribute attribute;
  };
  struct Case {
    PlayerVariant variant;
    std::vector<Sample> samples;
  };
  const std::vector<Case> cases = {
      {quiz,
       {
           {0.05, {229, 180}, 14},  // the bell
           {0.05, {225, 177}, 14},  // clapper swung left
           {0.05, {229, 177}, 8},
           {0.2, {225, 177}, 7},  // clapper swung right
           {0.2, {229, 177}, 14},
           {6.14, {229, 180}, 8},  // the bell is gone
           {6.14, {98, 180}, 14},  // the gong
           {6.14, {88, 177}, 8},   // striker across
           {6.14, {95, 181}, 6},   // striker upright
           {6.29, {88, 177}, 6},
           {6.29, {95, 181}, 14},
       }},
      {look,
       {
           {0.05, {227, 180}, 14},
           {0.05, {225, 177}, 14},
           {0.05, {227, 177}, 8},
           {0.2, {225, 177}, 8},
           {0.2, {227, 177}, 14},
           {6.14, {227, 180}, 1},
           {6.14, {96.5, 180}, 14},
           {6.14, {91.5, 177}, 8},
           {6.14, {95, 181}, 6},
           {6.29, {91.5, 177}, 6},
           {6.29, {95, 181}, 14},
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(sound_test::variant_name(c.variant));
    const auto session = sound_test::start_player(c.variant, fog_signal(8, 100, c.variant));
    for (const Sample& sample : c.samples) {
      SCOPED_TRACE(testing::Message()
                   << sample.at_s << " s at (" << sample.point.x << ", " << sample.point.y << ")");
      ASSERT_EQ(session->wait(sample.at_s - session->now_s()), HeadlessSession::Stop::time);
      EXPECT_EQ(sound_test::attribute_at(session->screen(), sample.point), sample.attribute);
    }
  }
}

TEST(FogSignal, BellAndGongSignalsLeaveThePictureAsTheyFoundIt) {
  // Look's interval line takes text row 1; everything under it must be as it was.
  const int below_interval_line = Framebuffer::cell_height;
  for (const PlayerVariant variant : {quiz, look}) {
    for (const int signal : {7, 8, 10, 11}) {
      SCOPED_TRACE(testing::Message()
                   << "signal " << signal << ' ' << sound_test::variant_name(variant));
      const sound_test::PlayerRun run =
          sound_test::run_player(variant, fog_signal(signal, 100, variant));
      EXPECT_TRUE(sound_test::changed_pixels(run.before, run.after,
                                             variant == look ? below_interval_line : 0)
                      .empty());
    }
  }
}

TEST(FogSignal, LookWritesTheIntervalLine) {
  struct Case {
    int signal;
    std::string_view label;
    std::string_view value;
  };
  const std::string_view interval = "FOG SIGNAL - Interval: ";
  const std::vector<Case> cases = {
      {1, interval, " <= 2 minutes."},
      {6, "FOG: ", "tug; last of tow if manned; <=2 min."},
      {7, interval, " <= 1 minute."},
      {11, interval, " <= 1 minute."},
      {12, "FOG: ", "this or other efficient one <=2 min."},
      {13, "FOG: ", "only the towing vessel sounds."},
      {14, "FOG: ", "<=1 min, or other efficient <=2 min."},
      {15, "FOG: ", "tug; alongside if manned; <=2 min."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signal);
    const sound_test::PlayerRun run = sound_test::run_player(look, [&c](Services& services) {
      play_fog_signal(services, c.signal, 50, look);
      EXPECT_EQ(services.screen().cursor_row(), 2);
      EXPECT_EQ(services.screen().cursor_column(), 1);
    });
    // The same words printed by hand on the same picture.
    Framebuffer expected = run.before;
    expected.set_colour(2);
    expected.locate(1, 1);
    expected.print_text(c.label);
    expected.set_colour(4);
    expected.print_text(c.value);
    // The horn and the marks start to the right of the longest line.
    const int line_end_x = static_cast<int>(fog_line_columns) * Framebuffer::cell_width;
    for (int y = 0; y < Framebuffer::cell_height; ++y) {
      for (int x = 0; x < line_end_x; ++x) {
        ASSERT_EQ(run.after.attribute_at(x, y), expected.attribute_at(x, y)) << x << ", " << y;
      }
    }
  }
}

TEST(FogSignal, LookEndsInTheNightPalette) {
  for (const int signal : {1, 7, 8, 9, 0}) {
    SCOPED_TRACE(signal);
    Palette after{};
    sound_test::run_player(look, [signal, &after](Services& services) {
      // The fog colours the main loop sets before it plays a signal.
      services.screen().set_palette(1, 56);
      services.screen().set_palette(12, 56);
      play_fog_signal(services, signal, 100, look);
      after = services.screen().palette();
    });
    EXPECT_EQ(after[1], 1);
    EXPECT_EQ(after[12], 8);  // 72 keeps its low six bits
  }
}

TEST(FogSignal, QuizKeepsItsPaletteAndWritesNoLine) {
  Palette before{};
  Palette after{};
  const sound_test::PlayerRun run = sound_test::run_player(quiz, [&](Services& services) {
    // The quiz palette entries that Look's player would change.
    services.screen().set_palette(1, 4);
    services.screen().set_palette(6, 14);
    services.screen().set_palette(12, 12);
    before = services.screen().palette();
    play_fog_signal(services, 8, 100, quiz);
    play_fog_signal(services, 1, 100, quiz);
    after = services.screen().palette();
  });
  EXPECT_EQ(after, before);
  // Only the one prolonged mark, on the panel, is new.
  const sound_test::PixelRect mark = sound_test::pixel_rect(run.after, {20, 190}, {50, 195});
  for (const PixelPoint p : sound_test::changed_pixels(run.before, run.after)) {
    EXPECT_TRUE(mark.contains(p.x, p.y)) << p.x << ", " << p.y;
  }
}

TEST(FogSignal, LookGongGivesAttributeSixItsOwnColour) {
  Palette after{};
  sound_test::run_player(look, [&after](Services& services) {
    services.screen().set_palette(6, 14);  // as a quiz leaves it
    play_fog_signal(services, 8, 100, look);
    after = services.screen().palette();
  });
  EXPECT_EQ(after[6], 6);
}

TEST(FogSignal, LookDrawsTheHornOnlyForAWhistlePattern) {
  const WorldPoint horn_body{168.5, 243.5};
  const sound_test::PlayerRun pilot = sound_test::run_player(look, fog_signal(9, 50, look));
  EXPECT_EQ(sound_test::attribute_at(pilot.after, horn_body), 0);
  // Four short marks after the bell.
  const sound_test::PixelRect first = sound_test::pixel_rect(pilot.after, {190, 241}, {195, 246});
  const int row = (first.top + first.bottom) / 2;
  EXPECT_EQ(sound_test::runs_of(pilot.after, 0, row, first.left, Framebuffer::width - 1).size(),
            4U);
  const sound_test::PlayerRun bell = sound_test::run_player(look, fog_signal(7, 50, look));
  EXPECT_EQ(sound_test::attribute_at(bell.after, horn_body), sound_test::night_sky);
}

// The flash step ends each of the whistle's waits, every half second, and the signal keeps the
// length it has unflashed; the bell rings without it.
TEST(FogSignal, FlashStepRunsOnlyInTheWhistlePatterns) {
  struct Case {
    int signal;
    std::size_t calls;
    std::int64_t first_call_us;
  };
  const std::vector<Case> cases = {
      // The bell, then eight characters of three waits each.
      {9, 24, ringing_us + us(0.2)},
      {7, 0, 0},
      // "- . ." : 9 + 3 + 3 + 3 + 3 waits.
      {3, 21, us(0.2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signal);
    FlashRecorder flashes;
    const sound_test::PlayerRun run = sound_test::run_player(look, [&](Services& services) {
      play_fog_signal(services, c.signal, 50, look, flashes.step_for(services));
    });
    const sound_test::PlayerRun plain =
        sound_test::run_player(look, fog_signal(c.signal, 50, look));
    EXPECT_EQ(run.tones, plain.tones);
    EXPECT_EQ(run.duration_us, plain.duration_us);
    ASSERT_EQ(flashes.calls_us.size(), c.calls);
    if (c.calls == 0) continue;
    EXPECT_EQ(flashes.calls_us.front(), c.first_call_us);
    for (std::size_t i = 1; i < flashes.calls_us.size(); ++i) {
      EXPECT_EQ(flashes.calls_us[i] - flashes.calls_us[i - 1], us(0.5)) << i;
    }
  }
}

// Rule 35(b): two prolonged blasts "with an interval of about 2 seconds between them". Every
// signal of the table, in both variants, measured from its tone log: wherever two prolonged
// blasts follow one another the silence between them is 1.5 to 2.5 s.
TEST(FogSignal, TwoProlongedBlastsComeAboutTwoSecondsApart) {
  struct Case {
    PlayerVariant variant;
    std::int64_t silence_us;
  };
  const std::int64_t prolonged_us = tone_duration_us(80);
  const std::vector<Case> cases = {
      {quiz, us(6.5) - prolonged_us},  // 2.11 s
      {look, us(6) - prolonged_us},    // 1.61 s
  };
  for (const Case& c : cases) {
    std::size_t pairs = 0;
    for (const FogSignal& signal : fog_signals) {
      for (const int length_class : {100, 20}) {
        SCOPED_TRACE(testing::Message() << "signal " << signal.number << " at " << length_class
                                        << ' ' << sound_test::variant_name(c.variant));
        const ToneLog tones =
            sound_test::run_player(c.variant, fog_signal(signal.number, length_class, c.variant))
                .tones;
        for (std::size_t i = 1; i < tones.size(); ++i) {
          if (tones[i - 1].duration_ticks != 80 || tones[i].duration_ticks != 80) continue;
          ++pairs;
          const std::int64_t silence_us = tones[i].start_us - tones[i - 1].start_us - prolonged_us;
          EXPECT_GE(silence_us, us(1.5));
          EXPECT_LE(silence_us, us(2.5));
          EXPECT_EQ(silence_us, c.silence_us);
        }
      }
    }
    // Signals 2 and 5 (under way but stopped, and the pilot vessel so), at both lengths.
    EXPECT_EQ(pairs, 4U) << sound_test::variant_name(c.variant);
  }
}

// The bell and gong signals measured from their tone logs: every ringing lasts about 5 seconds
// from its first stroke to the end of its last (Rule 35(g); 4.5 to 5.5 s), the three strokes of
// 35(h) keep their 3.27 s, and each part follows the one before it "immediately", after 1 s.
TEST(FogSignal, RingingsLastAboutFiveSecondsAndPartsFollowAfterASecond) {
  struct Case {
    int signal;
    int length_class;
    std::vector<std::string_view> parts;  // "ringing" or "strokes", in order
  };
  const std::vector<Case> cases = {
      {7, 50, {"ringing"}},
      {8, 100, {"ringing", "ringing"}},
      {9, 100, {"ringing", "ringing"}},
      {10, 50, {"strokes", "ringing", "strokes"}},
      {11, 100, {"strokes", "ringing", "strokes", "ringing"}},
  };
  for (const PlayerVariant variant : {quiz, look}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << "signal " << c.signal << ' ' << sound_test::variant_name(variant));
      const sound_test::PlayerRun run =
          sound_test::run_player(variant, fog_signal(c.signal, c.length_class, variant));
      // The bell's and gong's tones, cut into the parts: a ringing's 18 strokes, or 3 strokes.
      ToneLog rung;
      std::ranges::copy_if(run.tones, std::back_inserter(rung), [](const Tone& tone) {
        return tone.frequency_hz == 700 || tone.frequency_hz == 350;
      });
      std::vector<ToneLog> parts;
      auto next = rung.begin();
      for (const std::string_view kind : c.parts) {
        const std::ptrdiff_t count = kind == "ringing" ? 18 : 3;
        ASSERT_LE(count, std::distance(next, rung.end()));
        parts.emplace_back(next, next + count);
        next += count;
      }
      EXPECT_EQ(next, rung.end());
      ASSERT_EQ(parts.size(), c.parts.size());
      for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        const ToneLog& part = parts[i];
        const std::int64_t end_us =
            part.back().start_us + tone_duration_us(part.back().duration_ticks);
        if (c.parts[i] == "ringing") {
          const std::int64_t length_us = end_us - part.front().start_us;
          EXPECT_GE(length_us, us(4.5));
          EXPECT_LE(length_us, us(5.5));
          EXPECT_EQ(length_us, us(4.59) + closing_stroke_us);
        } else {
          ASSERT_EQ(part.size(), 3U);
          EXPECT_EQ(part[1].start_us - part[0].start_us, us(3.27));
          EXPECT_EQ(part[2].start_us - part[1].start_us, us(3.27));
        }
        if (i + 1 < parts.size()) {
          EXPECT_EQ(parts[i + 1].front().start_us - end_us, us(1));
        }
      }
    }
  }
}

}  // namespace
}  // namespace tolvane
