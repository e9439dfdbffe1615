// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// tolvane-report over records kept through the record's own code with known answers and
// times: the CSV row by row, the page's learners, plots and entries missed in their order, the
// pictures beside it, the files that are refused, and the records left as they were.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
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

// One quiz to be kept. The level also serves as the name of the range, and the percentage is given
// outright, not worked out from the answers.
struct Quiz {
  int level;
  std::vector<AnswerGiven> answers;
  int percentage;
};

// An answer wrong at the first attempt. Both second values are std::nullopt when no second attempt
// was made. The values are given by position, so they must follow the order of the fields in
// AnswerGiven.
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

// A miss is a wrong first attempt, whatever the second was: "12" counts twice though both second
// attempts were right. The other learner's name holds quotes, a comma and angle brackets, which
// the CSV and the page each have to escape in their own way.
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

// Splits at CRLF. A final CRLF adds no empty line, and a last line without one is kept:
// "a\r\nb\r\n" and "a\r\nb" both give "a" and "b".
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    // With no CRLF left, end is npos and the length comes out far too large; substr cuts it to
    // what remains.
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
  // Rows follow the order of the files on the command line, then the order of the answers. A
  // missing second attempt leaves two empty fields, so such rows end in ",,". The name with a
  // comma and quotes is wrapped in quotes, with its own quotes doubled.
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

// A text cell that a spreadsheet would take for a formula starts with an apostrophe, the
// learner's file name as much as the keys kept in her record; RFC 4180 quoting still holds
// around it, and a cell with such a character further in is left as it is.
TEST(Report, TheCsvCellsThatWouldStartAFormulaStartWithAnApostrophe) {
  struct Case {
    std::string file;
    std::string cell;
  };
  const std::vector<Case> cases = {
      {R"(=HYPERLINK("x.test","y").sqlite3)", R"("'=HYPERLINK(""x.test"",""y"").sqlite3")"},
      {"+1.sqlite3", "'+1.sqlite3"},
      {"-2+3.sqlite3", "'-2+3.sqlite3"},
      {"@SUM(A1).sqlite3", "'@SUM(A1).sqlite3"},
      {"\tcmd.sqlite3", "'\tcmd.sqlite3"},
      {"\rcmd.sqlite3", "\"'\rcmd.sqlite3\""},
      {"=1,2.sqlite3", "\"'=1,2.sqlite3\""},
      {"a=1+2@-.sqlite3", "a=1+2@-.sqlite3"},
  };
  const TempDir dir;
  std::vector<std::string> arguments;
  std::vector<std::string> expected = {
      "learner,time,level,range,entry,question,first_key,first_right,second_key,second_right"};
  for (const Case& c : cases) {
    keep(dir / c.file, {{1, {wrong("3", "=1+1", "-", false)}, 0}});
    arguments.push_back((dir / c.file).string());
    expected.push_back(c.cell + ",2026-01-01T00:00:01.007Z,1,1,3,type,'=1+1,0,'-,0");
  }
  arguments.insert(arguments.end(), {"-o", (dir / "out").string()});
  const ToolRun run = run_report(dir, arguments);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(lines_of(read_file(dir / "out" / "answers.csv")), expected);
}

// The position of each text in the page, in order; npos for one missing.
std::vector<std::size_t> positions(const std::string& page, std::size_t from,
                                   const std::vector<std::string>& texts) {
  std::vector<std::size_t> found;
  found.reserve(texts.size());
  // Each search starts at the same place, not after the last hit, so the caller has to compare the
  // positions to check the order.
  for (const std::string& text : texts) found.push_back(page.find(text, from));
  return found;
}

TEST(Report, ThePageShowsEachLearnerHerPlotsAndTheEntriesMissedMostInOrder) {
  const TempDir dir;
  keep_class(dir);
  const std::string anna = (dir / "anna.sqlite3").string();
  // Read before the tool runs, to show at the end that making a report leaves the records byte for
  // byte as they were.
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
  // The entry missed twice comes before the one missed once. npos is the largest value of its
  // type, so the two comparisons below also fail when either entry is missing.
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
  // The last position needs a check of its own, since npos would pass the comparison before it.
  EXPECT_NE(class_missed.at(2), std::string::npos);

  // This rules out the text anywhere in the page, so even a namespace address on the inline SVG
  // would fail here.
  EXPECT_EQ(page.find("http"), std::string::npos) << "the page refers to the network";
  EXPECT_NE(page.find("@media print"), std::string::npos);
  for (const std::string entry : {"3", "7", "12"}) {
    const std::string png = read_file(dir / "out" / ("entry-" + entry + ".png"));
    // These eight bytes are the signature that opens every PNG file; nothing else about the
    // picture is checked.
    EXPECT_TRUE(png.starts_with("\x89PNG\r\n\x1a\n")) << entry;
    EXPECT_NE(page.find("src=\"entry-" + entry + ".png\""), std::string::npos) << entry;
  }
  EXPECT_EQ(read_file(anna), bytes_before.at(0));
  EXPECT_EQ(read_file(dir / other_name), bytes_before.at(1));
}

// Every file of the folder and its bytes.
std::map<std::string, std::string> files_in(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
    files.emplace(file.path().filename().string(), read_file(file.path()));
  }
  return files;
}

