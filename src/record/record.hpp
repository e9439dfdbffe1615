// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's record: every quiz and every answer kept as it is given, and the review of the
// entries she missed chosen from it. The quiz talks to this interface alone; a record in an
// SQLite file, no record at all (--no-record), or one in the browser's storage stand behind it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// The question an answer was given to, as the record names it.
enum class RecordedQuestion : std::uint8_t { type, aspect, length, occupation, doing, fog_signal };

[[nodiscard]] std::string_view recorded_question_name(RecordedQuestion question);

// How a quiz ended: on the results page after its last entry, or by "Q".
enum class QuizEnding : std::uint8_t { results_page, quit };

[[nodiscard]] std::string_view quiz_ending_name(QuizEnding ending);

struct QuizBegun {
  int level = 1;
  std::string range;  // "1" to "9", or "review"
};

// One answer, both attempts. The record stamps it with the time and the quiz's level and range.
struct AnswerGiven {
  int list_group = 0;     // the group whose list the entry was drawn from
  int list_position = 0;  // its position in that list
  std::string entry;      // the entry's key: a vessel entry's number, or a fog item's letter
  std::string entry_name;
  RecordedQuestion question = RecordedQuestion::type;
  std::string first_key;
  bool first_right = false;
  std::optional<std::string> second_key;  // asked only after a wrong first attempt
  std::optional<bool> second_right;
};

struct QuizEnded {
  int marks = 0;
  int max_marks = 0;
  int percentage = 0;
  QuizEnding ending = QuizEnding::results_page;
};

class Record {
 public:
  Record() = default;
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;
  Record(Record&&) = delete;
  Record& operator=(Record&&) = delete;
  virtual ~Record() = default;

  // A quiz starts; the answers and the end that follow belong to it.
  virtual void begin_quiz(const QuizBegun& quiz) = 0;
  // Kept at once, each in its own transaction, so that a program killed later loses nothing.
  // None of these waits for the record: what another program's lock holds up waits in memory,
  // in order, and is written by a later call once the record is free.
  virtual void keep_answer(const AnswerGiven& answer) = 0;
  virtual void end_quiz(const QuizEnded& quiz) = 0;
  // The keys of the entries under review, in no particular order.
  [[nodiscard]] virtual std::vector<std::string> entries_to_review() = 0;
  // The program ends, after its last quiz or on a signal: what still waits is written, waiting
  // a bounded time for the record to be free. How many answers could not be kept.
  virtual int keep_waiting_answers_at_exit() { return 0; }
};

// Keeps nothing and has nothing to review: --no-record, and the tools and tests that run
// quizzes without a record.
class NullRecord final : public Record {
 public:
  void begin_quiz(const QuizBegun& /*quiz*/) override {}
  void keep_answer(const AnswerGiven& /*answer*/) override {}
  void end_quiz(const QuizEnded& /*quiz*/) override {}
  [[nodiscard]] std::vector<std::string> entries_to_review() override { return {}; }
};

// The one record that keeps nothing, for callers that were given none.
Record& no_record();

// Milliseconds since 1970 (UTC) by the system's clock: the times a record keeps.
[[nodiscard]] std::int64_t system_now_ms();

// How one entry fared in one quiz: whether every question it was asked there was answered
// right at the first attempt.
struct EntryInQuiz {
  std::string entry;
  std::int64_t quiz = 0;  // quizzes are told apart and ordered by this number
  bool all_right_first = false;
};

// The review: an entry with a question answered wrong at the first attempt comes back until
// its questions have been answered right at the first attempt in two quizzes in a row. The rows
// come sorted by entry, then by quiz; the entries come back in their order.
[[nodiscard]] std::vector<std::string> entries_to_review(std::span<const EntryInQuiz> rows);

// How many quizzes in a row an entry must pass to leave the review.
inline constexpr int quizzes_to_leave_review = 2;

}  // namespace tolvane
