// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_file.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>

#include "platform/quoted.hpp"

namespace tolvane {

namespace {

namespace fs = std::filesystem;

// Each step brings the schema from the version before it to its own: the first from an empty
// file to version 1. A new step is a new row; the rows before it never change, so that every
// record written since version 1 can be brought up to the present.
// clang-format off
constexpr std::array<std::string_view, record_schema_version> schema_steps = {{
    // version 1: the quizzes and their answers
    "PRAGMA application_id = 1416588406;"
    "CREATE TABLE quizzes ("
    "  id INTEGER PRIMARY KEY, started_ms INTEGER NOT NULL, ended_ms INTEGER,"
    "  level INTEGER NOT NULL, range TEXT NOT NULL,"
    "  marks INTEGER, max_marks INTEGER, percentage INTEGER, ending TEXT);"
    "CREATE TABLE answers ("
    "  id INTEGER PRIMARY KEY, quiz INTEGER NOT NULL REFERENCES quizzes (id),"
    "  answered_ms INTEGER NOT NULL, level INTEGER NOT NULL, range TEXT NOT NULL,"
    "  list_group INTEGER NOT NULL, list_position INTEGER NOT NULL,"
    "  entry TEXT NOT NULL, entry_name TEXT NOT NULL, question TEXT NOT NULL,"
    "  first_key TEXT NOT NULL, first_right INTEGER NOT NULL,"
    "  second_key TEXT, second_right INTEGER);",
    // version 2: the review reads each entry's quizzes from an index
    "CREATE INDEX answers_by_entry ON answers (entry, quiz, first_right);",
}};
// clang-format on
static_assert(record_application_id == 1416588406, "the first step sets the application id");

// What each column of the schema holds: a whole number in its range, or a text; and whether
// it may hold no value. A record holding anything else is damaged, so that nothing computed
// from its values can overflow.
enum class Holds : std::uint8_t { whole_number, text };
enum class Absent : std::uint8_t { allowed, refused };

struct ColumnRule {
  std::string_view table;
  std::string_view column;
  Holds holds = Holds::text;
  Absent absent = Absent::refused;
  std::int64_t least = 0;
  std::int64_t most = 0;
};

constexpr std::int64_t any_row = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t any_int = std::numeric_limits<int>::max();
constexpr std::int64_t latest_ms = 253'402'300'799'999;  // 9999-12-31T23:59:59.999Z

// clang-format off
constexpr std::array column_rules = {
    ColumnRule{"quizzes", "id",            Holds::whole_number, Absent::refused, 1, any_row},
    ColumnRule{"quizzes", "started_ms",    Holds::whole_number, Absent::refused, 0, latest_ms},
    ColumnRule{"quizzes", "ended_ms",      Holds::whole_number, Absent::allowed, 0, latest_ms},
    ColumnRule{"quizzes", "level",         Holds::whole_number, Absent::refused, 1, any_int},
    ColumnRule{"quizzes", "range",         Holds::text,         Absent::refused, 0, 0},
    ColumnRule{"quizzes", "marks",         Holds::whole_number, Absent::allowed, 0, any_int},
    ColumnRule{"quizzes", "max_marks",     Holds::whole_number, Absent::allowed, 0, any_int},
    ColumnRule{"quizzes", "percentage",    Holds::whole_number, Absent::allowed, 0, 100},
    ColumnRule{"quizzes", "ending",        Holds::text,         Absent::allowed, 0, 0},
    ColumnRule{"answers", "id",            Holds::whole_number, Absent::refused, 1, any_row},
    ColumnRule{"answers", "quiz",          Holds::whole_number, Absent::refused, 1, any_row},
    ColumnRule{"answers", "answered_ms",   Holds::whole_number, Absent::refused, 0, latest_ms},
    ColumnRule{"answers", "level",         Holds::whole_number, Absent::refused, 1, any_int},
    ColumnRule{"answers", "range",         Holds::text,         Absent::refused, 0, 0},
    ColumnRule{"answers", "list_group",    Holds::whole_number, Absent::refused, 0, any_int},
    ColumnRule{"answers", "list_position", Holds::whole_number, Absent::refused, 0, any_int},
    ColumnRule{"answers", "entry",         Holds::text,         Absent::refused, 0, 0},
    ColumnRule{"answers", "entry_name",    Holds::text,         Absent::refused, 0, 0},
    ColumnRule{"answers", "question",      Holds::text,         Absent::refused, 0, 0},
    ColumnRule{"answers", "first_key",     Holds::text,         Absent::refused, 0, 0},
    ColumnRule{"answers", "first_right",   Holds::whole_number, Absent::refused, 0, 1},
    ColumnRule{"answers", "second_key",    Holds::text,         Absent::allowed, 0, 0},
    ColumnRule{"answers", "second_right",  Holds::whole_number, Absent::allowed, 0, 1},
};
// clang-format on

// Opening a record waits this long for another program's transaction; its writes wait far less.
constexpr int busy_timeout_ms = 10'000;

struct DatabaseCloser {
  void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

std::string shown(const fs::path& path) {
  return tolvane::quoted(path.string());
}

// Whatever a file holds, SQLite runs none of it: no trigger, no view, and no function the
// schema names; and SQL cannot corrupt the file on purpose.
void distrust_the_schema(sqlite3* database) {
  sqlite3_db_config(database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(database, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(database, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(database, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
}

// The URI that names the file to SQLite with its parameters: every byte of the path outside
// the letters, digits and "/-._~" is percent-encoded, so that no "?", "#" or "%" in a file's
// name can add a parameter of its own; the empty authority before a whole path keeps one that
// begins "//" whole.
std::string file_uri(const fs::path& path, std::string_view parameters) {
  constexpr std::string_view hex = "0123456789ABCDEF";
  std::error_code error;
  const fs::path whole = fs::absolute(path, error);
  const std::string named = error ? path.string() : whole.string();
  std::string uri = named.starts_with('/') ? "file://" : "file:";
  for (const char character : named) {
    const auto code = static_cast<unsigned char>(character);
    const bool plain = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
                       (code >= '0' && code <= '9') ||
                       std::string_view("/-._~").find(character) != std::string_view::npos;
    if (plain) {
      uri += character;
    } else {
      uri += {'%', hex[code >> 4U], hex[code & 15U]};
    }
  }
  return uri + "?" + std::string(parameters);
}

// SQLite opens each of its files through this: without blocking, and only a regular file, a
// folder, or the device it seeds its randomness from, so that a FIFO or a device put in a
// record's place after it was looked at is refused as SQLite opens it, and never waited on.
int open_without_waiting(const char* path, int flags, int mode) {
  const int file = ::open(path, flags | O_NONBLOCK, mode);  // NOLINT(*-vararg): open(2) itself
  struct stat opened {};
  if (file < 0 || ::fstat(file, &opened) != 0 || S_ISREG(opened.st_mode) ||
      S_ISDIR(opened.st_mode) || std::string_view(path) == "/dev/urandom") {
    return file;
  }
  ::close(file);
  errno = ENXIO;
  return -1;
}

// Puts open_without_waiting in the place of the open(2) of SQLite's files, once, before the
// first file is opened.
void open_files_without_waiting() {
  static const bool installed = [] {
    sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
    return files != nullptr && files->iVersion >= 3 && files->xSetSystemCall != nullptr &&
           files->xSetSystemCall(
               files, "open",
               // NOLINTNEXTLINE(*-reinterpret-cast): SQLite takes every system call so
               reinterpret_cast<sqlite3_syscall_ptr>(&open_without_waiting)) == SQLITE_OK;
  }();
  static_cast<void>(installed);
}

// Opens the file through its URI, without the shell; the database is kept even when opening
// failed, so that its message can be read.
std::pair<Database, int> open_database(const fs::path& path, int flags,
                                       std::string_view parameters = "") {
  open_files_without_waiting();
  sqlite3* raw = nullptr;
  const int status =
      sqlite3_open_v2(file_uri(path, parameters).c_str(), &raw, flags | SQLITE_OPEN_URI, nullptr);
  Database database(raw);
  if (status == SQLITE_OK) {
    sqlite3_busy_timeout(database.get(), busy_timeout_ms);
    sqlite3_extended_result_codes(database.get(), 1);
    distrust_the_schema(database.get());
  }
  return {std::move(database), status};
}

// SQLite's words for the failure, and the system's where it has them: a full disk shows as
// "disk I/O error (No space left on device)".
std::string message_of(sqlite3* database, int status) {
  if (database == nullptr) return sqlite3_errstr(status);
  std::string message = sqlite3_errmsg(database);
  if (const int system_error = sqlite3_system_errno(database); system_error != 0) {
    message += std::string(" (") + std::strerror(system_error) + ")";
  }
  return message;
}

Statement prepare(sqlite3* database, std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v3(database, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                     &raw, nullptr);
  return Statement(raw);
}

int execute(sqlite3* database, const std::string& sql) {
  return sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
}

std::optional<std::int64_t> single_number(sqlite3* database, std::string_view sql) {
  const Statement statement = prepare(database, sql);
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
  return sqlite3_column_int64(statement.get(), 0);
}

std::string text_column(sqlite3_stmt* statement, int column) {
  const auto* text = sqlite3_column_text(statement, column);
  return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

void bind_text(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Brings the schema from the version it has to the present one in one transaction, which a
// second program opening the same file at the same time waits for.
int bring_up_to_date(sqlite3* database) {
  int status = execute(database, "BEGIN IMMEDIATE");
  if (status != SQLITE_OK) return status;
  const std::int64_t version = single_number(database, "PRAGMA user_version").value_or(-1);
  for (std::int64_t step = version; status == SQLITE_OK && step < record_schema_version; ++step) {
    status = execute(database, std::string(schema_steps.at(static_cast<std::size_t>(step))));
  }
  if (status == SQLITE_OK && version < record_schema_version) {
    status = execute(database, "PRAGMA user_version = " + std::to_string(record_schema_version));
  }
  if (status == SQLITE_OK) status = execute(database, "COMMIT");
  if (status != SQLITE_OK) execute(database, "ROLLBACK");
  return status;
}

// What a path names, as a record goes: only a regular file can be one, and its first 100
// bytes say whether it is.
enum class FileHeader : std::uint8_t {
  missing,
  unreadable,
  folder,
  fifo,
  socket,
  device,
  empty,
  not_sqlite,
  not_ours,
  ours,
};

// A file looked at before SQLite opens it, and the file it was: SQLite opens it again by name.
struct FileLook {
  FileHeader header = FileHeader::missing;
  std::string error;  // the system's words for a file that cannot be read
  dev_t device = 0;
  ino_t inode = 0;
};

class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor(Descriptor&&) = delete;
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  [[nodiscard]] int get() const { return descriptor_; }

 private:
  int descriptor_;
};

// A folder, a FIFO, a socket, or else a character or block device: the kinds of file beside
// the regular one.
FileHeader kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return FileHeader::folder;
  if (S_ISFIFO(mode)) return FileHeader::fifo;
  if (S_ISSOCK(mode)) return FileHeader::socket;
  return FileHeader::device;
}

std::uint32_t big_endian_at(const std::array<char, 100>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value = (value << 8U) | static_cast<unsigned char>(bytes.at(at + i));
  }
  return value;
}

// The application id is read from the file itself, before SQLite opens it: a Tolvane record
// is given its id when it is created, before its journal is a write-ahead log, so the id always
// stands in the file's first page.
FileHeader header_of(int file) {
  std::array<char, 100> bytes{};
  std::size_t read = 0;
  while (read < bytes.size()) {
    const ssize_t got = ::read(file, bytes.data() + read, bytes.size() - read);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return FileHeader::unreadable;
    if (got == 0) break;
    read += static_cast<std::size_t>(got);
  }
  if (read == 0) return FileHeader::empty;
  constexpr std::string_view magic("SQLite format 3\0", 16);
  if (read < bytes.size() || std::string_view(bytes.data(), magic.size()) != magic) {
    return FileHeader::not_sqlite;
  }
  constexpr std::size_t application_id_offset = 68;
  return big_endian_at(bytes, application_id_offset) ==
                 static_cast<std::uint32_t>(record_application_id)
             ? FileHeader::ours
             : FileHeader::not_ours;
}

FileLook unreadable_look(int error) {
  return {error == ENOENT ? FileHeader::missing : FileHeader::unreadable, std::strerror(error), 0,
          0};
}

// Anything but a regular file is named by its kind without being opened; a regular file is
// opened without blocking and looked at as it was opened, so that a FIFO or a device put in its
// place after the first look is named too, and never waited on.
FileLook look_at(const fs::path& path) {
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0) return unreadable_look(errno);
  if (!S_ISREG(named.st_mode)) return {kind_of(named.st_mode), "", 0, 0};
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (file.get() < 0 || ::fstat(file.get(), &opened) != 0) return unreadable_look(errno);
  if (!S_ISREG(opened.st_mode)) return {kind_of(opened.st_mode), "", 0, 0};
  const FileHeader header = header_of(file.get());
  return {header, header == FileHeader::unreadable ? std::strerror(errno) : "", opened.st_dev,
          opened.st_ino};
}

// Whether the path still names the regular file that was looked at.
bool still_names(const fs::path& path, const FileLook& look) {
  struct stat named {};
  return ::stat(path.c_str(), &named) == 0 && S_ISREG(named.st_mode) &&
         named.st_dev == look.device && named.st_ino == look.inode;
}

// Says once that the record cannot be written, or is damaged; the quiz goes on without it.
class WriteNotice {
 public:
  WriteNotice(fs::path path, std::function<void(std::string_view)> notice)
      : path_(std::move(path)), notice_(std::move(notice)) {}

  void cannot_write(std::string_view reason) {
    tell("cannot write the record " + shown(path_) + ": " + std::string(reason));
  }

  // The line that names the damage, which the program ends as the record's other notices.
  void damaged(std::string_view refusal) { tell(std::string(refusal)); }

  // Another program holds the record's lock: told once, and nothing is lost.
  void held_up() {
    if (held_up_given_) return;
    held_up_given_ = true;
    if (notice_) {
      notice_("the record " + shown(path_) +
              " is locked by another program; answers wait until the record is free");
    }
  }

  // The program ends with answers the lock still holds up.
  void answers_not_kept(int answers) {
    if (notice_) {
      notice_("the record " + shown(path_) + " is still locked by another program; " +
              std::to_string(answers) + (answers == 1 ? " answer" : " answers") +
              " could not be kept");
    }
  }

 private:
  void tell(const std::string& line) {
    if (given_) return;
    given_ = true;
    if (notice_) notice_(line + "; the quiz goes on without keeping its answers");
  }

  fs::path path_;
  std::function<void(std::string_view)> notice_;
  bool given_ = false;
  bool held_up_given_ = false;
};

// The review of what the record holds, read by any connection to it.
std::vector<std::string> review_of(sqlite3* database) {
  const Statement statement = prepare(database,
                                      "SELECT entry, quiz, min(first_right) FROM answers"
                                      " GROUP BY entry, quiz ORDER BY entry, quiz");
  std::vector<EntryInQuiz> rows;
  while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
    rows.push_back({text_column(statement.get(), 0), sqlite3_column_int64(statement.get(), 1),
                    sqlite3_column_int(statement.get(), 2) != 0});
  }
  return entries_to_review(rows);
}

// A record that keeps nothing: a folder where the file cannot be made, a file that cannot even
// be read, or a damaged one, each told as it is opened. A record that can be read but not
// written, in a read-only folder, on a read-only medium or someone else's, still gives the
// review it held when it was opened.
class UnwritableRecord final : public Record {
 public:
  explicit UnwritableRecord(std::vector<std::string> review = {}) : review_(std::move(review)) {}
  void begin_quiz(const QuizBegun& /*quiz*/) override {}
  void keep_answer(const AnswerGiven& /*answer*/) override {}
  void end_quiz(const QuizEnded& /*quiz*/) override {}
  [[nodiscard]] std::vector<std::string> entries_to_review() override { return review_; }

 private:
  std::vector<std::string> review_;
};

// A quiz begun, an answer given and a quiz ended, each stamped with its time as it was given,
// as they wait in memory for the record to be free.
struct WaitingQuiz {
  QuizBegun quiz;
  std::int64_t started_ms = 0;
};

struct WaitingAnswer {
  AnswerGiven answer;
  QuizBegun quiz;  // the level and range it was given in
  std::int64_t answered_ms = 0;
};

struct WaitingEnd {
  QuizEnded quiz;
  std::int64_t ended_ms = 0;
};

using Waiting = std::variant<WaitingQuiz, WaitingAnswer, WaitingEnd>;

// What became of one write: kept, lost to a fault that was told, or held up by another
// program's lock, to be tried again.
enum class Written : std::uint8_t { kept, failed, held_up };

// A held-up write tries again after each step, until its call has waited its time.
constexpr int busy_step_ms = 1;

void sleep_ms(int wait_ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms));
}

// Writes what it is given in order, each in its own transaction. A write that another
// program's lock holds up waits a few milliseconds at most; it and all that follows then wait
// in memory, in order, and are tried again on the next call, so that the quiz never waits for
// the record and loses nothing while the program runs.
class SqliteRecord final : public Record {
 public:
  SqliteRecord(Database database, WriteNotice notice, std::function<std::int64_t()> now_ms,
               std::function<void(int)> busy_sleep)
      : database_(std::move(database)),
        notice_(std::move(notice)),
        now_ms_(std::move(now_ms)),
        busy_sleep_(busy_sleep ? std::move(busy_sleep) : sleep_ms) {
    sqlite3_busy_handler(database_.get(), &SqliteRecord::wait_a_step, this);
    insert_quiz_ = prepare(database_.get(),
                           "INSERT INTO quizzes (started_ms, level, range) VALUES (?1, ?2, ?3)");
    insert_answer_ = prepare(
        database_.get(),
        "INSERT INTO answers (quiz, answered_ms, level, range, list_group, list_position, entry,"
        " entry_name, question, first_key, first_right, second_key, second_right)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)");
    end_quiz_ = prepare(database_.get(),
                        "UPDATE quizzes SET ended_ms = ?1, marks = ?2, max_marks = ?3,"
                        " percentage = ?4, ending = ?5 WHERE id = ?6");
  }
  SqliteRecord(const SqliteRecord&) = delete;
  SqliteRecord& operator=(const SqliteRecord&) = delete;
  SqliteRecord(SqliteRecord&&) = delete;
  SqliteRecord& operator=(SqliteRecord&&) = delete;
  // As the program ends: what waits is written first, then the log copied in; when it is the
  // last to have the record open, SQLite's closing copies the log in too and removes the log
  // and its index.
  ~SqliteRecord() override {
    keep_waiting_answers_at_exit();
    copy_log_into_file();
  }

