// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record in its SQLite file: made on first use with its folder, every answer kept at once,
// the schema brought up from version 1, files that are no record refused untouched, and the
// review chosen from what was kept.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "record/outside_lock.hpp"
#include "record/record.hpp"
#include "record/record_file.hpp"
#include "support/tool_run.hpp"

namespace tolvane {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::TempDir;

// ---------------------------------------------------------------------------------------------
// The review's rule on its own.

struct ReviewCase {
  // It becomes the last part of the test's name, so it must be unique in its list and hold nothing
  // but letters, digits and underscores.
  std::string name;
  // An empty list stands for an entry that was never asked.
  std::vector<bool> quizzes;  // one entry's quizzes in order: all right at the first attempt?
  bool under_review = false;
};

// The cases of this fixture run as the suite "Histories/ReviewRule", while the plain TEST of the
// same name further down runs as "ReviewRule", so a test filter must allow for both.
class ReviewRule : public ::testing::TestWithParam<ReviewCase> {};

TEST_P(ReviewRule, KeepsAMissedEntryUntilTwoCleanQuizzesInARow) {
  std::vector<EntryInQuiz> rows;
  std::int64_t quiz = 0;
  // Quizzes are numbered from 1 in the order of the list: {false, true, true} becomes ("12", 1,
  // false), ("12", 2, true), ("12", 3, true). An empty history gives no rows, and the expected
  // review is then empty too.
  for (const bool clean : GetParam().quizzes) rows.push_back({"12", ++quiz, clean});
  const std::vector<std::string> expected =
      GetParam().under_review ? std::vector<std::string>{"12"} : std::vector<std::string>{};
  EXPECT_EQ(entries_to_review(rows), expected);
}

// The count of clean quizzes starts afresh at each miss. In {false, true, false, true} the second
// miss wipes out the clean quiz before it, and the one clean quiz after it is not enough, so the
// entry stays. In {false, true, true, false} the entry has left the review after the third quiz
// and the fourth brings it back.
INSTANTIATE_TEST_SUITE_P(
    Histories, ReviewRule,
    ::testing::Values(ReviewCase{"never_asked", {}, false},
                      ReviewCase{"always_right", {true, true}, false},
                      ReviewCase{"missed_once", {false}, true},
                      ReviewCase{
                          "right_before_the_miss_counts_for_nothing", {true, true, false}, true},
                      ReviewCase{"one_clean_quiz_after_the_miss", {false, true}, true},
                      ReviewCase{"two_clean_quizzes_after_the_miss", {false, true, true}, false},
                      ReviewCase{"a_miss_between_starts_again", {false, true, false, true}, true},
                      ReviewCase{"missed_again_after_leaving", {false, true, true, false}, true}),
    [](const auto& info) { return info.param.name; });

TEST(ReviewRule, TellsTheEntriesApart) {
  // The rows stand grouped by entry, with the quizzes of each entry in rising order. Entry "12"
  // has two clean quizzes after its miss and must drop out, and this must not help "3" or "A",
  // whose rows follow. The clean quiz of "A" came before its miss and so does not count.
  const std::vector<EntryInQuiz> rows = {
      {"12", 1, false}, {"12", 2, true}, {"12", 3, true},  // left the review
      {"3", 2, false},                                     // still under it
      {"A", 1, true},   {"A", 3, false},                   // missed last
  };
  EXPECT_EQ(entries_to_review(rows), (std::vector<std::string>{"3", "A"}));
}

// ---------------------------------------------------------------------------------------------
// Looking at a file as another program would.

struct DatabaseCloser {
  // Runs for a handle from a failed open as well, since SQLite usually gives one that must be
  // closed too; unique_ptr skips the call for a null handle.
  void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

// Reads only unless the caller asks for more, so that looking at a record neither changes it nor
// makes a file that is missing. The handle is owned at once, whatever the open returned; an open
// that failed shows up as an error at the first statement run on it.
Database open_raw(const fs::path& path, int flags = SQLITE_OPEN_READONLY) {
  sqlite3* raw = nullptr;
  sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  return Database(raw);
}

// The first column of each row the query gives, as text ("NULL" for none).
std::vector<std::string> column(const fs::path& path, const std::string& sql) {
  // A new connection for each query sees what has been committed to the record and nothing that
  // the record's own connection still holds back. It is declared before the statement's use and
  // closes on return, after the statement has been finalized.
  const Database database = open_raw(path);
  sqlite3_stmt* statement = nullptr;
  std::vector<std::string> values;
  if (sqlite3_prepare_v2(database.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    // The test is marked as failed but goes on, and the caller gets an empty list. No statement
    // was made, so there is none to finalize.
    ADD_FAILURE() << sqlite3_errmsg(database.get()) << " in " << sql;
    return values;
  }
  while (sqlite3_step(statement) == SQLITE_ROW) {
    // SQLite turns a number into text here, so a count comes back as "2". The pointer holds just
    // until the next step, which is why the text is copied into the list at once.
    const auto* text = sqlite3_column_text(statement, 0);
    values.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "NULL");
  }
  sqlite3_finalize(statement);
  return values;
}

// For queries that should give one row. With another number of rows it returns a text such as "(0
// rows)", so that the comparison in the test fails and shows the count, instead of reading past an
// empty list.
std::string single(const fs::path& path, const std::string& sql) {
  const std::vector<std::string> values = column(path, sql);
  return values.size() == 1 ? values[0] : "(" + std::to_string(values.size()) + " rows)";
}

void run_sql(const fs::path& path, const std::string& sql) {
  // Makes the file when it is not there, which the tests use to build databases without going
  // through the record's own code.
  const Database database = open_raw(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  char* error = nullptr;
  // One call carries out all the statements in the text, in order, and stops at the first that
  // fails.
  if (sqlite3_exec(database.get(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    ADD_FAILURE() << (error != nullptr ? error : "?") << " in " << sql;
  }
  // The message was allocated by SQLite and must go back to it; for a null pointer this does
  // nothing.
  sqlite3_free(error);
}

// Holds either a record or a refusal, depending on how the opening went. Tests check which one
// before they follow the pointer or read the message.
struct Opened {
  std::unique_ptr<Record> record;
  std::optional<std::string> refusal;
  std::vector<std::string> notices;
};

Opened open_at(const fs::path& path) {
  Opened opened;
  OpenedRecord result = open_record_file(
      path, {.notice = [&opened](std::string_view line) { opened.notices.emplace_back(line); },
             .now_ms = [] { return std::int64_t{1'800'000'000'000}; },
             .busy_sleep = {}});
  if (auto* refusal = std::get_if<RecordRefusal>(&result)) {
    opened.refusal = refusal->message;
  } else {
    opened.record = std::move(std::get<std::unique_ptr<Record>>(result));
  }
  return opened;
}

// Builds an answer with a fixed place in the list, group 3 and position 7, and a name made from
// the entry, "Vessel 44" for "44". A right first attempt is key "A" with the second attempt left
// unset; a wrong one is key "B" followed by a right "A". Tests that read the keys back from the
// file rely on these values.
AnswerGiven answer_to(std::string entry, RecordedQuestion question, bool first_right) {
  AnswerGiven answer;
  answer.list_group = 3;
  answer.list_position = 7;
  answer.entry = std::move(entry);
  answer.entry_name = "Vessel " + answer.entry;
  answer.question = question;
  answer.first_key = first_right ? "A" : "B";
  answer.first_right = first_right;
  if (!first_right) {
    answer.second_key = "A";
    answer.second_right = true;
  }
  return answer;
}

// One quiz: each entry answered once, right or wrong at the first attempt.
void take_quiz(Record& record, const std::vector<std::pair<std::string, bool>>& entries) {
  record.begin_quiz({2, "6"});
  for (const auto& [entry, right] : entries) {
    record.keep_answer(answer_to(entry, RecordedQuestion::type, right));
  }
  // The result is fixed at 1 of 2 marks, 50 percent, whatever answers were given. Tests that
  // expect 50 check that the result was kept, not that it was worked out.
  record.end_quiz({1, 2, 50, QuizEnding::results_page});
}

TEST(RecordFile, IsMadeWithItsFolderAndKeepsEachAnswerAsItIsGiven) {
  const TempDir dir;
  const fs::path path = dir / "learners/anna/record.sqlite3";
  Opened opened = open_at(path);
  // The rest of the test follows the pointer, so it has to stop here if the record was refused;
  // the refusal's text then explains why.
  ASSERT_TRUE(opened.record) << opened.refusal.value_or("");
  ASSERT_TRUE(fs::exists(path));
  EXPECT_EQ(single(path, "PRAGMA application_id"), std::to_string(record_application_id));
  EXPECT_EQ(single(path, "PRAGMA user_version"), std::to_string(record_schema_version));
  EXPECT_EQ(single(path, "PRAGMA journal_mode"), "wal");
  // Nothing of the making is left beside it.
  std::vector<std::string> files;
  // The record is still open here, so its write-ahead log and shared memory file may rightly be
  // there and are passed over. Any other name, such as a file of the making or a journal, ends up
  // in the list and fails the check.
  for (const auto& entry : fs::directory_iterator(path.parent_path())) {
    if (!entry.path().filename().string().ends_with("-wal") &&
        !entry.path().filename().string().ends_with("-shm")) {
      files.push_back(entry.path().filename().string());
    }
  }
  EXPECT_EQ(files, std::vector<std::string>{"record.sqlite3"});

  Record& record = *opened.record;
  // The quiz must have its row as soon as it begins, before any answer, with the end time still
  // NULL, which the query shows as "open".
  record.begin_quiz({3, "9"});
  EXPECT_EQ(
      single(path, "SELECT level || ' ' || range || ' ' || ifnull(ended_ms, 'open') FROM quizzes"),
      "3 9 open");
  // A wrong first attempt fills both pairs of columns: "B0" is the first key with first_right 0,
  // and "A1" the second key with second_right 1.
  record.keep_answer(answer_to("44", RecordedQuestion::occupation, false));
  // Another connection sees the answer at once: it was committed as it was given.
  EXPECT_EQ(single(path,
                   "SELECT answered_ms || ' ' || level || ' ' || range || ' ' || list_group || ' ' "
                   "|| list_position || ' ' || entry || ' ' || entry_name || ' ' || question || "
                   "' ' || first_key || first_right || ' ' || second_key || second_right "
                   "FROM answers"),
            "1800000000000 3 9 3 7 44 Vessel 44 occupation B0 A1");
  // Right at the first attempt, so both columns of the second attempt must be NULL. The query
  // needs ifnull on each, because joining a NULL with || would make the whole text NULL.
  record.keep_answer(answer_to("45", RecordedQuestion::fog_signal, true));
  EXPECT_EQ(single(path,
                   "SELECT ifnull(second_key, 'none') || ifnull(second_right, 'none') "
                   "FROM answers WHERE entry = '45'"),
            "nonenone");
  // Ends by quitting and with other numbers than take_quiz uses, so that each column of the result
  // is seen to hold its own value.
  record.end_quiz({3, 4, 75, QuizEnding::quit});
  EXPECT_EQ(single(path,
                   "SELECT ended_ms || ' ' || marks || '/' || max_marks || ' ' || "
                   "percentage || ' ' || ending FROM quizzes"),
            "1800000000000 3/4 75 quit");
  EXPECT_TRUE(opened.notices.empty());
}

// ---------------------------------------------------------------------------------------------
// Another program holding the record's lock.

using test::OutsideLock;

// A record on a clock of the test's own: the learner's time, which the test moves on, and the
// time the record's writes sleep for the lock, which only counts.
struct RecordOnTestClock {
  // Stands still until the test moves it, so the times found in the file can be compared exactly.
  std::int64_t now_ms = 1'800'000'000'000;
  // The total since this object was made, over all calls. waits_of takes the difference for a
  // single call.
  int slept_ms = 0;
  int sleeps = 0;
  // Gets the total slept so far, not the length of the present sleep, and may be empty.
  std::function<void(int)> on_sleep;  // what else happens as the record sleeps
  std::vector<std::string> notices;
  // Declared last so that it is destroyed first: the callbacks it was given use the members above,
  // which must still be there if the record calls them while it closes.
  std::unique_ptr<Record> record;

  // The callbacks keep the address of this object, so it must stay where it was made, neither
  // moved nor copied, as long as the record lives. A refusal leaves the record null, and the tests
  // check for that before using it.
  explicit RecordOnTestClock(const fs::path& path) {
    OpenedRecord opened = open_record_file(
        path, {.notice = [this](std::string_view line) { notices.emplace_back(line); },
               .now_ms = [this] { return now_ms; },
               .busy_sleep =
                   [this](int wait_ms) {
                     // No real time passes: the wait is just added up, so a test of long waits
                     // takes next to none. The total is raised before the hook runs, so that the
                     // hook sees the present sleep included.
                     slept_ms += wait_ms;
                     ++sleeps;
                     if (on_sleep) on_sleep(slept_ms);
                   }});
    if (auto* made = std::get_if<std::unique_ptr<Record>>(&opened)) record = std::move(*made);
  }

  // How long one call waited for the lock, and in how many attempts.
  template <typename Call>
  std::pair<int, int> waits_of(Call call) {
    // Measures one call by the change in the two counters, so waits of earlier calls do not count.
    // The result is the milliseconds slept and the number of sleeps; {0, 0} means the call did not
    // have to wait at all.
    const int slept_before = slept_ms;
    const int sleeps_before = sleeps;
    call(*record);
    return {slept_ms - slept_before, sleeps - sleeps_before};
  }
};

// While another program holds the lock for longer than a writer ever waited (10 s), every call
// returns within a few milliseconds of waiting, the answers wait in memory, and the first call
// after the lock is freed writes them all, in order, each stamped with the time it was given.
TEST(RecordFile, ALockHeldElsewhereHoldsUpNoCallAndLosesNoAnswer) {
  const TempDir dir;
  const fs::path path = dir / "record.sqlite3";
  RecordOnTestClock clock(path);
  ASSERT_TRUE(clock.record);
  // Taken after the record was opened, so that the opening itself does not meet the lock.
  OutsideLock lock(path);
  const std::vector<std::string> entries = {"12", "A", "3", "40"};
  // At least one sleep shows that the call met the lock and tried again; the upper limit applies
  // to the sleeps of that one call taken together.
  const auto check_waits = [](std::pair<int, int> waits) {
    EXPECT_GT(waits.second, 0) << "the call did not try again";
    EXPECT_LE(waits.first, record_write_wait_ms);
  };
  check_waits(clock.waits_of([](Record& record) { record.begin_quiz({2, "6"}); }));
  for (const std::string& entry : entries) {
    // Moves the learner's time on by 11 seconds before each answer, so the four are given at 11,
    // 22, 33 and 44 seconds after the start. Each then has a time of its own, which shows whether
    // an answer written late keeps the moment it was given. Only "A" is wrong at the first
    // attempt, which makes its first key "B".
    clock.now_ms += 11'000;
    check_waits(clock.waits_of([&entry](Record& record) {
      record.keep_answer(answer_to(entry, RecordedQuestion::type, entry != "A"));
    }));
  }
  // The outside lock keeps writers out but lets readers in, so the count can be read while it is
  // held. It must be 0, since the answers are still in memory.
  EXPECT_EQ(record_counts(path).answers, 0);
  // One line, which says what is true.
  EXPECT_EQ(clock.notices,
            std::vector<std::string>{"the record \"" + path.string() +
                                     "\" is locked by another program; answers wait until the "
                                     "record is free"});

  lock.free();
  clock.now_ms += 11'000;
  // This answer, given at 55 seconds, is the first call to find the lock free. It must write the
  // quiz's start and the four waiting answers before its own, and {0, 0} shows that it got the
  // lock at the first attempt.
  const auto freed = clock.waits_of([](Record& record) {
    record.keep_answer(answer_to("5", RecordedQuestion::fog_signal, true));
  });
  EXPECT_EQ(freed, std::make_pair(0, 0));
  clock.waits_of([](Record& record) { record.end_quiz({9, 10, 90, QuizEnding::results_page}); });
  // Ordering by id gives the order in which the rows were written, which must be the order in
  // which the answers were given.
  EXPECT_EQ(
      column(path,
             "SELECT entry || ' ' || answered_ms || ' ' || first_key FROM answers"
             " ORDER BY id"),
      (std::vector<std::string>{"12 1800000011000 A", "A 1800000022000 B", "3 1800000033000 A",
                                "40 1800000044000 A", "5 1800000055000 A"}));
  // The start keeps the time of begin_quiz, although its row was written 55 seconds later. The end
  // bears the same time as the last answer because the clock was not moved between the two.
  EXPECT_EQ(single(path,
                   "SELECT started_ms || ' ' || level || ' ' || range || ' ' || ended_ms ||"
                   " ' ' || percentage FROM quizzes"),
            "1800000000000 2 6 1800000055000 90");
  // Still the one notice from the beginning of the lock: neither the later calls that waited nor
  // the writing of the answers may add another.
  EXPECT_EQ(clock.notices.size(), 1U);
  EXPECT_EQ(record_integrity(path), "ok");
}

// At the program's end the answers still held up wait for the record a bounded time in all:
// kept when the lock is freed within it, counted in one line when it is not.
TEST(RecordFile, AnswersStillHeldUpAtTheEndWaitABoundedTime) {
  // Each pass has a folder, a clock and a record of its own, so nothing from the first pass can
  // help the second.
  for (const bool freed_in_time : {false, true}) {
    SCOPED_TRACE(freed_in_time ? "freed during the last wait" : "held to the end");
    const TempDir dir;
    const fs::path path = dir / "record.sqlite3";
    RecordOnTestClock clock(path);
    ASSERT_TRUE(clock.record);
    OutsideLock lock(path);
    clock.record->begin_quiz({1, "5"});
    for (const std::string entry : {"A", "B", "C"}) {
      clock.record->keep_answer(answer_to(entry, RecordedQuestion::fog_signal, true));
    }
    clock.record->end_quiz({6, 6, 100, QuizEnding::results_page});
    constexpr int freed_after_ms = 1'500;
    if (freed_in_time) {
      // The total passed to the hook already contains the waits of the five calls above, so the
      // amount slept up to here is taken off and the 1,500 ms count from the start of the last
      // wait. Freeing the lock more than once is harmless, as the connection is then already
      // closed.
      clock.on_sleep = [&lock, start = clock.slept_ms](int slept_ms) {
        if (slept_ms - start >= freed_after_ms) lock.free();
      };
    }
    // Starts at -1 so that the 0 expected below can come from the call alone.
    int lost = -1;
    const auto [slept_ms, sleeps] =
        clock.waits_of([&lost](Record& record) { lost = record.keep_waiting_answers_at_exit(); });
    EXPECT_GT(sleeps, 0);
    EXPECT_LE(slept_ms, record_exit_wait_ms);
    if (freed_in_time) {
      EXPECT_EQ(lost, 0);
      // The lock goes during the sleep that brings the total to 1,500 ms, and the very next
      // attempt must succeed. The check is exact, so it also depends on the lengths of the sleeps
      // adding up to 1,500 at some point; other steps between attempts would need another number
      // here.
      EXPECT_EQ(slept_ms, freed_after_ms);
      EXPECT_EQ(record_counts(path).answers, 3);
      EXPECT_EQ(single(path, "SELECT percentage FROM quizzes"), "100");
      // When the answers are kept after all, the end adds no notice to the one given when the lock
      // was first met.
      EXPECT_EQ(clock.notices.size(), 1U);
    } else {
      EXPECT_EQ(lost, 3);
      // The sleeps must add up to the whole limit, no less and no more, before the answers are
      // given up.
      EXPECT_EQ(slept_ms, record_exit_wait_ms);
      EXPECT_EQ(record_counts(path).answers, 0);
      // Stops the test if the second notice is missing, because the next line reads it by its
      // index.
      ASSERT_EQ(clock.notices.size(), 2U);
      EXPECT_EQ(clock.notices[1], "the record \"" + path.string() +
                                      "\" is still locked by another program; 3 answers could "
                                      "not be kept");
    }
    // Nothing waits any more: a second end neither waits nor tells.
    EXPECT_EQ(clock.waits_of([](Record& record) { record.keep_waiting_answers_at_exit(); }),
              std::make_pair(0, 0));
    // Freeing the record ends it a second time, after its answers were already kept or counted as
    // lost, and this too must not add a notice.
    clock.record.reset();
    EXPECT_LE(clock.notices.size(), 2U);
  }
}

TEST(RecordFile, ChoosesTheReviewFromEveryQuizKept) {
  const TempDir dir;
  const fs::path path = dir / "record.sqlite3";
  {
    // The block closes this record before the second opening, which therefore has to find the
    // history in the file and not in memory.
    Opened opened = open_at(path);
    ASSERT_TRUE(opened.record);
    take_quiz(*opened.record, {{"12", false}, {"A", true}, {"3", false}});
    // One clean quiz each for "12" and "3" after their misses, so both stay; "A" was right from
    // the start and does not come in.
    take_quiz(*opened.record, {{"12", true}, {"3", true}});
    EXPECT_EQ(opened.record->entries_to_review(), (std::vector<std::string>{"12", "3"}));
  }
  // A second opening reads the same history, and a second clean quiz takes "3" off.
  Opened again = open_at(path);
  ASSERT_TRUE(again.record);
  // This is the second clean quiz in a row for "3". Entry "12" is not asked, so it still has just
  // one and stays under review.
  take_quiz(*again.record, {{"3", true}});
  EXPECT_EQ(again.record->entries_to_review(), std::vector<std::string>{"12"});
}

// A record written by the first version of the schema is brought up to the present one and
// keeps what it held.
TEST(RecordFile, BringsAVersion1RecordUpToDate) {
  const TempDir dir;
  const fs::path path = dir / "old.sqlite3";
  // The old tables are written out here in full, so the test does not change when the present
  // schema does. They hold one ended quiz and one answer, for entry "26", wrong at both attempts,
  // so there is something to keep and something to review.
  run_sql(path,
          "PRAGMA application_id = 1416588406;"
          "CREATE TABLE quizzes (id INTEGER PRIMARY KEY, started_ms INTEGER NOT NULL, ended_ms "
          "INTEGER, level INTEGER NOT NULL, range TEXT NOT NULL, marks INTEGER, max_marks "
          "INTEGER, percentage INTEGER, ending TEXT);"
          "CREATE TABLE answers (id INTEGER PRIMARY KEY, quiz INTEGER NOT NULL REFERENCES "
          "quizzes (id), answered_ms INTEGER NOT NULL, level INTEGER NOT NULL, range TEXT NOT "
          "NULL, list_group INTEGER NOT NULL, list_position INTEGER NOT NULL, entry TEXT NOT "
          "NULL, entry_name TEXT NOT NULL, question TEXT NOT NULL, first_key TEXT NOT NULL, "
          "first_right INTEGER NOT NULL, second_key TEXT, second_right INTEGER);"
          "INSERT INTO quizzes VALUES (1, 5, 6, 1, '1', 0, 2, 0, 'results page');"
          "INSERT INTO answers VALUES (1, 1, 5, 1, '1', 2, 1, '26', 'Power Driven', 'type', 'B', "
          "0, 'C', 0);"
          "PRAGMA user_version = 1;"
          "PRAGMA journal_mode = WAL;");
  Opened opened = open_at(path);
  ASSERT_TRUE(opened.record) << opened.refusal.value_or("");
  EXPECT_EQ(single(path, "PRAGMA user_version"), std::to_string(record_schema_version));
  // The statements above make no index, so finding this one shows that the upgrade made it. As
  // single needs exactly one row, it also shows that there is no other.
  EXPECT_EQ(single(path, "SELECT name FROM sqlite_master WHERE type = 'index'"),
            "answers_by_entry");
  // The old answer must count in the review just as one kept by the present version would.
  EXPECT_EQ(opened.record->entries_to_review(), std::vector<std::string>{"26"});
  take_quiz(*opened.record, {{"26", true}});
  // The old answer and the new one: the upgrade neither dropped nor doubled the first.
  EXPECT_EQ(single(path, "SELECT count(*) FROM answers"), "2");
}

struct RefusedCase {
  std::string name;
  std::string file_name;
  // Puts the file, or the folder, at the path it is given before the record is opened there.
  std::function<void(const fs::path&)> make;
  std::string message_end;  // after the file's quoted name
};

// GoogleTest finds this by the type's namespace and uses it to show the case by name when a test
// fails, where it would otherwise print the bytes of the struct.
void PrintTo(const RefusedCase& test, std::ostream* out) {
  *out << test.name;
}

class RefusedFile : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFile, IsRefusedInOneLineAndLeftAsItWas) {
  const TempDir dir;
  const fs::path path = dir / GetParam().file_name;
  GetParam().make(path);
  // Read after the case has made its file and before the opening, for the comparison below. A
  // folder has no content to compare and gets an empty text.
  const std::string before = fs::is_regular_file(path) ? read_file(path) : "";
  // The empty braces stand for a default directory_iterator, which is the end of any listing, so
  // this counts the names in the folder.
  const auto files_before = std::distance(fs::directory_iterator(dir.path()), {});
  Opened opened = open_at(path);
  EXPECT_FALSE(opened.record);
  // The lines below read the refusal's text, so the test has to stop if there is none.
  ASSERT_TRUE(opened.refusal);
  EXPECT_EQ(*opened.refusal, "\"" + path.string() + "\" " + GetParam().message_end);
  EXPECT_EQ(opened.refusal->find('\n'), std::string::npos);
  if (fs::is_regular_file(path)) {
    EXPECT_EQ(read_file(path), before);
  }
  // No journal, log or copy appears beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), files_before);
}

void write_bytes(const fs::path& path, const std::string& bytes) {
  // The stream is a temporary that closes at the end of the statement, so the bytes are in the
  // file when this returns. Binary mode keeps them as given.
  std::ofstream(path, std::ios::binary) << bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFile,
    ::testing::Values(
        RefusedCase{"empty_file", "record.sqlite3", [](const fs::path& p) { write_bytes(p, ""); },
                    "is an empty file, not a Tolvane record"},
        RefusedCase{"random_bytes", "record.sqlite3",
                    [](const fs::path& p) {
                      std::string bytes;
                      // The bytes look random but are the same on each run: 0, 138, 25 and so on.
                      // The first is 0 and not the "S" that an SQLite file begins with.
                      for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919) % 251);
                      write_bytes(p, bytes);
                    },
                    "is not a Tolvane record"},
        RefusedCase{"short_sqlite_header", "record.sqlite3",
                    [](const fs::path& p) { write_bytes(p, std::string("SQLite format 3\0", 16)); },
                    "is not a Tolvane record"},
        RefusedCase{"another_programs_database", "notes.db",
                    [](const fs::path& p) {
                      // Sets no application id, so the file is a sound SQLite database that
                      // carries the default id 0.
                      run_sql(p, "CREATE TABLE notes (text); INSERT INTO notes VALUES ('x');");
                    },
                    "is another program's SQLite database, not a Tolvane record"},
        RefusedCase{"newer_schema", "record.sqlite3",
                    [](const fs::path& p) {
                      // The id is the right one here, so the version alone must lead to the
                      // refusal.
                      run_sql(p,
                              "PRAGMA application_id = 1416588406; CREATE TABLE later (x);"
                              "PRAGMA user_version = 99;");
                    },
                    "is a Tolvane record of a newer version (99) than this Tolvane reads (" +
                        std::to_string(record_schema_version) + ")"},
        RefusedCase{"our_id_but_no_version", "record.sqlite3",
                    [](const fs::path& p) {
                      // A database whose user_version was not set reports 0, which no record that
                      // was fully made has.
                      run_sql(p, "PRAGMA application_id = 1416588406; CREATE TABLE x (y);");
                    },
                    "is not a Tolvane record (it has no schema version)"},
        RefusedCase{"a_folder", "record.sqlite3",
                    [](const fs::path& p) { fs::create_directory(p); },
                    "is a folder, not a Tolvane record"}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// What a program ended while making the record leaves, and what the next start removes.

// No process number reaches this or the one after it: the most a system can give
// (PID_MAX_LIMIT).
constexpr pid_t never_a_process = 4'194'304;

// A name with "{gone}" and "{gone2}" for the numbers of processes that are gone, and "{live}"
// for one that runs: the process that started the test's.
std::string named(std::string name) {
  // "record.sqlite3.new-{gone}-journal" becomes "record.sqlite3.new-4194304-journal", and
  // "{gone2}" gives 4194305. The closing brace is part of each mark, so "{gone}" does not match
  // inside "{gone2}". The live process is the parent and not the test itself, because the test's
  // own process makes the record in these cases.
  for (const auto& [mark, number] : {std::pair<std::string, pid_t>{"{gone}", never_a_process},
                                     {"{gone2}", never_a_process + 1},
                                     {"{live}", ::getppid()}}) {
    // Replaces the first place where the mark stands; a name without marks comes back unchanged.
    if (const auto at = name.find(mark); at != std::string::npos) {
      name.replace(at, mark.size(), std::to_string(number));
    }
  }
  return name;
}

// What lies under a leftover name. With the maker gone and its lock free, an empty file or one
// with Tolvane's header is removed together with the files beside it, while one with foreign
// bytes, a folder or a link stays.
enum class Made : std::uint8_t { empty, tolvane_header, bytes, folder, link_to_empty };

struct LeftFile {
  // May hold the marks that named fills in, as may the names in kept and locked below.
  std::string name;
  Made made = Made::empty;
};

struct LeftoverCase {
  std::string name;
  std::vector<LeftFile> files;
  // Their order does not matter, since the test sorts them before it compares.
  std::vector<std::string> kept;  // the names still beside the record after the start
  std::string locked;             // a file whose maker's lock is held, if any
};

void PrintTo(const LeftoverCase& test, std::ostream* out) {
  *out << test.name;
}

void make_left_file(const fs::path& dir, const LeftFile& file) {
  const fs::path path = dir / named(file.name);
  switch (file.made) {
    case Made::empty:
      write_bytes(path, "");
      break;
    case Made::tolvane_header:
      // Goes through SQLite so that the file has a real database header with Tolvane's id in it.
      run_sql(path, "PRAGMA application_id = 1416588406; CREATE TABLE x (y);");
      break;
    case Made::bytes:
      write_bytes(path, "notes of another program\n");
      break;
    case Made::folder:
      fs::create_directory(path);
      break;
    case Made::link_to_empty:
      // The link's target lies in the same folder, so it turns up in names_beside, and a case with
      // a link must list "elsewhere" among the names kept. If the start followed the link and
      // removed its target, that name would be missing.
      write_bytes(dir / "elsewhere", "");
      fs::create_symlink(dir / "elsewhere", path);
      break;
  }
}

// The names in the folder beside the record and its own -wal and -shm, in order.
std::vector<std::string> names_beside(const fs::path& record) {
  std::vector<std::string> names;
  const std::string own = record.filename().string();
  for (const auto& entry : fs::directory_iterator(record.parent_path())) {
    const std::string name = entry.path().filename().string();
    // Compares whole names, so a "-journal" of the record or any file with a longer name is still
    // listed.
    if (name != own && name != own + "-wal" && name != own + "-shm") names.push_back(name);
  }
  // A folder is listed in no particular order, so the names are sorted to be comparable.
  std::sort(names.begin(), names.end());
  return names;
}

// Closes the file descriptor that the pointer leads to and frees no memory: the int is a local
// variable of the test. A value of -1 means that no file was opened.
struct Closer {
  void operator()(const int* file) const {
    if (*file >= 0) ::close(*file);
  }
};

class LeftoverOfMaking : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(LeftoverOfMaking, IsRemovedAtTheNextStartOnlyWhenItsMakerIsGone) {
  const TempDir dir;
  const fs::path path = dir / "record.sqlite3";
  for (const LeftFile& file : GetParam().files) make_left_file(dir.path(), file);
  int lock = -1;
  // Set up before the file is opened: it reads the descriptor when the test ends, so it closes
  // whatever was put there by then, also when an ASSERT leaves the test early. The int is declared
  // first and so outlives it.
  const std::unique_ptr<int, Closer> lock_closer(&lock);
  if (!GetParam().locked.empty()) {
    lock = ::open((dir / named(GetParam().locked)).c_str(), O_RDONLY | O_CLOEXEC);
    // Such a lock belongs to the opened file and not to the process, so it also stands in the way
    // of the record's code, which opens the same file again within this process.
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
  }
  // Happens while the lock is still held, as it would be if the maker were at work.
  Opened opened = open_at(path);
  ASSERT_TRUE(opened.record) << opened.refusal.value_or("");
  EXPECT_TRUE(opened.notices.empty());
  std::vector<std::string> kept;
  for (const std::string& name : GetParam().kept) kept.push_back(named(name));
  std::sort(kept.begin(), kept.end());
  // The record is still open here, which is why names_beside leaves out its log and shared memory
  // file.
  EXPECT_EQ(names_beside(path), kept);
}

// A file goes when its name has exactly the right form, its process is gone, its lock is free and
// it is empty or Tolvane's own; the cases break these conditions one at a time. "04194304" has the
// value of a process that is gone but is not how such a number is written, so it stays, as do
// "12x" and "+5". A journal with no main file beside it stays as well, and so does the leftover of
// another record.
INSTANTIATE_TEST_SUITE_P(
    Leftovers, LeftoverOfMaking,
    ::testing::Values(
        LeftoverCase{"killed_before_its_first_commit",
                     {{"record.sqlite3.new-{gone}", Made::empty},
                      {"record.sqlite3.new-{gone}-journal", Made::bytes}},
                     {},
                     ""},
        LeftoverCase{"killed_in_write_ahead_mode",
                     {{"record.sqlite3.new-{gone}", Made::tolvane_header},
                      {"record.sqlite3.new-{gone}-wal", Made::bytes},
                      {"record.sqlite3.new-{gone}-shm", Made::bytes}},
                     {},
                     ""},
        LeftoverCase{"a_live_process_makes_it",
                     {{"record.sqlite3.new-{live}", Made::empty},
                      {"record.sqlite3.new-{live}-journal", Made::bytes}},
                     {"record.sqlite3.new-{live}", "record.sqlite3.new-{live}-journal"},
                     ""},
        LeftoverCase{"its_maker_holds_its_lock",
                     {{"record.sqlite3.new-{gone}", Made::tolvane_header},
                      {"record.sqlite3.new-{gone}-journal", Made::bytes}},
                     {"record.sqlite3.new-{gone}", "record.sqlite3.new-{gone}-journal"},
                     "record.sqlite3.new-{gone}"},
        LeftoverCase{"not_made_by_tolvane",
                     {{"record.sqlite3.new-{gone}", Made::bytes},
                      {"record.sqlite3.new-{gone}-journal", Made::bytes}},
                     {"record.sqlite3.new-{gone}", "record.sqlite3.new-{gone}-journal"},
                     ""},
        LeftoverCase{"a_folder_or_a_link",
                     {{"record.sqlite3.new-{gone}", Made::folder},
                      {"record.sqlite3.new-{gone2}", Made::link_to_empty}},
                     {"elsewhere", "record.sqlite3.new-{gone2}", "record.sqlite3.new-{gone}"},
                     ""},
        LeftoverCase{"another_records_or_no_process_number",
                     {{"other.sqlite3.new-{gone}", Made::empty},
                      {"record.sqlite3.new-", Made::empty},
                      {"record.sqlite3.new-12x", Made::empty},
                      {"record.sqlite3.new-+5", Made::empty},
                      {"record.sqlite3.new-04194304", Made::empty},
                      {"record.sqlite3.new-{gone}-journal", Made::bytes}},
                     {"other.sqlite3.new-{gone}", "record.sqlite3.new-", "record.sqlite3.new-12x",
                      "record.sqlite3.new-+5", "record.sqlite3.new-04194304",
                      "record.sqlite3.new-{gone}-journal"},
                     ""}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// The record file alone, without the write-ahead log beside it.

// What a copy of the record file alone holds, as an instructor who copies only it finds.
KeptRecord copied_alone(const fs::path& record, const TempDir& dir) {
  const fs::path copy = dir / "copied.sqlite3";
  // Copies the main file and not the "-wal" beside it, so whatever is still in the log alone is
  // missing from the copy.
  fs::copy_file(record, copy, fs::copy_options::overwrite_existing);
  auto read = read_record_file(copy);
  // Removed before the result is looked at, so that the copy does not show up when a test lists
  // the folder.
  fs::remove(copy);
  // A copy that cannot be read fails the test and counts as an empty record, so the checks that
  // follow fail as well instead of crashing.
  if (const auto* refusal = std::get_if<RecordRefusal>(&read)) {
    ADD_FAILURE() << refusal->message;
    return {};
  }
  return std::get<KeptRecord>(std::move(read));
}

// A quiz that was not ended has no percentage and keeps its place in the list as an empty value,
// so the length is also the number of quizzes.
std::vector<std::optional<int>> percentages(const KeptRecord& kept) {
  std::vector<std::optional<int>> found;
  for (const KeptQuiz& quiz : kept.quizzes) found.push_back(quiz.percentage);
  return found;
}

TEST(RecordFile, AloneHoldsEveryQuizEndedAndAllAfterTheProgramEnds) {
  const TempDir dir;
  const fs::path path = dir / "record.sqlite3";
  Opened opened = open_at(path);
  ASSERT_TRUE(opened.record);
  take_quiz(*opened.record, {{"12", false}, {"A", true}});
  take_quiz(*opened.record, {{"3", true}});
  // While the program runs, between quizzes.
  KeptRecord copy = copied_alone(path, dir);
  // Both quizzes must be in the main file while the record is still open, so the end of a quiz has
  // to bring the log's content over. The 50s are the fixed result of take_quiz.
  EXPECT_EQ(percentages(copy), (std::vector<std::optional<int>>{50, 50}));
  EXPECT_EQ(copy.answers.size(), 3U);
  // A quiz left at its first answer as the program ends.
  opened.record->begin_quiz({1, "5"});
  opened.record->keep_answer(answer_to("B", RecordedQuestion::fog_signal, true));
  // Closing must bring over the quiz that was left open too: it adds a third entry without a
  // percentage, and its one answer makes four.
  opened.record.reset();
  copy = copied_alone(path, dir);
  EXPECT_EQ(percentages(copy), (std::vector<std::optional<int>>{50, 50, std::nullopt}));
  EXPECT_EQ(copy.answers.size(), 4U);
  // names_beside passes over the log and the shared memory file, so the two lines after this one
  // look for them by name.
  EXPECT_EQ(names_beside(path), std::vector<std::string>{});
  EXPECT_FALSE(fs::exists(dir / "record.sqlite3-wal"));
  EXPECT_FALSE(fs::exists(dir / "record.sqlite3-shm"));
  EXPECT_TRUE(opened.notices.empty());
}

// Another program reading the record as a quiz ends keeps the quiz's end from being copied
// into the file while it reads, without a notice; once it has read, the program's end copies
// it in, though the other still has the record open.
TEST(RecordFile, AloneHoldsEveryQuizWhenAnotherProgramReadsItAsTheQuizEnds) {
  const TempDir dir;
  const fs::path path = dir / "record.sqlite3";
  Opened opened = open_at(path);
  ASSERT_TRUE(opened.record);
  take_quiz(*opened.record, {{"12", false}});
  // Stays open to the end of the test, past the closing of the record.
  const Database reader = open_raw(path);
  // BEGIN alone does not start reading; the SELECT does. From then on the reader holds its view of
  // the record until it commits, and what is written later cannot be fully copied out of the log.
  ASSERT_EQ(
      sqlite3_exec(reader.get(), "BEGIN; SELECT count(*) FROM answers;", nullptr, nullptr, nullptr),
      SQLITE_OK);
  take_quiz(*opened.record, {{"3", true}, {"A", false}});
  EXPECT_TRUE(opened.notices.empty());
  // Ends the reading but not the connection.
  ASSERT_EQ(sqlite3_exec(reader.get(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  // SQLite empties the log by itself when the last connection closes, but the reader's is still
  // open, so the record has to copy the log into the file on its own as it closes.
  opened.record.reset();
  const KeptRecord copy = copied_alone(path, dir);
  EXPECT_EQ(percentages(copy), (std::vector<std::optional<int>>{50, 50}));
  EXPECT_EQ(copy.answers.size(), 3U);
}

// Names as an instructor may give them, on a shared machine or a memory stick.
TEST(RecordFile, TakesNamesWithSpacesQuotesAndOtherLetters) {
  const TempDir dir;
  for (const std::string name :
       {"Anna Kowalska.sqlite3", "O'Brien \"Ned\".sqlite3", "Åsa Øvrebø – ÿ.sqlite3",
        "$(touch pwned) `x`;.sqlite3", "-dash.sqlite3",
        // Not one of these adds a parameter to the URI SQLite opens, or is decoded.
        "anna?mode=memory.sqlite3", "ben?immutable=1&mode=ro#x.sqlite3", "100%25 %3F.sqlite3"}) {
    // The folder does not exist for the first name and has to be made by the opening, so its
    // blanks and quotes are tried as well.
    const fs::path path = dir / ("folder with 'quotes'/" + name);
    {
      Opened opened = open_at(path);
      ASSERT_TRUE(opened.record) << name << ": " << opened.refusal.value_or("");
      take_quiz(*opened.record, {{"5", false}});
    }
    // open_raw passes the path as a plain file name and not as a URI, so it finds the answer only
    // if the record was made under exactly this name. A name cut at "?" or with "%25" decoded
    // would have put the record elsewhere.
    EXPECT_EQ(single(path, "SELECT count(*) FROM answers"), "1") << name;
    Opened again = open_at(path);
    ASSERT_TRUE(again.record) << name;
    EXPECT_EQ(again.record->entries_to_review(), std::vector<std::string>{"5"}) << name;
  }
  // Had a name reached a shell, the command inside it would have made this file, in the working
  // folder or in the test's own.
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists(dir / "pwned"));
}

struct PathCase {
  std::string name;
  // An empty optional means that the variable is not set at all, which is a different case from
  // one set to an empty text.
  std::optional<std::string> data_home;
  std::optional<std::string> home;
  std::optional<std::string> expected;
};

class DefaultRecordPath : public ::testing::TestWithParam<PathCase> {};

// Tells an unset variable from an empty one and replaces a value that is already there.
void set_or_unset(const char* variable, const std::optional<std::string>& value) {
  if (value) {
    ::setenv(variable, value->c_str(), 1);
  } else {
    ::unsetenv(variable);
  }
}

TEST_P(DefaultRecordPath, FollowsTheDataHome) {
  const char* const saved_data_home = std::getenv("XDG_DATA_HOME");
  const char* const saved_home = std::getenv("HOME");
  // The old values are copied before the first change, because a pointer from getenv may no longer
  // hold once the environment is altered.
  const std::optional<std::string> data_home_was =
      saved_data_home != nullptr ? std::optional<std::string>(saved_data_home) : std::nullopt;
  const std::optional<std::string> home_was =
      saved_home != nullptr ? std::optional<std::string>(saved_home) : std::nullopt;
  set_or_unset("XDG_DATA_HOME", GetParam().data_home);
  set_or_unset("HOME", GetParam().home);
  const std::optional<fs::path> path = default_record_path();
  // Put back right after the call, so that tests run later in the same process find the
  // environment as it was.
  set_or_unset("XDG_DATA_HOME", data_home_was);
  set_or_unset("HOME", home_was);
  EXPECT_EQ(path ? std::optional(path->string()) : std::nullopt, GetParam().expected);
}

// A data home that is set wins over the home folder. One that is empty counts as not set, and the
// path then falls back to ".local/share" in the home folder. With neither variable there is no
// path to give, and the result is empty.
INSTANTIATE_TEST_SUITE_P(
    Environments, DefaultRecordPath,
    ::testing::Values(PathCase{"data_home_set", "/data", "/home/anna",
                               "/data/tolvane/record.sqlite3"},
                      PathCase{"data_home_empty", "", "/home/anna",
                               "/home/anna/.local/share/tolvane/record.sqlite3"},
                      PathCase{"data_home_unset", std::nullopt, "/home/anna",
                               "/home/anna/.local/share/tolvane/record.sqlite3"},
                      PathCase{"neither", std::nullopt, std::nullopt, std::nullopt}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tolvane
