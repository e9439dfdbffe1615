// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Blast patterns: pitch by length class, the pitch rise of long patterns, the marks of both
// variants, exact timing on the virtual clock and Look's flash step between the waits.
#include "drawing/blast_pattern.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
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

sound_test::PlayerRun play(std::string_view pattern, int length_class, PlayerVariant variant) {
  return sound_test::run_player(variant, [pattern, length_class, variant](Services& services) {
    play_blast_pattern(services, pattern, length_class, variant);
  });
}

TEST(BlastPattern, PitchFollowsTheLengthClass) {
  struct Case {
    int length_class;
    double freq_hz;
  };
  // A class outside the table sounds as the smallest vessels do, as Look's 12 and 7 are
  // played at 20.
  const std::vector<Case> cases = {{100, 180}, {50, 300}, {49, 450}, {20, 600}, {12, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length_class);
    // A prolonged blast of 80 ticks, a pause, then a short blast of 20 ticks.
    EXPECT_EQ(play("- .", c.length_class, quiz).tones,
              (ToneLog{{0, c.freq_hz, 80}, {us(8), c.freq_hz, 20}}));
    EXPECT_EQ(play("- .", c.length_class, look).tones,
              (ToneLog{{0, c.freq_hz, 80}, {us(6), c.freq_hz, 20}}));
  }
}

