// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the program read as prose: every further-information block and page on the
// smallest lengths, getting-started page and Look menu table, taken as one paragraph each, has no
// word doubled within or across its lines, a blank after every comma and none before it, balanced
// parentheses, and neither Rule 31 (the seaplanes' rule) cited for the vessel aground nor Rule
// 24(h) for the vessel not normally engaged in towing. The quiz's pages, Look's name lines and the
// whistle-signals page are checked the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/further_information_pages.hpp"
#include "data/getting_started_pages.hpp"
#include "data/look_entries.hpp"
#include "data/look_menus.hpp"
#include "data/question_page_texts.hpp"
#include "data/whistle_signal_tables.hpp"

namespace tolvane {
namespace {

struct Paragraph {
  std::string name;
  std::string text;
};

std::string lower_case(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool is_word(std::string_view token) {
  return !token.empty() && std::all_of(token.begin(), token.end(),
                                       [](unsigned char c) { return std::isalpha(c) != 0; });
}

// Two words in a row with nothing but blanks between them. A letter standing alone is left
// out unless it is "a": spaced-out headings ("G O O D") are not doubled words.
std::vector<std::string> doubled_words(std::string_view text) {
  std::istringstream tokens{std::string(text)};
  std::vector<std::string> doubled;
  std::string previous;
  for (std::string token; tokens >> token; previous = token) {
    if (!is_word(token) || lower_case(token) != lower_case(previous)) continue;
    if (token.size() == 1 && lower_case(token) != "a") continue;
    std::string pair = previous;
    pair += ' ';
    pair += token;
    doubled.push_back(std::move(pair));
  }
  return doubled;
}

// Whether the parentheses close in order and all of them close.
bool parentheses_balance(std::string_view text) {
  int depth = 0;
  for (const char c : text) {
    if (c == '(') ++depth;
    if (c == ')' && --depth < 0) return false;
  }
  return depth == 0;
}

// The run of text without blanks that holds the character at the position.
std::string_view word_around(std::string_view text, std::size_t at) {
  const std::size_t blank_before = text.rfind(' ', at);
  const std::size_t start = blank_before == std::string_view::npos ? 0 : blank_before + 1;
  return text.substr(start, text.find(' ', at) - start);
}

// What is wrong with the paragraph, one line for each fault; empty when nothing is.
std::vector<std::string> faults_in(std::string_view text) {
  std::vector<std::string> faults;
  for (const std::string& pair : doubled_words(text))
    faults.emplace_back("doubled \"" + pair + "\"");
  for (std::size_t at = text.find(','); at != std::string_view::npos; at = text.find(',', at + 1)) {
    if (at + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[at + 1])) != 0) {
      faults.emplace_back("no blank after the comma in \"" + std::string(word_around(text, at)) +
                          "\"");
    }
    if (at > 0 && text[at - 1] == ' ') faults.emplace_back("a blank before a comma");
  }
  if (!parentheses_balance(text)) faults.emplace_back("unbalanced parentheses");
  // Rule 31 is the seaplanes'; the vessel aground's lights and shapes are Rule 30(d).
  const std::string lower = lower_case(text);
  if (lower.find("aground") != std::string::npos && lower.find("rule 31") != std::string::npos) {
    faults.emplace_back("Rule 31 cited for the vessel aground");
  }
  // The vessel not normally engaged in towing operations is paragraph (i) of Rule 24 in force.
  if (lower.find("not normally engaged in towing") != std::string::npos &&
      (lower.find("24(h)") != std::string::npos || lower.find("24 (h)") != std::string::npos)) {
    faults.emplace_back("Rule 24(h) cited for the vessel not normally towing");
  }
  return faults;
}

// The lines of a table as one paragraph, each line's blanks collapsed away at its ends, so a
// doubled word across a line break reads as one within the text.
template <typename Lines>
std::string joined(const Lines& lines) {
  std::string text;
  for (const std::string_view line : lines) {
    text += ' ';
    text += line;
  }
  std::string collapsed;
  for (const char c : text) {
    if (c == ' ' && (collapsed.empty() || collapsed.back() == ' ')) continue;
    collapsed += c;
  }
  if (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
  return collapsed;
}

// Entries in reading order: by row, then by column.
std::string joined_entries(std::span<const TextEntry> entries) {
  std::vector<TextEntry> ordered(entries.begin(), entries.end());
  std::stable_sort(ordered.begin(), ordered.end(), [](const TextEntry& a, const TextEntry& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  });
  std::vector<std::string_view> lines;
  lines.reserve(ordered.size());
  for (const TextEntry& entry : ordered) lines.push_back(entry.text);
  return joined(lines);
}

std::vector<Paragraph> further_information_paragraphs() {
  std::vector<Paragraph> paragraphs;
  for (const FurtherInformationBlock& block : further_information_blocks) {
    std::string name = "further information " + std::string(1, category_key(block.category));
    if (block.mode_key != no_mode_key) name += std::string(" mode ") + block.mode_key;
    paragraphs.push_back({name, joined(block.lines)});
  }
  for (const LengthInformationPage& page : length_information_pages) {
    paragraphs.push_back(
        {"length information " + std::to_string(page.length_class), joined(page.lines)});
  }
  paragraphs.push_back(
      {"further information prompt", joined_entries(std::array{further_information_prompt})});
  return paragraphs;
}

std::vector<Paragraph> getting_started_paragraphs() {
  std::vector<Paragraph> paragraphs;
  for (std::size_t i = 0; i < getting_started_pages.size(); ++i) {
    paragraphs.push_back({"getting started page " + std::to_string(i + 1),
                          joined_entries(getting_started_pages[i].texts)});
  }
  paragraphs.push_back(
      {"getting started prompt", joined_entries(std::array{getting_started_prompt})});
  return paragraphs;
}

std::vector<Paragraph> look_menu_paragraphs() {
  return {
      {"vessel list", joined(vessel_list_lines)},
      {"vessel list texts", joined_entries(vessel_list_texts)},
      {"aground lengths", joined(aground_length_lines)},
      {"lengths and speeds", joined(length_and_speed_lines)},
      {"towing menu", joined_entries(towing_menu_texts)},
      {"common menu", joined_entries(common_menu_texts)},
      {"fishing and towing extras",
       joined_entries(std::array{additional_signals_heading, hampered_tow_line, purse_seining_line,
                                 outlying_gear_line, trawler_menu_text})},
      {"toggle lines",
       joined(std::array{purse_seining_text, outlying_gear_text, hampered_tow_text})},
  };
}

// The texts of the quiz's question pages and Look's information bar belong to those screens'
// tables; the checks read them as they are.
std::vector<Paragraph> question_page_paragraphs() {
  std::vector<Paragraph> paragraphs;
  for (const QuestionPageText& page : question_pages) {
    std::vector<std::string_view> lines = {page.title};
    for (const PageLine& line : page.lines) lines.push_back(line.text);
    lines.push_back(page.prompt);
    paragraphs.push_back({"question page " + joined(std::array{page.title}), joined(lines)});
  }
  return paragraphs;
}

std::vector<Paragraph> look_entry_paragraphs() {
  std::vector<Paragraph> paragraphs;
  paragraphs.reserve(look_entries.size());
  for (const LookEntry& entry : look_entries) {
    paragraphs.push_back({"Look entry " + std::string(1, category_key(entry.category)),
                          joined(std::array{entry.name_line_1, entry.name_line_2,
                                            std::string_view("Rule"), entry.rule})});
  }
  return paragraphs;
}

// The whistle-signals page: its menu, each information page, and each signal's words.
std::vector<Paragraph> whistle_page_paragraphs() {
  std::vector<Paragraph> paragraphs = {{"whistle menu", joined_entries(whistle_menu_texts)}};
  for (std::size_t i = 0; i < whistle_information_pages.size(); ++i) {
    paragraphs.push_back({"whistle information page " + std::to_string(i + 1),
                          joined(whistle_information_pages[i])});
  }
  for (const WhistleSignal& signal : whistle_signals) {
    paragraphs.push_back({"whistle signal " + std::string(1, signal.key),
                          joined(std::array{signal.bar_text, signal.meaning, signal.given_by})});
  }
  return paragraphs;
}

void expect_no_faults(const std::vector<Paragraph>& paragraphs) {
  ASSERT_FALSE(paragraphs.empty());
  for (const Paragraph& paragraph : paragraphs) {
    ASSERT_FALSE(paragraph.text.empty()) << paragraph.name;
    EXPECT_EQ(faults_in(paragraph.text), std::vector<std::string>{})
        << paragraph.name << ": \"" << paragraph.text << "\"";
  }
}

// The checks themselves, on texts with one fault each and on texts that only look like one.
struct CheckCase {
  std::vector<std::string_view> lines;
  std::vector<std::string> faults;
};

TEST(TextChecks, FindEachKindOfFaultAndPassTextsThatOnlyLookFaulty) {
  const std::vector<CheckCase> cases = {
      {{"means  any", "any vessel"}, {"doubled \"any any\""}},
      {{"propelled by machinery is is considered"}, {"doubled \"is is\""}},
      {{"dangerous for", "For another"}, {"doubled \"for For\""}},
      {{"may also sound an", "an appropriate"}, {"doubled \"an an\""}},
      {{"a a vessel"}, {"doubled \"a a\""}},
      {{"engaged in dredging,surveying"}, {"no blank after the comma in \"dredging,surveying\""}},
      {{"a vessel aground ,  may"}, {"a blank before a comma"}},
      {{"(See Rule 23(b)."}, {"unbalanced parentheses"}},
      {{"see Rule 23)b("}, {"unbalanced parentheses"}},
      {{"Vessel Aground", "Rule  31d"}, {"Rule 31 cited for the vessel aground"}},
      {{"A vessel aground: see RULE 31(d)."}, {"Rule 31 cited for the vessel aground"}},
      {{"Rule 24 (h) gives details for a vessel not", "normally engaged in towing operations"},
       {"Rule 24(h) cited for the vessel not normally towing"}},
      // Spaced-out headings, a number after a comma, one word ending a line and another
      // starting the next, and the rules in force.
      {{"G O O D    L U C K !"}, {}},
      {{"Annex 1(2i,3c & 6)"}, {}},
      {{"the lights for a", "vessel of her size"}, {}},
      {{"A vessel aground: Rule 30(d)."}, {}},
      {{"Rule 31 for a seaplane."}, {}},
      {{"Rule 24(i) gives details for a vessel not", "normally engaged in towing operations"}, {}},
  };
  for (const CheckCase& c : cases) {
    const std::string text = joined(c.lines);
    EXPECT_EQ(faults_in(text), c.faults) << text;
  }
}

TEST(TextChecks, FurtherInformationBlocksReadCleanly) {
  expect_no_faults(further_information_paragraphs());
}

TEST(TextChecks, GettingStartedPagesReadCleanly) {
  expect_no_faults(getting_started_paragraphs());
}

TEST(TextChecks, LookMenusReadCleanly) {
  expect_no_faults(look_menu_paragraphs());
}

// The quiz's question pages.
TEST(TextChecks, QuestionPagesReadCleanly) {
  expect_no_faults(question_page_paragraphs());
}

TEST(TextChecks, TheWhistleSignalsPageReadsCleanly) {
  expect_no_faults(whistle_page_paragraphs());
}

// Look's name lines and rule boxes, the aground rule among them.
TEST(TextChecks, LookEntryNamesAndRulesReadCleanly) {
  expect_no_faults(look_entry_paragraphs());
}

// The vessel list names the category as the information bar does.
TEST(TextChecks, TheVesselListSpellsDraughtAsTheInformationBarDoes) {
  const std::optional<LookEntry> entry = look_entry_for(Category::constrained_by_draught);
  ASSERT_TRUE(entry.has_value());
  ASSERT_NE(entry->name_line_2.find("Draught"), std::string_view::npos);
  const std::string list = joined(vessel_list_lines);
  EXPECT_NE(list.find("H. Constrained by Draught."), std::string::npos) << list;
  EXPECT_EQ(lower_case(list).find("draft"), std::string::npos) << list;
}

}  // namespace
}  // namespace tolvane
