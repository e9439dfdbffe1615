// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record the web page keeps: the JSON it hands the page for each quiz and answer, the
// review read from the answers the page kept before, and the same review as the record file
// chooses from the same answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "record/browser_record.hpp"
#include "record/record_file.hpp"
#include "support/tool_run.hpp"

namespace tolvane {
namespace {

// What the record handed the page, in order, each JSON object after the name of its call.
struct HandedOver {
  std::vector<std::string> calls;

  BrowserStore store() {
    return {
        .begin_quiz =
            [this](std::string_view json) { calls.push_back("begin " + std::string(json)); },
        .keep_answer =
            [this](std::string_view json) { calls.push_back("answer " + std::string(json)); },
        .end_quiz = [this](std::string_view json) { calls.push_back("end " + std::string(json)); }};
  }
};

std::function<std::int64_t()> clock_from(std::int64_t first_ms) {
  return [next = first_ms]() mutable { return next++; };
}

AnswerGiven answer(const std::string& entry, bool first_right) {
  return {.list_group = 1,
          .list_position = 3,
          .entry = entry,
          .entry_name = "Vessel " + entry,
          .question = RecordedQuestion::type,
          .first_key = "A",
          .first_right = first_right,
          .second_key = first_right ? std::nullopt : std::optional<std::string>("B"),
          .second_right = first_right ? std::nullopt : std::optional<bool>(true)};
}

TEST(BrowserRecord, HandsThePageEachQuizAndAnswerAsJsonAsTheyAreGiven) {
  HandedOver page;
  BrowserRecord record(page.store(), "", clock_from(1'767'225'600'000));
  record.begin_quiz({.level = 3, .range = "review"});
  record.keep_answer({.list_group = 2,
                      .list_position = 14,
                      .entry = "27",
                      .entry_name = "Say \"aye\" \\ tab\there, Ålesund",
                      .question = RecordedQuestion::fog_signal,
                      .first_key = "Page Up",
                      .first_right = false,
                      .second_key = "C",
                      .second_right = false});
  record.keep_answer(answer("5", true));
  record.end_quiz({.marks = 3, .max_marks = 8, .percentage = 37, .ending = QuizEnding::quit});
  const std::vector<std::string> expected = {
      R"(begin {"started_ms":1767225600000,"level":3,"range":"review"})",
      R"(answer {"answered_ms":1767225600001,"level":3,"range":"review","list_group":2,)"
      R"("list_position":14,"entry":"27","entry_name":"Say \"aye\" \\ tab\u0009here, Ålesund",)"
      R"("question":"fog signal","first_key":"Page Up","first_right":0,"second_key":"C",)"
      R"("second_right":0})",
      R"(answer {"answered_ms":1767225600002,"level":3,"range":"review","list_group":1,)"
      R"("list_position":3,"entry":"5","entry_name":"Vessel 5","question":"type",)"
      R"("first_key":"A","first_right":1,"second_key":null,"second_right":null})",
      R"(end {"ended_ms":1767225600003,"marks":3,"max_marks":8,"percentage":37,)"
      R"("ending":"quit"})",
  };
  EXPECT_EQ(page.calls, expected);
}

TEST(BrowserRecord, KeepsNothingOfAnAnswerOrAnEndWithoutABegunQuiz) {
  HandedOver page;
  BrowserRecord record(page.store(), "", clock_from(0));
  record.keep_answer(answer("5", false));
  record.end_quiz({});
  EXPECT_EQ(page.calls, std::vector<std::string>{});
  EXPECT_EQ(record.entries_to_review(), std::vector<std::string>{});
}

TEST(BrowserRecord, ReadsTheReviewFromTheAnswersKeptBeforeAndGoesOnFromThem) {
  HandedOver page;
  // Entry 3 was missed in quiz 10 and then right in two quizzes; 7 was missed in the last
  // quiz kept, and once more in a quiz of the same number's other answer. The lines that are
  // no answer are passed over.
  const std::string kept =
      "10\t3\t0\n11\t3\t1\n12\t3\t1\n"
      "12\t7\t1\n12\t7\t0\n"
      "\n12\t\t0\nx\t9\t0\n12\t9\t2\n12\t9\n9 9 0\n";
  BrowserRecord record(page.store(), kept, clock_from(0));
  EXPECT_EQ(record.entries_to_review(), std::vector<std::string>{"7"});

  // Two clean quizzes of this visit follow the kept ones, so 7 leaves the review; had they
  // been numbered from 1, they would stand before quiz 12 and 7 would stay.
  for (int quiz = 0; quiz < 2; ++quiz) {
    record.begin_quiz({.level = 1, .range = "1"});
    EXPECT_EQ(record.entries_to_review(), std::vector<std::string>{"7"});
    record.keep_answer(answer("7", true));
    record.end_quiz({});
  }
  EXPECT_EQ(record.entries_to_review(), std::vector<std::string>{});

  record.begin_quiz({.level = 2, .range = "review"});
  record.keep_answer(answer("3", false));
  EXPECT_EQ(record.entries_to_review(), std::vector<std::string>{"3"});
}

// Two pages on one record interleave their answers: the review goes by the quizzes' order,
// not by the order the answers came in. Entry 7 was missed in quiz 5 and then right in quizzes
// 6 and 7; entry 8 was right in quiz 5, missed in quiz 6, whose answers came last.
TEST(BrowserRecord, OrdersTheAnswersOfInterleavedQuizzesByQuiz) {
  HandedOver page;
  BrowserRecord record(page.store(), "6\t7\t1\n7\t7\t1\n6\t8\t1\n5\t7\t0\n5\t8\t1\n6\t8\t0\n",
                       clock_from(0));
  EXPECT_EQ(record.entries_to_review(), std::vector<std::string>{"8"});
}

// The same quizzes kept in the page's record and in a record file give the same review.
TEST(BrowserRecord, ChoosesTheSameReviewAsTheRecordFileFromTheSameAnswers) {
  const test::TempDir dir;
  OpenedRecord opened = open_record_file(dir / "record.sqlite3", {nullptr, clock_from(0), {}});
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Record>>(opened));
  Record& file = *std::get<std::unique_ptr<Record>>(opened);
  HandedOver page;
  BrowserRecord browser(page.store(), "", clock_from(0));

  std::mt19937 random(20261225);
  std::uniform_int_distribution<int> entry_of(1, 9);
  std::bernoulli_distribution right(0.7);
  int reviews_seen = 0;
  for (int quiz = 0; quiz < 60; ++quiz) {
    for (Record* record : {&file, static_cast<Record*>(&browser)}) {
      record->begin_quiz({.level = 1, .range = "1"});
    }
    for (int question = 0; question < 6; ++question) {
      const AnswerGiven given = answer(std::to_string(entry_of(random)), right(random));
      file.keep_answer(given);
      browser.keep_answer(given);
    }
    file.end_quiz({});
    browser.end_quiz({});
    std::vector<std::string> from_file = file.entries_to_review();
    std::vector<std::string> from_browser = browser.entries_to_review();
    std::sort(from_file.begin(), from_file.end());
    std::sort(from_browser.begin(), from_browser.end());
    ASSERT_EQ(from_browser, from_file) << "after quiz " << quiz;
    if (!from_file.empty()) ++reviews_seen;
  }
  EXPECT_GT(reviews_seen, 0) << "the quizzes put some entries under review";
}

}  // namespace
}  // namespace tolvane
