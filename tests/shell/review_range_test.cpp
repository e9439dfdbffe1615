// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The review as a range in force: named on the main menu's range line, asked by the quiz,
// chosen afresh after each quiz, and left for one of the nine ranges by the range selection.
#include <gtest/gtest.h>

#include <string>

#include "data/quiz_ranges.hpp"
#include "platform/headless.hpp"
#include "shell/program.hpp"
#include "support/kept_record.hpp"
#include "support/shell_checks.hpp"

namespace tolvane {
namespace {

using test::KeptRecord;
using test::text_at;
using test::trimmed;
using Stop = HeadlessSession::Stop;

std::string range_line(const HeadlessSession& session) {
  return trimmed(text_at(session.screen(), {21, 10}, 70));
}

HeadlessSession review_session(KeptRecord& record) {
  return HeadlessSession([&record](Services& services) {
    run_program_with(services, {.record = record, .range_at_start = RangeAtStart::review});
  });
}

TEST(ReviewRange, IsNamedOnTheMenuAskedByTheQuizAndFollowsEachQuiz) {
  KeptRecord record;
  record.review = {"26", "A"};
  HeadlessSession session = review_session(record);
  session.type("Y");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(range_line(session), "Review: the 2 vessels you missed");

  // Two misses at the first question; the quiz is then left from the pause that follows.
  session.type("1YOO");
  ASSERT_EQ(session.run(), Stop::idle);
  ASSERT_EQ(record.begun.size(), 1U);
  EXPECT_EQ(record.begun[0].range, "review");
  ASSERT_EQ(record.answers.size(), 1U);
  EXPECT_TRUE(record.answers[0].entry == "26" || record.answers[0].entry == "A");
  record.review = {"A"};
  session.type("Q ");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(range_line(session), "Review: the 1 vessel you missed");

  // With nothing left to review, the line says so and range 1 is in force.
  record.review.clear();
  session.type("1YQ");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(range_line(session), nothing_to_review_text);
  session.type("1YQ");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(record.begun.back().range, "1");
}

TEST(ReviewRange, NothingToReviewLeavesRange1InForce) {
  KeptRecord record;
  HeadlessSession session = review_session(record);
  session.type("Y1YQ");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(range_line(session), nothing_to_review_text);
  ASSERT_EQ(record.begun.size(), 1U);
  EXPECT_EQ(record.begun[0].range, "1");
}

TEST(ReviewRange, TheRangeSelectionLeavesItForOneOfTheNineRanges) {
  KeptRecord record;
  record.review = {"26"};
  HeadlessSession session = review_session(record);
  session.type("Y4Y");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(trimmed(text_at(session.screen(), {2, 21}, 40)), "Review: the 1 vessel you missed");
  session.type("3Y");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(range_line(session), quiz_range_for_key('3').range_text);
  session.type("1YQ");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(record.begun.back().range, "3");
  // Once left, the review is not chosen again.
  EXPECT_EQ(record.reviews_chosen, 1);
  EXPECT_EQ(range_line(session), quiz_range_for_key('3').range_text);
}

TEST(ReviewRange, WithoutReviewTheProgramStartsOnRange1AndAsksTheRecordNothing) {
  KeptRecord record;
  record.review = {"26"};
  HeadlessSession session(
      [&record](Services& services) { run_program_with(services, {.record = record}); });
  session.type("Y");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(range_line(session), default_quiz_range.range_text);
  EXPECT_EQ(record.reviews_chosen, 0);
}

}  // namespace
}  // namespace tolvane
