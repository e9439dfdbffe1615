// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The eight question pages of the quiz: a title, lettered choice lines printed right of the
// picture and a prompt under it. The letter that starts a choice line is the answer letter the
// answer blocks of the question pool refer to.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tolvane {

enum class QuestionPage : std::uint8_t {
  type,
  length,
  fishing,
  towing,
  aspect,
  doing,
  fog,
  fog_signal,
};

// A choice line: printed at its row, at the column all choice lines share.
struct PageLine {
  int row = 1;
  std::string_view text;
};

struct QuestionPageText {
  QuestionPage page = QuestionPage::type;
  std::string_view title;
  // Rows 1 to line_count belong to the page; rows without a line stay empty.
  int line_count = 0;
  std::string_view prompt;
  std::span<const PageLine> lines;
};

inline constexpr int page_title_row = 2;
inline constexpr int page_title_column = 8;
inline constexpr int page_line_column = 38;
inline constexpr int page_prompt_row = 18;
inline constexpr int page_prompt_column = 3;

// clang-format off
inline constexpr std::array<PageLine, 17> type_page_lines = {{
    // row  text
    {2,     "A, Power Driven Vessel"},
    {3,     "B, Tug & Tow"},
    {4,     "C, Tug hampered by tow"},
    {5,     "D, Not Under Command"},
    {6,     "E, Restricted in her Ability to Manoeuvre"},
    {7,     "F, Fishing vessel other than a trawler"},
    {8,     "G, Trawler"},
    {9,     "H, Any type of fishing vessel"},
    {10,    "I, Sailing Vessel"},
    {11,    "J, Vessel engaged on PILOTAGE duty"},
    {12,    "K, Vessel engaged in MINECLEARANCE"},
    {13,    "L, Constrained by Draught"},
    {14,    "M, At Anchor"},
    {15,    "N, Engaged in DREDGING or UNDERWATER"},
    {16,    "    operations"},
    {17,    "P, Aground"},
    {18,    "R, Aground or Not Under Command"},
}};

inline constexpr std::array<PageLine, 11> length_page_lines = {{
    // row  text
    {2,     "A vessel of less than the stated"},
    {3,     "length MAY show signals but vessels of"},
    {4,     "or greater than stated length MUST"},
    {5,     "show the required signals"},
    {8,     "A, No specified length"},
    {10,    "B, 100 metres or more"},
    {12,    "C, 50 metres or more"},
    {14,    "D, Less than 50 metres"},
    {16,    "E, Could be B or C"},
    {18,    "F, Less than 20 metres"},
    {20,    "G, Less than 12 metres"},
}};

inline constexpr std::array<PageLine, 7> fishing_page_lines = {{
    // row  text
    {5,     "A, Engaged in PAIR TRAWLING"},
    {7,     "B, Engaged in PURSE SEINING"},
    {9,     "C, HAULING her nets"},
    {11,    "D, SHOOTING her nets"},
    {13,    "E, Nets FAST upon an obstruction"},
    {15,    "F, Nets EXTENDING more than 150 metres"},
    {16,    "   into a seaway"},
}};

inline constexpr std::array<PageLine, 14> towing_page_lines = {{
    // row  text
    {4,     "A, Tow alongside."},
    {5,     "B, Pushed ahead."},
    {6,     "C, Astern >200m in length."},
    {7,     "D, Astern <= 200m in length."},
    {8,     "E, Could be conspicuous or partly"},
    {9,     "   submerged."},
    {11,    "INCONSPICUOUS or PARTLY SUBMERGED tow."},
    {13,    "F, Dracone."},
    {14,    "G, Greater than 200m in length."},
    {15,    "H, 200m or LESS in length."},
    {16,    "I, Greater than 100m in length."},
    {17,    "J, Less than 100m in length."},
    {18,    "K, 25m or MORE in width."},
    {19,    "L, Any inconspicuous tow <=200m."},
}};

inline constexpr std::array<PageLine, 10> aspect_page_lines = {{
    // row  text
    {1,     "A, Ahead."},
    {3,     "B, Starboard Side."},
    {5,     "C, Port Side."},
    {7,     "D, Starboard Quarter"},
    {9,     "E, Port Quarter"},
    {11,    "F, Any Direction"},
    {13,    "G, Astern"},
    {15,    "H, Dead Ahead or Right Astern"},
    {17,    "I, Anywhere abaft 22.5 Degrees"},
    {18,    "   abaft the beam"},
}};

inline constexpr std::array<PageLine, 8> doing_page_lines = {{
    // row  text
    {5,     "A, Under way & making way."},
    {7,     "B, Underway & not making way(Stopped)"},
    {9,     "C, Underway, MAY or MAY NOT be making way."},
    {11,    "D, Underway, MAY or MAY NOT be making way"},
    {12,    "   OR at anchor"},
    {14,    "E, Underway and NOT making way (Stopped)"},
    {15,    "   OR at anchor"},
    {17,    "F, At anchor"},
}};