// A report over an earlier one that runs out of room part way, under a limit on the size of
// the files the tool may write, leaves the earlier one as it was and no file beside it, says
// why in one line, and fails with status 1. The limits run out in a picture and in the page.
// The class's records out of write-ahead logging, so that reading them writes nothing beside
// them under a limit or on a full disk; and the command line of a report of both into `out`.
std::string report_of_the_class(const TempDir& dir, const fs::path& out) {
  std::string command = test::quoted(test::tool_path("tolvane-report").string());
  for (const fs::path& record : {dir / "anna.sqlite3", dir / other_name}) {
    sqlite3* raw = nullptr;
    sqlite3_open(record.c_str(), &raw);
    sqlite3_exec(raw, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    command += " " + test::quoted(record.string());
  }
  return command + " -o " + test::quoted(out.string());
}

TEST(Report, AReportThatCannotBeWrittenWholeLeavesTheEarlierOneWhole) {
  const TempDir dir;
  keep_class(dir);
  const fs::path out = dir / "out";
  const std::string command = report_of_the_class(dir, out);
  ASSERT_EQ(run_report(dir, {(dir / "anna.sqlite3").string(), "-o", out.string()}).status, 0);
  const std::map<std::string, std::string> earlier = files_in(out);
  ASSERT_TRUE(earlier.contains("index.html") && earlier.contains("answers.csv"));
  // 1 KiB is too small for any picture (each is about 2 KiB), 4 KiB holds every picture but
  // not the page.
  for (const auto& [limit_kib, file] : {std::pair{1, "entry-"}, std::pair{4, "index.html"}}) {
    const ToolRun run = test::run_shell(dir, "(ulimit -f " + std::to_string(limit_kib * 2) +
                                                 " && trap '' XFSZ && exec " + command + ")");
    EXPECT_EQ(run.status, 1) << limit_kib;
    EXPECT_EQ(run.out, "") << limit_kib;
    EXPECT_EQ(run.err.rfind("tolvane-report: cannot write " + (out / file).string(), 0), 0U)
        << limit_kib << ": " << run.err;
    EXPECT_TRUE(run.err.ends_with(": File too large\n")) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(files_in(out), earlier) << limit_kib;
  }
  // With room the new report replaces the earlier one: the header and five answers and three.
  const ToolRun whole = test::run_shell(dir, command);
  EXPECT_EQ(whole.status, 0) << whole.err;
  EXPECT_EQ(lines_of(read_file(out / "answers.csv")).size(), 9U);
  const std::string page = read_file(out / "index.html");
  EXPECT_NE(page, earlier.at("index.html"));
  EXPECT_GT(page.size(), 4096U) << "the page must not fit under the second limit";
  EXPECT_FALSE(files_in(out).contains("stdout.txt"));
}

// On a full disk, a file system of the test's own with room for one more picture, the report
// over an earlier one fails part way with the system's reason, and the earlier one is as it was.
TEST(Report, OnAFullDiskTheEarlierReportStaysWholeAndTheReasonIsGiven) {
  if (std::system("unshare -r -m sh -c 'mount -t tmpfs x /mnt' 2>/dev/null") != 0) {
    GTEST_SKIP() << "no mount namespace for a small file system of the test's own";
  }
  const TempDir dir;
  keep_class(dir);
  const fs::path earlier_out = dir / "earlier";
  ASSERT_EQ(run_report(dir, {(dir / "anna.sqlite3").string(), "-o", earlier_out.string()}).status,
            0);
  const std::map<std::string, std::string> earlier = files_in(earlier_out);
  fs::create_directory(dir / "mnt");
  // $1 the mount point, $2 the earlier report, $3 where what is left is copied back to. The
  // disk is filled but for one page, room for one picture of about 2 KiB and no more.
  const std::string shell =
      R"(set -e; m=$1; mount -t tmpfs -o size=256k tolvane-test "$m"; cp -r "$2" "$m/out"; )"
      R"(free=$(df -B1 --output=avail "$m" | tail -n 1); )"
      R"(head -c $((free - 4096)) /dev/zero > "$m/fill"; status=0; )" +
      report_of_the_class(dir, dir / "mnt" / "out") +
      R"( || status=$?; cp -r "$m/out" "$3"; exit $status)";
  const ToolRun run = test::run_shell(dir, "unshare -r -m sh -c " + test::quoted(shell) + " sh " +
                                               test::quoted((dir / "mnt").string()) + " " +
                                               test::quoted(earlier_out.string()) + " " +
                                               test::quoted((dir / "left").string()));
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.out, "");
  // The first picture fits; the second finds the disk full.
  EXPECT_EQ(
      run.err.rfind("tolvane-report: cannot write " + (dir / "mnt" / "out" / "entry-").string(), 0),
      0U)
      << run.err;
  EXPECT_TRUE(run.err.ends_with(": No space left on device\n")) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_EQ(files_in(dir / "left"), earlier);
}

