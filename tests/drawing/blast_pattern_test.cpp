// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Blast patterns: pitch by length class, the pitch rise of long patterns, the marks of both
// variants, exact timing on the virtual clock and Look's flash step between the waits.
#include "drawing/blast_pattern.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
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
              (ToneLog{{0, c.freq_hz, 80}, {us(6.5), c.freq_hz, 20}}));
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
      // Rule 35(b): 2.1 s (quiz) and 1.6 s (Look) between the end of the first prolonged blast
      // (80 ticks, 4.39 s) and the start of the second.
      {"- -", 50, quiz, {{0, 300, 80}, {us(6.5), 300, 80}}, 11},
      {"- -", 50, look, {{0, 300, 80}, {us(6), 300, 80}}, 10.5},
      // The towing vessel's group, then the manned tow's 100 Hz higher.
      {"- . .  - . . . ",
       49,
       quiz,
       {{0, 450, 80},
        {us(6.5), 450, 20},
        {us(10.5), 450, 20},
        {us(16.5), 550, 80},
        {us(23), 550, 20},
        {us(27), 550, 20},
        {us(31), 550, 20}},
       35},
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

// Each of Look's waits of half a second ends in the flash step, which takes the last 0.3 s of
// it: the steps come every half second and the pattern keeps the timing it has unflashed.
TEST(BlastPattern, LookEndsEveryWaitInTheFlashStepAndKeepsItsTiming) {
  for (const std::string_view pattern : {"- .", "- -", "- . .  - . . . "}) {
    SCOPED_TRACE(pattern);
    FlashRecorder flashes;
    const sound_test::PlayerRun run =
        sound_test::run_player(look, [&flashes, pattern](Services& services) {
          play_blast_pattern(services, pattern, 50, look, flashes.step_for(services));
        });
    const sound_test::PlayerRun plain = play(pattern, 50, look);
    EXPECT_EQ(run.tones, plain.tones);
    EXPECT_EQ(run.duration_us, plain.duration_us);
    ASSERT_FALSE(flashes.calls_us.empty());
    EXPECT_EQ(flashes.calls_us.front(), us(0.2));
    for (std::size_t i = 1; i < flashes.calls_us.size(); ++i) {
      EXPECT_EQ(flashes.calls_us[i] - flashes.calls_us[i - 1], us(0.5)) << i;
    }
    // The last step ends the pattern.
    EXPECT_EQ(flashes.calls_us.back() + us(0.3), run.duration_us);
  }
}

TEST(BlastPattern, FlashStepEdgeCases) {
  struct Case {
    std::string_view pattern;
    PlayerVariant variant;
    std::vector<std::int64_t> calls_us;
    double duration_s;
  };
  const std::vector<Case> cases = {
      // A skipped character has no wait, so no flash step.
      {"x", look, {}, 0},
      {"x.", look, {us(0.2), us(0.7), us(1.2)}, 1.5},
      // The quiz never flashes, even when handed a step.
      {"- .", quiz, {}, 8.5},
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
