// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The blinking prompt marker and the key waits, each run on its own in a small program.
#include "screen_parts/key_waits.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless.hpp"
#include "platform/keys.hpp"
#include "platform/services.hpp"
#include "shell/program.hpp"
#include "support/shell_checks.hpp"

namespace tolvane {
namespace {

using test::cell_is_black;
using test::glyph_colour;
using test::text_at;
using test::us;
using Stop = HeadlessSession::Stop;

constexpr TextCell marker_cell = {23, 53};

const Key up_key = extended_key(ExtendedKey::up);
const Key f12_key = extended_key(ExtendedKey::f12);
// An extended key whose scan code happens to be a digit: still not a digit key.
const Key extended_three = Key{'\0', '3'};

void queue(HeadlessSession& session, const std::vector<Key>& keys) {
  for (const Key& key : keys) session.key(key);
}

TEST(PromptMarker, ShowsAGreenMarkerThenBlanksTheCellAndLeavesForegroundZero) {
  int foreground_after = -1;
  HeadlessSession session([&](Services& services) {
    services.screen().set_mode();
    services.screen().locate(23, 20);
    services.screen().set_colour(14);
    services.screen().print_text("Press the <SPACEBAR> to continue....");
    prompt_marker(services, marker_cell);
    foreground_after = services.screen().foreground();
  });

  ASSERT_EQ(session.wait(0.05), Stop::time);
  EXPECT_EQ(text_at(session.screen(), {23, 52}, 4), ".>..");
  EXPECT_EQ(glyph_colour(session.screen(), marker_cell), marker_colour);

  ASSERT_EQ(session.wait(0.1), Stop::time);
  EXPECT_TRUE(cell_is_black(session.screen(), marker_cell));
  EXPECT_EQ(text_at(session.screen(), {23, 20}, 36), "Press the <SPACEBAR> to continue. ..");

  // One blink takes exactly 0.2 s: the program is still in it just before.
  ASSERT_EQ(session.wait(0.049999), Stop::time);
  EXPECT_FALSE(session.ended());
  EXPECT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(session.now_us(), us(0.2));
  EXPECT_EQ(foreground_after, 0);
}

TEST(PromptMarker, BlinksOnAndOffEveryTenthOfASecondWhileAWaitFindsNoKey) {
  HeadlessSession session([](Services& services) {
    services.screen().set_mode();
    wait_for_space(services, marker_cell);
  });
  for (int blink = 0; blink < 20; ++blink) {
    session.wait(0.05);
    ASSERT_EQ(text_at(session.screen(), marker_cell, 1), ">") << "blink " << blink;
    session.wait(0.1);
    ASSERT_TRUE(cell_is_black(session.screen(), marker_cell)) << "blink " << blink;
    session.wait(0.05);
  }
  EXPECT_FALSE(session.ended());
}

// The waits take one key per blink: a wait that finds its key at the n-th poll ends after
// exactly n blinks, and the keys behind it stay queued for the next screen.
struct YesNoCase {
  std::vector<Key> keys;
  Answer answer;
  int blinks;
};

void PrintTo(const YesNoCase& test, std::ostream* out) {
  std::string keys;
  for (const Key& key : test.keys) keys += key;
  *out << test::key_label(keys);
}

class YesNoWait : public ::testing::TestWithParam<YesNoCase> {};

TEST_P(YesNoWait, TakesOneKeyPerBlinkAndAcceptsOnlyYAndNInEitherCase) {
  const YesNoCase& test = GetParam();
  std::optional<Answer> answer;
  HeadlessSession session([&](Services& services) {
    services.screen().set_mode();
    answer = wait_for_yes_no(services, marker_cell);
  });
  queue(session, test.keys);
  session.key("Y");  // left over unless the wait stops before it

  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(answer, test.answer);
  EXPECT_EQ(session.now_us(), us(0.2 * test.blinks));
  EXPECT_EQ(session.keys_waiting(), test.keys.size() + 1 - test.blinks);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, YesNoWait,
    ::testing::Values(YesNoCase{{"Y"}, Answer::yes, 1}, YesNoCase{{"y"}, Answer::yes, 1},
                      YesNoCase{{"N"}, Answer::no, 1}, YesNoCase{{"n"}, Answer::no, 1},
                      YesNoCase{{"x", " ", "\r", "1", "Z", up_key, f12_key, "n"}, Answer::no, 8},
                      YesNoCase{{"o", "M", "\x1b", "~"}, Answer::yes, 5}));

TEST(SpaceWait, DropsEveryOtherKeyOnePerBlink) {
  bool returned = false;
  HeadlessSession session([&](Services& services) {
    services.screen().set_mode();
    wait_for_space(services, marker_cell);
    returned = true;
  });
  queue(session, {"Y", "n", "\r", "_", up_key, Key{'\0', ' '}});
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(session.now_us(), us(0.2 * 7));
  EXPECT_EQ(session.keys_waiting(), 0U);

  session.type("  ");
  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_TRUE(returned);
  EXPECT_EQ(session.now_us(), us(0.2 * 8));
  EXPECT_EQ(session.keys_waiting(), 1U);
}

TEST(KeyWaits, NoKeyIsNeverAcceptedAndAHeldKeyIsWorkedOffOnePerBlink) {
  HeadlessSession session([](Services& services) {
    services.screen().set_mode();
    wait_for_key_in_range(services, marker_cell, "0", "5");
  });
  ASSERT_EQ(session.wait(10), Stop::time);
  EXPECT_FALSE(session.ended());

  // A key held down: far more repeats than blinks, none of them accepted.
  session.type(std::string(100, 'x'));
  ASSERT_EQ(session.wait(10), Stop::time);
  EXPECT_EQ(session.keys_waiting(), 50U);
  ASSERT_EQ(session.wait(20), Stop::time);
  EXPECT_FALSE(session.ended());
  EXPECT_EQ(session.keys_waiting(), 0U);
}

// A range wait compares keys as text; each case is followed by the lowest bound, so a key
// that is ignored costs one more blink before the wait returns that bound instead.
struct RangeCase {
  std::string lowest;
  std::string highest;
  LetterCase letters;
  Key key;
  std::optional<Key> accepted_as;
};

void PrintTo(const RangeCase& test, std::ostream* out) {
  *out << test::key_label(test.lowest) << "_to_" << test::key_label(test.highest) << "_key_"
       << test::key_label(test.key)
       << (test.letters == LetterCase::to_capitals ? "_folded" : "_as_typed");
}

class RangeWait : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeWait, AcceptsKeysBetweenTheBoundsComparedAsText) {
  const RangeCase& test = GetParam();
  Key returned;
  HeadlessSession session([&](Services& services) {
    services.screen().set_mode();
    returned =
        wait_for_key_in_range(services, marker_cell, test.lowest, test.highest, test.letters);
  });
  session.key(test.key);
  session.key(test.lowest);

  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(returned, test.accepted_as.value_or(test.lowest));
  EXPECT_EQ(session.now_us(), us(test.accepted_as ? 0.2 : 0.4));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RangeWait,
    ::testing::Values(RangeCase{"0", "5", LetterCase::as_typed, "0", "0"},
                      RangeCase{"0", "5", LetterCase::as_typed, "5", "5"},
                      RangeCase{"0", "5", LetterCase::as_typed, "3", "3"},
                      RangeCase{"0", "5", LetterCase::as_typed, "6", std::nullopt},
                      RangeCase{"0", "5", LetterCase::as_typed, "/", std::nullopt},
                      RangeCase{"0", "5", LetterCase::as_typed, " ", std::nullopt},
                      RangeCase{"0", "5", LetterCase::as_typed, up_key, std::nullopt},
                      RangeCase{"0", "5", LetterCase::as_typed, f12_key, std::nullopt},
                      RangeCase{"0", "5", LetterCase::as_typed, extended_three, std::nullopt},
                      RangeCase{"1", "9", LetterCase::as_typed, "0", std::nullopt},
                      RangeCase{"1", "9", LetterCase::as_typed, "9", "9"},
                      RangeCase{"A", "L", LetterCase::to_capitals, "c", "C"},
                      RangeCase{"A", "L", LetterCase::to_capitals, "l", "L"},
                      RangeCase{"A", "L", LetterCase::to_capitals, "m", std::nullopt},
                      RangeCase{"A", "L", LetterCase::to_capitals, "@", std::nullopt},
                      RangeCase{"A", "Z", LetterCase::to_capitals, "{", std::nullopt},
                      RangeCase{"A", "Z", LetterCase::to_capitals, "`", std::nullopt},
                      RangeCase{"A", "L", LetterCase::as_typed, "c", std::nullopt}));

// The general wait with a key set that no range expresses, a step on every pass and the
// marker blinking before the poll: the order Look's main loop uses.
TEST(KeyWaits, AKeySetWithAStepOnEveryPassRunsTheStepOncePerKeyFetched) {
  const auto look_keys = [](std::string_view key) {
    return key_in_range(key, "A", "K") || key == " " || key == "S" || key == "Q";
  };
  std::vector<std::int64_t> step_times;
  Key returned;
  HeadlessSession session([&](Services& services) {
    services.screen().set_mode();
    services.micro_timer_start();
    const KeyWait wait = KeyWait(look_keys)
                             .blinking_at(marker_cell, BlinkOrder::blink_first)
                             .comparing(LetterCase::to_capitals)
                             .stepping([&] {
                               step_times.push_back(services.micro_timer_us());
                               services.delay(0.5);
                             });
    returned = wait_for_key(services, wait);
  });
  queue(session, {"l", "R", up_key, "1", "s"});

  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(returned, "S");
  // Each pass: a blink of 0.2 s, then the step of 0.5 s.
  ASSERT_EQ(step_times.size(), 5U);
  for (std::size_t pass = 0; pass < step_times.size(); ++pass) {
    EXPECT_EQ(step_times[pass], us(0.7 * static_cast<double>(pass) + 0.2)) << "pass " << pass;
  }
  EXPECT_EQ(session.now_us(), us(0.7 * 5));
}

// Without a marker a wait only polls: nothing is drawn and a waiting key is taken at once.
TEST(KeyWaits, AWaitWithoutAMarkerTakesAWaitingKeyAtOnceAndDrawsNothing) {
  Key returned;
  HeadlessSession session([&](Services& services) {
    services.screen().set_mode();
    returned = wait_for_key(services, KeyWait([](std::string_view key) {
                                        return key == "Q";
                                      }).comparing(LetterCase::to_capitals));
  });
  queue(session, {"x", "q"});

  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(returned, "Q");
  EXPECT_EQ(session.now_us(), 0);
  for (const Attribute a : session.screen().attributes()) ASSERT_EQ(a, 0);
}

// ---- What a wait accepts, as the backend is told it ------------------------------------------

std::vector<Key> keys_of(std::string_view characters) {
  std::vector<Key> keys;
  for (const char c : characters) keys.emplace_back(1, c);
  return keys;
}

struct AwaitedCase {
  const char* what;
  KeyWait wait;
  AwaitedKeys expected;
};

TEST(AwaitedKeys, RunsTheWaitsTestOverEveryKeyFoldedAsTheWaitFoldsThem) {
  const auto is_up = [](std::string_view key) { return key == extended_key(ExtendedKey::up); };
  const auto digit_range = [](std::string_view key) { return key_in_range(key, "0", "5"); };
  const auto answer_range = [](std::string_view key) { return key_in_range(key, "A", "R"); };
  const std::vector<Key> answers = keys_of("ABCDEFGHIJKLMNOPQRabcdefghijklmnopqr");
  const AwaitedCase cases[] = {
      {"a range of digits",
       KeyWait(digit_range).blinking_at(marker_cell),
       {keys_of("012345"), TextCell{23, 53}}},
      // Folded to capitals, the small letters count as the capitals they stand for ...
      {"answers folded",
       KeyWait(answer_range).comparing(LetterCase::to_capitals),
       {answers, std::nullopt}},
      // ... and compared as typed they do not.
      {"answers as typed", KeyWait(answer_range), {keys_of("ABCDEFGHIJKLMNOPQR"), std::nullopt}},
      {"the space bar",
       KeyWait([](std::string_view key) { return key == " "; }),
       {keys_of(" "), std::nullopt}},
      {"an extended key", KeyWait(is_up), {{extended_key(ExtendedKey::up)}, std::nullopt}},
      {"nothing", KeyWait([](std::string_view) { return false; }), {{}, std::nullopt}},
  };
  for (const AwaitedCase& c : cases) EXPECT_EQ(awaited_keys(c.wait), c.expected) << c.what;
}

TEST(AwaitedKeys, EachWaitTellsTheBackendWhatItAcceptsAsItStarts) {
  HeadlessSession session([](Services& services) {
    wait_for_yes_no(services, marker_cell);
    wait_for_key_in_range(services, {10, 4}, "1", "3");
  });
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(session.awaited_keys(), (AwaitedKeys{keys_of("NYny"), TextCell{23, 53}}));
  session.type("y");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(session.awaited_keys(), (AwaitedKeys{keys_of("123"), TextCell{10, 4}}));
}

// The program's own screens need nothing of their own: their waits say what they take.
TEST(AwaitedKeys, TheProgramsScreensTellTheirKeys) {
  HeadlessSession session(run_program);
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(session.awaited_keys().keys, keys_of("NYny")) << "the first-use question";
  session.type("y");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(session.awaited_keys().keys, keys_of("012345")) << "the main menu";
  session.type("0");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(session.awaited_keys().keys, keys_of("NYny")) << "the menu's confirmation";
  session.type("y");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(session.awaited_keys().keys, keys_of("ABCDEFGHIJKLMNQabcdefghijklmnq "))
      << "the vessel list";
}

}  // namespace
}  // namespace tolvane