  void begin_quiz(const QuizBegun& quiz) override {
    quiz_ = quiz;
    waiting_.emplace_back(WaitingQuiz{quiz, now_ms_()});
    write_waiting(record_write_wait_ms);
  }

  void keep_answer(const AnswerGiven& answer) override {
    waiting_.emplace_back(WaitingAnswer{answer, quiz_, now_ms_()});
    write_waiting(record_write_wait_ms);
  }

  void end_quiz(const QuizEnded& quiz) override {
    waiting_.emplace_back(WaitingEnd{quiz, now_ms_()});
    write_waiting(record_write_wait_ms);
  }

  [[nodiscard]] std::vector<std::string> entries_to_review() override {
    write_waiting(record_write_wait_ms);
    return review_of(database_.get());
  }

  int keep_waiting_answers_at_exit() override {
    if (waiting_.empty()) return 0;
    write_waiting(record_exit_wait_ms);
    const auto lost = static_cast<int>(std::count_if(
        waiting_.begin(), waiting_.end(),
        [](const Waiting& waiting) { return std::holds_alternative<WaitingAnswer>(waiting); }));
    waiting_.clear();
    if (lost > 0) notice_.answers_not_kept(lost);
    return lost;
  }

 private:
  // SQLite's busy handler: one more step while the call has time left.
  static int wait_a_step(void* self, int /*attempts*/) {
    auto& record = *static_cast<SqliteRecord*>(self);
    if (record.waited_ms_ + busy_step_ms > record.wait_budget_ms_) return 0;
    record.busy_sleep_(busy_step_ms);
    record.waited_ms_ += busy_step_ms;
    return 1;
  }

