// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A learner's record as hostile input to tolvane-report, tolvane-script and tolvane: a FIFO, a
// socket or a device in its place, a damaged file, tables that are not the schema's, an endless
// view, values out of range; and a sound record that cannot be written. Each file is named in
// one line, nothing hangs, and the folder holds the same files afterwards.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/quoted.hpp"
#include "record/process_run.hpp"
#include "record/record_file.hpp"
#include "support/tool_run.hpp"

namespace tolvane {
namespace {

namespace fs = std::filesystem;
using test::Process;
using test::read_file;
using test::TempDir;

// Long enough for any of the tools on any of these files; a tool still running then is hung.
constexpr std::chrono::seconds hang_limit{20};

struct ToolResult {
  std::optional<int> status;  // nothing when the tool hung and was killed
  std::string out;
  std::string err;
};

// Runs the command with the text on its standard input, its output in files of the folder.
ToolResult run(const TempDir& dir, const std::vector<std::string>& command,
               const std::string& input = "") {
  std::ofstream(dir / "run.in", std::ios::binary) << input;
  Process process(command, dir / "run.in", dir / "run.out", dir / "run.err",
                  {"XDG_DATA_HOME=" + (dir / "data").string(), "HOME=" + (dir / "home").string(),
                   "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
  ToolResult result{process.wait_at_most(hang_limit), "", ""};
  result.out = read_file(dir / "run.out");
  result.err = read_file(dir / "run.err");
  return result;
}

// Each file of the folder by name, with its kind and, for a regular file, its bytes.
std::map<std::string, std::string> files_in(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const fs::file_status status = entry.symlink_status();
    files[entry.path().filename().string()] =
        std::to_string(static_cast<int>(status.type())) + ":" +
        (fs::is_regular_file(status) ? read_file(entry.path()) : "");
  }
  return files;
}

std::string file_names(const std::map<std::string, std::string>& files) {
  std::string names;
  for (const auto& [name, content] : files) names += name + " ";
  return names;
}

// 2026-01-01T00:00:00.007Z; each write of the record a second after the one before.
constexpr std::int64_t first_ms = 1'767'225'600'007;

// A sound record of two quizzes, each with answers to entries 12 and 30 and fog signal "C",
// the first missed at the first attempt, closed as the program closes it.
void keep_record(const fs::path& path) {
  std::int64_t writes = 0;
  OpenedRecord opened =
      open_record_file(path, {nullptr, [&writes] { return first_ms + (1000 * writes++); }, {}});
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Record>>(opened));
  Record& record = *std::get<std::unique_ptr<Record>>(opened);
  for (int quiz = 0; quiz < 2; ++quiz) {
    record.begin_quiz({2, "4"});
    for (const std::string entry : {"12", "30", "C"}) {
      const bool right = quiz == 1;
      record.keep_answer({1, 2, entry, "Vessel " + entry, RecordedQuestion::type, "A", right,
                          right ? std::nullopt : std::optional<std::string>("B"),
                          right ? std::nullopt : std::optional<bool>(false)});
    }
    record.end_quiz({3, 6, 50, QuizEnding::results_page});
  }
}

// Changes a sound record with SQL as another program would, leaving no journal beside it.
void reshape(const fs::path& path, const std::string& sql) {
  keep_record(path);
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(raw, &sqlite3_close);
  char* error = nullptr;
  const int status = sqlite3_exec(raw, (sql + "; PRAGMA journal_mode = DELETE;").c_str(), nullptr,
                                  nullptr, &error);
  EXPECT_EQ(status, SQLITE_OK) << (error != nullptr ? error : "") << " in " << sql;
  sqlite3_free(error);
}

// Writes the bytes over the file from the offset on.
void overwrite(const fs::path& path, std::streamoff at, const std::string& bytes) {
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(at);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void make_socket(const fs::path& path) {
  // A socket's path is short: it is bound by its name within its folder.
  const fs::path was = fs::current_path();
  fs::current_path(path.parent_path());
  const int made = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string name = path.filename().string();
  std::strncpy(address.sun_path, name.c_str(), sizeof address.sun_path - 1);
  EXPECT_EQ(::bind(made, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(made);
  fs::current_path(was);
}

// What the programs do with the file: refuse it before they start, as the report does, or go on
// without keeping anything in a damaged record.
enum class Programs : std::uint8_t { refuse, go_on };

struct HostileCase {
  std::string name;
  std::function<fs::path(const fs::path& folder)> make;  // the file, made in the folder or not
  std::string message_end;                               // after the file's quoted name
  Programs programs = Programs::go_on;
};

void PrintTo(const HostileCase& test, std::ostream* out) {
  *out << test.name;
}

const std::string damaged = "is a damaged Tolvane record: ";

// The answers as an endless view, which a query sorting them would write to temporary files
// without end.
const std::string endless_answers =
    "DROP INDEX answers_by_entry; DROP TABLE answers;"
    "CREATE VIEW answers AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n)"
    " SELECT i AS id, 1 AS quiz, 0 AS answered_ms, 1 AS level, '1' AS range, 0 AS list_group,"
    " 0 AS list_position, '12' AS entry, 'Vessel 12' AS entry_name, 'type' AS question,"
    " 'A' AS first_key, 0 AS first_right, NULL AS second_key, NULL AS second_right FROM n";

fs::path reshaped(const fs::path& folder, const std::string& sql) {
  fs::path path = folder / "learner.sqlite3";
  reshape(path, sql);
  return path;
}

const std::vector<HostileCase> hostile_cases = {
    {"fifo",
     [](const fs::path& folder) {
       fs::path path = folder / "fifo.sqlite3";
       EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
       return path;
     },
     "is a FIFO (a named pipe), not a Tolvane record", Programs::refuse},
    {"socket",
     [](const fs::path& folder) {
       fs::path path = folder / "socket.sqlite3";
       make_socket(path);
       return path;
     },
     "is a socket, not a Tolvane record", Programs::refuse},
    {"device", [](const fs::path& /*folder*/) { return fs::path("/dev/null"); },
     "is a device, not a Tolvane record", Programs::refuse},
    {"damaged_page",
     [](const fs::path& folder) {
       fs::path path = folder / "learner.sqlite3";
       keep_record(path);
       // The answers' page, the third, is no page at all.
       overwrite(path, std::streamoff{2} * 4096, std::string(1, '\0'));
       return path;
     },
     damaged + R"(SQLite's integrity check finds "Page 3: btreeInitPage() returns error code 11")"},
    {"answers_a_view",
     [](const fs::path& folder) {
       return reshaped(folder,
                       "DROP INDEX answers_by_entry; DROP TABLE answers;"
                       "CREATE VIEW answers AS SELECT * FROM quizzes");
     },
     damaged + R"("answers" is a view, not a table)"},
    {"answers_an_endless_view",
     [](const fs::path& folder) { return reshaped(folder, endless_answers); },
     damaged + R"("answers" is a view, not a table)"},
    {"a_trigger",
     [](const fs::path& folder) {
       return reshaped(folder,
                       "CREATE TRIGGER forget AFTER INSERT ON answers BEGIN DELETE FROM answers;"
                       " END");
     },
     damaged + "it holds a trigger \"forget\" that a Tolvane record has not"},
    {"a_missing_column",
     [](const fs::path& folder) {
       return reshaped(folder, "ALTER TABLE answers DROP COLUMN second_right");
     },
     damaged + R"(its table "answers" has no column "second_right")"},
    {"an_extra_column",
     [](const fs::path& folder) {
       return reshaped(folder, "ALTER TABLE quizzes ADD COLUMN note TEXT");
     },
     damaged + R"(its table "quizzes" has a column "note" that a Tolvane record has not)"},
    {"a_column_of_another_kind",
     [](const fs::path& folder) {
       return reshaped(folder,
                       "DROP INDEX answers_by_entry; ALTER TABLE answers DROP COLUMN entry;"
                       " ALTER TABLE answers ADD COLUMN entry BLOB");
     },
     damaged + "its table \"answers\" has its columns in another form"},
    {"a_percentage_of_minus_2_to_the_31",
     [](const fs::path& folder) {
       return reshaped(folder, "UPDATE quizzes SET percentage = -2147483648 WHERE id = 2");
     },
     damaged + "quizzes.percentage holds -2147483648, out of its range 0 to 100"},
    {"a_time_of_int64_min",
     [](const fs::path& folder) {
       return reshaped(folder,
                       "UPDATE answers SET answered_ms = -9223372036854775807 - 1 WHERE id = 4");
     },
     damaged + "answers.answered_ms holds -9223372036854775808, out of its range 0 to " +
         "253402300799999"},
    {"a_level_past_int",
     [](const fs::path& folder) {
       return reshaped(folder, "UPDATE quizzes SET level = 4294967297 WHERE id = 1");
     },
     damaged + "quizzes.level holds 4294967297, out of its range 1 to 2147483647"},
    {"a_text_for_a_time",
     [](const fs::path& folder) {
       return reshaped(folder, "UPDATE quizzes SET started_ms = 'yesterday' WHERE id = 1");
     },
     damaged + "quizzes.started_ms holds a text, not a whole number"},
    {"a_blob_for_an_entry",
     [](const fs::path& folder) {
       return reshaped(folder, "UPDATE answers SET entry = x'00ff' WHERE id = 1");
     },
     damaged + "answers.entry holds a blob, not a text"},
};

class HostileRecord : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileRecord, TheReportNamesItInOneLineAndReportsTheOthers) {
  const TempDir dir;
  const fs::path folder = dir / "records";
  fs::create_directory(folder);
  keep_record(folder / "anna.sqlite3");
  const fs::path hostile = GetParam().make(folder);
  const auto before = files_in(folder);
  const ToolResult report =
      run(dir, {test::tool_path("tolvane-report").string(), hostile.string(),
                (folder / "anna.sqlite3").string(), "-o", (dir / "out").string()});
  ASSERT_TRUE(report.status) << "tolvane-report hung on the file";
  EXPECT_EQ(*report.status, 2);
  EXPECT_EQ(report.err, "tolvane-report: " + tolvane::quoted(hostile.string()) + " " +
                            GetParam().message_end + "\n");
  const std::string page = read_file(dir / "out" / "index.html");
  EXPECT_NE(page.find("<h2>anna.sqlite3</h2>"), std::string::npos);
  EXPECT_EQ(page.find("<h2>" + hostile.filename().string()), std::string::npos);
  const auto after = files_in(folder);
  EXPECT_EQ(file_names(after), file_names(before));
  EXPECT_TRUE(after == before) << "a file of the folder changed";
}

TEST_P(HostileRecord, TheRunnerNamesItInOneLineAndLeavesItAsItWas) {
  const TempDir dir;
  const fs::path folder = dir / "records";
  fs::create_directory(folder);
  const fs::path hostile = GetParam().make(folder);
  const auto before = files_in(folder);
  const std::string script = test::fog_quizzes_script(1);
  const ToolResult runner = run(dir, {TOLVANE_SCRIPT_BIN, "--record", hostile.string()}, script);
  ASSERT_TRUE(runner.status) << "tolvane-script hung on the file";
  const std::string named =
      "tolvane-script: " + tolvane::quoted(hostile.string()) + " " + GetParam().message_end;
  if (GetParam().programs == Programs::refuse) {
    EXPECT_EQ(*runner.status, 2);
    EXPECT_EQ(runner.err, named + "\n");
    EXPECT_EQ(runner.out, "");
  } else {
    EXPECT_EQ(*runner.status, 0);
    EXPECT_EQ(runner.err, named + "; the quiz goes on without keeping its answers\n");
    const auto lines = std::count(script.begin(), script.end(), '\n');
    EXPECT_NE(runner.out.find("ok " + std::to_string(lines) + "\n"), std::string::npos)
        << runner.out;
  }
  const auto after = files_in(folder);
  EXPECT_EQ(file_names(after), file_names(before));
  EXPECT_TRUE(after == before) << "a file of the folder changed";
}

INSTANTIATE_TEST_SUITE_P(Files, HostileRecord, ::testing::ValuesIn(hostile_cases),
                         [](const auto& info) { return info.param.name; });

// The program itself refuses what is no regular file before it opens its window.
TEST(HostileRecord, TheProgramRefusesWhatIsNoRegularFileAtOnce) {
  for (const HostileCase& test : hostile_cases) {
    if (test.programs != Programs::refuse) continue;
    const TempDir dir;
    const fs::path folder = dir / "records";
    fs::create_directory(folder);
    const fs::path hostile = test.make(folder);
    const ToolResult program = run(dir, {TOLVANE_BIN, "--record", hostile.string()});
    ASSERT_TRUE(program.status) << test.name << ": tolvane hung on the file";
    EXPECT_EQ(*program.status, 2) << test.name;
    EXPECT_EQ(program.err,
              "tolvane: " + tolvane::quoted(hostile.string()) + " " + test.message_end + "\n");
  }
}

// A FIFO put in a record's place after it was looked at reaches SQLite's own opening of the
// file: that opening does not wait on it either. Asked here in a child process, which is killed
// if it waits.
TEST(HostileRecord, SQLiteItselfWaitsOnNoFifo) {
  const TempDir dir;
  const fs::path fifo = dir / "fifo.sqlite3";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const bool refused = record_integrity(fifo).starts_with("unable to open database file") &&
                         record_counts(fifo).answers == -1;
    ::_exit(refused ? 0 : 3);
  }
  int raw = 0;
  pid_t ended = 0;
  for (const auto deadline = std::chrono::steady_clock::now() + hang_limit;
       ended == 0 && std::chrono::steady_clock::now() < deadline;) {
    ended = ::waitpid(child, &raw, WNOHANG);
    if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (ended == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &raw, 0);
    FAIL() << "SQLite waited on the FIFO";
  }
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
}

// A record that a running program has open, its latest answers still in the write-ahead log
// beside it: the report reads them too, through the companions already there, and leaves the
// record and its log as they were.
TEST(LiveRecord, IsReportedWithTheAnswersInItsLog) {
  const TempDir dir;
  const fs::path folder = dir / "records";
  fs::create_directory(folder);
  const fs::path path = folder / "anna.sqlite3";
  OpenedRecord opened = open_record_file(path, {nullptr, [] { return first_ms; }, {}});
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Record>>(opened));
  Record& record = *std::get<std::unique_ptr<Record>>(opened);
  record.begin_quiz({1, "2"});
  for (const std::string entry : {"5", "6", "7"}) {
    record.keep_answer({0, 0, entry, "Vessel " + entry, RecordedQuestion::type, "A", false,
                        std::nullopt, std::nullopt});
  }
  const auto before = files_in(folder);
  ASSERT_EQ(file_names(before), "anna.sqlite3 anna.sqlite3-shm anna.sqlite3-wal ");
  const ToolResult report = run(dir, {test::tool_path("tolvane-report").string(), path.string(),
                                      "-o", (dir / "out").string()});
  ASSERT_TRUE(report.status) << "tolvane-report hung on the file";
  EXPECT_EQ(*report.status, 0) << report.err;
  EXPECT_NE(read_file(dir / "out" / "index.html").find("Quizzes taken: 1; answers given: 3."),
            std::string::npos);
  const auto after = files_in(folder);
  EXPECT_EQ(file_names(after), file_names(before));
  // The readers' marks in the shared memory file may change; the record and its log do not.
  EXPECT_EQ(after.at("anna.sqlite3"), before.at("anna.sqlite3"));
  EXPECT_EQ(after.at("anna.sqlite3-wal"), before.at("anna.sqlite3-wal"));
}

// A sound record that this program can read but not write, on a read-only medium of the
// test's own (a memory file system in a mount namespace, so that even root meets it) or in
// someone else's folder: the report reports it, and a review run asks the record's own review
// and says once that it keeps nothing. The folder holds the same files, unchanged, afterwards.
struct ReadOnlyCase {
  std::string name;
  bool own_medium = false;  // whether the folder is on a memory file system made read-only
  std::string set_up;       // shell lines run once the record is kept in "$m/rec"
  std::string as;           // what the tools are run as
};

void PrintTo(const ReadOnlyCase& test, std::ostream* out) {
  *out << test.name;
}

class ReadOnlyRecord : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadOnlyRecord, IsReportedAndReviewedAndLeftAsItWas) {
  const TempDir dir;
  const fs::path medium = dir / "mnt";
  const fs::path out = dir / "out";
  fs::create_directories(medium);
  fs::create_directories(out);
  // The tools may run as another user, who writes the report and the screens here.
  fs::permissions(out, fs::perms::all);
  std::ofstream(dir / "quiz.script") << test::fog_quizzes_script(1);
  std::ofstream(dir / "review.script") << "type Y\nrun\ntext " + (out / "menu.txt").string() + "\n";
  if (GetParam().own_medium &&
      std::system("unshare -r -m sh -c 'mount -t tmpfs x /mnt' 2>/dev/null") != 0) {
    GTEST_SKIP() << "no mount namespace for a file system of the test's own";
  }
  // $1 the folder, $2 the runner, $3 the report, $4 the output folder, $5 the test's folder.
  const std::string files = R"((ls -A "$m/rec"; cksum "$m/rec"/*))";
  const std::string shell =
      std::string(R"(m=$1; o=$4; )") +
      (GetParam().own_medium ? R"(mount -t tmpfs -o size=1m tolvane-test "$m" || exit 9; )" : "") +
      R"(mkdir "$m/rec" && "$2" --record "$m/rec/record.sqlite3" "$5/quiz.script" >/dev/null )" +
      R"(|| exit 9; )" + GetParam().set_up + " || exit 8; " + files + R"( > "$o/before.txt"; )" +
      GetParam().as + R"( "$3" "$m/rec/record.sqlite3" -o "$o/report" >"$o/report.out" )" +
      R"(2>"$o/report.err"; echo $? > "$o/report.status"; )" + GetParam().as +
      R"( "$2" --review --record "$m/rec/record.sqlite3" "$5/review.script" >"$o/review.out" )" +
      R"(2>"$o/review.err"; echo $? > "$o/review.status"; )" + files + R"( > "$o/after.txt"; )" +
      // The folder is made writable again, so that the test's folder can be removed.
      R"(chmod -R u+w "$m" 2>/dev/null; true)";
  const std::string command = (GetParam().own_medium ? "unshare -r -m sh -c " : "sh -c ") +
                              test::quoted(shell) + " sh " + test::quoted(medium.string()) + " " +
                              test::quoted(TOLVANE_SCRIPT_BIN) + " " +
                              test::quoted(test::tool_path("tolvane-report").string()) + " " +
                              test::quoted(out.string()) + " " + test::quoted(dir.path().string());
  const int raw = std::system(command.c_str());
  if (WIFEXITED(raw) && WEXITSTATUS(raw) == 8) {
    GTEST_SKIP() << "this system does not let the test make its folder read-only";
  }
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;