TEST(Report, AFileThatIsNoRecordIsNamedAndTheOthersAreStillReported) {
  const TempDir dir;
  keep_class(dir);
  const fs::path noise = dir / "noise.bin";
  // The length is given because the text holds a zero byte, where a string made from the bare
  // literal would end: 16 bytes before it, the zero and one more make 18.
  std::ofstream(noise, std::ios::binary) << std::string("\x01\x7f\xfe random bytes\x00\x02", 18);
  const fs::path other = dir / "other.sqlite3";
  sqlite3* raw = nullptr;
  sqlite3_open(other.c_str(), &raw);
  sqlite3_exec(raw, "CREATE TABLE t (x); INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr);
  // Closed before the bytes are read, so that the copy kept for comparison is the finished file.
  sqlite3_close(raw);
  const std::string other_before = read_file(other);
  // A learner's record that a later Tolvane has moved on to a schema this one does not know.
  const fs::path newer = dir / "newer.sqlite3";
  keep(newer, {{1, {wrong("5", "A", "B", true)}, 50}});
  raw = nullptr;
  sqlite3_open(newer.c_str(), &raw);
  // Leaving WAL mode first brings everything into the main file, so the bytes read below are the
  // whole database with no log beside it.
  sqlite3_exec(raw, "PRAGMA journal_mode = DELETE; PRAGMA user_version = 99;", nullptr, nullptr,
               nullptr);
  sqlite3_close(raw);
  const std::string newer_before = read_file(newer);

  // The good record stands between the refused ones, so a refusal must not end the run. The
  // messages are expected in the order of the arguments.
  const ToolRun run =
      run_report(dir, {noise.string(), (dir / "anna.sqlite3").string(), other.string(),
                       newer.string(), "-o", (dir / "out").string()});
  // The status tells of the refused files even though a report was written for the one that could
  // be read.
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
  // The output folder must not be made either when there is nothing to report.
  EXPECT_FALSE(fs::exists(dir / "nothing"));
}

}  // namespace
}  // namespace tolvane