  // Writes what waits, in order, until it is all written or the record is held up, waiting for
  // it the time given in all.
  void write_waiting(int wait_ms) {
    waited_ms_ = 0;
    wait_budget_ms_ = wait_ms;
    while (!waiting_.empty()) {
      const Written written =
          std::visit([this](const auto& waiting) { return write(waiting); }, waiting_.front());
      if (written == Written::held_up) {
        notice_.held_up();
        return;
      }
      waiting_.pop_front();
    }
  }

  Written write(const WaitingQuiz& waiting) {
    written_quiz_id_.reset();
    sqlite3_stmt* const statement = insert_quiz_.get();
    sqlite3_bind_int64(statement, 1, waiting.started_ms);
    sqlite3_bind_int(statement, 2, waiting.quiz.level);
    bind_text(statement, 3, waiting.quiz.range);
    const Written written = step_written(statement);
    if (written == Written::kept) written_quiz_id_ = sqlite3_last_insert_rowid(database_.get());
    return written;
  }

  Written write(const WaitingAnswer& waiting) {
    // The answers of a quiz whose start could not be kept are not kept either.
    if (!written_quiz_id_) return Written::failed;
    const AnswerGiven& answer = waiting.answer;
    sqlite3_stmt* const statement = insert_answer_.get();
    sqlite3_bind_int64(statement, 1, *written_quiz_id_);
    sqlite3_bind_int64(statement, 2, waiting.answered_ms);
    sqlite3_bind_int(statement, 3, waiting.quiz.level);
    bind_text(statement, 4, waiting.quiz.range);
    sqlite3_bind_int(statement, 5, answer.list_group);
    sqlite3_bind_int(statement, 6, answer.list_position);
    bind_text(statement, 7, answer.entry);
    bind_text(statement, 8, answer.entry_name);
    bind_text(statement, 9, recorded_question_name(answer.question));
    bind_text(statement, 10, answer.first_key);
    sqlite3_bind_int(statement, 11, answer.first_right ? 1 : 0);
    if (answer.second_key) {
      bind_text(statement, 12, *answer.second_key);
    } else {
      sqlite3_bind_null(statement, 12);
    }
    if (answer.second_right) {
      sqlite3_bind_int(statement, 13, *answer.second_right ? 1 : 0);
    } else {
      sqlite3_bind_null(statement, 13);
    }
    return step_written(statement);
  }