  EXPECT_EQ(read_file(out / "report.status"), "0\n") << read_file(out / "report.err");
  EXPECT_EQ(read_file(out / "report.err"), "");
  const std::string page = read_file(out / "report" / "index.html");
  EXPECT_NE(page.find("<h2>record.sqlite3</h2>"), std::string::npos);
  EXPECT_NE(page.find("Quizzes taken: 1; answers given: 10."), std::string::npos) << page;

  EXPECT_EQ(read_file(out / "review.status"), "0\n") << read_file(out / "review.err");
  const std::string menu = read_file(out / "menu.txt");
  EXPECT_NE(menu.find("Review: the 10 vessels you missed"), std::string::npos) << menu;
  const std::string err = read_file(out / "review.err");
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(err.starts_with("tolvane-script: cannot write the record \"" + medium.string() +
                              "/rec/record.sqlite3\": "))
      << err;
  EXPECT_TRUE(err.ends_with("; the quiz goes on without keeping its answers\n")) << err;

  const std::string before = read_file(out / "before.txt");
  EXPECT_NE(before.find("record.sqlite3"), std::string::npos) << before;
  EXPECT_EQ(read_file(out / "after.txt"), before);
}

// Root writes wherever the permissions say it may not: it is someone else to the record only
// as another user.
ReadOnlyCase someone_elses_folder() {
  if (::geteuid() == 0) {
    return {"someone_elses_folder", false, "true",
            "setpriv --reuid=65534 --regid=65534 --clear-groups"};
  }
  return {"someone_elses_folder", false, R"(chmod 444 "$m/rec/record.sqlite3"; chmod 555 "$m/rec")",
          ""};
}

INSTANTIATE_TEST_SUITE_P(Files, ReadOnlyRecord,
                         ::testing::Values(ReadOnlyCase{"read_only_medium", true,
                                                        R"(mount -o remount,ro "$m")", ""},
                                           someone_elses_folder()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tolvane
