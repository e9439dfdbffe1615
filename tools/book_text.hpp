// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the picture book, taken from the program's tables: the right answers of the
// quiz spelled out from the question pages, the fog signals described from their parts, and
// the names and further information of the Look categories; and the escaping of text for HTML.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/further_information_pages.hpp"
#include "data/look_entries.hpp"
#include "data/pool_records.hpp"
#include "data/question_page_texts.hpp"

namespace tolvane::book {

// Adds the pieces to the end of the page, without the temporaries of a chain of +.
template <typename... Pieces>
void append(std::string& html, const Pieces&... pieces) {
  ((html += pieces), ...);
}

template <typename... Pieces>
std::string joined(const Pieces&... pieces) {
  std::string text;
  append(text, pieces...);
  return text;
}

// The text with &, <, >, " and ' written as HTML character references.
std::string escape(std::string_view text);

// The text without its leading and trailing blanks, each run of blanks inside made one: the
// screen's texts line up with doubled blanks that a page of flowing text does not need.
std::string collapse_blanks(std::string_view text);

// "Speed:" without its colon.
std::string strip_colon(std::string_view text);

// A menu line without its key: "Purse Seining." of " J. Purse Seining.".
std::string without_key(std::string_view line);

// The first letter a capital.
std::string capitalised(std::string_view text);

// The text of the choice the letter starts on the page, with the lines that continue it and
// without the letter; throws std::out_of_range when the page has no such choice.
std::string choice_text(QuestionPage page, char letter);

struct Answer {
  std::string question;
  std::string letter;
  std::string text;
};

// The questions the entry's answer block answers, in the block's order, each with its letter
// and the text of that choice on its page, once for every letter it accepts; the questions it
// leaves out are not listed.
std::vector<Answer> answers_of(const AnswerBlock& block);

// The choice of the fog-signal page that is the fog item's right answer.
std::string fog_answer_text(char letter);

// How the numbered fog signal sounds for a vessel of the length class, and how often.
std::string fog_signal_description(int signal_number, int length_class);

// The information bar's label of the length class, as ">=100m".
std::string length_label(int length_class);

// The entry's two name lines as one.
std::string look_entry_name(const LookEntry& entry);

// The seven lines of a further-information block or page as one paragraph.
std::string further_information_text(std::span<const std::string_view> lines);

}  // namespace tolvane::book
