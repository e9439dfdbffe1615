// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/browser_record.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace tolvane {

namespace {

// Holds each entry's outcomes in memory and passes each quiz event to the page as JSON. The
// constructor fills the map from the kept lines and keep_answer adds to it through the same
// note_answer, so the review covers old and new answers without asking the page again. begin_quiz
// has to come first: until it sets quiz_, answers and ends are dropped. entries_to_review puts the
// outcomes in order, merges them and leaves the choice to the function it shares with the other
// records.
std::optional<std::int64_t> whole_number(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops without an error at a character it cannot use, so "12x" is caught only by the
  // second test; empty text and numbers beyond 64 bits are caught by the first.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A JSON object written field by field, in the order the fields are added.
class JsonObject {
 public:
  JsonObject& number(std::string_view name, std::int64_t value) {
    return field(name, std::to_string(value));
  }
  JsonObject& text(std::string_view name, std::string_view value) {
    return field(name, json_string(value));
  }
  // An absent value becomes a bare null, an empty one a pair of quotes, so the two stay distinct.
  JsonObject& text_or_null(std::string_view name, const std::optional<std::string>& value) {
    return field(name, value ? json_string(*value) : "null");
  }
  // The record's truths are 1 and 0, as in the record file, and null when not asked.
  JsonObject& truth(std::string_view name, std::optional<bool> value) {
    return field(name, value ? (*value ? "1" : "0") : "null");
  }
  [[nodiscard]] std::string done() const { return text_ + "}"; }

 private:
  // The value goes in as it stands and must already be JSON; only the name is quoted here.
  JsonObject& field(std::string_view name, const std::string& value) {
    // The text starts as the opening brace alone, so a length above 1 means that a field precedes
    // this one.
    text_ += text_.size() > 1 ? "," : "";
    text_ += json_string(name) + ":" + value;
    return *this;
  }
  std::string text_ = "{";
};

}  // namespace

std::string json_string(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative without the cast and be
    // escaped as a control character.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      std::array<char, sizeof "\\u0000"> escaped{};
      std::snprintf(escaped.data(), escaped.size(), "\\u%04x", static_cast<unsigned>(byte));
      json += escaped.data();
    } else {
      json += c;
    }
  }
  return json + "\"";
}

BrowserRecord::BrowserRecord(BrowserStore store, std::string_view kept,
                             std::function<std::int64_t()> now_ms)
    : store_(std::move(store)), now_ms_(std::move(now_ms)) {
  while (!kept.empty()) {
    const std::size_t end = std::min(kept.find('\n'), kept.size());
    const std::string_view line = kept.substr(0, end);
    // Steps over the newline too; the last line may have none, and removing more than is left
    // would be undefined.
    kept.remove_prefix(std::min(end + 1, kept.size()));
    const std::size_t first_tab = line.find('\t');
    const std::size_t last_tab = line.rfind('\t');
    // With a single tab both positions are equal, and the length of the entry below would wrap.
    if (first_tab == std::string_view::npos || first_tab == last_tab) continue;
    const auto quiz = whole_number(line.substr(0, first_tab));
    const std::string_view entry = line.substr(first_tab + 1, last_tab - first_tab - 1);
    const std::string_view right = line.substr(last_tab + 1);
    if (!quiz || entry.empty() || (right != "0" && right != "1")) continue;
    note_answer(entry, *quiz, right == "1");
    // The lines may come in any order. After quizzes 3, 7 and 5 the next one begun is 8 and sorts
    // behind them all.
    last_quiz_ = std::max(last_quiz_, *quiz);
  }
}

void BrowserRecord::begin_quiz(const QuizBegun& quiz) {
  quiz_ = quiz;
  // Files and orders the answers on this side only; the page is not sent this number.
  ++last_quiz_;
  store_.begin_quiz(JsonObject()
                        .number("started_ms", now_ms_())
                        .number("level", quiz.level)
                        .text("range", quiz.range)
                        .done());
}

void BrowserRecord::keep_answer(const AnswerGiven& answer) {
  if (!quiz_) return;
  // Only the first attempt counts towards the review; the second just goes to the page.
  note_answer(answer.entry, last_quiz_, answer.first_right);
  store_.keep_answer(JsonObject()
                         .number("answered_ms", now_ms_())
                         .number("level", quiz_->level)
                         .text("range", quiz_->range)
                         .number("list_group", answer.list_group)
                         .number("list_position", answer.list_position)
                         .text("entry", answer.entry)
                         .text("entry_name", answer.entry_name)
                         .text("question", recorded_question_name(answer.question))
                         .text("first_key", answer.first_key)
                         .truth("first_right", answer.first_right)
                         .text_or_null("second_key", answer.second_key)
                         .truth("second_right", answer.second_right)
                         .done());
}

void BrowserRecord::end_quiz(const QuizEnded& quiz) {
  if (!quiz_) return;
  quiz_.reset();
  store_.end_quiz(JsonObject()
                      .number("ended_ms", now_ms_())
                      .number("marks", quiz.marks)
                      .number("max_marks", quiz.max_marks)
                      .number("percentage", quiz.percentage)
                      .text("ending", quiz_ending_name(quiz.ending))
                      .done());
}

std::vector<std::string> BrowserRecord::entries_to_review() {
  std::vector<EntryInQuiz> rows;
  // The map yields the entries in key order and the sort below orders their quizzes, as the shared
  // function requires.
  for (const auto& [entry, outcomes] : quizzes_by_entry_) {
    std::vector<QuizOutcome> in_order = outcomes;
    std::stable_sort(in_order.begin(), in_order.end(),
                     [](const QuizOutcome& a, const QuizOutcome& b) { return a.quiz < b.quiz; });
    for (const QuizOutcome& outcome : in_order) {
      // Interleaved answers can leave outcomes for quizzes 5, 6, 5. The two for 5 become one row
      // here, right only if both were; kept apart they could pass for two quizzes in a row.
      if (!rows.empty() && rows.back().entry == entry && rows.back().quiz == outcome.quiz) {
        rows.back().all_right_first = rows.back().all_right_first && outcome.all_right_first;
      } else {
        rows.push_back({entry, outcome.quiz, outcome.all_right_first});
      }
    }
  }
  // Qualified because the plain name would find this member, which takes no rows.
  return tolvane::entries_to_review(rows);
}

void BrowserRecord::note_answer(std::string_view entry, std::int64_t quiz, bool first_right) {
  auto place = quizzes_by_entry_.find(entry);
  if (place == quizzes_by_entry_.end())
    place = quizzes_by_entry_.try_emplace(std::string(entry)).first;
  std::vector<QuizOutcome>& outcomes = place->second;
  // Only the latest outcome is compared; one wrong first attempt settles it for that quiz.
  if (!outcomes.empty() && outcomes.back().quiz == quiz) {
    outcomes.back().all_right_first = outcomes.back().all_right_first && first_right;
  } else {
    outcomes.push_back({quiz, first_right});
  }
}

}  // namespace tolvane
