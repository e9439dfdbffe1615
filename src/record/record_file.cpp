// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_file.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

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

// A writer waits this long for another program's answer to be committed.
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

// Opens the file without the shell and without following the URI syntax; the database is
// kept even when opening failed, so that its message can be read.
std::pair<Database, int> open_database(const fs::path& path, int flags) {
  sqlite3* raw = nullptr;
  const int status = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  Database database(raw);
  if (status == SQLITE_OK) {
    sqlite3_busy_timeout(database.get(), busy_timeout_ms);
    sqlite3_extended_result_codes(database.get(), 1);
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

// What the first 100 bytes of a file say about it.
enum class FileHeader : std::uint8_t { missing, unreadable, empty, not_sqlite, not_ours, ours };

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
FileHeader read_header(const fs::path& path) {
  std::error_code error;
  const bool exists = fs::exists(path, error);
  if (!exists && !error) return FileHeader::missing;
  std::ifstream in(path, std::ios::binary);
  if (!in) return FileHeader::unreadable;
  std::array<char, 100> bytes{};
  in.read(bytes.data(), bytes.size());
  const std::streamsize read = in.gcount();
  if (read == 0) return FileHeader::empty;
  constexpr std::string_view magic("SQLite format 3\0", 16);
  if (read < static_cast<std::streamsize>(bytes.size()) ||
      std::string_view(bytes.data(), magic.size()) != magic) {
    return FileHeader::not_sqlite;
  }
  constexpr std::size_t application_id_offset = 68;
  return big_endian_at(bytes, application_id_offset) ==
                 static_cast<std::uint32_t>(record_application_id)
             ? FileHeader::ours
             : FileHeader::not_ours;
}

// Says once that the record cannot be written; the quiz goes on without it.
class WriteNotice {
 public:
  WriteNotice(fs::path path, std::function<void(std::string_view)> notice)
      : path_(std::move(path)), notice_(std::move(notice)) {}

  void cannot_write(std::string_view reason) {
    if (given_) return;
    given_ = true;
    if (notice_) {
      notice_("cannot write the record " + shown(path_) + ": " + std::string(reason) +
              "; the quiz goes on without keeping its answers");
    }
  }

 private:
  fs::path path_;
  std::function<void(std::string_view)> notice_;
  bool given_ = false;
};

// A record that could not be opened for writing at all: a folder where the file cannot be
// made, or a file that cannot even be read.
class UnwritableRecord final : public Record {
 public:
  UnwritableRecord(WriteNotice notice, std::string reason)
      : notice_(std::move(notice)), reason_(std::move(reason)) {}
  void begin_quiz(const QuizBegun& /*quiz*/) override { notice_.cannot_write(reason_); }
  void keep_answer(const AnswerGiven& /*answer*/) override { notice_.cannot_write(reason_); }
  void end_quiz(const QuizEnded& /*quiz*/) override {}
  [[nodiscard]] std::vector<std::string> entries_to_review() override { return {}; }

 private:
  WriteNotice notice_;
  std::string reason_;
};

class SqliteRecord final : public Record {
 public:
  SqliteRecord(Database database, WriteNotice notice, std::function<std::int64_t()> now_ms)
      : database_(std::move(database)), notice_(std::move(notice)), now_ms_(std::move(now_ms)) {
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

  void begin_quiz(const QuizBegun& quiz) override {
    quiz_ = quiz;
    quiz_id_.reset();
    sqlite3_stmt* const statement = insert_quiz_.get();
    sqlite3_bind_int64(statement, 1, now_ms_());
    sqlite3_bind_int(statement, 2, quiz.level);
    bind_text(statement, 3, quiz.range);
    if (step_done(statement)) quiz_id_ = sqlite3_last_insert_rowid(database_.get());
  }

  void keep_answer(const AnswerGiven& answer) override {
    // The answers of a quiz whose start could not be kept are not kept either.
    if (!quiz_id_) return;
    sqlite3_stmt* const statement = insert_answer_.get();
    sqlite3_bind_int64(statement, 1, *quiz_id_);
    sqlite3_bind_int64(statement, 2, now_ms_());
    sqlite3_bind_int(statement, 3, quiz_.level);
    bind_text(statement, 4, quiz_.range);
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
    step_done(statement);
  }

  void end_quiz(const QuizEnded& quiz) override {
    if (!quiz_id_) return;
    sqlite3_stmt* const statement = end_quiz_.get();
    sqlite3_bind_int64(statement, 1, now_ms_());
    sqlite3_bind_int(statement, 2, quiz.marks);
    sqlite3_bind_int(statement, 3, quiz.max_marks);
    sqlite3_bind_int(statement, 4, quiz.percentage);
    bind_text(statement, 5, quiz_ending_name(quiz.ending));
    sqlite3_bind_int64(statement, 6, *quiz_id_);
    step_done(statement);
    quiz_id_.reset();
  }

  [[nodiscard]] std::vector<std::string> entries_to_review() override {
    const Statement statement = prepare(database_.get(),
                                        "SELECT entry, quiz, min(first_right) FROM answers"
                                        " GROUP BY entry, quiz ORDER BY entry, quiz");
    std::vector<EntryInQuiz> rows;
    while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
      rows.push_back({text_column(statement.get(), 0), sqlite3_column_int64(statement.get(), 1),
                      sqlite3_column_int(statement.get(), 2) != 0});
    }
    return tolvane::entries_to_review(rows);
  }

 private:
  // Runs a prepared write in its own transaction; a failure is told once and the quiz goes on.
  bool step_done(sqlite3_stmt* statement) {
    const int status = statement != nullptr ? sqlite3_step(statement) : SQLITE_ERROR;
    const bool done = status == SQLITE_DONE;
    if (!done) {
      notice_.cannot_write(message_of(database_.get(), status));
    }
    if (statement != nullptr) {
      sqlite3_reset(statement);
      sqlite3_clear_bindings(statement);
    }
    return done;
  }

  Database database_;
  WriteNotice notice_;
  std::function<std::int64_t()> now_ms_;
  Statement insert_quiz_;
  Statement insert_answer_;
  Statement end_quiz_;
  QuizBegun quiz_;
  std::optional<std::int64_t> quiz_id_;
};

// A new record is made whole under a name of its own beside the file and then linked to the
// file's name, so that a program killed while making it leaves no half-made record behind, and
// of two programs making it at once, one makes it and the other opens it.
std::optional<std::string> create_record(const fs::path& path) {
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (error) return "cannot make its folder: " + error.message();
  fs::path making = path;
  making += ".new-" + std::to_string(::getpid());
  fs::remove(making, error);
  // The folder's own refusal (read-only, no permission) says more than SQLite's.
  if (const int made = ::open(making.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
      made < 0) {
    return std::strerror(errno);
  } else {
    ::close(made);
  }
  {
    auto [database, status] =
        open_database(making, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
    if (status == SQLITE_OK) status = bring_up_to_date(database.get());
    if (status == SQLITE_OK) status = execute(database.get(), "PRAGMA journal_mode = WAL");
    if (status != SQLITE_OK) {
      std::string reason = message_of(database.get(), status);
      database.reset();
      fs::remove(making, error);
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
  fs::remove(making, error);
  return reason;
}

RecordRefusal refusal(const fs::path& path, std::string_view why) {
  return {shown(path) + " " + std::string(why)};
}

// Why a file whose header says it is no record is refused; nothing for a record.
std::optional<RecordRefusal> refusal_by_header(const fs::path& path, FileHeader header) {
  switch (header) {
    case FileHeader::missing:
    case FileHeader::unreadable:
      return refusal(path, "cannot be read: " + std::string(std::strerror(errno)));
    case FileHeader::empty:
      return refusal(path, "is an empty file, not a Tolvane record");
    case FileHeader::not_sqlite:
      return refusal(path, "is not a Tolvane record");
    case FileHeader::not_ours:
      return refusal(path, "is another program's SQLite database, not a Tolvane record");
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

std::optional<std::int64_t> number_column(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
  return sqlite3_column_int64(statement, column);
}

KeptRecord read_contents(sqlite3* database) {
  KeptRecord record;
  const Statement quizzes =
      prepare(database, "SELECT id, started_ms, level, range, percentage FROM quizzes ORDER BY id");
  while (quizzes && sqlite3_step(quizzes.get()) == SQLITE_ROW) {
    sqlite3_stmt* const row = quizzes.get();
    const std::optional<std::int64_t> percentage = number_column(row, 4);
    record.quizzes.push_back(
        {sqlite3_column_int64(row, 0), sqlite3_column_int64(row, 1), sqlite3_column_int(row, 2),
         text_column(row, 3),
         percentage ? std::optional<int>(static_cast<int>(*percentage)) : std::nullopt});
  }
  const Statement answers =
      prepare(database,
              "SELECT quiz, answered_ms, level, range, entry, entry_name, question, first_key,"
              " first_right, second_key, second_right FROM answers ORDER BY id");
  while (answers && sqlite3_step(answers.get()) == SQLITE_ROW) {
    sqlite3_stmt* const row = answers.get();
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
    if (const std::optional<std::int64_t> right = number_column(row, 10)) {
      answer.second_right = *right != 0;
    }
    record.answers.push_back(std::move(answer));
  }
  return record;
}

// The schema version, read without writing: a read-only connection neither recovers nor
// checkpoints the file.
std::variant<std::int64_t, std::string> schema_version_of(const fs::path& path) {
  auto [database, status] = open_database(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
  if (status != SQLITE_OK) return message_of(database.get(), status);
  const std::optional<std::int64_t> version = single_number(database.get(), "PRAGMA user_version");
  if (!version) return std::string(sqlite3_errmsg(database.get()));
  return *version;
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
  std::error_code error;
  if (fs::is_directory(path, error)) return refusal(path, "is a folder, not a Tolvane record");
  FileHeader header = read_header(path);
  if (header == FileHeader::missing) {
    if (std::optional<std::string> reason = create_record(path)) {
      return std::make_unique<UnwritableRecord>(std::move(notice), std::move(*reason));
    }
    header = read_header(path);
  }
  if (std::optional<RecordRefusal> refused = refusal_by_header(path, header)) return *refused;
  const auto version = schema_version_of(path);
  if (const auto* reason = std::get_if<std::string>(&version)) {
    // A record on a read-only medium that SQLite cannot read either keeps nothing.
    return std::make_unique<UnwritableRecord>(std::move(notice), *reason);
  }
  const std::int64_t found = std::get<std::int64_t>(version);
  if (std::optional<RecordRefusal> refused = refusal_by_version(path, found)) return *refused;
  auto [database, status] = open_database(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
  if (status != SQLITE_OK) {
    return std::make_unique<UnwritableRecord>(std::move(notice),
                                              message_of(database.get(), status));
  }
  // A file that opens read-only still gives its review; its first write says it cannot.
  if (sqlite3_db_readonly(database.get(), "main") == 0) {
    execute(database.get(), "PRAGMA synchronous = FULL");
    if (found < record_schema_version) {
      if (const int migrated = bring_up_to_date(database.get()); migrated != SQLITE_OK) {
        notice.cannot_write(message_of(database.get(), migrated));
      }
    }
  }
  return std::make_unique<SqliteRecord>(std::move(database), std::move(notice), std::move(now_ms));
}

std::variant<KeptRecord, RecordRefusal> read_record_file(const fs::path& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) return refusal(path, "is a folder, not a Tolvane record");
  const FileHeader header = read_header(path);
  if (header == FileHeader::missing) return refusal(path, "cannot be read: no such file");
  if (std::optional<RecordRefusal> refused = refusal_by_header(path, header)) return *refused;
  auto [database, status] = open_database(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
  if (status != SQLITE_OK) {
    return refusal(path, "cannot be read: " + message_of(database.get(), status));
  }
  const std::optional<std::int64_t> version = single_number(database.get(), "PRAGMA user_version");
  if (!version) return refusal(path, "cannot be read: " + message_of(database.get(), SQLITE_ERROR));
  if (std::optional<RecordRefusal> refused = refusal_by_version(path, *version)) return *refused;
  return read_contents(database.get());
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
