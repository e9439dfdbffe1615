// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The eight question pages as the quiz prints them: where the title, the choice lines and the
// prompt go, in which colours, and that printing a page clears nothing around it.
#include "quiz/question_pages.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "platform/font.hpp"
#include "platform/headless.hpp"
#include "platform/services.hpp"
#include "quiz/quiz_checks.hpp"
#include "support/shell_checks.hpp"

namespace tolvane {
namespace {

using test::glyph_colour;
using test::set_up_quiz_screen;
using test::text_at;

// Expectations for one page, written out by hand rather than taken from question_page_text(). The
// cases fill it by position, so field order matters: title and prompt are both strings, and
// swapping them would still compile.
struct PageCase {
  QuestionPage page = QuestionPage::type;
  std::string title;
  std::string prompt;
  // How many choice lines the page has in all, which the samples need not cover: the type page has
  // 18 lines and four samples.
  int line_count = 0;
  // A few choice lines as the text gives them, blanks and spelling included.
  std::vector<PageLine> samples;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PageCase. A failing case is then reported by its title instead of as raw bytes.
void PrintTo(const PageCase& test, std::ostream* out) {
  *out << test.title;
}

class QuestionPages : public ::testing::TestWithParam<PageCase> {};

// Printed on a screen painted all over, the cells the page prints read back as text and every
// other cell as paint ("#"), so the read-back shows exactly which cells the page wrote.
TEST_P(QuestionPages, PrintsTitleLinesAndPromptInTheirCellsAndNothingElse) {
  const PageCase& test = GetParam();
  HeadlessSession session([&](Services& services) {
    set_up_quiz_screen(services);
    // The paint has to go on after the set-up and before the page: painted later, it would cover
    // the very text under test.
    services.screen().filled_box({0, 0}, {639, 249}, 7);
    show_question_page(services, test.page);
  });
  session.finish();
  const Framebuffer& screen = session.screen();

  // Positions are row, then column, both counted from 1. Leading blanks belong to the title: "
  // ASPECT" takes columns 8 to 16, with its "A" at column 11.
  EXPECT_EQ(text_at(screen, {2, 8}, test.title.size()), test.title);
  EXPECT_EQ(glyph_colour(screen, {2, 8}, test.title.size()), 15);
  EXPECT_EQ(text_at(screen, {18, 3}, test.prompt.size()), test.prompt);
  EXPECT_EQ(glyph_colour(screen, {18, 3}, test.prompt.size()), 2);
  // The samples tie the screen to literal text. The grid below is built from question_page_text(),
  // so a spelling slip in that data would show up on both sides there and pass.
  for (const PageLine& line : test.samples) {
    EXPECT_EQ(text_at(screen, {line.row, 38}, line.text.size()), line.text) << "row " << line.row;
  }

  const QuestionPageText& page = question_page_text(test.page);
  EXPECT_EQ(page.line_count, test.line_count);
  TextGrid expected;
  expected.fill(std::string(80, '#'));
  // Turns positions counted from 1 into string indexes: print(18, 3, ...) writes from index 2 of
  // row 17. Replacing as many cells as the text has keeps the row 80 long, provided the text ends
  // by column 80; from column 38 that leaves room for 43 characters.
  const auto print = [&](int row, int column, std::string_view text) {
    expected.at(static_cast<std::size_t>(row - 1))
        .replace(static_cast<std::size_t>(column - 1), text.size(), text);
  };
  print(2, 8, test.title);
  print(18, 3, test.prompt);
  // Unlike the samples, this takes in every line of the page, so a line missing from the screen
  // leaves a mismatch in its row.
  for (const PageLine& line : page.lines) {
    print(line.row, 38, line.text);
    EXPECT_EQ(glyph_colour(screen, {line.row, 38}, line.text.size()), 15) << "row " << line.row;
  }
  const TextGrid shown = read_text_grid(screen);
  // Comparing row by row lets a failure name the row, counted from 1 like the positions above.
  for (std::size_t row = 0; row < shown.size(); ++row) {
    EXPECT_EQ(shown.at(row), expected.at(row)) << "row " << row + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, QuestionPages,
    ::testing::Values(
        PageCase{QuestionPage::type,
                 "TYPE OF VESSEL",
                 "What type of vessel is it ?",
                 18,
                 {{2, "A, Power Driven Vessel"},
                  {16, "    operations"},
                  {17, "P, Aground"},
                  {18, "R, Aground or Not Under Command"}}},
        PageCase{QuestionPage::length,
                 "Vessel's Length",
                 "What is the required length ?",
                 20,
                 {{3, "length MAY show signals but vessels of"}, {20, "G, Less than 12 metres"}}},
        PageCase{QuestionPage::fishing,
                 "Fishing Vessels",
                 "What is the vessel doing",
                 16,
                 {{13, "E, Nets FAST upon an obstruction"}, {16, "   into a seaway"}}},
        PageCase{QuestionPage::towing,
                 "VESSEL OR OBJECT BEING TOWED",
                 "What is the Object or Vessel ?",
                 19,
                 {{7, "D, Astern <= 200m in length."},
                  {11, "INCONSPICUOUS or PARTLY SUBMERGED tow."},
                  {19, "L, Any inconspicuous tow <=200m."}}},
        PageCase{QuestionPage::aspect,
                 "   ASPECT",
                 "What is the vessel's aspect ?",
                 18,
                 {{1, "A, Ahead."}, {18, "   abaft the beam"}}},
        PageCase{QuestionPage::doing,
                 "  SPEED",
                 "What is the vessel doing ?",
                 17,
                 {{7, "B, Underway & not making way(Stopped)"},
                  {11, "D, Underway, MAY or MAY NOT be making way"},
                  {17, "F, At anchor"}}},
        PageCase{QuestionPage::fog,
                 "FOG SIGNALS",
                 "What is the vessel's fog signal ?",
                 22,
                 {{7, "C, As B, followed by one prolonged blast"},
                  {8, "   followed by THREE short  blasts"},
                  {19, "   ringing for 5 seconds, followed by"},
                  {21, "I, As H, followed by rapid sounding "},
                  {22, "   of the gong aft for 5 seconds."}}},
        PageCase{QuestionPage::fog_signal,
                 "F O G  S I G N A L",
                 "Listen to the fog signal.... ",
                 20,
                 {{1, "A. Power driven  vessel  making  way."},
                  // Item C over rows 5 to 7, each line ending by column 80.
                  {5, "C. Not  under command, R.A.M., constrained"},
                  {6, "   by draught, sailing, fishing, towing or"},
                  {7, "   pushing; fishing or R.A.M. at anchor."},
                  // Rule 35(g)'s gong from 100 m: a vessel of exactly 100 m sounds it.
                  {10, "E. Vessel at anchor LESS  than  100m."},
                  {12, "F. Vessel at anchor 100m or more."},
                  {14, "G. Vessel  aground  LESS  than  100m."},
                  {16, "H. Vessel  aground  100m or more."},
                  {20, "J. Pilot  vessel  < 100m  at  anchor."}}}));

}  // namespace
}  // namespace tolvane