  Written write(const WaitingEnd& waiting) {
    if (!written_quiz_id_) return Written::failed;
    const QuizEnded& quiz = waiting.quiz;
    sqlite3_stmt* const statement = end_quiz_.get();
    sqlite3_bind_int64(statement, 1, waiting.ended_ms);
    sqlite3_bind_int(statement, 2, quiz.marks);
    sqlite3_bind_int(statement, 3, quiz.max_marks);
    sqlite3_bind_int(statement, 4, quiz.percentage);
    bind_text(statement, 5, quiz_ending_name(quiz.ending));
    sqlite3_bind_int64(statement, 6, *written_quiz_id_);
    const Written written = step_written(statement);
    if (written != Written::held_up) written_quiz_id_.reset();
    // Between quizzes the record file alone holds every quiz ended.
    if (written == Written::kept) copy_log_into_file();
    return written;
  }

  // Runs a prepared write in its own transaction; a failure other than the lock is told once
  // and the quiz goes on.
  Written step_written(sqlite3_stmt* statement) {
    const int status = statement != nullptr ? sqlite3_step(statement) : SQLITE_ERROR;
    Written written = Written::kept;
    if ((status & 0xFF) == SQLITE_BUSY) {
      written = Written::held_up;
    } else if (status != SQLITE_DONE) {
      written = Written::failed;
      notice_.cannot_write(message_of(database_.get(), status));
    }
    if (statement != nullptr) {
      sqlite3_reset(statement);
      sqlite3_clear_bindings(statement);
    }
    return written;
  }

  // Copies what the write-ahead log holds into the record file itself, so that the file alone,
  // copied without its -wal, holds every quiz ended. A passive checkpoint never waits: while
  // another program reads an older state of the record or copies the log itself, it copies
  // what it can at once and leaves the rest to the next quiz's end or the program's.
  void copy_log_into_file() {
    sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                              nullptr);
  }

