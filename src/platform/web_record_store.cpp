// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web_record_store.hpp"

#include <string>

// What the page does for the record; written in web_record_store.js.
extern "C" {
// Opens the record and reads its quizzes' entries; the length of their text in bytes.
int tolvane_record_read();
// Copies the text read into the buffer, with a final zero.
void tolvane_record_copy(char* buffer, int size);
void tolvane_record_begin_quiz(const char* json);
void tolvane_record_keep_answer(const char* json);
void tolvane_record_end_quiz(const char* json);
int tolvane_record_review_asked();
}

namespace tolvane::web_record_store {

std::string kept_quiz_entries() {
  const int length = tolvane_record_read();
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  tolvane_record_copy(text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void keep_quiz_begun(std::string_view json) {
  tolvane_record_begin_quiz(std::string(json).c_str());
}

void keep_answer(std::string_view json) {
  tolvane_record_keep_answer(std::string(json).c_str());
}

void keep_quiz_ended(std::string_view json) {
  tolvane_record_end_quiz(std::string(json).c_str());
}

bool review_asked() {
  return tolvane_record_review_asked() != 0;
}

}  // namespace tolvane::web_record_store