inline constexpr std::array<PageLine, 20> fog_page_lines = {{
    // row  text
    {2,     "At intervals NOT EXCEEDING 2 minutes"},
    {3,     "A, One prolonged blast if making way OR"},
    {4,     "   two prolonged blasts if stopped."},
    {5,     "B, One prolonged blast followed by two"},
    {6,     "   short blasts."},
    {7,     "C, As B, followed by one prolonged blast"},
    {8,     "   followed by THREE short  blasts"},
    {9,     "   if manned."},
    {10,    "D, As A, followed by 4 short blasts."},
    {12,    "At intervals NOT EXCEEDING 1 Minute:"},
    {13,    "E, Rapid ringing of the bell for 5"},
    {14,    "   seconds."},
    {15,    "F, As E, followed by a rapid sounding of"},
    {16,    "   the gong aft for 5 seconds."},
    {17,    "G, As E or F, followed by 4 short blasts."},
    {18,    "H, 3 Strokes on the bell followed by rapid"},
    {19,    "   ringing for 5 seconds, followed by"},
    {20,    "   3 strokes."},
    {21,    "I, As H, followed by rapid sounding "},
    {22,    "   of the gong aft for 5 seconds."},
}};

// Item C names every vessel that sounds one prolonged blast and two short: under way, not
// under command, restricted in her ability to manoeuvre, constrained by her draught, sailing,
// fishing, towing or pushing; and at anchor, fishing or restricted in her work.
// Items F and H sound the gong of Rule 35(g): "In a vessel of 100 metres or more in length".
inline constexpr std::array<PageLine, 12> fog_signal_page_lines = {{
    // row  text
    {1,     "A. Power driven  vessel  making  way."},
    {3,     "B. Power driven vessel making no way."},
    {5,     "C. Not  under command, R.A.M., constrained"},
    {6,     "   by draught, sailing, fishing, towing or"},
    {7,     "   pushing; fishing or R.A.M. at anchor."},
    {8,     "D. Engaged in towing with manned tow."},
    {10,    "E. Vessel at anchor LESS  than  100m."},
    {12,    "F. Vessel at anchor 100m or more."},
    {14,    "G. Vessel  aground  LESS  than  100m."},
    {16,    "H. Vessel  aground  100m or more."},
    {18,    "I. Pilot  vessel making way"},
    {20,    "J. Pilot  vessel  < 100m  at  anchor."},
}};

inline constexpr std::array<QuestionPageText, 8> question_pages = {{
    // page                      title                           lines  prompt                               choice lines
    {QuestionPage::type,         "TYPE OF VESSEL",               18,    "What type of vessel is it ?",       type_page_lines},
    {QuestionPage::length,       "Vessel's Length",              20,    "What is the required length ?",     length_page_lines},
    {QuestionPage::fishing,      "Fishing Vessels",              16,    "What is the vessel doing",          fishing_page_lines},
    {QuestionPage::towing,       "VESSEL OR OBJECT BEING TOWED", 19,    "What is the Object or Vessel ?",    towing_page_lines},
    {QuestionPage::aspect,       "   ASPECT",                    18,    "What is the vessel's aspect ?",     aspect_page_lines},
    {QuestionPage::doing,        "  SPEED",                      17,    "What is the vessel doing ?",        doing_page_lines},
    {QuestionPage::fog,          "FOG SIGNALS",                  22,    "What is the vessel's fog signal ?", fog_page_lines},
    {QuestionPage::fog_signal,   "F O G  S I G N A L",           20,    "Listen to the fog signal.... ",     fog_signal_page_lines},
}};
// clang-format on

[[nodiscard]] constexpr const QuestionPageText& question_page_text(QuestionPage page) {
  return question_pages.at(static_cast<std::size_t>(page));
}

namespace question_page_checks {

constexpr bool pages_stand_in_enum_order() {
  for (std::size_t i = 0; i < question_pages.size(); ++i) {
    if (static_cast<std::size_t>(question_pages[i].page) != i) return false;
  }
  return true;
}

// Choice lines go down the page in order, within its rows, and end before the last column.
constexpr bool lines_fit_their_page() {
  constexpr std::size_t room = 80 - page_line_column + 1;
  for (const QuestionPageText& page : question_pages) {
    int previous_row = 0;
    for (const PageLine& line : page.lines) {
      if (line.row <= previous_row || line.row > page.line_count) return false;
      if (line.text.empty() || line.text.size() > room) return false;
      previous_row = line.row;
    }
  }
  return true;
}

// The title and the prompt stay left of the choice lines; no page reaches the pause prompt.
constexpr bool titles_and_prompts_stay_left() {
  for (const QuestionPageText& page : question_pages) {
    if (page.title.size() + page_title_column > page_line_column) return false;
    if (page.prompt.size() + page_prompt_column > page_line_column) return false;
    if (page.line_count < 1 || page.line_count > 22) return false;
  }
  return true;
}

static_assert(pages_stand_in_enum_order());
static_assert(lines_fit_their_page());
static_assert(titles_and_prompts_stay_left());

}  // namespace question_page_checks

}  // namespace tolvane
