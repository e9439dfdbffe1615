// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The words of every sound sequence, from the tables the players use, and when the players
// give them: as a sequence starts, with "" once it has finished.
#include "drawing/sound_captions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "drawing/fog_signal.hpp"
#include "platform/headless.hpp"
#include "platform/services.hpp"
#include "shell/program.hpp"

namespace tolvane {
namespace {

constexpr PlayerVariant quiz = PlayerVariant::quiz;
constexpr PlayerVariant look = PlayerVariant::look;
// A number the signal table lacks.
constexpr int missing_signal = static_cast<int>(fog_signals.size()) + 1;

struct PatternCase {
  std::string_view pattern;
  std::string_view words;
};

TEST(SoundCaptions, CountsAndNamesTheBlastsOfAPattern) {
  const PatternCase cases[] = {
      {"-", "one prolonged blast"},
      {"- -", "two prolonged blasts"},
      {"- . .", "one prolonged blast and two short blasts"},
      {". . . . . ", "five short blasts"},
      {". - .", "one short blast and one prolonged blast and one short blast"},
      // Two spaces or more set groups apart.
      {"-   . . . . ", "one prolonged blast, then four short blasts"},
      {"- -  . . . .", "two prolonged blasts, then four short blasts"},
      {"", ""},
      {"   ", ""},
  };
  for (const PatternCase& c : cases) EXPECT_EQ(blast_pattern_caption(c.pattern), c.words);
}

struct SignalCase {
  int signal;
  int length_class;
  PlayerVariant variant;
  std::string_view words;
};

TEST(SoundCaptions, SaysEachFogSignalAsThePlayerSoundsIt) {
  const SignalCase cases[] = {
      {1, 50, quiz, "one prolonged blast"},
      {1, 50, look, "one prolonged blast, every 2 minutes"},
      {2, 20, look, "two prolonged blasts, every 2 minutes"},
      {3, 100, quiz, "one prolonged blast and two short blasts"},
      // The quiz's and Look's patterns of the pilot vessel differ in their pauses only.
      {4, 50, quiz, "one prolonged blast, then four short blasts"},
      {4, 50, look, "one prolonged blast, then four short blasts, every 2 minutes"},
      {5, 50, look, "two prolonged blasts, then four short blasts, every 2 minutes"},
      {6, 100, quiz,
       "one prolonged blast and two short blasts, then one prolonged blast and three short "
       "blasts"},
      // Look says whose each group is, and that the tow's is given only if she is manned.
      {6, 50, look,
       "towing vessel: one prolonged blast and two short blasts, then vessel towed (the last of "
       "the tow), only if manned, immediately after: one prolonged blast and three short "
       "blasts, every 2 minutes"},
      {7, 50, look, "bell rung rapidly for 5 seconds, every minute"},
      {8, 100, quiz, "bell rung rapidly for 5 seconds, then gong"},
      {8, 100, look, "bell rung rapidly for 5 seconds, then gong, every minute"},
      // The pilot at anchor rings the gong only at 100 m or more.
      {9, 50, quiz, "bell rung rapidly for 5 seconds, then four short blasts"},
      {9, 100, quiz, "bell rung rapidly for 5 seconds, then gong, then four short blasts"},
      {10, 49, quiz,
       "three separate strokes on the bell, then bell rung rapidly for 5 seconds, then three "
       "separate strokes on the bell"},
      {11, 100, look,
       "three separate strokes on the bell, then bell rung rapidly for 5 seconds, then three "
       "separate strokes on the bell, then gong, every minute"},
      // Look's second list: the small vessel's signal under way and at anchor, or her other
      // efficient signal (Rule 35(j)), and the unmanned tow's.
      {12, 20, look,
       "one prolonged blast, every 2 minutes, or some other efficient sound signal at intervals "
       "of not more than 2 minutes"},
      {14, 20, look,
       "bell rung rapidly for 5 seconds, every minute, or some other efficient sound signal at "
       "intervals of not more than 2 minutes"},
      {13, 50, look,
       "only the towing vessel sounds: one prolonged blast and two short blasts, "
       "every 2 minutes"},
      {15, 50, look,
       "towing or pushing vessel: one prolonged blast and two short blasts, then a vessel towed "
       "alongside, only if manned: one prolonged blast and three short blasts, every 2 minutes; "
       "a vessel pushed ahead sounds nothing of her own, and a rigidly connected composite unit "
       "sounds as a power-driven vessel, one prolonged blast making way or two making no way"},
      {0, 50, look, ""},
      {missing_signal, 50, quiz, ""},
  };
  for (const SignalCase& c : cases) {
    EXPECT_EQ(fog_signal_caption(c.signal, c.length_class, c.variant), c.words)
        << "signal " << c.signal << ", length class " << c.length_class;
  }
}

TEST(SoundCaptions, NamesTheHornTune) {
  EXPECT_EQ(named_sound_caption(NamedSound::horn_tune), "horn tune");
}

TEST(SoundCaptions, FogSignalGivesItsWordsAsItStartsAndClearsThemWhenItEnds) {
  double ended_s = 0;
  HeadlessSession session([&](Services& services) {
    services.delay(1);
    play_fog_signal(services, 3, 50, look);
    ended_s = static_cast<double>(services.micro_timer_us()) / 1e6;
    // A number the table lacks sounds nothing and says nothing.
    play_fog_signal(services, missing_signal, 50, look);
  });
  ASSERT_EQ(session.finish(), HeadlessSession::Stop::ended);
  const std::vector<CaptionRecord> expected = {
      {1'000'000, "one prolonged blast and two short blasts, every 2 minutes"},
      {static_cast<std::int64_t>(ended_s * 1e6), ""},
  };
  EXPECT_EQ(session.captions(), expected);
  EXPECT_GT(ended_s, 1 + 6.0);
}

TEST(SoundCaptions, TheTitleCaptionsItsHornTuneWhileItPlays) {
  HeadlessSession session(run_program);
  ASSERT_EQ(session.run(), HeadlessSession::Stop::idle);
  const std::vector<CaptionRecord>& captions = session.captions();
  ASSERT_EQ(captions.size(), 2U);
  EXPECT_EQ(captions[0].words, "horn tune");
  EXPECT_EQ(captions[1].words, "");
  ASSERT_FALSE(session.tones().empty());
  // Said as the first note is queued, cleared once the last one has been.
  EXPECT_EQ(captions[0].at_us, session.tones().front().start_us);
  EXPECT_GE(captions[1].at_us, session.tones().back().start_us);
}

}  // namespace
}  // namespace tolvane
