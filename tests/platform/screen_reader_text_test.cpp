// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's text as the page gives it to a screen reader: read back from the pixels, with
// the pictures and the blinking marker left out, and the lines that a new screen adds.
#include "platform/screen_reader_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/font.hpp"
#include "platform/framebuffer.hpp"

namespace tolvane {
namespace {

using Lines = std::vector<std::string>;

TEST(ScreenReaderText, ReadsTheScreensTextLineByLineWithoutPicturesOrMarker) {
  Framebuffer screen;
  screen.set_mode();
  screen.set_colour(14);
  screen.locate(2, 31);
  screen.print_text("M E N U");
  screen.locate(5, 9);
  screen.print_text("0. LOOK -   This will show you");
  // A picture in the cells of row 10, and text over part of it.
  screen.filled_box({0, 100}, {639, 120}, 4);
  screen.locate(23, 20);
  screen.print_text("Have you used this program before ? (Y/N)");
  // The marker, shown at the moment the text is read.
  screen.locate(23, 62);
  screen.set_colour(2);
  screen.print_text(">");

  const TextGrid grid = read_text_grid(screen);
  ASSERT_NE(text_lines(grid).find('#'), std::string::npos) << "the picture reads as '#'";
  ASSERT_NE(text_lines(grid).find('>'), std::string::npos) << "the marker reads as '>'";
  const Lines expected = {
      "M E N U",
      "0. LOOK - This will show you",
      "Have you used this program before ? (Y/N)",
  };
  EXPECT_EQ(screen_reader_lines(grid, TextCell{23, 62}), expected);
  // Without a marker cell the ">" is text like any other.
  EXPECT_EQ(screen_reader_lines(grid, std::nullopt).back(),
            "Have you used this program before ? (Y/N) >");
}

TEST(ScreenReaderText, ABlankScreenHasNoLinesAndAMarkerOffTheGridChangesNothing) {
  Framebuffer screen;
  screen.set_mode();
  const TextGrid grid = read_text_grid(screen);
  EXPECT_EQ(screen_reader_lines(grid, std::nullopt), Lines{});
  TextGrid edges = grid;
  edges.front().back() = 'X';
  edges.back().front() = 'Y';
  for (const TextCell marker :
       {TextCell{0, 1}, TextCell{26, 1}, TextCell{1, 81}, TextCell{25, 0}}) {
    EXPECT_EQ(screen_reader_lines(edges, marker), (Lines{"X", "Y"}));
  }
  EXPECT_EQ(screen_reader_lines(edges, TextCell{1, 80}), (Lines{"Y"}));
}

TEST(ScreenReaderText, NewLinesAreThoseTheScreenBeforeDidNotShow) {
  const Lines menu = {"M E N U", "0. LOOK", "To enter your choice PRESS 0, 1, 2, 3, 4 or 5."};
  const Lines confirm = {"M E N U", "0. LOOK", "Is this correct ? (Y/N)"};
  EXPECT_EQ(new_lines(menu, confirm), Lines{"Is this correct ? (Y/N)"});
  EXPECT_EQ(new_lines({}, menu), menu);
  EXPECT_EQ(new_lines(menu, menu), Lines{});
}

}  // namespace
}  // namespace tolvane