TEST(BlastPattern, ToneLogsAndDurations) {
  struct Case {
    std::string_view pattern;
    int length_class;
    PlayerVariant variant;
    ToneLog tones;
    double duration_s;
  };
  const std::vector<Case> cases = {
      {"- -", 50, quiz, {{0, 300, 80}, {us(8), 300, 80}}, 14},
      {"- -", 50, look, {{0, 300, 80}, {us(6), 300, 80}}, 10.5},
      // The towing vessel's group, then the manned tow's 100 Hz higher.
      {"- . .  - . . . ",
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
      {"- . .  - . . . ",
       100,
       look,
       {{0, 180, 80},
        {us(6), 180, 20},
        {us(9), 180, 20},
        {us(13.5), 280, 80},
        {us(19.5), 280, 20},
        {us(22.5), 280, 20},
        {us(25.5), 280, 20}},
       28.5},
      // Fourteen characters are not enough for the rise.
      {". . . . . . . ",
       20,
       quiz,
       {{0, 600, 20},
        {us(4), 600, 20},
        {us(8), 600, 20},
        {us(12), 600, 20},
        {us(16), 600, 20},
        {us(20), 600, 20},
        {us(24), 600, 20}},
       28},
      // Other characters take no time but count as positions: the 7th is the first dot.
      {"xxxxxx.xxxxxxx.", 50, quiz, {{0, 300, 20}, {us(2), 400, 20}}, 4},
      {"", 50, look, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.pattern << "\" " << c.length_class << ' '
                                    << sound_test::variant_name(c.variant));
    const sound_test::PlayerRun run = play(c.pattern, c.length_class, c.variant);
    EXPECT_EQ(run.tones, c.tones);
    EXPECT_EQ(run.duration_us, us(c.duration_s));
  }
}

TEST(BlastPattern, QuizMarksTwoProlongedBlastsOnThePanel) {
  const sound_test::PlayerRun run = play("- -", 50, quiz);
  const Framebuffer& screen = run.after;
  const sound_test::PixelRect first = sound_test::pixel_rect(screen, {20, 190}, {50, 195});
  const sound_test::PixelRect second = sound_test::pixel_rect(screen, {55, 190}, {85, 195});
  const int row = (first.top + first.bottom) / 2;
  const PixelPoint panel_left = screen.to_pixel({15, 0});
  const PixelPoint panel_right = screen.to_pixel({285, 0});
  EXPECT_EQ(
      sound_test::runs_of(screen, 0, row, panel_left.x, panel_right.x),
      (std::vector<std::pair<int, int>>{{first.left, first.right}, {second.left, second.right}}));
  // Nothing but the two marks changed, and both are black all over.
  for (const PixelPoint p : sound_test::changed_pixels(run.before, run.after)) {
    EXPECT_TRUE(first.contains(p.x, p.y) || second.contains(p.x, p.y)) << p.x << ", " << p.y;
  }
  for (const sound_test::PixelRect& mark : {first, second}) {
    for (int y = mark.top; y <= mark.bottom; ++y) {
      EXPECT_EQ(sound_test::runs_of(screen, 0, y, mark.left, mark.right),
                (std::vector<std::pair<int, int>>{{mark.left, mark.right}}));
    }
  }
}

TEST(BlastPattern, LookDrawsTheHornAndHalfWidthMarks) {
  const sound_test::PlayerRun run = play("- .", 50, look);
  const Framebuffer& screen = run.after;
  const sound_test::PixelRect horn = sound_test::pixel_rect(screen, {167, 239}, {187, 248});
  const sound_test::PixelRect prolonged = sound_test::pixel_rect(screen, {190, 241}, {205, 246});
  const sound_test::PixelRect short_mark = sound_test::pixel_rect(screen, {210, 241}, {215, 246});
  const int row = (prolonged.top + prolonged.bottom) / 2;
  EXPECT_EQ(sound_test::runs_of(screen, 0, row, horn.right + 1, Framebuffer::width - 1),
            (std::vector<std::pair<int, int>>{{prolonged.left, prolonged.right},
                                              {short_mark.left, short_mark.right}}));
  // About 30 and 10 pixels across, as in the quiz.
  EXPECT_NEAR(prolonged.right - prolonged.left, 30, 1);
  EXPECT_NEAR(short_mark.right - short_mark.left, 10, 1);
  // The horn's body is solid black and its strokes stay within the horn's corner.
  const sound_test::PixelRect body = sound_test::pixel_rect(screen, {167, 241}, {170, 246});
  for (int y = body.top; y <= body.bottom; ++y) {
    EXPECT_EQ(sound_test::runs_of(screen, 0, y, body.left, body.right),
              (std::vector<std::pair<int, int>>{{body.left, body.right}}));
  }
  EXPECT_EQ(sound_test::attribute_at(screen, {180, 243.5}), 0);  // the mouth's upright edge
  EXPECT_EQ(sound_test::attribute_at(screen, {182, 246}), 0);    // first sound stroke
  // The mouth is an outline, not filled.
  EXPECT_EQ(sound_test::attribute_at(screen, {175, 243.5}), sound_test::night_sky);
  for (const PixelPoint p : sound_test::changed_pixels(run.before, run.after)) {
    EXPECT_TRUE(horn.contains(p.x, p.y) || prolonged.contains(p.x, p.y) ||
                short_mark.contains(p.x, p.y))
        << p.x << ", " << p.y;
  }
}

TEST(BlastPattern, OtherCharactersDrawSoundAndWaitNothing) {
  for (const PlayerVariant variant : {quiz, look}) {
    SCOPED_TRACE(sound_test::variant_name(variant));
    const sound_test::PlayerRun plain = play("- .", 49, variant);
    const sound_test::PlayerRun noisy = play("x-? .#", 49, variant);
    EXPECT_EQ(noisy.tones, plain.tones);
    EXPECT_EQ(noisy.duration_us, plain.duration_us);
    EXPECT_EQ(noisy.after.attributes(), plain.after.attributes());
  }
}

TEST(BlastPattern, LookRunsTheFlashStepAfterEveryWaitAndCharacter) {
  FlashRecorder flashes;
  const sound_test::PlayerRun run = sound_test::run_player(look, [&flashes](Services& services) {
    play_blast_pattern(services, "- .", 50, look, flashes.step_for(services));
  });
  // "-": six waits of 0.3 s each followed by a flash, then one more flash; " " and "." two.
  EXPECT_EQ(flashes.calls_us, (std::vector<std::int64_t>{
                                  us(0.3), us(1.1), us(1.9), us(2.7), us(3.5), us(4.3), us(4.8),
                                  us(5.6), us(6.4), us(6.9), us(7.7), us(8.5), us(9.0)}));
  EXPECT_EQ(run.tones, (ToneLog{{0, 300, 80}, {us(7.4), 300, 20}}));
  EXPECT_EQ(run.duration_us, us(9.5));
}

TEST(BlastPattern, FlashStepEdgeCases) {
  struct Case {
    std::string_view pattern;
    PlayerVariant variant;
    std::vector<std::int64_t> calls_us;
    double duration_s;
  };
  const std::vector<Case> cases = {
      // A skipped character still ends in a flash step.
      {"x", look, {0}, 0.5},
      // The quiz never flashes, even when handed a step.
      {"- .", quiz, {}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << '"' << c.pattern << "\" " << sound_test::variant_name(c.variant));
    FlashRecorder flashes;
    const sound_test::PlayerRun run =
        sound_test::run_player(c.variant, [&flashes, &c](Services& services) {
          play_blast_pattern(services, c.pattern, 20, c.variant, flashes.step_for(services));
        });
    EXPECT_EQ(flashes.calls_us, c.calls_us);
    EXPECT_EQ(run.duration_us, sound_test::us(c.duration_s));
  }
}

}  // namespace
}  // namespace tolvane
