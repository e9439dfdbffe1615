// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's record in an SQLite file: where it is by default, how it is opened, checked and
// brought up to the present schema, and what is said when it cannot be used.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "record/record.hpp"

namespace tolvane {

// "$XDG_DATA_HOME/tolvane/record.sqlite3", or under "$HOME/.local/share" when XDG_DATA_HOME is
// unset or empty; nothing when neither is set.
[[nodiscard]] std::optional<std::filesystem::path> default_record_path();

// PRAGMA application_id of a Tolvane record: "Tolv" in ASCII.
inline constexpr std::int32_t record_application_id = 0x546F6C76;
// PRAGMA user_version of the records this program writes.
inline constexpr int record_schema_version = 2;

// A file that is no Tolvane record, or a record of a newer schema: one line that names it,
// without the program's name. Nothing has been written to it.
struct RecordRefusal {
  std::string message;
};

struct RecordFileSettings {
  // Told once, when the record is first found unwritable, and the quiz goes on without it; once,
  // when another program's lock first holds up a write; and at the end, how many answers the
  // lock still held up.
  std::function<void(std::string_view line)> notice;
  // Milliseconds since 1970 (UTC) for the record's times.
  std::function<std::int64_t()> now_ms;
  // How a write held up by another program's lock sleeps before it tries again: the system's
  // sleep, or for the tests a clock of their own that counts the waits.
  std::function<void(int wait_ms)> busy_sleep;
};

// The longest a write waits for another program's lock before what it writes waits in memory:
// well within a frame (1/60 s), so that the quiz never waits for the record.
inline constexpr int record_write_wait_ms = 4;
// The longest the answers still waiting when the program ends wait for the record, in all.
inline constexpr int record_exit_wait_ms = 2'000;

using OpenedRecord = std::variant<std::unique_ptr<Record>, RecordRefusal>;

// Opens the record in the file, creating it and its folder when it does not exist yet. A file
// that cannot be created or written opens as a record that says so at its first write and then
// keeps nothing, unless it can be read, when its review still holds.
[[nodiscard]] OpenedRecord open_record_file(const std::filesystem::path& path,
                                            RecordFileSettings settings);

// The answer of PRAGMA integrity_check ("ok" for a sound file), or why the file could not be
// asked; for the tests and the tools, which look at a record without writing to it.
[[nodiscard]] std::string record_integrity(const std::filesystem::path& path);

// How many answers and quizzes the file holds; -1 each when it cannot be read.
struct RecordCounts {
  std::int64_t quizzes = -1;
  std::int64_t answers = -1;
};
[[nodiscard]] RecordCounts record_counts(const std::filesystem::path& path);

// One quiz and one answer as the record holds them, for the tools that read it.
struct KeptQuiz {
  std::int64_t id = 0;
  std::int64_t started_ms = 0;
  int level = 1;
  std::string range;
  std::optional<int> percentage;  // none for a quiz that never reached its end
};

struct KeptAnswer {
  std::int64_t quiz = 0;
  std::int64_t answered_ms = 0;
  int level = 1;
  std::string range;
  std::string entry;
  std::string entry_name;
  std::string question;
  std::string first_key;
  bool first_right = false;
  std::optional<std::string> second_key;
  std::optional<bool> second_right;
};

struct KeptRecord {
  std::vector<KeptQuiz> quizzes;    // in the order they were begun
  std::vector<KeptAnswer> answers;  // in the order they were given
};

// Reads the whole record without writing to it, or says, as the program does, why the file is
// no record it can read.
[[nodiscard]] std::variant<KeptRecord, RecordRefusal> read_record_file(
    const std::filesystem::path& path);

}  // namespace tolvane
