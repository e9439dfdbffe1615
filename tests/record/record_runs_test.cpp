// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record through tolvane-script as a learner's runs use it: kept only when asked for,
// refused files named in one line with status 2, the review of a later run, two runs on one
// file at once, and files that cannot be written, which leave the quiz going on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "record/process_run.hpp"
#include "record/record_file.hpp"
#include "support/tool_run.hpp"

namespace tolvane {
namespace {

namespace fs = std::filesystem;
using test::Process;
using test::read_file;
using test::TempDir;
using test::ToolRun;

// The runner with these arguments and the script on its standard input, its data home in the
// folder so that nothing reaches the user's own.
ToolRun run_script(const TempDir& dir, std::vector<std::string> arguments,
                   const std::string& script, const std::string& tag = "run") {
  std::ofstream(dir / (tag + ".script"), std::ios::binary) << script;
  arguments.insert(arguments.begin(), TOLVANE_SCRIPT_BIN);
  Process process(arguments, dir / (tag + ".script"), dir / (tag + ".out"), dir / (tag + ".err"),
                  {"XDG_DATA_HOME=" + (dir / "data").string(), "HOME=" + (dir / "home").string()});
  ToolRun run;
  run.status = process.wait();
  run.out = read_file(dir / (tag + ".out"));
  run.err = read_file(dir / (tag + ".err"));
  return run;
}

TEST(RecordRuns, TheRunnerKeepsNothingUnlessGivenARecord) {
  const TempDir dir;
  const std::string script = test::fog_quizzes_script(1);
  const ToolRun plain = run_script(dir, {}, script);
  EXPECT_EQ(plain.status, 0) << plain.err;
  const ToolRun refused =
      run_script(dir, {"--record", (dir / "r.sqlite3").string(), "--no-record"}, script);
  EXPECT_EQ(refused.status, 0) << refused.err;
  EXPECT_FALSE(fs::exists(dir / "data"));
  EXPECT_FALSE(fs::exists(dir / "home"));
  EXPECT_FALSE(fs::exists(dir / "r.sqlite3"));

  const ToolRun kept = run_script(dir, {"--record", (dir / "r.sqlite3").string()}, script);
  EXPECT_EQ(kept.status, 0) << kept.err;
  EXPECT_EQ(kept.err, "");
  const RecordCounts counts = record_counts(dir / "r.sqlite3");
  EXPECT_EQ(counts.quizzes, 1);
  EXPECT_EQ(counts.answers, 10);
}

TEST(RecordRuns, AReviewRunAsksTheVesselsMissedInAnEarlierOne) {
  const TempDir dir;
  const fs::path record = dir / "anna's record.sqlite3";
  ASSERT_EQ(run_script(dir, {"--record", record.string()}, test::fog_quizzes_script(1)).status, 0);
  const ToolRun review = run_script(dir, {"--review", "--record=" + record.string()},
                                    "type Y\nrun\ntext " + (dir / "menu.txt").string() + "\n");
  EXPECT_EQ(review.status, 0) << review.err;
  const std::string menu = read_file(dir / "menu.txt");
  EXPECT_NE(menu.find("Review: the 10 vessels you missed"), std::string::npos) << menu;
}

TEST(RecordRuns, AFileThatIsNoRecordIsRefusedBeforeTheRun) {
  const TempDir dir;
  const fs::path notes = dir / "Ned \"the\" O'Brien – notes.txt";
  std::ofstream(notes) << "not a record\n";
  const ToolRun run = run_script(dir, {"--record", notes.string()}, "run\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tolvane-script: \"" + dir.path().string() +
                         "/Ned \\\"the\\\" O'Brien – notes.txt\" is not a Tolvane record\n");
  EXPECT_EQ(read_file(notes), "not a record\n");
}

TEST(RecordRuns, NamesWithBlanksQuotesAndOtherLettersWork) {
  const TempDir dir;
  for (const std::string name :
       {"class 4B/Åsa Øvrebø.sqlite3", "O'Brien \"Ned\".sqlite3", "semi;colon $(x) `y`.db"}) {
    const fs::path path = dir / name;
    const ToolRun run = run_script(dir, {"--record", path.string()}, test::fog_quizzes_script(1));
    EXPECT_EQ(run.status, 0) << name << ": " << run.err;
    EXPECT_EQ(record_counts(path).answers, 10) << name;
    EXPECT_EQ(record_integrity(path), "ok") << name;
  }
}

// Each of two runs on one file at once takes three quizzes; every answer of both is kept.
TEST(RecordRuns, TwoRunsOnOneRecordKeepEveryAnswerOfBoth) {
  const TempDir dir;
  const fs::path record = dir / "shared.sqlite3";
  const std::string script = test::fog_quizzes_script(3);
  std::ofstream(dir / "both.script") << script;
  std::vector<int> statuses;
  {
    std::vector<std::unique_ptr<Process>> runs;
    for (const char* tag : {"first", "second"}) {
      runs.push_back(std::make_unique<Process>(
          std::vector<std::string>{TOLVANE_SCRIPT_BIN, "--record", record.string()},
          dir / "both.script", dir / (std::string(tag) + ".out"),
          dir / (std::string(tag) + ".err")));
    }
    for (auto& run : runs) statuses.push_back(run->wait());
  }
  EXPECT_EQ(statuses, (std::vector<int>{0, 0}))
      << read_file(dir / "first.err") << read_file(dir / "second.err");
  const RecordCounts counts = record_counts(record);
  EXPECT_EQ(counts.quizzes, 6);
  EXPECT_EQ(counts.answers, 60);
  EXPECT_EQ(record_integrity(record), "ok");
}

// A run's quizzes are in the record file itself when the run ends, though another program
// still has the record open: a copy of the file alone, without the -wal beside it, holds them.
TEST(RecordRuns, TheFileAloneHoldsARunsQuizzesWhileAnotherProgramHasItOpen) {
  const TempDir dir;
  const fs::path record = dir / "record.sqlite3";
  ASSERT_EQ(
      run_script(dir, {"--record", record.string()}, test::fog_quizzes_script(1), "first").status,
      0);
  OpenedRecord other = open_record_file(record, {});
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Record>>(other));
  const ToolRun run =
      run_script(dir, {"--record", record.string()}, test::fog_quizzes_script(3), "second");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::exists(dir / "record.sqlite3-wal"));
  fs::copy_file(record, dir / "copied.sqlite3");
  const RecordCounts copied = record_counts(dir / "copied.sqlite3");
  EXPECT_EQ(copied.quizzes, 4);
  EXPECT_EQ(copied.answers, 40);
}