  Database database_;
  WriteNotice notice_;
  std::function<std::int64_t()> now_ms_;
  std::function<void(int)> busy_sleep_;
  Statement insert_quiz_;
  Statement insert_answer_;
  Statement end_quiz_;
  // The quiz being given, whose level and range its answers are stamped with.
  QuizBegun quiz_;
  // What waits to be written, oldest first.
  std::deque<Waiting> waiting_;
  // The record's number of the last quiz begun that was written, for its answers and its end.
  std::optional<std::int64_t> written_quiz_id_;
  // How long the present call has waited for the lock, and may wait.
  int waited_ms_ = 0;
  int wait_budget_ms_ = 0;
};

// SQLite's files beside a database it writes: its rollback journal, and its write-ahead log
// with the log's index.
constexpr std::array<std::string_view, 3> companion_suffixes = {"-journal", "-wal", "-shm"};

// The name under which a program makes the record, "NAME.new-PID", beside it.
fs::path making_path(const fs::path& path, pid_t maker) {
  fs::path making = path;
  making += ".new-" + std::to_string(maker);
  return making;
}

// Removes a file SQLite made beside a database, and then the database.
void remove_with_companions(const fs::path& database) {
  std::error_code error;
  for (const std::string_view suffix : companion_suffixes) {
    fs::path companion = database;
    companion += suffix;
    fs::remove(companion, error);
  }
  fs::remove(database, error);
}

// The maker's process number in a name "NAME.new-PID" of the record's, written as this
// program writes it, or nothing for any other name.
std::optional<pid_t> maker_named(std::string_view name, std::string_view record_name) {
  const std::string prefix = std::string(record_name) + ".new-";
  if (!name.starts_with(prefix)) return std::nullopt;
  const std::string_view digits = name.substr(prefix.size());
  pid_t maker = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), maker);
  if (error != std::errc() || maker <= 0 || std::to_string(maker) != digits) return std::nullopt;
  return maker;
}

// Whether no process has the number. This program's own number counts as gone: it makes no
// record before it has looked for its leftovers, and a maker in another of its threads holds
// its lock.
bool process_gone(pid_t maker) {
  return maker == ::getpid() || (::kill(maker, 0) != 0 && errno == ESRCH);
}

// Removes the file a program making the record left behind when it was ended, with SQLite's
// files beside it. Only a file that is this program's making is removed: a regular file, empty
// or a Tolvane record, whose maker's lock is free and whose process is gone. The lock tells a
// live maker from a dead one even when its number has been given to another process since,
// or belongs to another process namespace; the number keeps a file whose maker held no lock,
// as an earlier version's, while that process may still be making it.
void remove_if_left_behind(const fs::path& making, pid_t maker) {
  const Descriptor file(
      ::open(making.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (file.get() < 0 || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return;
  const FileHeader header = header_of(file.get());
  if (header != FileHeader::empty && header != FileHeader::ours) return;
  if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0 || !process_gone(maker)) return;
  // The name still names the file that was locked, not one made since by a process given the
  // same number.
  if (!still_names(making, {header, "", opened.st_dev, opened.st_ino})) return;
  remove_with_companions(making);
}

// Looks beside the record for the files that programs making it left when they were ended,
// and removes those whose makers are gone.
void remove_leftovers_of_making(const fs::path& path) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const std::string record_name = path.filename().string();
  std::error_code error;
  std::vector<std::pair<fs::path, pid_t>> leftovers;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (const std::optional<pid_t> maker =
            maker_named(entry->path().filename().string(), record_name)) {
      leftovers.emplace_back(entry->path(), *maker);
    }
  }
  for (const auto& [making, maker] : leftovers) remove_if_left_behind(making, maker);
}

// A new record is made whole under a name of its own beside the file and then linked to the
// file's name, so that a program killed while making it leaves no half-made record behind, and
// of two programs making it at once, one makes it and the other opens it. The maker holds a
// lock on the file it makes until that file is gone, so that a later start can tell a file
// left by a program that was ended from one still being made.
std::optional<std::string> create_record(const fs::path& path) {
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (error) return "cannot make its folder: " + error.message();
  const fs::path making = making_path(path, ::getpid());
  // The folder's own refusal (read-only, no permission) says more than SQLite's.
  const Descriptor made(::open(making.c_str(), O_CREAT | O_EXCL | O_RDONLY | O_CLOEXEC, 0644));
  if (made.get() < 0) return std::strerror(errno);
  // A start looking for leftovers holds the lock only while it looks.
  while (::flock(made.get(), LOCK_EX) != 0 && errno == EINTR) {
  }
  {
    auto [database, status] =
        open_database(making, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
    if (status == SQLITE_OK) status = bring_up_to_date(database.get());
    if (status == SQLITE_OK) status = execute(database.get(), "PRAGMA journal_mode = WAL");
    if (status != SQLITE_OK) {
      std::string reason = message_of(database.get(), status);
      database.reset();
      remove_with_companions(making);
      return reason;
    }
  }
  std::optional<std::string> reason;
  if (::link(making.c_str(), path.c_str()) != 0 && errno != EEXIST) {
    // A file system without hard links, such as a memory stick's, takes a rename.
    const int link_error = errno;
    if (!fs::exists(path, error)) fs::rename(making, path, error);
    if (error) reason = std::strerror(link_error);
  }
  remove_with_companions(making);
  return reason;
}

RecordRefusal refusal(const fs::path& path, std::string_view why) {
  return {shown(path) + " " + std::string(why)};
}

RecordRefusal damaged(const fs::path& path, std::string_view damage) {
  return refusal(path, "is a damaged Tolvane record: " + std::string(damage));
}

// Why a file that is no record is refused; nothing for a record, or for a file still to be
// made.
std::optional<RecordRefusal> refusal_by_look(const fs::path& path, const FileLook& look) {
  switch (look.header) {
    case FileHeader::unreadable:
      return refusal(path, "cannot be read: " + look.error);
    case FileHeader::folder:
      return refusal(path, "is a folder, not a Tolvane record");
    case FileHeader::fifo:
      return refusal(path, "is a FIFO (a named pipe), not a Tolvane record");
    case FileHeader::socket:
      return refusal(path, "is a socket, not a Tolvane record");
    case FileHeader::device:
      return refusal(path, "is a device, not a Tolvane record");
    case FileHeader::empty:
      return refusal(path, "is an empty file, not a Tolvane record");
    case FileHeader::not_sqlite:
      return refusal(path, "is not a Tolvane record");
    case FileHeader::not_ours:
      return refusal(path, "is another program's SQLite database, not a Tolvane record");
    case FileHeader::missing:
    case FileHeader::ours:
      break;
  }
  return std::nullopt;
}

// Why a record of a schema this program does not read is refused; nothing for one it reads.
std::optional<RecordRefusal> refusal_by_version(const fs::path& path, std::int64_t found) {
  if (found > record_schema_version) {
    return refusal(path, "is a Tolvane record of a newer version (" + std::to_string(found) +
                             ") than this Tolvane reads (" + std::to_string(record_schema_version) +
                             ")");
  }
  if (found < 1) return refusal(path, "is not a Tolvane record (it has no schema version)");
  return std::nullopt;
}

// A connection that reads the record and writes nothing, not even beside it, or why it cannot.
using Reading = std::variant<Database, std::string>;

// With no write-ahead log beside it, no program has the record open and the file alone holds
// all of it: SQLite reads it as immutable, taking no lock and making no -wal or -shm, which
// works in a read-only folder and on a read-only medium too. With a log beside it, a program is
// writing it or was ended before it closed it, and the log, already there, is read with it.
Reading open_for_reading(const fs::path& path, const FileLook& look) {
  fs::path log = path;
  log += "-wal";
  std::error_code error;
  const bool logged = fs::exists(log, error) || error;
  auto [database, status] = open_database(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                                          logged ? "mode=ro" : "mode=ro&immutable=1");
  if (status != SQLITE_OK) return message_of(database.get(), status);
  if (!still_names(path, look)) return std::string("it was replaced while it was opened");
  return std::move(database);
}

// The rows of a query, each column's value as text or "NULL", one row a string; or nothing
// when SQLite cannot answer it.
std::optional<std::vector<std::string>> rows_of(sqlite3* database, const std::string& sql,
                                                std::string_view name = "") {
  const Statement statement = prepare(database, sql);
  if (!statement) return std::nullopt;
  if (!name.empty()) bind_text(statement.get(), 1, name);
  std::vector<std::string> rows;
  int status = SQLITE_ROW;
  while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) {
    std::string row;
    for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
      row += sqlite3_column_type(statement.get(), column) == SQLITE_NULL
                 ? std::string("NULL")
                 : text_column(statement.get(), column);
      row += '\x1f';
    }
    rows.push_back(std::move(row));
  }
  if (status != SQLITE_DONE) return std::nullopt;
  return rows;
}

