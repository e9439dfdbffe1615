// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless backend: the virtual clock under delays, tones and polls, the turns between the
// session and its program, and the replay of a run.
#include "platform/headless.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/keys.hpp"

namespace tolvane {
namespace {

using Stop = HeadlessSession::Stop;

// The product is rounded once per tone, not tick by tick: three ticks give 164776, while three
// times the rounded 54925 would be 164775.
TEST(ToneDuration, IsTheTicksAtTheClockRateRoundedToMicroseconds) {
  struct Case {
    double ticks;
    std::int64_t micros;
  };
  for (const Case c : {Case{0, 0}, Case{1, 54925}, Case{3, 164776}, Case{9.10325, 500000},
                       Case{18.2065, 1000000}, Case{36.413, 2000000}}) {
    EXPECT_EQ(tone_duration_us(c.ticks), c.micros) << c.ticks << " ticks";
  }
}

// Each delay is rounded to whole microseconds before it joins the clock, so the fractions are not
// carried over: 123457 + 0 + 2500000 = 2623457.
TEST(HeadlessClock, DelaysMoveTheClockByTheirRoundedLength) {
  std::vector<std::int64_t> seen;
  HeadlessSession session([&](Services& services) {
    services.delay(0.1234567);  // 123456.7 us rounds up
    seen.push_back(services.micro_timer_us());
    services.delay(0.0000004);  // rounds to nothing
    seen.push_back(services.micro_timer_us());
    services.delay(2.5);
    seen.push_back(services.micro_timer_us());
  });
  EXPECT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(seen, (std::vector<std::int64_t>{123457, 123457, 2623457}));
  EXPECT_EQ(session.now_us(), 2623457);
  EXPECT_DOUBLE_EQ(session.now_s(), 2.623457);
}

// Queueing a tone does not move the clock here; the delays alone pace the strokes. Two ticks last
// about 110 ms, less than the 270 ms between strokes, so the queue is empty at each stroke and the
// tone starts at exactly stroke * 270000.
TEST(HeadlessClock, StrokesPacedByDelaysKeepExactTimesOverAWholeSignal) {
  constexpr int strokes = 30;
  HeadlessSession session([](Services& services) {
    for (int stroke = 0; stroke < strokes; ++stroke) {
      services.tone(1200, 2);
      services.delay(0.27);
    }
  });
  EXPECT_EQ(session.finish(), Stop::ended);
  ASSERT_EQ(session.tones().size(), static_cast<std::size_t>(strokes));
  for (int stroke = 0; stroke < strokes; ++stroke) {
    EXPECT_EQ(session.tones()[stroke], (ToneRecord{stroke * 270000LL, 1200, 2})) << stroke;
  }
  EXPECT_EQ(session.now_us(), strokes * 270000LL);
}

// A recorded start is when the tone begins to sound, not when the program asked for it. The 330 Hz
// tone is requested at 0.2 s but starts at 1.5 s, behind the 1 s and 0.5 s tones. It ends near
// 1.555 s, so the tone requested at 2.2 s has nothing to wait for.
TEST(HeadlessTones, AToneQueuedBehindOthersStartsWhenTheyEnd) {
  HeadlessSession session([](Services& services) {
    services.tone(440, 18.2065);  // 0 to 1 s
    services.tone(220, 9.10325);  // 1 s to 1.5 s
    services.delay(0.2);
    services.tone(330, 1);  // queued behind both
    services.delay(2.0);
    services.tone(110, 1);  // the queue has run dry: starts at once
  });
  EXPECT_EQ(session.finish(), Stop::ended);
  const std::vector<ToneRecord> expected = {
      {0, 440, 18.2065}, {1000000, 220, 9.10325}, {1500000, 330, 1}, {2200000, 110, 1}};
  EXPECT_EQ(session.tones(), expected);
}

// The sounding tone takes up a place in the queue. The first max_queued_tones calls therefore
// return at time 0, the next one blocks until the first tone ends at 54925, and the one after
// until 109850.
TEST(HeadlessTones, QueueingOnAFullQueueWaitsForTheOldestToneToEnd) {
  constexpr std::int64_t tick_us = 54925;
  std::vector<std::int64_t> clock_after;
  HeadlessSession session([&](Services& services) {
    for (int n = 0; n < max_queued_tones + 2; ++n) {
      services.tone(500, 1);
      clock_after.push_back(services.micro_timer_us());
    }
  });
  EXPECT_EQ(session.finish(), Stop::ended);
  ASSERT_EQ(clock_after.size(), static_cast<std::size_t>(max_queued_tones + 2));
  EXPECT_EQ(clock_after[max_queued_tones - 1], 0);
  EXPECT_EQ(clock_after[max_queued_tones], tick_us);
  EXPECT_EQ(clock_after[max_queued_tones + 1], 2 * tick_us);
  // The last tone was admitted at two ticks but still sounds behind all those before it, so its
  // start is later than the clock when its call returned.
  EXPECT_EQ(session.tones().back().start_us, (max_queued_tones + 1) * tick_us);
}

// The first empty poll costs no time; an empty poll straight after another moves the clock by one
// step before it returns. Five polls therefore take four steps. Without the step, a loop that only
// polls would hold the clock still and a wait could not reach its deadline.
TEST(HeadlessPolls, ABusyLoopMovesTheClockOneStepPerPoll) {
  std::vector<std::int64_t> clock_after;
  HeadlessSession session([&](Services& services) {
    for (int n = 0; n < 5; ++n) {
      EXPECT_EQ(services.poll_key(), "");
      clock_after.push_back(services.micro_timer_us());
    }
  });
  // Empty polls do not stop a wait.
  EXPECT_EQ(session.wait(1.0), Stop::ended);
  const std::int64_t step = empty_poll_step_us;
  EXPECT_EQ(clock_after, (std::vector<std::int64_t>{0, step, 2 * step, 3 * step, 4 * step}));
}

// A poll that follows a delay adds no step of its own. If it did, the times would drift from
// multiples of 50000 by one step a round.
TEST(HeadlessPolls, APacedWaitKeepsItsExactTimes) {
  std::vector<std::int64_t> clock_after;
  HeadlessSession session([&](Services& services) {
    for (int n = 0; n < 4; ++n) {
      static_cast<void>(services.poll_key());
      clock_after.push_back(services.micro_timer_us());
      services.delay(0.05);
    }
  });
  EXPECT_EQ(session.wait(1.0), Stop::ended);
  EXPECT_EQ(clock_after, (std::vector<std::int64_t>{0, 50000, 100000, 150000}));
}

// The keys waiting never pass the bound: text or a key that would pass it is refused whole,
// and the queue takes keys again once the program has read some.
TEST(HeadlessKeys, TheQueueHoldsAtMostItsBoundAndRefusesWhatWouldPassIt) {
  constexpr std::size_t bound = HeadlessSession::most_keys_waiting;
  // Kept outside the program, so the test can read the count while the program is paused in its
  // endless loop.
  std::size_t read = 0;
  HeadlessSession session([&](Services& services) {
    for (;;) {
      if (!services.poll_key().empty()) ++read;
    }
  });
  EXPECT_EQ(session.type(std::string(bound - 1, 'a')), HeadlessSession::Queued::queued);
  // One place is left and the text needs two, so not even the "b" is taken: the count on the next
  // line is unchanged.
  EXPECT_EQ(session.type("bc"), HeadlessSession::Queued::refused);
  EXPECT_EQ(session.keys_waiting(), bound - 1);
  EXPECT_EQ(session.key(*named_key("up")), HeadlessSession::Queued::queued);
  EXPECT_EQ(session.keys_waiting(), bound);
  EXPECT_EQ(session.key(*named_key("up")), HeadlessSession::Queued::refused);
  EXPECT_EQ(session.type("d"), HeadlessSession::Queued::refused);
  EXPECT_EQ(session.keys_waiting(), bound);
  EXPECT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(read, bound);
  EXPECT_EQ(session.type(std::string(bound, 'e')), HeadlessSession::Queued::queued);
  EXPECT_EQ(session.keys_waiting(), bound);
}

TEST(HeadlessKeys, RunStopsAtTheFirstEmptyPollWhichThenReturnsNothing) {
  std::vector<Key> polled;
  HeadlessSession session([&](Services& services) {
    while (polled.empty() || polled.back() != "q") polled.push_back(services.poll_key());
  });
  session.type("ab");
  session.key(*named_key("up"));
  EXPECT_EQ(session.keys_waiting(), 3U);
  // The program is paused inside its fourth poll, which has not returned yet. That is why polled
  // holds three keys and no empty one.
  EXPECT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(polled, (std::vector<Key>{"a", "b", extended_key(ExtendedKey::up)}));
  EXPECT_EQ(session.keys_waiting(), 0U);
  EXPECT_FALSE(session.ended());

  // The paused poll still returns empty although "q" is now waiting; the key goes to the poll
  // after it. Hence the "" before "q" in the list.
  session.type("q");
  EXPECT_EQ(session.run(), Stop::ended);
  EXPECT_EQ(polled, (std::vector<Key>{"a", "b", extended_key(ExtendedKey::up), "", "q"}));
  EXPECT_TRUE(session.ended());
  // Once the program has ended, further calls report so at once instead of starting it again.
  EXPECT_EQ(session.run(), Stop::ended);
  EXPECT_EQ(session.wait(1), Stop::ended);
}

TEST(HeadlessKeys, FinishStopsWhenTheProgramWaitsForAKeyWithNoneQueued) {
  HeadlessSession session([](Services& services) {
    while (services.poll_key() != "y") services.delay(0.05);
    services.delay(3);
  });
  EXPECT_EQ(session.finish(), Stop::idle);
  session.type("xy");
  EXPECT_EQ(session.finish(), Stop::ended);
  // The paused poll returns empty and 0.05 s pass, "x" is read and another 0.05 s pass, then "y"
  // leaves the loop and the last delay adds 3 s: 3.1 s in all.
  EXPECT_EQ(session.now_us(), 3100000);
}

TEST(HeadlessWait, SplitsADelayAtTheDeadlineAndGoesOnWithTheRest) {
  std::vector<std::int64_t> after_delay;
  HeadlessSession session([&](Services& services) {
    services.delay(1.0);
    after_delay.push_back(services.micro_timer_us());
    services.delay(0.5);
    after_delay.push_back(services.micro_timer_us());
    for (;;) static_cast<void>(services.poll_key());
  });
  // The deadline is where the clock already stands, so the wait stops before any of the first
  // delay has passed.
  EXPECT_EQ(session.wait(0), Stop::time);
  EXPECT_EQ(session.now_us(), 0);

  EXPECT_EQ(session.wait(0.3), Stop::time);
  EXPECT_EQ(session.now_us(), 300000);
  EXPECT_TRUE(after_delay.empty());

  EXPECT_EQ(session.wait(0.3), Stop::time);
  EXPECT_EQ(session.now_us(), 600000);

  // This wait sees the first delay end and stops inside the second.
  EXPECT_EQ(session.wait(0.6), Stop::time);
  EXPECT_EQ(session.now_us(), 1200000);
  EXPECT_EQ(after_delay, (std::vector<std::int64_t>{1000000}));

  // A run has no deadline: it passes the 0.3 s left of the second delay and stops at the first
  // empty poll, at 1.5 s.
  EXPECT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(after_delay, (std::vector<std::int64_t>{1000000, 1500000}));
  EXPECT_EQ(session.now_us(), 1500000);
}

// Each tone lasts 1 s and there is one more than the queue holds, so the program blocks in the
// last call until the first tone ends. The deadline at 0.25 s falls inside that call, and the
// blocked tone is not yet recorded.
TEST(HeadlessWait, StopsExactlyAtTheDeadlineInsideAFullToneQueue) {
  HeadlessSession session([](Services& services) {
    for (int n = 0; n <= max_queued_tones; ++n) services.tone(500, 18.2065);
  });
  EXPECT_EQ(session.wait(0.25), Stop::time);
  EXPECT_EQ(session.now_us(), 250000);
  EXPECT_EQ(session.tones().size(), static_cast<std::size_t>(max_queued_tones));
  EXPECT_EQ(session.finish(), Stop::ended);
  // The program ends as soon as its last tone is queued at 1 s; finishing does not wait for the
  // queued tones to sound.
  EXPECT_EQ(session.now_us(), 1000000);
}

TEST(HeadlessTeardown, StopsARunningProgramWithQuitRequested) {
  // Declared outside the inner block because the counts are made while the session is being
  // destroyed and read after it.
  int quits_seen = 0;
  {
    HeadlessSession session([&](Services& services) {
      try {
        for (;;) {
          static_cast<void>(services.poll_key());
          services.delay(0.05);
        }
      } catch (const QuitRequested&) {
        ++quits_seen;
      }
      // Every later backend call is refused the same way.
      try {
        services.tone(440, 1);
      } catch (const QuitRequested&) {
        ++quits_seen;
      }
      EXPECT_THROW(static_cast<void>(services.micro_timer_us()), QuitRequested);
    });
    // The program is paused inside a backend call when the block ends; that call then throws
    // QuitRequested, and the destructor lets the program run on to its end.
    EXPECT_EQ(session.wait(5), Stop::time);
    EXPECT_EQ(quits_seen, 0);
  }
  EXPECT_EQ(quits_seen, 2);
}

// Destroying a session that was not run, waited on or finished does not start its program, not
// even to deliver the quit request.
TEST(HeadlessTeardown, AProgramNeverResumedNeverRuns) {
  bool ran = false;
  {
    const HeadlessSession session([&](Services&) { ran = true; });
  }
  EXPECT_FALSE(ran);
}

TEST(HeadlessFailure, AnExceptionOutOfTheProgramComesOutOfTheCall) {
  HeadlessSession session([](Services& services) {
    services.delay(0.5);
    throw std::logic_error("the chart is missing");
  });
  EXPECT_EQ(session.wait(0.2), Stop::time);
  try {
    // The deadline would be 1.2 s, but the clock stays at 0.5 s, where the program threw. The
    // exception comes out once: the later run just reports that the program has ended.
    session.wait(1);
    ADD_FAILURE() << "no exception came out";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "the chart is missing");
  }
  EXPECT_TRUE(session.ended());
  EXPECT_EQ(session.now_us(), 500000);
  EXPECT_EQ(session.run(), Stop::ended);
}

// A program whose pictures and tones depend on the keys and on when they come, through the
// micro timer and the random generator, as the real program's do.
void random_boxes(Services& services) {
  services.screen().set_mode();
  services.micro_timer_start();
  for (;;) {
    const Key key = services.poll_key();
    if (key == "q") return;
    if (key.empty()) {
      services.delay(0.05);
      continue;
    }
    // The seed is the time at which the key was read, so the same key read at another moment gives
    // another box and another tone.
    services.seed(static_cast<std::uint64_t>(services.micro_timer_us()));
    const double x = services.random() * 600;
    const double y = services.random() * 300;
    // The colour lies between 1 and 15 for typed letters, so a box is not drawn in attribute 0:
    // "a" is 97, and 1 + 97 % 15 = 8.
    services.screen().filled_box({x, y}, {x + 30, y + 30}, 1 + static_cast<int>(key[0]) % 15);
    services.tone(200 + services.random() * 1000, 1 + services.random() * 10);
    services.delay(0.1);
  }
}

// Holds copies of the results, because the session they come from is gone when run_random_boxes
// returns.
struct Replay {
  std::vector<Attribute> pixels;
  std::vector<ToneRecord> tones;
};

Replay run_random_boxes(double pause_s) {
  HeadlessSession session(random_boxes);
  session.type("abc");
  // Lets the program read all three keys and stop at an empty poll, so the pause is counted from a
  // fixed point in the run.
  session.run();
  session.wait(pause_s);
  session.type("de");
  session.run();
  session.type("q");
  EXPECT_EQ(session.finish(), Stop::ended);
  return {session.screen().attributes(), session.tones()};
}

TEST(HeadlessReplay, TheSameInputsGiveTheSamePixelsAndTones) {
  const Replay first = run_random_boxes(1.5);
  const Replay second = run_random_boxes(1.5);
  EXPECT_EQ(first.pixels, second.pixels);
  EXPECT_EQ(first.tones, second.tones);
  // One tone for each of the five letters; "q" returns before it reaches the tone.
  ASSERT_EQ(first.tones.size(), 5U);

  // Keys at other times make another picture, so the comparison above can fail.
  const Replay later = run_random_boxes(1.55);
  // The pauses differ by 0.05 s, one whole round of the program's idle loop, so "d" is read a
  // round later and seeds differently. A smaller difference could fall within a single delay and
  // change nothing.
  EXPECT_NE(first.pixels, later.pixels);
  EXPECT_NE(first.tones, later.tones);
}

// The first wait stops halfway through the delay, before the second pixel is set, so the test sees
// the screen between two drawing steps of a program that is still running.
TEST(HeadlessSessionScreen, ShowsThePictureAsTheProgramLeftItAtThePause) {
  HeadlessSession session([](Services& services) {
    services.screen().set_mode();
    services.screen().set_pixel({10, 20}, 4);
    services.delay(1);
    services.screen().set_pixel({10, 20}, 9);
    for (;;) static_cast<void>(services.poll_key());
  });
  EXPECT_EQ(session.wait(0.5), Stop::time);
  EXPECT_EQ(session.screen().attribute_at(10, 20), 4);
  EXPECT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(session.screen().attribute_at(10, 20), 9);
}

// The headless backend and the script runner are built without SDL, and must stay so.
TEST(HeadlessSources, IncludeNoSdl) {
  const std::filesystem::path root = TOLVANE_SOURCE_DIR;
  // Matches direct includes of headers whose names begin with SDL or platform/sdl_, in either kind
  // of bracket and with spaces around the hash. Headers reached through other headers are not
  // followed.
  const std::regex include_sdl(R"(^\s*#\s*include\s*[<"](SDL|platform/sdl_))");
  for (const char* file : {"src/platform/headless.hpp", "src/platform/headless.cpp",
                           "src/script/script.hpp", "src/script/script.cpp", "src/script/png.hpp",
                           "src/script/png.cpp", "tools/script_runner.cpp"}) {
    std::ifstream in(root / file);
    // A file that cannot be opened yields no lines, so without this check a renamed source would
    // pass unread.
    ASSERT_TRUE(in) << file;
    for (std::string line; std::getline(in, line);) {
      EXPECT_FALSE(std::regex_search(line, include_sdl)) << file << ": " << line;
    }
  }
}

}  // namespace
}  // namespace tolvane
