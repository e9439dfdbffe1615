// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// tolvane-report over records kept through the record's own code with known answers and
// times: the CSV row by row, the page's learners, plots and entries missed in their order, the
// pictures beside it, the files that are refused, and the records left as they were.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/quoted.hpp"
#include "record/record_file.hpp"
#include "support/tool_run.hpp"

namespace tolvane {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::TempDir;
using test::ToolRun;

ToolRun run_report(const TempDir& dir, const std::vector<std::string>& arguments) {
  return test::run_tool(test::tool_path("tolvane-report").string(), dir, arguments);
}

// 2026-01-01T00:00:00.007Z; each write of the record is a second after the one before.
constexpr std::int64_t first_ms = 1'767'225'600'007;

struct Quiz {
  int level;
  std::vector<AnswerGiven> answers;
  int percentage;
};

AnswerGiven wrong(const std::string& entry, const std::string& key,
                  std::optional<std::string> second_key, std::optional<bool> second_right) {
  return {0,
          0,
          entry,
          "Vessel " + entry,
          RecordedQuestion::type,
          key,
          false,
          std::move(second_key),
          second_right};
}

AnswerGiven right(const std::string& entry, RecordedQuestion question, const std::string& key) {
  return {0, 0, entry, "Vessel " + entry, question, key, true, std::nullopt, std::nullopt};
}

void keep(const fs::path& path, const std::vector<Quiz>& quizzes) {
  std::int64_t writes = 0;
  OpenedRecord opened =
      open_record_file(path, {nullptr, [&writes] { return first_ms + (1000 * writes++); }, {}});
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Record>>(opened));
  Record& record = *std::get<std::unique_ptr<Record>>(opened);
  for (const Quiz& quiz : quizzes) {
    record.begin_quiz({quiz.level, std::to_string(quiz.level)});
    for (const AnswerGiven& answer : quiz.answers) record.keep_answer(answer);
    record.end_quiz({quiz.percentage, 100, quiz.percentage, QuizEnding::results_page});
  }
}

// Anna misses 7 twice and 3 once; the other learner misses 12 twice and 3 once, so the class
// missed 3, 7 and 12 twice each.
const std::string other_name = "Ned \"the\" O'Brien, <Åsa>.sqlite3";