// One table, index, view or trigger of a schema.
struct SchemaObject {
  std::string type;
  std::string name;
  std::string table;
};

std::optional<std::vector<SchemaObject>> objects_of(sqlite3* database) {
  const Statement statement =
      prepare(database, "SELECT type, name, tbl_name FROM sqlite_master ORDER BY rowid");
  if (!statement) return std::nullopt;
  std::vector<SchemaObject> objects;
  int status = SQLITE_ROW;
  while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) {
    objects.push_back({text_column(statement.get(), 0), text_column(statement.get(), 1),
                       text_column(statement.get(), 2)});
  }
  if (status != SQLITE_DONE) return std::nullopt;
  return objects;
}

// A kind of object in the schema's words, "a table", "an index", "a view" or "a trigger"; any
// other kind a file may claim is "an object".
std::string a_kind(std::string_view type) {
  for (const std::string_view kind : {"a table", "an index", "a view", "a trigger"}) {
    if (kind.ends_with(" " + std::string(type))) return std::string(kind);
  }
  return "an object";
}

// The columns of a table, or of an index, one row each with all that SQLite says of it.
std::vector<std::string> columns_of(sqlite3* database, const SchemaObject& object) {
  const std::string sql = object.type == "table" ? "SELECT * FROM pragma_table_xinfo(?1)"
                                                 : "SELECT * FROM pragma_index_xinfo(?1)";
  return rows_of(database, sql, object.name).value_or(std::vector<std::string>{});
}

// The name a column row begins with.
std::string column_name(const std::string& row) {
  const std::size_t first = row.find('\x1f');
  const std::size_t second = row.find('\x1f', first + 1);
  return row.substr(first + 1, second - first - 1);
}

// How a table's columns differ from the schema's: the first one missing, then the first one
// added, then any other difference of kind, constraint or order.
std::optional<std::string> column_difference(const SchemaObject& object,
                                             const std::vector<std::string>& expected,
                                             const std::vector<std::string>& found) {
  if (expected == found) return std::nullopt;
  const std::string where = "its " + object.type + " " + tolvane::quoted(object.name);
  std::vector<std::string> expected_names(expected.size());
  std::vector<std::string> found_names(found.size());
  std::transform(expected.begin(), expected.end(), expected_names.begin(), column_name);
  std::transform(found.begin(), found.end(), found_names.begin(), column_name);
  for (const std::string& name : expected_names) {
    if (std::find(found_names.begin(), found_names.end(), name) == found_names.end()) {
      return where + " has no column " + tolvane::quoted(name);
    }
  }
  for (const std::string& name : found_names) {
    if (std::find(expected_names.begin(), expected_names.end(), name) == expected_names.end()) {
      return where + " has a column " + tolvane::quoted(name) + " that a Tolvane record has not";
    }
  }
  return where + " has its columns in another form";
}

// The schema a record of the version has, as its steps make it in memory.
Database schema_of_version(std::int64_t version) {
  sqlite3* raw = nullptr;
  int status =
      sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  Database database(raw);
  for (std::int64_t step = 0; status == SQLITE_OK && step < version; ++step) {
    status = execute(database.get(), std::string(schema_steps.at(static_cast<std::size_t>(step))));
  }
  return database;
}

// How the record's schema differs from its version's: each table and index the steps make,
// with the same columns, and nothing else, no view, no trigger, no table of another program.
std::optional<std::string> schema_difference(sqlite3* database, std::int64_t version) {
  const Database reference = schema_of_version(version);
  const std::optional<std::vector<SchemaObject>> expected = objects_of(reference.get());
  const std::optional<std::vector<SchemaObject>> found = objects_of(database);
  if (!expected || !found) {
    return "SQLite cannot read its schema (" + message_of(database, SQLITE_ERROR) + ")";
  }
  const auto named = [](const std::vector<SchemaObject>& objects, const std::string& name) {
    return std::find_if(objects.begin(), objects.end(),
                        [&name](const SchemaObject& object) { return object.name == name; });
  };
  for (const SchemaObject& object : *expected) {
    const auto match = named(*found, object.name);
    if (match == found->end()) {
      return "its " + object.type + " " + tolvane::quoted(object.name) + " is missing";
    }
    if (match->type != object.type) {
      return tolvane::quoted(object.name) + " is " + a_kind(match->type) + ", not " +
             a_kind(object.type);
    }
    if (match->table != object.table) {
      return "its index " + tolvane::quoted(object.name) + " is on another table";
    }
    if (std::optional<std::string> difference = column_difference(
            object, columns_of(reference.get(), object), columns_of(database, *match))) {
      return difference;
    }
  }
  for (const SchemaObject& object : *found) {
    if (named(*expected, object.name) == expected->end()) {
      return "it holds " + a_kind(object.type) + " " + tolvane::quoted(object.name) +
             " that a Tolvane record has not";
    }
  }
  return std::nullopt;
}

