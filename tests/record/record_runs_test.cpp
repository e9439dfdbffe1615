// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record through tolvane-script as a learner's runs use it: kept only when asked for,
// refused files named in one line with status 2, the review of a later run, two runs on one
// file at once, and files that cannot be written, which leave the quiz going on.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "record/outside_lock.hpp"
#include "record/process_run.hpp"
#include "record/record_file.hpp"
#include "support/tool_run.hpp"

namespace tolvane {
namespace {

namespace fs = std::filesystem;
using test::DrivenRunner;
using test::OutsideLock;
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

// The runner driven to a chosen point of a run, a learner's record given.
std::vector<std::string> runner_with(const fs::path& record) {
  return {TOLVANE_SCRIPT_BIN, "--seed", "7", "--record", record.string()};
}

// The lines of a run up to the first fog question of a quiz at level 1 over range 5; one
// answer of two wrong attempts, with the pause after it; and the rest of the quiz's end.
constexpr std::string_view to_first_question = "type Y\nrun\ntype 4Y5Y\nrun\ntype 1Y\nrun\n";
constexpr std::string_view one_answer = "type OO\nkey space\nrun\n";

// SIGTERM, SIGINT and SIGHUP sent while the marker blinks after the deciding key of an answer,
// before its verdict is shown: the answer is in the record, the runner's status 128 + the
// signal's number. On a record that another program holds locked the answer waits, and the
// runner's end writes it once the lock is freed.
TEST(RecordRuns, AnAnswerIsKeptWhenASignalComesRightAfterItsDecidingKey) {
  for (const bool locked : {false, true}) {
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
      SCOPED_TRACE(std::string(strsignal(signal_number)) + (locked ? ", record locked" : ""));
      const TempDir dir;
      const fs::path record = dir / "record.sqlite3";
      { static_cast<void>(open_record_file(record, {})); }
      std::optional<OutsideLock> lock;
      if (locked) lock.emplace(record);
      int status = -1;
      {
        DrivenRunner runner(runner_with(record), dir / "err.txt");
        ASSERT_TRUE(runner.carry_out(std::string(to_first_question)));
        // The first attempt is wrong; the second key decides the answer, and is taken at the
        // end of the marker's blink, 0.2 s on; 0.05 s after it the marker blinks again.
        ASSERT_TRUE(runner.carry_out("type O\nrun\ntype O\nwait 0.25\ntext " +
                                     (dir / "screen.txt").string() + "\n"));
        const std::string screen = read_file(dir / "screen.txt");
        EXPECT_EQ(screen.find("The correct answer was"), std::string::npos)
            << "the verdict was shown before the signal:\n"
            << screen;
        runner.send_signal(signal_number);
        if (locked) {
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
          lock->free();
        }
        status = runner.wait();
      }
      EXPECT_EQ(status, 128 + signal_number) << read_file(dir / "err.txt");
      const std::variant<KeptRecord, RecordRefusal> kept = read_record_file(record);
      ASSERT_TRUE(std::holds_alternative<KeptRecord>(kept));
      const std::vector<KeptAnswer>& answers = std::get<KeptRecord>(kept).answers;
      ASSERT_EQ(answers.size(), 1U) << read_file(dir / "err.txt");
      EXPECT_EQ(answers[0].first_key, "O");
      EXPECT_EQ(answers[0].second_key, std::optional<std::string>("O"));
      EXPECT_EQ(answers[0].second_right, std::optional<bool>(false));
    }
  }
}

// The answers of a record, one line each in the order kept, without their times.
std::vector<std::string> answers_in_order(const fs::path& record) {
  const std::variant<KeptRecord, RecordRefusal> kept = read_record_file(record);
  if (!std::holds_alternative<KeptRecord>(kept)) return {std::get<RecordRefusal>(kept).message};
  std::vector<std::string> lines;
  for (const KeptAnswer& answer : std::get<KeptRecord>(kept).answers) {
    lines.push_back(answer.entry + " " + answer.question + " " + answer.first_key + " " +
                    answer.second_key.value_or("-"));
  }
  return lines;
}

// One quiz of ten answers, taken once on a free record and once while another program holds
// the record's lock for longer than a writer once waited for it (10 s), freed before the last
// answer. The quiz runs the same on the virtual clock, its tones and its last screen alike; the
// lock's notice is one line; and the answers held up are written, in order, with the last.
TEST(RecordRuns, ALockHeldElsewhereChangesNothingOfTheQuizAndLosesNoAnswer) {
  const TempDir dir;
  const int answers = 10;
  const auto take_quiz = [&](const std::string& tag, const std::function<void(int)>& before) {
    DrivenRunner runner(runner_with(dir / (tag + ".sqlite3")), dir / (tag + ".err"));
    if (!runner.carry_out(std::string(to_first_question))) return -1;
    for (int answer = 0; answer < answers; ++answer) {
      before(answer);
      if (!runner.carry_out(std::string(one_answer))) return -1;
    }
    runner.carry_out("tones " + (dir / (tag + ".csv")).string() + "\ntext " +
                     (dir / (tag + ".txt")).string() + "\nkey space\nrun\ntype 5Y\nend\n");
    runner.close_input();
    return runner.wait();
  };
  EXPECT_EQ(take_quiz("free", [](int) {}), 0) << read_file(dir / "free.err");

  const fs::path locked = dir / "locked.sqlite3";
  { static_cast<void>(open_record_file(locked, {})); }
  OutsideLock lock(locked);
  const auto taken = std::chrono::steady_clock::now();
  const int status = take_quiz("locked", [&](int answer) {
    EXPECT_EQ(record_counts(locked).answers, 0) << "before answer " << answer + 1;
    if (answer + 1 < answers) return;
    std::this_thread::sleep_until(taken + std::chrono::milliseconds(10'500));
    lock.free();
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read_file(dir / "locked.err"),
            "tolvane-script: the record \"" + locked.string() +
                "\" is locked by another program; answers wait until the record is free\n");
  EXPECT_EQ(read_file(dir / "locked.csv"), read_file(dir / "free.csv"));
  EXPECT_EQ(read_file(dir / "locked.txt"), read_file(dir / "free.txt"));
  EXPECT_EQ(answers_in_order(locked).size(), static_cast<std::size_t>(answers));
  EXPECT_EQ(answers_in_order(locked), answers_in_order(dir / "free.sqlite3"));
  EXPECT_EQ(record_integrity(locked), "ok");
}

// Answers still held up when the runner ends wait for the record a bounded time, and are
// counted in one line.
TEST(RecordRuns, AnswersStillHeldUpAtTheEndAreCountedInOneLine) {
  const TempDir dir;
  const fs::path record = dir / "record.sqlite3";
  { static_cast<void>(open_record_file(record, {})); }
  const OutsideLock lock(record, test::LockKind::exclusive);
  const ToolRun run = run_script(dir, {"--record", record.string()}, test::fog_quizzes_script(1));
  EXPECT_EQ(run.status, 0);
  const std::string named = "tolvane-script: the record \"" + record.string() + "\" is ";
  EXPECT_EQ(run.err, named + "locked by another program; answers wait until the record is free\n" +
                         named + "still locked by another program; 10 answers could not be kept\n");
  EXPECT_EQ(record_counts(record).answers, 0);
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