void keep_class(const TempDir& dir) {
  keep(dir / "anna.sqlite3",
       {{1,
         {wrong("3", "B", "A", true), right("3", RecordedQuestion::aspect, "C"),
          wrong("7", "D", "E", false)},
         50},
        {1, {wrong("7", "F", std::nullopt, std::nullopt)}, 80},
        {2, {right("A", RecordedQuestion::fog_signal, "A")}, 100}});
  keep(dir / other_name,
       {{1,
         {wrong("12", "A", "B", true), wrong("12", "C", "D", true), wrong("3", "x", "y", false)},
         20}});
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

TEST(Report, TheCsvHoldsEveryAnswerQuotedWhereItMustBe) {
  const TempDir dir;
  keep_class(dir);
  const ToolRun run = run_report(dir, {(dir / "anna.sqlite3").string(), (dir / other_name).string(),
                                       "-o", (dir / "out").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> expected = {
      "learner,time,level,range,entry,question,first_key,first_right,second_key,second_right",
      "anna.sqlite3,2026-01-01T00:00:01.007Z,1,1,3,type,B,0,A,1",
      "anna.sqlite3,2026-01-01T00:00:02.007Z,1,1,3,aspect,C,1,,",
      "anna.sqlite3,2026-01-01T00:00:03.007Z,1,1,7,type,D,0,E,0",
      "anna.sqlite3,2026-01-01T00:00:06.007Z,1,1,7,type,F,0,,",
      "anna.sqlite3,2026-01-01T00:00:09.007Z,2,2,A,fog signal,A,1,,",
      "\"Ned \"\"the\"\" O'Brien, <Åsa>.sqlite3\",2026-01-01T00:00:01.007Z,1,1,12,type,A,0,B,1",
      "\"Ned \"\"the\"\" O'Brien, <Åsa>.sqlite3\",2026-01-01T00:00:02.007Z,1,1,12,type,C,0,D,1",
      "\"Ned \"\"the\"\" O'Brien, <Åsa>.sqlite3\",2026-01-01T00:00:03.007Z,1,1,3,type,x,0,y,0",
  };
  EXPECT_EQ(lines_of(read_file(dir / "out" / "answers.csv")), expected);
}

// The position of each text in the page, in order; npos for one missing.
std::vector<std::size_t> positions(const std::string& page, std::size_t from,
                                   const std::vector<std::string>& texts) {
  std::vector<std::size_t> found;
  found.reserve(texts.size());
  for (const std::string& text : texts) found.push_back(page.find(text, from));
  return found;
}

TEST(Report, ThePageShowsEachLearnerHerPlotsAndTheEntriesMissedMostInOrder) {
  const TempDir dir;
  keep_class(dir);
  const std::string anna = (dir / "anna.sqlite3").string();
  const std::vector<std::string> bytes_before = {read_file(anna), read_file(dir / other_name)};
  const ToolRun run =
      run_report(dir, {anna, (dir / other_name).string(), "-o", (dir / "out").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string page = read_file(dir / "out" / "index.html");

  const std::size_t anna_at = page.find("<h2>anna.sqlite3</h2>");
  const std::size_t other_at =
      page.find("<h2>Ned &quot;the&quot; O&#39;Brien, &lt;Åsa&gt;.sqlite3</h2>");
  const std::size_t class_at = page.find("<h2>The class</h2>");
  ASSERT_NE(anna_at, std::string::npos) << page;
  ASSERT_NE(other_at, std::string::npos) << page;
  ASSERT_NE(class_at, std::string::npos);
  EXPECT_LT(anna_at, other_at);
  EXPECT_LT(other_at, class_at);
  EXPECT_EQ(page.find("<Åsa>"), std::string::npos) << "the learner's name is not escaped";

  // Anna: three quizzes, a plot for level 1 with two points and one for level 2 with one.
  const std::string anna_part = page.substr(anna_at, other_at - anna_at);
  EXPECT_NE(anna_part.find("Quizzes taken: 3;"), std::string::npos);
  EXPECT_NE(anna_part.find("<svg"), std::string::npos);
  EXPECT_NE(anna_part.find("Level 1: 2 quizzes"), std::string::npos);
  EXPECT_NE(anna_part.find("Level 2: 1 quiz,"), std::string::npos);
  EXPECT_NE(anna_part.find("<title>50 %</title>"), std::string::npos);
  EXPECT_NE(anna_part.find("<title>80 %</title>"), std::string::npos);
  const std::vector<std::size_t> anna_missed =
      positions(page, anna_at, {"data-entry=\"7\"", "data-entry=\"3\""});
  EXPECT_LT(anna_missed.at(0), anna_missed.at(1));
  EXPECT_LT(anna_missed.at(1), other_at);
  EXPECT_NE(anna_part.find("Entry 7: Vessel 7, missed 2 times"), std::string::npos);
  EXPECT_EQ(anna_part.find("data-entry=\"A\""), std::string::npos) << "A was never missed";

  // The class: 3, 7 and 12 missed twice each, in the entries' order.
  const std::vector<std::size_t> class_missed =
      positions(page, class_at, {"data-entry=\"3\"", "data-entry=\"7\"", "data-entry=\"12\""});
  EXPECT_LT(class_missed.at(0), class_missed.at(1));
  EXPECT_LT(class_missed.at(1), class_missed.at(2));
  EXPECT_NE(class_missed.at(2), std::string::npos);

  EXPECT_EQ(page.find("http"), std::string::npos) << "the page refers to the network";
  EXPECT_NE(page.find("@media print"), std::string::npos);
  for (const std::string entry : {"3", "7", "12"}) {
    const std::string png = read_file(dir / "out" / ("entry-" + entry + ".png"));
    EXPECT_TRUE(png.starts_with("\x89PNG\r\n\x1a\n")) << entry;
    EXPECT_NE(page.find("src=\"entry-" + entry + ".png\""), std::string::npos) << entry;
  }
  EXPECT_EQ(read_file(anna), bytes_before.at(0));
  EXPECT_EQ(read_file(dir / other_name), bytes_before.at(1));
}

TEST(Report, AFileThatIsNoRecordIsNamedAndTheOthersAreStillReported) {
  const TempDir dir;
  keep_class(dir);
  const fs::path noise = dir / "noise.bin";
  std::ofstream(noise, std::ios::binary) << std::string("\x01\x7f\xfe random bytes\x00\x02", 18);
  const fs::path other = dir / "other.sqlite3";
  sqlite3* raw = nullptr;
  sqlite3_open(other.c_str(), &raw);
  sqlite3_exec(raw, "CREATE TABLE t (x); INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr);
  sqlite3_close(raw);
  const std::string other_before = read_file(other);
  // A learner's record that a later Tolvane has moved on to a schema this one does not know.
  const fs::path newer = dir / "newer.sqlite3";
  keep(newer, {{1, {wrong("5", "A", "B", true)}, 50}});
  raw = nullptr;
  sqlite3_open(newer.c_str(), &raw);
  sqlite3_exec(raw, "PRAGMA journal_mode = DELETE; PRAGMA user_version = 99;", nullptr, nullptr,
               nullptr);
  sqlite3_close(raw);
  const std::string newer_before = read_file(newer);

  const ToolRun run =
      run_report(dir, {noise.string(), (dir / "anna.sqlite3").string(), other.string(),
                       newer.string(), "-o", (dir / "out").string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "tolvane-report: " + tolvane::quoted(noise.string()) +
                         " is not a Tolvane record\n"
                         "tolvane-report: " +
                         tolvane::quoted(other.string()) +
                         " is another program's SQLite database, not a Tolvane record\n"
                         "tolvane-report: " +
                         tolvane::quoted(newer.string()) +
                         " is a Tolvane record of a newer version (99) than this Tolvane reads (" +
                         std::to_string(record_schema_version) + ")\n");
  const std::string page = read_file(dir / "out" / "index.html");
  EXPECT_NE(page.find("<h2>anna.sqlite3</h2>"), std::string::npos);
  EXPECT_EQ(page.find("noise.bin"), std::string::npos);
  EXPECT_EQ(page.find("newer.sqlite3"), std::string::npos);
  EXPECT_EQ(read_file(other), other_before);
  EXPECT_EQ(read_file(newer), newer_before);
  EXPECT_EQ(lines_of(read_file(dir / "out" / "answers.csv")).size(), 6U)
      << "the header and anna's five answers, none of the newer record's";

  // With no file that can be read there is no report at all.
  const ToolRun none = run_report(dir, {noise.string(), "-o", (dir / "nothing").string()});
  EXPECT_EQ(none.status, 2);
  EXPECT_FALSE(fs::exists(dir / "nothing"));
}

}  // namespace
}  // namespace tolvane
