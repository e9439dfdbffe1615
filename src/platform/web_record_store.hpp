// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's store of the learner's record, in the browser's IndexedDB: what the review needs of
// the quizzes kept there before, and each new quiz and answer as a JSON object. Nothing leaves the
// page. When the browser keeps nothing for the page, or its record is a newer Tolvane's, the page
// says so in one line at the first quiz and the quiz goes on without keeping anything.
#pragma once

#include <string>
#include <string_view>

namespace tolvane::web_record_store {

// Opens the page's record and reads the entries of each quiz kept there, one line
// "quiz<TAB>entry<TAB>right" each, right 1 when every first attempt at the entry in that quiz
// was right; the browser has its turn while it reads.
[[nodiscard]] std::string kept_quiz_entries();

// Each begun quiz's answers and its end are kept with it.
void keep_quiz_begun(std::string_view json);
void keep_answer(std::string_view json);
void keep_quiz_ended(std::string_view json);

// Whether the page was opened by its "Review" button, which opens it afresh for the review.
[[nodiscard]] bool review_asked();

}  // namespace tolvane::web_record_store