// What SQLite's integrity check finds wrong in the file: its first finding, or nothing.
std::optional<std::string> integrity_fault(sqlite3* database) {
  const std::optional<std::vector<std::string>> rows =
      rows_of(database, "PRAGMA integrity_check(1)");
  if (!rows || rows->empty()) {
    return "SQLite cannot check it (" + message_of(database, SQLITE_ERROR) + ")";
  }
  std::string finding = rows->front();
  finding.pop_back();  // the column's end mark
  if (finding == "ok") return std::nullopt;
  // The finding's first line names the database the check looked at, which is the record.
  constexpr std::string_view heading = "*** in database main ***\n";
  if (finding.starts_with(heading)) finding.erase(0, heading.size());
  return "SQLite's integrity check finds " + tolvane::quoted_excerpt(finding);
}

// The SQL condition that a value breaking the rule meets.
std::string broken(const ColumnRule& rule) {
  const std::string column(rule.column);
  std::string wrong = rule.holds == Holds::text
                          ? "typeof(" + column + ") != 'text'"
                          : "(typeof(" + column + ") != 'integer' OR " + column + " NOT BETWEEN " +
                                std::to_string(rule.least) + " AND " + std::to_string(rule.most) +
                                ")";
  if (rule.absent == Absent::allowed) wrong = "(" + column + " IS NOT NULL AND " + wrong + ")";
  return wrong;
}

// A value's kind in words, as typeof() names it.
std::string kind_of_value(std::string_view type) {
  if (type == "integer") return "a whole number";
  if (type == "real") return "a real number";
  if (type == "text") return "a text";
  if (type == "blob") return "a blob";
  return "no value";
}

// The first value that breaks its column's rule, in words; nothing when every value keeps
// them. Each table is read once, whatever its rules.
std::optional<std::string> value_fault(sqlite3* database) {
  for (const std::string_view table : {"quizzes", "answers"}) {
    std::string cases;
    for (std::size_t i = 0; i < column_rules.size(); ++i) {
      if (column_rules.at(i).table != table) continue;
      cases += " WHEN " + broken(column_rules.at(i)) + " THEN " + std::to_string(i);
    }
    const Statement first =
        prepare(database, "SELECT rule FROM (SELECT CASE" + cases + " ELSE -1 END AS rule FROM " +
                              std::string(table) + ") WHERE rule >= 0 LIMIT 1");
    const int status = first ? sqlite3_step(first.get()) : SQLITE_ERROR;
    if (status == SQLITE_DONE) continue;
    if (status != SQLITE_ROW) {
      return "SQLite cannot read it to its end (" + message_of(database, status) + ")";
    }
    const ColumnRule& rule =
        column_rules.at(static_cast<std::size_t>(sqlite3_column_int64(first.get(), 0)));
    const std::string column(rule.column);
    std::string query = "SELECT typeof(";
    query.append(column)
        .append("), ")
        .append(column)
        .append(" FROM ")
        .append(table)
        .append(" WHERE ")
        .append(broken(rule))
        .append(" LIMIT 1");
    const Statement value = prepare(database, query);
    if (!value || sqlite3_step(value.get()) != SQLITE_ROW) continue;
    const std::string type = text_column(value.get(), 0);
    const std::string where = std::string(table) + "." + column + " holds ";
    if (rule.holds == Holds::whole_number && type == "integer") {
      return where + std::to_string(sqlite3_column_int64(value.get(), 1)) + ", out of its range " +
             std::to_string(rule.least) + " to " + std::to_string(rule.most);
    }
    return where + kind_of_value(type) + ", not " +
           kind_of_value(rule.holds == Holds::text ? "text" : "integer");
  }
  return std::nullopt;
}

// Why the record of the version is damaged, or nothing for a sound one. The schema is looked at
// first, so that no query reads a view or a table that is not the schema's.
std::optional<std::string> damage_of(sqlite3* database, std::int64_t version) {
  if (std::optional<std::string> difference = schema_difference(database, version)) {
    return difference;
  }
  if (std::optional<std::string> fault = integrity_fault(database)) return fault;
  return value_fault(database);
}

// The record's version, or why it cannot be read.
std::variant<std::int64_t, std::string> version_of(sqlite3* database) {
  const Statement statement = prepare(database, "PRAGMA user_version");
  const int status = statement ? sqlite3_step(statement.get()) : SQLITE_ERROR;
  if (status != SQLITE_ROW) return message_of(database, status);
  return sqlite3_column_int64(statement.get(), 0);
}

// Steps through the rows of a query, or says why SQLite stopped before its end.
std::optional<std::string> each_row(sqlite3* database, const Statement& statement,
                                    const std::function<void(sqlite3_stmt*)>& row) {
  int status = statement ? SQLITE_ROW : SQLITE_ERROR;
  while (statement && (status = sqlite3_step(statement.get())) == SQLITE_ROW) row(statement.get());
  if (status == SQLITE_DONE) return std::nullopt;
  return "SQLite cannot read it to its end (" + message_of(database, status) + ")";
}

