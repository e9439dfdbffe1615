// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a quiz gives the learner's record: its start and end, and every answer with its entry,
// question and attempts; and a quiz over the review's entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "quiz/question_pool.hpp"
#include "quiz/quiz_walk.hpp"
#include "support/kept_record.hpp"

namespace tolvane {
namespace {

using test::KeptRecord;
using test::QuizStop;
using test::StopKind;

int first_attempts(const std::vector<QuizStop>& stops) {
  return static_cast<int>(std::ranges::count_if(
      stops, [](const QuizStop& stop) { return stop.kind == StopKind::first_attempt; }));
}

TEST(QuizRecord, KeepsEveryAnswerWithItsEntryAndBothAttempts) {
  KeptRecord record;
  RunState range = test::range_of(1, 39, 39);
  range.range_name = "2";
  const std::vector<QuizStop> stops =
      test::walk_quizzes({range, {QuizLevel::two}, 1, &record}, test::wrong_twice);

  ASSERT_EQ(record.begun.size(), 1U);
  EXPECT_EQ(record.begun[0].level, 2);
  EXPECT_EQ(record.begun[0].range, "2");
  ASSERT_EQ(static_cast<int>(record.answers.size()), first_attempts(stops));
  ASSERT_GE(record.answers.size(), 3U);
  for (const AnswerGiven& answer : record.answers) {
    EXPECT_EQ(answer.list_group, 1);
    EXPECT_EQ(answer.list_position, 39);
    EXPECT_EQ(answer.entry, "39");
    EXPECT_EQ(answer.entry_name, answer_block(39).vessel_name);
    EXPECT_EQ(answer.first_key, "O");
    EXPECT_FALSE(answer.first_right);
    EXPECT_EQ(answer.second_key, "O");
    EXPECT_EQ(answer.second_right, false);
  }
  // The type comes first and the fog signal last; each question once.
  EXPECT_EQ(record.answers.front().question, RecordedQuestion::type);
  EXPECT_EQ(record.answers.back().question, RecordedQuestion::fog_signal);
  std::set<RecordedQuestion> questions;
  for (const AnswerGiven& answer : record.answers) questions.insert(answer.question);
  EXPECT_EQ(questions.size(), record.answers.size());

  ASSERT_EQ(record.ended.size(), 1U);
  EXPECT_EQ(record.ended[0].ending, QuizEnding::results_page);
  EXPECT_EQ(record.ended[0].marks, 0);
  EXPECT_EQ(record.ended[0].max_marks, 2 * first_attempts(stops));
  EXPECT_EQ(record.ended[0].percentage, 0);
}

// Entry 26 at level 1: its type right at once, its aspect at the second attempt.
TEST(QuizRecord, KeepsWhichAttemptWasRight) {
  const AnswerBlock& answers = answer_block(26);
  ASSERT_FALSE(answers.aspect_answer.empty());
  ASSERT_EQ(answers.aspect_answer.find('O'), std::string_view::npos);
  KeptRecord record;
  HeadlessSession session([&](Services& services) {
    services.screen().set_mode();
    run_quiz(services, test::range_of(1, 26, 26), QuizLevel::one, record);
  });
  session.type(std::string(1, answers.type_answer.front()) + " O" +
               std::string(1, answers.aspect_answer.front()) + "  ");
  ASSERT_EQ(session.finish(), HeadlessSession::Stop::ended);

  ASSERT_EQ(record.answers.size(), 2U);
  EXPECT_EQ(record.answers[0].question, RecordedQuestion::type);
  EXPECT_EQ(record.answers[0].first_key, std::string(1, answers.type_answer.front()));
  EXPECT_TRUE(record.answers[0].first_right);
  EXPECT_EQ(record.answers[0].second_key, std::nullopt);
  EXPECT_EQ(record.answers[0].second_right, std::nullopt);
  EXPECT_EQ(record.answers[1].question, RecordedQuestion::aspect);
  EXPECT_FALSE(record.answers[1].first_right);
  EXPECT_EQ(record.answers[1].second_right, true);
  ASSERT_EQ(record.ended.size(), 1U);
  EXPECT_EQ(record.ended[0].marks, 3);
  EXPECT_EQ(record.ended[0].percentage, 75);
}

struct QuitCase {
  std::string name;
  std::string keys;
  std::size_t answers_kept = 0;
};

class QuitFromQuiz : public ::testing::TestWithParam<QuitCase> {};

// "Q" at the very first question and "Q" at a pause both end the quiz by "Q"; the "Q" itself is
// no answer.
TEST_P(QuitFromQuiz, EndsTheQuizByQ) {
  KeptRecord record;
  HeadlessSession session([&](Services& services) {
    services.screen().set_mode();
    run_quiz(services, test::range_of(1, 26, 26), QuizLevel::one, record);
  });
  session.type(GetParam().keys);
  ASSERT_EQ(session.finish(), HeadlessSession::Stop::ended);
  EXPECT_EQ(record.answers.size(), GetParam().answers_kept);
  ASSERT_EQ(record.ended.size(), 1U);
  EXPECT_EQ(record.ended[0].ending, QuizEnding::quit);
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitFromQuiz,
                         ::testing::Values(QuitCase{"at_the_first_question", "Q", 0},
                                           QuitCase{"at_the_first_pause", "OOQ ", 1}),
                         [](const auto& info) { return info.param.name; });

// The review asks each of its entries once, whatever groups they stand in, and names them by
// their place in group 1's list.
TEST(QuizRecord, AReviewQuizAsksItsEntriesOnce) {
  KeptRecord record;
  RunState state;
  put_review_in_force(state, {"A", "26", "7"});
  for (const std::uint64_t seed : {1U, 2U, 3U}) {
    record.answers.clear();
    test::walk_quizzes({state, {QuizLevel::one}, seed, &record}, test::wrong_twice);
    std::set<std::string> entries;
    for (const AnswerGiven& answer : record.answers) {
      entries.insert(answer.entry);
      EXPECT_EQ(answer.list_group, 1);
      EXPECT_EQ(answer.list_position, group_one_position(*pool_item_for_key(answer.entry)));
    }
    EXPECT_EQ(entries, (std::set<std::string>{"A", "26", "7"})) << "seed " << seed;
  }
  EXPECT_EQ(record.begun.back().range, "review");
  EXPECT_EQ(group_one_position(PoolItem('A')), 54);
  EXPECT_EQ(group_one_position(PoolItem(26)), 26);
}

// The record's keys name every item of the pool and nothing else.
TEST(PoolItemKeys, NameEveryItemOnceAndNothingElse) {
  std::set<std::string> keys;
  for (int position = 1; position <= group_size(1); ++position) {
    const PoolItem item = look_up_position(1, position);
    const std::string key = pool_item_key(item);
    keys.insert(key);
    EXPECT_EQ(pool_item_for_key(key), item) << key;
    EXPECT_EQ(group_one_position(item), position) << key;
  }
  EXPECT_EQ(keys.size(), 63U);
  for (const char* key : {"", "0", "54", "K", "a", "07", "1x", "-1", "AA"}) {
    EXPECT_EQ(pool_item_for_key(key), std::nullopt) << '"' << key << '"';
  }
  EXPECT_EQ(pool_item_name(PoolItem('C')), "Fog signal C");
  EXPECT_EQ(pool_item_name(PoolItem(39)), answer_block(39).vessel_name);
}

}  // namespace
}  // namespace tolvane
