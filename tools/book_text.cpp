// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_text.hpp"

#include <array>
#include <cstddef>
#include <stdexcept>

#include "data/fog_signals.hpp"
#include "data/look_label_texts.hpp"

namespace tolvane::book {

// Turns entries of the program's data tables into plain running text. answers_of pairs each answer
// of a block with its question page and lets choice_text find the letter there, while
// fog_signal_description walks a signal's parts and joins their phrases. The lookups by letter,
// signal number and length class throw std::out_of_range when the tables hold no match. Results
// are unescaped: escape goes last and once, since a second pass would escape the ampersands of the
// first.
std::string escape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string collapse_blanks(std::string_view text) {
  std::string collapsed;
  bool blank_before = false;
  for (const char c : text) {
    if (c == ' ') {
      // A blank is only remembered here and written once another character follows, so trailing
      // blanks vanish; while nothing has been collected the flag stays false, so leading ones
      // vanish too. "  a  b " becomes "a b".
      blank_before = !collapsed.empty();
      continue;
    }
    if (blank_before) collapsed += ' ';
    blank_before = false;
    collapsed += c;
  }
  return collapsed;
}

std::string strip_colon(std::string_view text) {
  if (text.ends_with(':')) text.remove_suffix(1);
  return std::string(text);
}

std::string without_key(std::string_view line) {
  std::string text = collapse_blanks(line);
  // Collapsing first puts the key at index 0, whatever blanks stood before it. The size test cuts
  // the key only when text is left behind it.
  if (text.size() > 3 && text[1] == '.' && text[2] == ' ') text.erase(0, 3);
  return text;
}

std::string capitalised(std::string_view text) {
  std::string result(text);
  if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') {
    result[0] = static_cast<char>(result[0] - 'a' + 'A');
  }
  return result;
}

namespace {

// A choice line starts with its letter and a comma or a full stop; the lines after it that
// start with a blank continue it.
bool starts_choice(std::string_view line, char letter) {
  return line.size() > 2 && line[0] == letter && (line[1] == ',' || line[1] == '.');
}

}  // namespace

std::string choice_text(QuestionPage page, char letter) {
  const auto lines = question_page_text(page).lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!starts_choice(lines[i].text, letter)) continue;
    std::string text(lines[i].text.substr(2));
    // The first line that does not start with a blank, an empty one included, ends the choice. The
    // blanks doubled by joining go in collapse_blanks.
    for (std::size_t next = i + 1; next < lines.size() && lines[next].text.starts_with(' ');
         ++next) {
      text += ' ';
      text += lines[next].text;
    }
    return collapse_blanks(text);
  }
  throw std::out_of_range("no choice " + std::string(1, letter) + " on the page \"" +
                          collapse_blanks(question_page_text(page).title) + "\"");
}

std::vector<Answer> answers_of(const AnswerBlock& block) {
  struct Question {
    std::string_view name;
    QuestionPage page;
    std::string_view letter;
  };
  // Every extra kind other than towing reads its occupation from the fishing page; with an empty
  // occupation_answer the page chosen here is never read.
  const QuestionPage occupation_page =
      block.extra_kind == ExtraKind::towing ? QuestionPage::towing : QuestionPage::fishing;
  const std::array<Question, 6> questions = {{
      {"Type", QuestionPage::type, block.type_answer},
      {"Length", QuestionPage::length, block.length_answer},
      {"Occupation", occupation_page, block.occupation_answer},
      {"Aspect", QuestionPage::aspect, block.aspect_answer},
      {"Doing", QuestionPage::doing, block.speed_answer},
      {"Fog signal", QuestionPage::fog, block.fog_answer},
  }};
  std::vector<Answer> answers;
  // An answer that accepts several letters gives a row to each.
  for (const Question& question : questions) {
    // An empty answer runs this loop zero times, which is how an unanswered question is left out.
    // "AB" gives two rows with the same question name.
    for (const char letter : question.letter) {
      answers.push_back(
          {std::string(question.name), std::string(1, letter), choice_text(question.page, letter)});
    }
  }
  return answers;
}

std::string fog_answer_text(char letter) {
  return choice_text(QuestionPage::fog_signal, letter);
}

namespace {

std::string count_word(int count) {
  constexpr std::array<std::string_view, 5> words = {"no", "one", "two", "three", "four"};
  // The test for a negative count comes before the cast, which would wrap it to a huge index.
  // Counts from five up are written in digits.
  return count >= 0 && count < static_cast<int>(words.size())
             ? std::string(words.at(static_cast<std::size_t>(count)))
             : std::to_string(count);
}

// "- . ." as "one prolonged, then two short blasts".
std::string blasts(std::string_view pattern) {
  std::string text;
  char previous = ' ';
  int run = 0;
  int total = 0;
  const auto close_run = [&] {
    // The first mark always differs from the initial blank, so close_run is called once before
    // anything is counted; without this return the text would begin with "no short".
    if (run == 0) return;
    if (!text.empty()) text += ", then ";
    text += count_word(run) + (previous == '-' ? " prolonged" : " short");
  };
  for (const char c : pattern) {
    if (c == ' ') continue;
    if (c != previous) {
      close_run();
      previous = c;
      run = 0;
    }
    ++run;
    ++total;
  }
  // The loop closes a run only when the mark changes, so the last run is still open here. For "- .
  // ." the change to '.' wrote "one prolonged", and this call adds ", then two short".
  close_run();
  // The plural follows the total, not the last run: one prolonged and one short still end in
  // "blasts".
  return "on the whistle " + text + (total == 1 ? " blast" : " blasts");
}

}  // namespace

std::string fog_signal_description(int signal_number, int length_class) {
  const FogSignal* signal = fog_signal_numbered(signal_number);
  if (signal == nullptr) throw std::out_of_range("no fog signal " + std::to_string(signal_number));
  std::string text;
  const auto add = [&text](const std::string& part) {
    if (!text.empty()) text += "; ";
    text += part;
  };
  for (const FogPart& part : signal->parts) {
    switch (part.kind) {
      case FogPartKind::none:
        break;
      case FogPartKind::pattern:
        add(blasts(part.quiz_pattern));
        break;
      case FogPartKind::bell:
        add("rapid ringing of the bell");
        break;
      case FogPartKind::gong:
        add("rapid ringing of the gong");
        break;
      case FogPartKind::gong_if_100m:
        // Below gong_length_class nothing is added, not even a separator, because add writes the
        // "; " itself.
        if (length_class >= gong_length_class) add("rapid ringing of the gong");
        break;
      case FogPartKind::three_strokes:
        add(count_word(separate_stroke_count) + " separate strokes on the bell");
        break;
    }
  }
  // The bell, gong and strokes at least every minute; every other signal every 2 minutes.
  const std::string_view interval =
      signal->line == FogLine::one_minute ? interval_one_minute : interval_two_minutes;
  // The capital is set after joining, so only the first phrase gets one.
  return capitalised(text) + ", at intervals " + collapse_blanks(interval);
}

std::string length_label(int length_class) {
  const std::string_view text = length_label_text(length_class);
  // An empty label is how length_label_text's answer is recognised as no such class.
  if (!text.empty()) return collapse_blanks(text);
  throw std::out_of_range("no length class " + std::to_string(length_class));
}

std::string look_entry_name(const LookEntry& entry) {
  // When the second name line is empty, collapse_blanks drops the joining blank again.
  return collapse_blanks(std::string(entry.name_line_1) + " " + std::string(entry.name_line_2));
}

std::string further_information_text(std::span<const std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) {
    text += ' ';
    text += line;
  }
  return collapse_blanks(text);
}

}  // namespace tolvane::book
