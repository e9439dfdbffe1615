// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered fog signals: their tone logs and durations on the virtual clock, the bell and gong
// symbols while they ring and after, Look's interval line, its night palette at the end, and
// the flash step handed on to the whistle patterns only.
#include "drawing/fog_signal.hpp"

#include <gtest/gtest.h>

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

// Thirty strokes 0.27 s apart, a longer one at 8.1 s; 11.1 s in all with the silence after.
ToneLog ringing(double start_s, double freq_hz) {
  ToneLog tones;
  for (int i = 0; i < 30; ++i) tones.push_back({us(start_s) + i * us(0.27), freq_hz, 3});
  tones.push_back({us(start_s + 8.1), freq_hz, 9});
  return tones;
}

// Three strokes 3.27 s apart; 9.81 s in all.
ToneLog strokes(double start_s) {
  return {{us(start_s), 700, 9}, {us(start_s + 3.27), 700, 9}, {us(start_s + 6.54), 700, 9}};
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
    double duration_s;
  };
  const std::vector<Case> cases = {
      {1, 50, quiz, {{0, 300, 80}}, 6},
      {1, 100, look, {{0, 180, 80}}, 4.5},
      {2, 50, quiz, {{0, 300, 80}, {us(8), 300, 80}}, 14},
      {3, 20, quiz, {{0, 600, 80}, {us(8), 600, 20}, {us(12), 600, 20}}, 14},
      // The quiz and Look write the pilot vessel's signal with different pauses.
      {4,
       49,
       quiz,
       {{0, 450, 80}, {us(12), 450, 20}, {us(16), 450, 20}, {us(20), 450, 20}, {us(24), 450, 20}},
       28},
      {4,
       49,
       look,
       {{0, 450, 80},
        {us(7.5), 450, 20},
        {us(10.5), 450, 20},
        {us(13.5), 450, 20},
        {us(16.5), 450, 20}},
       19.5},
      {5,
       50,
       look,
       {{0, 300, 80},
        {us(6), 300, 80},
        {us(13.5), 300, 20},
        {us(16.5), 300, 20},
        {us(19.5), 300, 20},
        {us(22.5), 300, 20}},
       24},
      {6,
       49,
       quiz,
       {{0, 450, 80},
        {us(8), 450, 20},
        {us(12), 450, 20},
        {us(18), 550, 80},
        {us(26), 550, 20},
        {us(30), 550, 20},
        {us(34), 550, 20}},
       38},
      {7, 50, quiz, ringing(0, 700), 11.1},
      {7, 100, look, ringing(0, 700), 11.1},
      {8, 100, quiz, joined({ringing(0, 700), ringing(11.1, 350)}), 22.2},
      // The pilot at anchor: the gong only at 100 m or more, the blasts at the vessel's pitch.
      {9, 50, quiz,
       joined(
           {ringing(0, 700),
            {{us(11.1), 300, 20}, {us(15.1), 300, 20}, {us(19.1), 300, 20}, {us(23.1), 300, 20}}}),
       27.1},
      {9, 100, quiz,
       joined(
           {ringing(0, 700),
            ringing(11.1, 350),
            {{us(22.2), 180, 20}, {us(26.2), 180, 20}, {us(30.2), 180, 20}, {us(34.2), 180, 20}}}),
       38.2},
      {9, 50, look,
       joined(
           {ringing(0, 700),
            {{us(11.1), 300, 20}, {us(14.1), 300, 20}, {us(17.1), 300, 20}, {us(20.1), 300, 20}}}),
       23.1},
      // The strokes of a vessel aground are 700 Hz whatever her length.
      {10, 20, quiz, joined({strokes(0), ringing(9.81, 700), strokes(20.91)}), 30.72},
      {10, 100, look, joined({strokes(0), ringing(9.81, 700), strokes(20.91)}), 30.72},
      {11, 100, quiz, joined({strokes(0), ringing(9.81, 700), strokes(20.91), ringing(30.72, 350)}),
       41.82},
      {11, 49, look, joined({strokes(0), ringing(9.81, 700), strokes(20.91), ringing(30.72, 350)}),
       41.82},
      // Look's second list: under 12 m the signal of her state (Rule 35(j)), under way one
      // prolonged blast at the under-20 m pitch, at anchor the bell; an unmanned tow sounds
      // nothing, so only the towing vessel is heard.
      {12, 12, look, {{0, 600, 80}}, 4.5},
      {12, 7, look, {{0, 600, 80}}, 4.5},
      {14, 12, look, ringing(0, 700), 11.1},
      {13, 49, look, {{0, 450, 80}, {us(6), 450, 20}, {us(9), 450, 20}}, 10.5},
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
       28.5},
      {0, 50, quiz, {}, 0},
      {static_cast<int>(fog_signals.size()) + 1, 50, look, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "signal " << c.signal << " at " << c.length_class << ' '
                                    << sound_test::variant_name(c.variant));
    const sound_test::PlayerRun run =
        sound_test::run_player(c.variant, fog_signal(c.signal, c.length_class, c.variant));
    EXPECT_EQ(run.tones, c.tones);
    EXPECT_EQ(run.duration_us, us(c.duration_s));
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
           {11.15, {229, 180}, 8},  // the bell is gone
           {11.15, {98, 180}, 14},  // the gong
           {11.15, {88, 177}, 8},   // striker across
           {11.15, {95, 181}, 6},   // striker upright
           {11.3, {88, 177}, 6},
           {11.3, {95, 181}, 14},
       }},
      {look,
       {
           {0.05, {227, 180}, 14},
           {0.05, {225, 177}, 14},
           {0.05, {227, 177}, 8},
           {0.2, {225, 177}, 8},
           {0.2, {227, 177}, 14},
           {11.15, {227, 180}, 1},
           {11.15, {96.5, 180}, 14},
           {11.15, {91.5, 177}, 8},
           {11.15, {95, 181}, 6},
           {11.3, {91.5, 177}, 6},
           {11.3, {95, 181}, 14},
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

TEST(FogSignal, FlashStepRunsOnlyInTheWhistlePatterns) {
  struct Case {
    int signal;
    std::size_t calls;
    double first_call_s;
    double duration_s;
  };
  const std::vector<Case> cases = {
      // Bell 11.1 s, then eight characters of two flashing waits and one more flash each.
      {9, 24, 11.4, 27.9},
      {7, 0, 0, 11.1},
      // "- . ." : 7 + 3 + 3 + 3 + 3 flashes.
      {3, 19, 0.3, 13.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signal);
    FlashRecorder flashes;
    const sound_test::PlayerRun run = sound_test::run_player(look, [&](Services& services) {
      play_fog_signal(services, c.signal, 50, look, flashes.step_for(services));
    });
    ASSERT_EQ(flashes.calls_us.size(), c.calls);
    if (c.calls > 0) {
      EXPECT_EQ(flashes.calls_us.front(), us(c.first_call_s));
    }
    EXPECT_EQ(run.duration_us, us(c.duration_s));
  }
}

}  // namespace
}  // namespace tolvane
