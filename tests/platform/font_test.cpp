// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/font.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "platform/framebuffer.hpp"

namespace tolvane {
namespace {

const std::string blank_row(80, ' ');

TEST(Font, PrintableCharactersHaveDistinctGlyphsAndTheSpaceIsBlank) {
  std::set<Glyph> seen;
  for (int c = 32; c <= 126; ++c) {
    const auto character = static_cast<unsigned char>(c);
    EXPECT_TRUE(font_has(character)) << c;
    EXPECT_TRUE(seen.insert(glyph_for(character)).second) << "glyph of " << c << " repeats";
  }
  EXPECT_EQ(glyph_for(' '), Glyph{});
  // Every other character shows as a question mark.
  for (const int c : {0, 9, 31, 127, 128, 200, 255}) {
    EXPECT_FALSE(font_has(static_cast<unsigned char>(c))) << c;
    EXPECT_EQ(glyph_for(static_cast<unsigned char>(c)), glyph_for('?')) << c;
  }
}

TEST(Font, GlyphsLookLikeTheirLetters) {
  // Spot checks of the converted bitmaps: "I" has a single central stem, "_" is a bottom bar.
  const Glyph& i = glyph_for('I');
  EXPECT_EQ(i.at(6), 0x10);
  const Glyph& underscore = glyph_for('_');
  int bar_rows = 0;
  for (const std::uint8_t row : underscore) bar_rows += row != 0 ? 1 : 0;
  EXPECT_EQ(bar_rows, 1);
  EXPECT_EQ(underscore.at(12), 0x7E);
}

class TextReadBackTest : public ::testing::Test {
 protected:
  void SetUp() override { fb.set_mode(); }
  Framebuffer fb;
};

TEST_F(TextReadBackTest, PrintedTextReadsBackInAnyNonZeroAttribute) {
  std::string all;
  for (int c = 32; c <= 126; ++c) all.push_back(static_cast<char>(c));
  for (int attribute = 1; attribute <= 15; ++attribute) {
    fb.clear_screen();
    fb.set_colour(attribute);
    fb.locate(24, 1);
    fb.print_text(all);  // runs on into row 25
    const TextGrid grid = read_text_grid(fb);
    EXPECT_EQ(grid[23], all.substr(0, 80)) << attribute;
    EXPECT_EQ(grid[24], all.substr(80) + std::string(65, ' ')) << attribute;
    EXPECT_EQ(grid[0], blank_row);
  }
}

TEST_F(TextReadBackTest, ReadsTextOverAPictureAndMarksEverythingElse) {
  fb.filled_box({0, 0}, {639, 13}, 4);  // row 1 is a solid drawing
  fb.set_colour(14);
  fb.locate(1, 3);
  fb.print_text("Hi");
  fb.set_colour(0);
  fb.locate(2, 1);
  fb.print_text("gone");  // attribute 0: the glyphs vanish
  fb.set_colour(10);
  fb.locate(3, 1);
  fb.print_text("ABCD");
  // Spoil "B" with an extra pixel of its own colour where the glyph has none, "C" with a glyph
  // pixel in another colour, and take one pixel away from "D".
  fb.set_pixel({8, 28}, 10);
  const Glyph& c_glyph = glyph_for('C');
  for (int r = 0; r < 14; ++r) {
    for (int c = 0; c < 8; ++c) {
      if (((c_glyph.at(static_cast<std::size_t>(r)) >> (7 - c)) & 1) != 0) {
        fb.set_pixel({16.0 + c, 28.0 + r}, 11);
        r = 14;
        break;
      }
    }
  }
  const Glyph& d_glyph = glyph_for('D');
  for (int r = 0; r < 14; ++r) {
    for (int c = 0; c < 8; ++c) {
      if (((d_glyph.at(static_cast<std::size_t>(r)) >> (7 - c)) & 1) != 0) {
        fb.set_pixel({24.0 + c, 28.0 + r}, 0);
        r = 14;
        break;
      }
    }
  }
  ASSERT_EQ(fb.attribute_at(8, 28), 10);
  ASSERT_EQ(glyph_for('B').at(0), 0);

  const TextGrid grid = read_text_grid(fb);
  EXPECT_EQ(grid[0], "##Hi" + std::string(76, '#'));
  EXPECT_EQ(grid[1], blank_row);
  EXPECT_EQ(grid[2], "A###" + std::string(76, ' '));
  for (std::size_t row = 3; row < grid.size(); ++row) EXPECT_EQ(grid[row], blank_row) << row;
}

TEST_F(TextReadBackTest, ASinglePixelOrALineReadsAsAMark) {
  fb.set_pixel({639, 349}, 1);
  fb.line({0, 180}, {15, 180}, 7);
  const TextGrid grid = read_text_grid(fb);
  EXPECT_EQ(grid[24].back(), '#');
  EXPECT_EQ(grid[12].substr(0, 3), "## ");
}

// The committed table must be what the converter makes of the font, when both are at hand.
TEST(FontData, MatchesTheConverterOutput) {
  const std::filesystem::path source = TOLVANE_SOURCE_DIR;
  const std::filesystem::path font = "/usr/share/consolefonts/Lat15-Terminus14.psf.gz";
  if (!std::filesystem::exists(font)) GTEST_SKIP() << "console font not installed";
  const std::string command =
      "python3 " + (source / "tools/convert_font.py").string() + " " + font.string();
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_NE(pipe, nullptr);
  std::string generated;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) {
    generated.append(buffer.data(), n);
  }
  if (generated.empty()) GTEST_SKIP() << "python3 not available";
  std::ifstream committed(source / "src/platform/font_data.inc");
  std::stringstream contents;
  contents << committed.rdbuf();
  EXPECT_EQ(generated, contents.str());
}

}  // namespace
}  // namespace tolvane
