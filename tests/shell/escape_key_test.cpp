// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Escape leaves a screen wherever "Q" leaves it, and does nothing where "Q" is not a way out:
// each case reaches a screen, then compares Escape there with "Q" or with no key at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/headless.hpp"
#include "platform/keys.hpp"
#include "shell/program.hpp"
#include "support/shell_checks.hpp"

namespace tolvane {
namespace {

using test::text_at;
using Stop = HeadlessSession::Stop;

enum class Escape : std::uint8_t { as_q, does_nothing };

struct EscapeCase {
  const char* screen;
  // From the first question of the program to the screen, every key taken before Escape.
  std::string keys;
  Escape expected;
};

const Key escape(1, escape_key);

// The screen after the keys and then `last` (none when empty), once the program waits again.
std::vector<Attribute> screen_after(const std::string& keys, const Key& last) {
  HeadlessSession session(run_program);
  session.type(keys);
  EXPECT_EQ(session.run(), Stop::idle) << keys;
  if (!last.empty()) {
    session.key(last);
    EXPECT_EQ(session.run(), Stop::idle) << keys;
  }
  EXPECT_EQ(session.keys_waiting(), 0U);
  return session.screen().attributes();
}

TEST(EscapeKey, LeavesWhereQLeavesAndNothingElse) {
  // Level 1's first question; "R" answers no question, so it is always a miss.
  const std::string first_question = "Y1Y";
  const std::vector<EscapeCase> cases = {
      {"the vessel list", "Y0Y", Escape::as_q},
      {"the second list", "Y0YN", Escape::as_q},
      {"a vessel's option menu", "Y0YA", Escape::as_q},
      {"a second-list vessel's option menu", "Y0YNB", Escape::as_q},
      {"the sailing page", "Y0YB", Escape::as_q},
      {"the whistle page", "Y0YM", Escape::as_q},
      {"a quiz question, first attempt", first_question, Escape::as_q},
      {"a quiz question, second attempt", first_question + "R", Escape::does_nothing},
      {"the main menu", "Y", Escape::does_nothing},
      {"the trawler's page of signals", "Y0YDK", Escape::does_nothing},
      {"a further-information page", "Y0YA ", Escape::does_nothing},
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.screen);
    const std::vector<Attribute> with_escape = screen_after(c.keys, escape);
    if (c.expected == Escape::as_q) {
      const std::vector<Attribute> before = screen_after(c.keys, {});
      EXPECT_TRUE(with_escape == screen_after(c.keys, "Q")) << "Escape did not do what Q does";
      EXPECT_TRUE(with_escape != before) << "Escape left the screen as it was";
    } else {
      EXPECT_TRUE(with_escape == screen_after(c.keys, {})) << "Escape changed the screen";
    }
  }
}

// Between questions the quiz waits for the space bar or "Q", and Escape ends it as "Q" does.
TEST(EscapeKey, EndsTheQuizBetweenQuestions) {
  // Level 1 asks the type and the aspect: four keys answer both at most; the pause drops the
  // rest.
  const std::string answered = "Y1YAAAAAA";
  HeadlessSession session(run_program);
  session.type(answered);
  ASSERT_EQ(session.run(), Stop::idle);
  ASSERT_EQ(session.keys_waiting(), 0U);
  ASSERT_EQ(text_at(session.screen(), {23, 20}, 23), "* Press <SPACEBAR> -or-");
  const std::vector<Attribute> with_escape = screen_after(answered, escape);
  EXPECT_TRUE(with_escape == screen_after(answered, "Q")) << "Escape did not do what Q does";
  EXPECT_TRUE(with_escape != screen_after(answered, {})) << "Escape left the pause as it was";
}

}  // namespace
}  // namespace tolvane