// A read-only folder or file and a full disk, on a small memory file system of the test's own
// (in a mount namespace, so that even root meets them). Each run is told once on standard error
// and its quizzes go on to their end.
struct UnwritableCase {
  std::string name;
  std::string set_up;  // shell lines run in the mounted folder $m before the run
};

class UnwritableRecord : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableRecord, IsToldOnceAndTheQuizGoesOn) {
  const TempDir dir;
  fs::create_directory(dir / "mnt");
  const std::string script = test::fog_quizzes_script(2);
  std::ofstream(dir / "quiz.script") << script;
  // Whether this system lets a test mount its own file system at all.
  if (std::system("unshare -r -m sh -c 'mount -t tmpfs x /mnt' 2>/dev/null") != 0) {
    GTEST_SKIP() << "no mount namespace for a small file system of the test's own";
  }
  // $1 the mount point, $2 the runner, $3 the script.
  const std::string shell = R"(set -e; m=$1; mount -t tmpfs -o size=256k tolvane-test "$m"; )" +
                            GetParam().set_up + R"(; "$2" --record "$m/rec/record.sqlite3" "$3")";
  const std::string command =
      "unshare -r -m sh -c " + test::quoted(shell) + " sh " + test::quoted((dir / "mnt").string()) +
      " " + test::quoted(TOLVANE_SCRIPT_BIN) + " " + test::quoted((dir / "quiz.script").string()) +
      " >" + test::quoted((dir / "out.txt").string()) + " 2>" +
      test::quoted((dir / "err.txt").string());
  const int raw = std::system(command.c_str());
  const std::string err = read_file(dir / "err.txt");
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 0) << err;
  // One line, naming the file.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(err.rfind("tolvane-script: cannot write the record \"" + (dir / "mnt").string() +
                          "/rec/record.sqlite3\": ",
                      0),
            0U)
      << err;
  EXPECT_NE(err.find("; the quiz goes on without keeping its answers\n"), std::string::npos) << err;
  // The runner carried out every line, to the program's end.
  const std::string out = read_file(dir / "out.txt");
  const auto lines = std::count(script.begin(), script.end(), '\n');
  EXPECT_NE(out.find("ok " + std::to_string(lines) + "\n"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnwritableRecord,
    ::testing::Values(
        // The folder where the record should be made is read-only.
        UnwritableCase{"read_only_folder", "mkdir \"$m/rec\"; mount -o remount,ro \"$m\""},
        // A record made earlier, its file system then read-only.
        UnwritableCase{"read_only_file",
                       "mkdir \"$m/rec\"; \"$2\" --record \"$m/rec/record.sqlite3\" </dev/null; "
                       "mount -o remount,ro \"$m\""},
        // A record made earlier, then the rest of the disk filled.
        UnwritableCase{"disk_full",
                       "mkdir \"$m/rec\"; \"$2\" --record \"$m/rec/record.sqlite3\" </dev/null; "
                       "cat /dev/zero > \"$m/filler\" 2>/dev/null || true"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tolvane