std::variant<KeptRecord, std::string> read_contents(sqlite3* database) {
  KeptRecord record;
  const Statement quizzes =
      prepare(database, "SELECT id, started_ms, level, range, percentage FROM quizzes ORDER BY id");
  if (std::optional<std::string> stopped = each_row(database, quizzes, [&](sqlite3_stmt* row) {
        KeptQuiz quiz{sqlite3_column_int64(row, 0), sqlite3_column_int64(row, 1),
                      sqlite3_column_int(row, 2), text_column(row, 3), std::nullopt};
        if (sqlite3_column_type(row, 4) != SQLITE_NULL)
          quiz.percentage = sqlite3_column_int(row, 4);
        record.quizzes.push_back(std::move(quiz));
      })) {
    return *stopped;
  }
  const Statement answers =
      prepare(database,
              "SELECT quiz, answered_ms, level, range, entry, entry_name, question, first_key,"
              " first_right, second_key, second_right FROM answers ORDER BY id");
  if (std::optional<std::string> stopped = each_row(database, answers, [&](sqlite3_stmt* row) {
        KeptAnswer answer{sqlite3_column_int64(row, 0),
                          sqlite3_column_int64(row, 1),
                          sqlite3_column_int(row, 2),
                          text_column(row, 3),
                          text_column(row, 4),
                          text_column(row, 5),
                          text_column(row, 6),
                          text_column(row, 7),
                          sqlite3_column_int(row, 8) != 0,
                          std::nullopt,
                          std::nullopt};
        if (sqlite3_column_type(row, 9) != SQLITE_NULL) answer.second_key = text_column(row, 9);
        if (sqlite3_column_type(row, 10) != SQLITE_NULL) {
          answer.second_right = sqlite3_column_int(row, 10) != 0;
        }
        record.answers.push_back(std::move(answer));
      })) {
    return *stopped;
  }
  return record;
}

}  // namespace

std::optional<fs::path> default_record_path() {
  const char* const data_home = std::getenv("XDG_DATA_HOME");
  if (data_home != nullptr && *data_home != '\0') {
    return fs::path(data_home) / "tolvane" / "record.sqlite3";
  }
  const char* const home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return std::nullopt;
  return fs::path(home) / ".local" / "share" / "tolvane" / "record.sqlite3";
}

OpenedRecord open_record_file(const fs::path& path, RecordFileSettings settings) {
  WriteNotice notice(path, std::move(settings.notice));
  std::function<std::int64_t()> now_ms =
      settings.now_ms ? std::move(settings.now_ms) : system_now_ms;
  remove_leftovers_of_making(path);
  FileLook look = look_at(path);
  if (look.header == FileHeader::missing) {
    if (std::optional<std::string> reason = create_record(path)) {
      notice.cannot_write(*reason);
      return std::make_unique<UnwritableRecord>();
    }
    look = look_at(path);
  }
  if (std::optional<RecordRefusal> refused = refusal_by_look(path, look)) return *refused;
  // The record is read and checked before it is opened for writing, so that a damaged one is
  // left as it was.
  Reading reading = open_for_reading(path, look);
  if (const auto* reason = std::get_if<std::string>(&reading)) {
    notice.cannot_write(*reason);
    return std::make_unique<UnwritableRecord>();
  }
  sqlite3* const reader = std::get<Database>(reading).get();
  const auto version = version_of(reader);
  if (const auto* reason = std::get_if<std::string>(&version)) {
    notice.damaged(damaged(path, "SQLite cannot read it (" + *reason + ")").message);
    return std::make_unique<UnwritableRecord>();
  }
  const std::int64_t found = std::get<std::int64_t>(version);
  if (std::optional<RecordRefusal> refused = refusal_by_version(path, found)) return *refused;
  if (std::optional<std::string> damage = damage_of(reader, found)) {
    notice.damaged(damaged(path, *damage).message);
    return std::make_unique<UnwritableRecord>();
  }
  // A record that can be read but not written gives its review and keeps nothing, as it says
  // at once.
  const auto read_only = [&](const std::string& reason) {
    notice.cannot_write(reason);
    return std::make_unique<UnwritableRecord>(review_of(reader));
  };
  auto [database, status] = open_database(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
  if (status != SQLITE_OK) return read_only(message_of(database.get(), status));
  if (!still_names(path, look)) return read_only("it was replaced while it was opened");
  if (sqlite3_db_readonly(database.get(), "main") != 0) {
    return read_only("it is read-only to this program");
  }
  if (const auto writable = version_of(database.get());
      const auto* reason = std::get_if<std::string>(&writable)) {
    return read_only(*reason);
  }
  reading = std::string();
  execute(database.get(), "PRAGMA synchronous = FULL");
  if (found < record_schema_version) {
    if (const int migrated = bring_up_to_date(database.get()); migrated != SQLITE_OK) {
      notice.cannot_write(message_of(database.get(), migrated));
    }
  }
  return std::make_unique<SqliteRecord>(std::move(database), std::move(notice), std::move(now_ms),
                                        std::move(settings.busy_sleep));
}

std::variant<KeptRecord, RecordRefusal> read_record_file(const fs::path& path) {
  const FileLook look = look_at(path);
  if (look.header == FileHeader::missing) return refusal(path, "cannot be read: no such file");
  if (std::optional<RecordRefusal> refused = refusal_by_look(path, look)) return *refused;
  const Reading reading = open_for_reading(path, look);
  if (const auto* reason = std::get_if<std::string>(&reading)) {
    return refusal(path, "cannot be read: " + *reason);
  }
  sqlite3* const database = std::get<Database>(reading).get();
  // One read transaction, so that the values checked are the values read.
  execute(database, "BEGIN");
  const auto version = version_of(database);
  if (const auto* reason = std::get_if<std::string>(&version)) {
    return damaged(path, "SQLite cannot read it (" + *reason + ")");
  }
  const std::int64_t found = std::get<std::int64_t>(version);
  if (std::optional<RecordRefusal> refused = refusal_by_version(path, found)) return *refused;
  if (std::optional<std::string> damage = damage_of(database, found)) {
    return damaged(path, *damage);
  }
  auto contents = read_contents(database);
  if (const auto* damage = std::get_if<std::string>(&contents)) return damaged(path, *damage);
  return std::get<KeptRecord>(std::move(contents));
}

std::string record_integrity(const fs::path& path) {
  auto [database, status] = open_database(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
  if (status != SQLITE_OK) return message_of(database.get(), status);
  const Statement statement = prepare(database.get(), "PRAGMA integrity_check");
  std::string answer;
  while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
    if (!answer.empty()) answer += '\n';
    answer += text_column(statement.get(), 0);
  }
  return answer.empty() ? std::string(sqlite3_errmsg(database.get())) : answer;
}

RecordCounts record_counts(const fs::path& path) {
  auto [database, status] = open_database(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
  if (status != SQLITE_OK) return {};
  return {single_number(database.get(), "SELECT count(*) FROM quizzes").value_or(-1),
          single_number(database.get(), "SELECT count(*) FROM answers").value_or(-1)};
}

}  // namespace tolvane
