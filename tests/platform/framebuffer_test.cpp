// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framebuffer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "platform/font.hpp"

namespace tolvane {
namespace {

using PixelSet = std::set<std::pair<int, int>>;

// World and pixel coordinates in these tests assume a screen of 640 by 350: 80 columns of cells 8
// wide and 25 rows of cells 14 high. Literals such as 639 and 349 are w - 1 and h - 1.
constexpr int w = Framebuffer::width;
constexpr int h = Framebuffer::height;
constexpr double pi = std::numbers::pi;

// Scans the whole screen and collects (x, y) pairs, so a test can compare the exact shape drawn
// and not just its size. It suits colours that cover little; asking for the background would build
// a set of up to 224000 pairs.
PixelSet pixels_of(const Framebuffer& fb, int attribute) {
  PixelSet set;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (fb.attribute_at(x, y) == attribute) set.emplace(x, y);
    }
  }
  return set;
}

// Counts over the raw attribute buffer, which is much cheaper than building a PixelSet. Comparing
// the total with w * h minus the expected ink also catches stray pixels far from the place a test
// looks at.
int count_of(const Framebuffer& fb, int attribute) {
  return static_cast<int>(std::ranges::count(fb.attributes(), attribute));
}

// Whether every pixel of the set can be reached from any other through 8-neighbours.
bool eight_connected(const PixelSet& set) {
  // This return also protects the dereference of begin() below. An empty set passes, so a caller
  // that expects something to have been drawn needs a check of its own.
  if (set.empty()) return true;
  PixelSet seen{*set.begin()};
  std::vector<std::pair<int, int>> todo{*set.begin()};
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const std::pair<int, int> next{x + dx, y + dy};
        if (set.contains(next) && seen.insert(next).second) todo.push_back(next);
      }
    }
  }
  // seen only ever receives members of set, so equal sizes mean that the search reached all of it.
  return seen.size() == set.size();
}

// Gives each test its own screen with the mode selected and no window, so world points are pixels
// with y growing downwards until a test calls set_window. Tests of the state before the first
// selection use a Framebuffer of their own.
class FramebufferTest : public ::testing::Test {
 protected:
  void SetUp() override { fb.set_mode(); }
  Framebuffer fb;
};

TEST(FramebufferMode, ConstructedScreenIsBlackWithNoModeSelected) {
  const Framebuffer fb;
  EXPECT_FALSE(fb.mode_selected());
  EXPECT_EQ(fb.attributes().size(), static_cast<std::size_t>(w * h));
  EXPECT_EQ(count_of(fb, 0), w * h);
}

TEST(FramebufferMode, FirstSelectionResetsEverything) {
  // Window, colours, palette, cursor and pixels are all moved off their defaults first; otherwise
  // a set_mode that reset nothing could pass the checks below.
  Framebuffer fb;
  fb.set_window({0, 0, 10, 10});
  fb.set_colour(3, 9);
  fb.set_palette(5, 40);
  fb.locate(7, 9);
  fb.filled_box({0, 0}, {10, 10}, 4);
  // Read after the drawing above, so only set_mode itself can account for the later advance.
  const auto before = fb.generation();

  fb.set_mode();

  EXPECT_TRUE(fb.mode_selected());
  EXPECT_GT(fb.generation(), before);
  EXPECT_EQ(count_of(fb, 0), w * h);
  EXPECT_EQ(fb.foreground(), 7);
  EXPECT_EQ(fb.palette(), default_palette);
  EXPECT_EQ(fb.palette()[0], 0);
  EXPECT_EQ(fb.cursor_row(), 1);
  EXPECT_EQ(fb.cursor_column(), 1);
  EXPECT_FALSE(fb.window().has_value());
  // The last point is the top-left pixel.
  fb.line_to({3, 0}, 2);
  // This also shows that the window has gone: under {0, 0, 10, 10} the world point {3, 0} would
  // lie on the bottom row of the screen, not on row 0.
  EXPECT_EQ(pixels_of(fb, 2), (PixelSet{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

TEST_F(FramebufferTest, SelectingTheModeAgainLeavesEverythingAlone) {
  fb.set_window({0, 0, 320, 250});
  fb.set_colour(14, 9);
  fb.set_palette(12, 8);
  fb.locate(23, 20);
  fb.filled_box({10, 10}, {100, 100}, 12);
  fb.set_pixel({50, 200}, 3);
  // Copies, not references, because the comparison after the second set_mode needs the values from
  // before it.
  const std::vector<Attribute> picture = fb.attributes();
  const Palette palette = fb.palette();
  const auto generation = fb.generation();

  fb.set_mode();

  EXPECT_EQ(fb.attributes(), picture);
  EXPECT_EQ(fb.palette(), palette);
  EXPECT_EQ(fb.foreground(), 14);
  EXPECT_EQ(fb.cursor_row(), 23);
  EXPECT_EQ(fb.cursor_column(), 20);
  ASSERT_TRUE(fb.window().has_value());
  EXPECT_EQ(fb.window()->x2, 320);
  EXPECT_EQ(fb.generation(), generation);
  // The last point survives too: line_to goes on from the pixel set before.
  fb.line_to({52, 200}, 5);
  // With this window (50, 200) is pixel (100, 70): 50 * 639 / 320 = 99.8 and 50 * 349 / 250 =
  // 69.8. set_pixel left a 3 there, and line_to draws its own starting pixel, so a 5 means that
  // the line began at that point.
  const PixelPoint last = fb.to_pixel({50, 200});
  EXPECT_EQ(fb.attribute_at(last.x, last.y), 5);
}

// Clearing writes attribute 0 and homes the cursor, while colours, palette and window stay. The
// blank screen therefore shows whatever colour palette entry 0 holds, here the background 2 set
// through set_colour.
TEST_F(FramebufferTest, ClearScreenBlanksPixelsAndHomesCursorOnly) {
  fb.set_window({0, 0, 639, 249});
  fb.set_colour(11, 2);
  fb.set_palette(3, 15);
  fb.locate(10, 30);
  fb.filled_box({0, 0}, {639, 249}, 6);
  const Palette palette = fb.palette();

  fb.clear_screen();

  EXPECT_EQ(count_of(fb, 0), w * h);
  EXPECT_EQ(fb.cursor_row(), 1);
  EXPECT_EQ(fb.cursor_column(), 1);
  EXPECT_EQ(fb.palette(), palette);
  EXPECT_EQ(fb.foreground(), 11);
  EXPECT_TRUE(fb.window().has_value());
}

// A window, a world point and the pixel it must give. Window y grows upwards and pixel y
// downwards, so the world's lower left corner is pixel (0, 349).
struct MappingCase {
  WorldWindow window;
  WorldPoint world;
  PixelPoint pixel;
};

TEST_F(FramebufferTest, WorldWindowMapsCornersAndRoundsHalvesUp) {
  const std::vector<MappingCase> cases = {
      {{0, 0, 320, 250}, {0, 0}, {0, 349}},
      {{0, 0, 320, 250}, {320, 250}, {639, 0}},
      {{0, 0, 320, 250}, {0, 250}, {0, 0}},
      {{0, 0, 320, 250}, {320, 0}, {639, 349}},
      // 319.5 and 174.5 both round up.
      {{0, 0, 320, 250}, {160, 125}, {320, 175}},
      // The main menu's window: y = 59 is pixel row 266, the first of text row 20.
      {{0, 0, 639, 249}, {0, 59}, {0, 266}},
      {{0, 0, 639, 249}, {639, 249}, {639, 0}},
      {{0, 0, 319, 249}, {319, 0}, {639, 349}},
      // Outside the window the mapping simply goes on; -319.5 rounds up too.
      {{0, 0, 320, 250}, {-160, 500}, {-319, -349}},
  };
  // The x offset is scaled by 639 over the window's width, and y is measured down from the top:
  // for y = 59 under 249, (249 - 59) * 349 / 249 = 266.3, so row 266. A half goes to the larger
  // number, which takes -319.5 to -319 and not to -320.
  for (const MappingCase& c : cases) {
    fb.set_window(c.window);
    EXPECT_EQ(fb.to_pixel(c.world), c.pixel) << c.world.x << "," << c.world.y;
  }
  // Text rows count from 1, so row 20 begins below 19 rows of 14 pixels. Text and drawing placed
  // by the menu's window line up only while this holds.
  EXPECT_EQ(266, 19 * Framebuffer::cell_height);
}

TEST_F(FramebufferTest, DrawingGoesThroughTheWindow) {
  fb.set_window({0, 0, 320, 250});
  fb.set_pixel({0, 0});
  fb.set_pixel({320, 250}, 4);
  // The first call names no colour and so draws in 15. Its world origin is the bottom left pixel
  // because the window's y points up.
  EXPECT_EQ(fb.attribute_at(0, 349), 15);
  EXPECT_EQ(fb.attribute_at(639, 0), 4);
  EXPECT_EQ(count_of(fb, 0), (w * h) - 2);
}

// Rounding is floor(v + 0.5) for negative values too: -0.5 gives 0, while -0.51 gives -1. Rounding
// halves away from zero would put the first of these at -1.
TEST_F(FramebufferTest, WithoutWindowWorldPointsArePixelsRounded) {
  EXPECT_EQ(fb.to_pixel({2.5, 3.49}), (PixelPoint{3, 3}));
  EXPECT_EQ(fb.to_pixel({-0.5, -0.51}), (PixelPoint{0, -1}));
  EXPECT_EQ(fb.to_pixel({639, 349}), (PixelPoint{639, 349}));
}

// Bits 0 to 2 add 0xAA to blue, green and red, and bits 3 to 5 add 0x55 to the same three. For 20,
// bit 2 gives red 0xAA and bit 4 gives green 0x55. Only the low six bits count, so 72 acts as 8
// and -1 as 63.
TEST(FramebufferPalette, DisplayColoursFollowTheSixBitFormula) {
  const std::vector<std::pair<int, Rgb>> cases = {
      {0, {0x00, 0x00, 0x00}},  {1, {0x00, 0x00, 0xAA}},  {4, {0xAA, 0x00, 0x00}},
      {6, {0xAA, 0xAA, 0x00}},  {8, {0x00, 0x00, 0x55}},  {20, {0xAA, 0x55, 0x00}},
      {56, {0x55, 0x55, 0x55}}, {7, {0xAA, 0xAA, 0xAA}},  {63, {0xFF, 0xFF, 0xFF}},
      {72, {0x00, 0x00, 0x55}}, {-1, {0xFF, 0xFF, 0xFF}}, {36, {0xFF, 0x00, 0x00}},
  };
  for (const auto& [colour, rgb] : cases) {
    EXPECT_EQ(display_rgb(colour), rgb) << colour;
  }
}

TEST_F(FramebufferTest, AttributesShowThroughThePalette) {
  fb.filled_box({0, 0}, {0, 0}, 6);
  EXPECT_EQ(fb.rgb_at(0, 0), (Rgb{0xAA, 0x55, 0x00}));  // default brown
  EXPECT_EQ(fb.rgb_at(1, 0), (Rgb{0, 0, 0}));

  // The palette keeps the low six bits, so 72 is stored as 8. The pixel is not redrawn: it still
  // holds attribute 6 and changes colour through the palette alone.
  fb.set_palette(6, 72);
  EXPECT_EQ(fb.palette()[6], 8);
  EXPECT_EQ(fb.rgb_at(0, 0), (Rgb{0x00, 0x00, 0x55}));

  // A background recolours attribute 0 everywhere; the foreground keeps its low four bits.
  fb.set_colour(17, 65);
  EXPECT_EQ(fb.foreground(), 1);
  EXPECT_EQ(fb.palette()[0], 1);
  EXPECT_EQ(fb.rgb_at(1, 0), (Rgb{0, 0, 0xAA}));
  // Leaving the background out must keep the one chosen before, not put it back to black.
  fb.set_colour(3);
  EXPECT_EQ(fb.palette()[0], 1);
}

TEST_F(FramebufferTest, ColoursAreStoredAsTheirLowFourBits) {
  fb.filled_box({0, 0}, {1, 0}, 20);
  EXPECT_EQ(fb.attribute_at(0, 0), 4);
  // Reading off the screen gives 0, the same as a blank pixel, so such a read can't tell whether
  // something was drawn out there.
  EXPECT_EQ(fb.attribute_at(-1, 0), 0);
  EXPECT_EQ(fb.attribute_at(w, 0), 0);
}

// Whether a cell holds exactly the glyph of the character in the attribute, on 0.
::testing::AssertionResult cell_shows(const Framebuffer& fb, int row, int column,
                                      unsigned char character, int attribute) {
  const Glyph& glyph = glyph_for(character);
  for (int r = 0; r < Framebuffer::cell_height; ++r) {
    for (int c = 0; c < Framebuffer::cell_width; ++c) {
      // Rows and columns count from 1, so the cell at row 3, column 10 has its top left pixel at
      // (72, 28).
      const int x = ((column - 1) * 8) + c;
      const int y = ((row - 1) * 14) + r;
      // The highest bit of a glyph row is its leftmost pixel, hence the shift by 7 - c.
      const bool ink = ((glyph.at(static_cast<std::size_t>(r)) >> (7 - c)) & 1) != 0;
      const int expected = ink ? attribute : 0;
      if (fb.attribute_at(x, y) != expected) {
        // Stops at the first wrong pixel, so a failure reports one position instead of up to 112.
        // The int{} makes the attribute print as a number even if its type is a character type.
        return ::testing::AssertionFailure()
               << "pixel (" << x << "," << y << ") is " << int{fb.attribute_at(x, y)}
               << ", expected " << expected;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(FramebufferTest, TextBlanksItsCellsOverADrawingAndNothingElse) {
  fb.filled_box({0, 0}, {639, 349}, 4);
  fb.locate(3, 10);
  fb.set_colour(14);
  fb.print_text("Ab");

  EXPECT_TRUE(cell_shows(fb, 3, 10, 'A', 14));
  EXPECT_TRUE(cell_shows(fb, 3, 11, 'b', 14));
  // Two cells of 8 x 14 changed; every other pixel keeps the drawing.
  EXPECT_EQ(count_of(fb, 4), (w * h) - (2 * 8 * 14));
  // Columns 10 and 11 cover x from 72 to 87 and row 3 covers y from 28 to 41. These four probes
  // sit one pixel outside each side, where an error of one in the cell's position would show.
  EXPECT_EQ(fb.attribute_at(71, 28), 4);  // left of column 10
  EXPECT_EQ(fb.attribute_at(88, 28), 4);  // right of column 11
  EXPECT_EQ(fb.attribute_at(72, 27), 4);  // above row 3
  EXPECT_EQ(fb.attribute_at(72, 42), 4);  // below row 3
  EXPECT_EQ(fb.cursor_column(), 12);
}

// Ink and ground are both 0 here, so the letter can't be seen but its cell is still overwritten.
// The last cell of the grid is used, where moving the cursor on must not scroll the picture.
TEST_F(FramebufferTest, TextInAttributeZeroBlanksTheWholeCell) {
  fb.filled_box({0, 0}, {639, 349}, 9);
  fb.locate(25, 80);
  fb.set_colour(0);
  fb.print_text("W");
  EXPECT_TRUE(cell_shows(fb, 25, 80, ' ', 0));
  EXPECT_EQ(count_of(fb, 9), (w * h) - (8 * 14));
}

TEST_F(FramebufferTest, CursorWrapsAdvancesAndMovesByColumn) {
  fb.set_colour(15);
  // Two characters fit in columns 79 and 80, and the third must go on at row 2, column 1.
  fb.locate(1, 79);
  fb.print_text("abc");
  EXPECT_TRUE(cell_shows(fb, 1, 79, 'a', 15));
  EXPECT_TRUE(cell_shows(fb, 1, 80, 'b', 15));
  EXPECT_TRUE(cell_shows(fb, 2, 1, 'c', 15));
  EXPECT_EQ(fb.cursor_row(), 2);
  EXPECT_EQ(fb.cursor_column(), 2);

  fb.print_text("d", Framebuffer::Newline::yes);
  EXPECT_TRUE(cell_shows(fb, 2, 2, 'd', 15));
  EXPECT_EQ(fb.cursor_row(), 3);
  EXPECT_EQ(fb.cursor_column(), 1);

  // Moves along the current row only; the row stays at 3, where the newline after "d" left it.
  fb.print_at_column(40);
  fb.print_text("e");
  EXPECT_TRUE(cell_shows(fb, 3, 40, 'e', 15));
  EXPECT_EQ(fb.cursor_row(), 3);
  EXPECT_EQ(fb.cursor_column(), 41);

  // Filling row 3 to its end leaves the cursor at the start of row 4.
  fb.print_text(std::string(40, 'x'));
  // The forty characters fill columns 41 to 80, and the cursor wraps at once instead of waiting
  // for the next character.
  EXPECT_EQ(fb.cursor_row(), 4);
  EXPECT_EQ(fb.cursor_column(), 1);
  // A newline after a full row then moves on one row more.
  fb.print_text(std::string(80, 'y'), Framebuffer::Newline::yes);
  // The eighty characters fill row 4 and wrap to row 5, then the newline moves on to row 6.
  EXPECT_EQ(fb.cursor_row(), 6);
  EXPECT_EQ(fb.cursor_column(), 1);

  // The cursor has no visible effect.
  const std::vector<Attribute> picture = fb.attributes();
  fb.set_cursor(true, 0, 13);
  EXPECT_EQ(fb.attributes(), picture);
}

TEST_F(FramebufferTest, TextOutsideTheGridIsClippedAndNeverScrolls) {
  fb.set_colour(15);
  // locate takes rows above and below the grid, and printing there must leave the screen blank
  // without being moved to the nearest row.
  for (const int row : {-3, -1, 0, 26, 28}) {
    fb.locate(row, 1);
    fb.print_text("HELLO");
  }
  fb.locate(5, 0);
  fb.print_text("Q");
  EXPECT_EQ(count_of(fb, 0), w * h);

  // The last cell of the grid is drawn; the text running past it is not, and nothing moves.
  fb.locate(25, 80);
  fb.print_text("XY", Framebuffer::Newline::yes);
  PixelSet expected;
  const Glyph& x_glyph = glyph_for('X');
  for (int r = 0; r < 14; ++r) {
    for (int c = 0; c < 8; ++c) {
      if (((x_glyph.at(static_cast<std::size_t>(r)) >> (7 - c)) & 1) != 0) {
        // The last cell starts at x = 79 * 8 = 632 and y = 24 * 14 = 336.
        expected.emplace(632 + c, 336 + r);
      }
    }
  }
  EXPECT_EQ(pixels_of(fb, 15), expected);
  // "X" wraps the cursor to row 26, "Y" is printed there unseen, and the newline goes on to row
  // 27. The cursor keeps counting below the grid.
  EXPECT_EQ(fb.cursor_row(), 27);
  EXPECT_EQ(fb.cursor_column(), 1);
}

TEST_F(FramebufferTest, ShortLineFollowsBresenhamEitherWayRound) {
  fb.line({0, 0}, {4, 2}, 3);
  // The true line passes through y = 0.5 at x = 1 and y = 1.5 at x = 3, and both ties go to the
  // larger y. Drawn from the other end the ties must fall the same way, or a line redrawn in
  // reverse would leave pixels of the old colour.
  const PixelSet expected{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}};
  EXPECT_EQ(pixels_of(fb, 3), expected);
  fb.line({4, 2}, {0, 0}, 5);
  EXPECT_EQ(pixels_of(fb, 5), expected);
}

TEST_F(FramebufferTest, LinesIncludeBothEndsWithOnePixelPerStep) {
  struct Segment {
    PixelPoint a;
    PixelPoint b;
  };
  // Shallow, steep, diagonal, horizontal and vertical segments, some of them running backwards,
  // and one whose two ends are the same pixel.
  const std::vector<Segment> segments = {
      {{10, 10}, {200, 13}},    {{200, 13}, {10, 10}}, {{50, 300}, {53, 20}},
      {{300, 100}, {100, 300}}, {{0, 0}, {349, 349}},  {{639, 0}, {0, 349}},
      {{20, 20}, {20, 20}},     {{5, 100}, {5, 40}},   {{600, 7}, {17, 7}},
  };
  for (const Segment& s : segments) {
    // A new screen for each segment keeps the pixel count free of the others.
    Framebuffer screen;
    screen.set_mode();
    screen.line({static_cast<double>(s.a.x), static_cast<double>(s.a.y)},
                {static_cast<double>(s.b.x), static_cast<double>(s.b.y)}, 1);
    const PixelSet drawn = pixels_of(screen, 1);
    const int dx = std::abs(s.b.x - s.a.x);
    const int dy = std::abs(s.b.y - s.a.y);
    // One pixel for each step of the longer axis, both ends included: (10, 10) to (200, 13) takes
    // 191. The single point takes 1.
    EXPECT_EQ(static_cast<int>(drawn.size()), std::max(dx, dy) + 1);
    EXPECT_TRUE(drawn.contains({s.a.x, s.a.y}));
    EXPECT_TRUE(drawn.contains({s.b.x, s.b.y}));
    EXPECT_TRUE(eight_connected(drawn)) << s.a.x << "," << s.a.y;
    // Every pixel lies within half a pixel of the true line, measured across its minor axis.
    for (const auto& [x, y] : drawn) {
      // The conditions dx > 0 and dy > 0 keep the divisions below from a zero divisor. For the
      // single point neither branch runs.
      if (dx >= dy && dx > 0) {
        const double true_y =
            s.a.y + (static_cast<double>(x - s.a.x) * (s.b.y - s.a.y) / (s.b.x - s.a.x));
        EXPECT_LE(std::abs(y - true_y), 0.5);
      } else if (dy > 0) {
        const double true_x =
            s.a.x + (static_cast<double>(y - s.a.y) * (s.b.x - s.a.x) / (s.b.y - s.a.y));
        EXPECT_LE(std::abs(x - true_x), 0.5);
      }
    }
  }
}

TEST_F(FramebufferTest, LineStylesSkipTheirClearBitsPixelByPixel) {
  struct StyleCase {
    LineStyle style;
    // Says whether pixel i, counted from the line's first point, is drawn. The style is read from
    // its highest bit down and repeats after 16 pixels: in 0x0AAA the first four bits are clear,
    // so the first pixel drawn is i = 4.
    bool (*drawn)(int i);
  };
  const std::vector<StyleCase> cases = {
      {0xAAAA, [](int i) { return i % 2 == 0; }},
      {0x0AAA, [](int i) { return i % 16 >= 4 && i % 2 == 0; }},
      {0x8001, [](int i) { return i % 16 == 0 || i % 16 == 15; }},
  };
  for (const StyleCase& c : cases) {
    // Horizontal from the left, horizontal from the right and vertical from the bottom: the
    // pattern starts at the first point every time.
    struct Run {
      WorldPoint from;
      WorldPoint to;
      int dx;
      int dy;
    };
    const std::vector<Run> runs = {
        {{10, 5}, {50, 5}, 1, 0}, {{50, 9}, {10, 9}, -1, 0}, {{300, 200}, {300, 160}, 0, -1}};
    for (const Run& run : runs) {
      // The ground is 2 and not 0, so a skipped pixel that was blanked would differ from one left
      // alone.
      fb.filled_box({0, 0}, {639, 349}, 2);
      fb.line(run.from, run.to, 7, c.style);
      // 41 pixels go through the 16-bit pattern twice and into a third round, so its repetition is
      // tested as well as its start.
      for (int i = 0; i <= 40; ++i) {
        const int x = static_cast<int>(run.from.x) + (i * run.dx);
        const int y = static_cast<int>(run.from.y) + (i * run.dy);
        EXPECT_EQ(fb.attribute_at(x, y), c.drawn(i) ? 7 : 2)
            << std::hex << c.style << std::dec << " pixel " << i;
      }
      EXPECT_EQ(count_of(fb, 7) + count_of(fb, 2), w * h);
    }
  }
}

TEST_F(FramebufferTest, StylePatternRestartsForEachLineTo) {
  fb.set_pixel({0, 10}, 1);
  fb.line_to({3, 10}, 3, 0x0AAA);
  fb.line_to({7, 10}, 3, 0x0AAA);
  // Each line leaves its own first four pixels undrawn, so only the fifth of the second shows;
  // a pattern carried on from the first line would have drawn at x = 3 or 4.
  EXPECT_EQ(pixels_of(fb, 3), (PixelSet{{7, 10}}));
  // The first line starts on this pixel with a clear style bit, so the dot keeps its own colour.
  EXPECT_EQ(fb.attribute_at(0, 10), 1);
}

TEST_F(FramebufferTest, LineToStartsWhereTheLastOperationLeftOff) {
  // One drawing call for each case. They draw in 0 on a black screen and leave no visible pixels,
  // but still move the point from which line_to goes on: the second corner for boxes, the centre
  // for a circle and the starting point for a fill.
  struct LastPointCase {
    const char* name;
    void (*draw)(Framebuffer&);
    PixelPoint expected_start;
  };
  const std::vector<LastPointCase> cases = {
      {"set_pixel",
       [](Framebuffer& f) {
         f.set_pixel({100, 100}, 0);
       },
       {100, 100}},
      {"line",
       [](Framebuffer& f) {
         f.line({0, 0}, {100, 100}, 0);
       },
       {100, 100}},
      {"box",
       [](Framebuffer& f) {
         f.box({300, 300}, {100, 100}, 0);
       },
       {100, 100}},
      {"filled_box",
       [](Framebuffer& f) {
         f.filled_box({300, 300}, {100, 100}, 0);
       },
       {100, 100}},
      {"circle",
       [](Framebuffer& f) {
         f.circle({100, 100}, 30, 0);
       },
       {100, 100}},
      {"paint",
       [](Framebuffer& f) {
         f.paint({100, 100}, 0, 15);
       },
       {100, 100}},
  };
  for (const LastPointCase& c : cases) {
    // Without this, the line in 6 from the case before would still be there and hide a call that
    // failed to set the last point.
    fb.clear_screen();
    c.draw(fb);
    fb.line_to({100, 110}, 6);
    PixelSet expected;
    for (int y = 100; y <= 110; ++y) expected.emplace(100, y);
    EXPECT_EQ(pixels_of(fb, 6), expected) << c.name;
  }
}

TEST_F(FramebufferTest, SetPixelWithoutColourUsesFifteenWhateverTheForeground) {
  // Were a missing colour taken from the foreground, the pixel would come out as 2.
  fb.set_colour(2);
  fb.set_pixel({7, 8});
  EXPECT_EQ(fb.attribute_at(7, 8), 15);
  fb.set_pixel({7, 8}, 5);
  EXPECT_EQ(fb.attribute_at(7, 8), 5);
}

TEST_F(FramebufferTest, BoxDrawsTheFourEdgesInAnyCornerOrder) {
  PixelSet edges;
  // The corners are added twice and the set merges them: the box of 6 by 6 pixels has 20 edge
  // pixels, and 36 when filled.
  for (int x = 5; x <= 10; ++x) {
    edges.emplace(x, 15);
    edges.emplace(x, 20);
  }
  for (int y = 15; y <= 20; ++y) {
    edges.emplace(5, y);
    edges.emplace(10, y);
  }
  PixelSet full;
  for (int x = 5; x <= 10; ++x) {
    for (int y = 15; y <= 20; ++y) full.emplace(x, y);
  }
  const std::vector<std::pair<WorldPoint, WorldPoint>> corner_orders = {
      {{5, 15}, {10, 20}}, {{10, 20}, {5, 15}}, {{5, 20}, {10, 15}}, {{10, 15}, {5, 20}}};
  for (const auto& [p1, p2] : corner_orders) {
    fb.clear_screen();
    fb.box(p1, p2, 3);
    EXPECT_EQ(pixels_of(fb, 3), edges);
    fb.clear_screen();
    fb.filled_box(p1, p2, 3);
    EXPECT_EQ(pixels_of(fb, 3), full);
  }
}

TEST_F(FramebufferTest, LinesAndBoxesAreClippedAtEveryEdge) {
  // Rows from three above the screen to three below it, each wider than the screen.
  for (int y = -3; y < h + 3; ++y) {
    // Adding 3 keeps the remainder from going negative at y = -3. Neighbouring rows differ in
    // colour, so lines below the screen pushed up onto row 349 would end by leaving it at 2, where
    // 1 is expected.
    fb.line({-10, static_cast<double>(y)}, {w + 10, static_cast<double>(y)}, 1 + ((y + 3) % 2));
  }
  for (int y = 0; y < h; ++y) {
    const int expected = 1 + ((y + 3) % 2);
    ASSERT_EQ(fb.attribute_at(0, y), expected);
    ASSERT_EQ(fb.attribute_at(w - 1, y), expected);
  }
  EXPECT_EQ(count_of(fb, 1) + count_of(fb, 2), w * h);

  // Far-away ends: only the visible part of the diagonal is drawn, exactly as the whole line.
  fb.clear_screen();
  fb.line({-1e6, -1e6}, {1e6, 1e6}, 5);
  PixelSet diagonal;
  // The screen is wider than it is high, so the diagonal leaves it at the bottom after h pixels.
  for (int t = 0; t < h; ++t) diagonal.emplace(t, t);
  EXPECT_EQ(pixels_of(fb, 5), diagonal);

  fb.clear_screen();
  // These ends are far outside the range of an int, so the line has to be clipped before its
  // coordinates become pixel numbers.
  fb.line({-1e12, 5}, {1e12, 5}, 5);
  fb.line({3, 1e300}, {3, -1e300}, 6);
  // The vertical line is drawn second and takes over the pixel where the two cross, at (3, 5).
  EXPECT_EQ(count_of(fb, 5), w - 1);
  EXPECT_EQ(count_of(fb, 6), h);

  // A steep line from beyond the left edge to beyond the top: x = 20 - (y + 40) / 10, visible
  // on rows 0 (x = 16) to 164, the last ten of them at x = 0.
  fb.clear_screen();
  fb.line({-20, 360}, {20, -40}, 4);
  const PixelSet steep = pixels_of(fb, 4);
  EXPECT_EQ(steep.size(), 165U);
  EXPECT_TRUE(steep.contains({16, 0}));
  for (const auto& [x, y] : steep) {
    EXPECT_LE(std::abs((20.0 - ((y + 40) / 10.0)) - x), 0.5) << y;
    // At y = 155 the true x is 0.5 and the pixel goes to column 0; at y = 154 it is 0.6 and goes
    // to column 1. At y = 165 it is -0.5 and the line has left the screen, which gives the 165
    // rows counted above.
    EXPECT_EQ(x == 0, y >= 155) << y;
  }

  // A box round the whole screen one pixel outside is invisible; with its top and bottom
  // rows moved inside, only those two rows show.
  fb.clear_screen();
  fb.box({-1, -1}, {w, h}, 7);
  EXPECT_EQ(count_of(fb, 7), 0);
  // The sides are at x = -5 and x = 644, both off the screen. A side moved to the nearest column
  // would add pixels to the two full rows.
  fb.box({-5, 2}, {w + 4, h - 3}, 7);
  EXPECT_EQ(count_of(fb, 7), 2 * w);
  fb.filled_box({-1e6, -1e6}, {1e6, 1e6}, 8);
  EXPECT_EQ(count_of(fb, 8), w * h);
  // This box ends at x = -1 and the next begins at x = w, each just past an edge, so clamping
  // their corners to the screen would paint a column.
  fb.filled_box({-100, -100}, {-1, 400}, 9);
  fb.filled_box({w, 0}, {w + 100, h}, 9);
  EXPECT_EQ(count_of(fb, 9), 0);
}

TEST_F(FramebufferTest, OffScreenPixelsAreNeverWritten) {
  // In a buffer laid out row by row, (w, 0) has the same index as (0, 1), so a check of the index
  // alone would let it through. x and y each need their own check.
  for (const PixelPoint p : {PixelPoint{-1, 0}, PixelPoint{0, -1}, PixelPoint{w, 0},
                             PixelPoint{0, h}, PixelPoint{-1000000, 1000000}}) {
    fb.set_pixel({static_cast<double>(p.x), static_cast<double>(p.y)}, 4);
  }
  EXPECT_EQ(count_of(fb, 0), w * h);
}

// The smallest box around a set of pixels, with all four bounds included.
struct Extent {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

Extent extent_of(const Framebuffer& fb, int attribute) {
  // Starts inside out, so the first pixel found sets all four bounds. If none is found the result
  // keeps left = w and right = -1.
  Extent e{w, -1, h, -1};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (fb.attribute_at(x, y) != attribute) continue;
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
      e.top = std::min(e.top, y);
      e.bottom = std::max(e.bottom, y);
    }
  }
  return e;
}

// The same bounds from pixels already collected, which still describes an outline after the screen
// has been painted over.
Extent extent_of(const PixelSet& set) {
  Extent e{w, -1, h, -1};
  for (const auto& [x, y] : set) {
    e.left = std::min(e.left, x);
    e.right = std::max(e.right, x);
    e.top = std::min(e.top, y);
    e.bottom = std::max(e.bottom, y);
  }
  return e;
}

TEST(FramebufferCircle, RadiiFollowScaleAndAspect) {
  struct CircleCase {
    std::optional<WorldWindow> window;
    // The radius is in world units along x; rx and ry are the expected half-widths in pixels. In
    // the 319-wide window a radius of 2 gives 2 * 639 / 319, about 4.0, and at the default aspect,
    // which takes 100 to 79, 4 gives about 3.2 and so 3.
    double radius;
    double aspect;
    int rx;
    int ry;
  };
  const std::vector<CircleCase> cases = {
      {std::nullopt, 100, default_circle_aspect, 100, 79},
      {std::nullopt, 100, 1.0, 100, 100},
      {std::nullopt, 40, 2.0, 40, 80},
      // The vertical radius comes from the rounded horizontal one: 3 x 0.5 = 1.5 rounds up.
      {std::nullopt, 2.6, 0.5, 3, 2},
      // Flat ellipses keep their pointed ends.
      {std::nullopt, 100, 0.01, 100, 1},
      {std::nullopt, 40, 0.05, 40, 2},
      {std::nullopt, 0, 1.0, 0, 0},
      // The Look window doubles x: a radius of 2 is 4 pixels across each way, 3 down.
      {WorldWindow{0, 0, 319, 249}, 2, default_circle_aspect, 4, 3},
      {WorldWindow{0, 0, 320, 250}, 1, default_circle_aspect, 2, 2},
  };
  for (const CircleCase& c : cases) {
    Framebuffer screen;
    screen.set_mode();
    WorldPoint world_centre{320, 175};
    if (c.window) {
      screen.set_window(*c.window);
      // The centre is given in world units, so a window needs its own middle: (320, 175) would
      // fall at or beyond its right edge.
      world_centre = {(c.window->x1 + c.window->x2) / 2, (c.window->y1 + c.window->y2) / 2};
    }
    const PixelPoint centre = screen.to_pixel(world_centre);
    screen.circle(world_centre, c.radius, 4, std::nullopt, std::nullopt, c.aspect);
    const PixelSet outline = pixels_of(screen, 4);
    const Extent e = extent_of(outline);
    EXPECT_EQ(e.left, centre.x - c.rx) << c.radius;
    EXPECT_EQ(e.right, centre.x + c.rx) << c.radius;
    EXPECT_EQ(e.top, centre.y - c.ry) << c.radius;
    EXPECT_EQ(e.bottom, centre.y + c.ry) << c.radius;
    EXPECT_TRUE(outline.contains({centre.x + c.rx, centre.y}));
    EXPECT_TRUE(outline.contains({centre.x, centre.y - c.ry}));
    EXPECT_TRUE(eight_connected(outline)) << c.radius;
    // Only the circle of radius 0 covers its centre. Even the flattest ellipse here has ry = 1, so
    // its two long sides pass above and below that pixel.
    EXPECT_EQ(outline.contains({centre.x, centre.y}), c.rx == 0) << c.radius;
  }
}

TEST_F(FramebufferTest, CircleOutlinesAreClosedAgainstAFill) {
  for (const double aspect : {default_circle_aspect, 1.0, 0.1, 0.05, 3.0, 12.0}) {
    for (const double radius : {1.0, 2.0, 3.0, 5.0, 8.0, 13.0, 40.0, 100.0, 160.0}) {
      if (radius * aspect > 170) continue;  // keep the whole outline on the screen
      fb.clear_screen();
      fb.circle({320, 175}, radius, 4, std::nullopt, std::nullopt, aspect);
      const PixelSet outline = pixels_of(fb, 4);
      ASSERT_TRUE(eight_connected(outline)) << radius << " " << aspect;
      // The vertical radius can round to 0, as with 1 * 0.1, and the outline is then a line
      // through the centre with no inside to fill.
      if (fb.attribute_at(320, 175) == 4) continue;  // a flat ellipse through its centre
      fb.paint({320, 175}, 2, 4);
      const Extent e = extent_of(outline);
      const Extent filled = extent_of(fb, 2);
      // The fill must stay strictly inside the outline on each side. A single gap would let it
      // spread to the edges of the screen.
      EXPECT_GT(filled.left, e.left) << radius << " " << aspect;
      EXPECT_LT(filled.right, e.right) << radius << " " << aspect;
      EXPECT_GT(filled.top, e.top) << radius << " " << aspect;
      EXPECT_LT(filled.bottom, e.bottom) << radius << " " << aspect;
      EXPECT_EQ(fb.attribute_at(0, 0), 0);
    }
  }
}

TEST_F(FramebufferTest, ArcsDrawOnlyTheirPart) {
  const PixelPoint c{320, 175};
  const WorldPoint centre{320, 175};
  // A quarter from +x to straight up (as seen on the screen).
  fb.circle(centre, 60, 4, 0.0, pi / 2, 1.0);
  PixelSet arc = pixels_of(fb, 4);
  EXPECT_TRUE(arc.contains({c.x + 60, c.y}));
  EXPECT_TRUE(arc.contains({c.x, c.y - 60}));
  for (const auto& [x, y] : arc) {
    EXPECT_GE(x, c.x);
    EXPECT_LE(y, c.y);
  }
  EXPECT_TRUE(eight_connected(arc));

  // From straight down through 0 to straight up: the right half.
  fb.clear_screen();
  // The start angle is greater than the end angle, so the arc runs on through 0 instead of being
  // empty or going the other way round.
  fb.circle(centre, 60, 4, 3 * pi / 2, pi / 2, 1.0);
  arc = pixels_of(fb, 4);
  EXPECT_TRUE(arc.contains({c.x, c.y - 60}));
  EXPECT_TRUE(arc.contains({c.x, c.y + 60}));
  EXPECT_TRUE(arc.contains({c.x + 60, c.y}));
  for (const auto& [x, y] : arc) EXPECT_GE(x, c.x);

  // Negative angles add the radii to both ends: a closed quarter that a fill cannot leave.
  fb.clear_screen();
  fb.circle(centre, 60, 4, -pi / 2, -pi, 1.0);
  arc = pixels_of(fb, 4);
  for (const auto& [x, y] : arc) {
    EXPECT_LE(x, c.x);
    EXPECT_LE(y, c.y);
  }
  for (int i = 0; i <= 60; ++i) {
    EXPECT_TRUE(arc.contains({c.x, c.y - i})) << i;
    EXPECT_TRUE(arc.contains({c.x - i, c.y})) << i;
  }
  fb.paint({c.x - 20.0, c.y - 20.0}, 2, 4);
  // This pixel is just across the corner from the filled quarter, where a gap between the two
  // radii at the centre would let the fill through.
  EXPECT_EQ(fb.attribute_at(c.x + 5, c.y + 5), 0);
  EXPECT_EQ(fb.attribute_at(c.x - 20, c.y - 20), 2);
  // A quarter disc of radius 60 has about 2800 pixels, so this bound shows that the fill spread
  // and did not stop near its start.
  EXPECT_GT(count_of(fb, 2), 1000);
}

TEST_F(FramebufferTest, CirclesAreClippedAtCornersAndHugeOnesEndQuickly) {
  fb.circle({0, 0}, 10, 4, std::nullopt, std::nullopt, 1.0);
  fb.circle({639, 349}, 10, 5, std::nullopt, std::nullopt, 1.0);
  fb.circle({639, 0}, 10, 6, std::nullopt, std::nullopt, 1.0);
  fb.circle({0, 349}, 10, 7, std::nullopt, std::nullopt, 1.0);
  EXPECT_TRUE(fb.attribute_at(10, 0) == 4 && fb.attribute_at(0, 10) == 4);
  EXPECT_TRUE(fb.attribute_at(629, 349) == 5 && fb.attribute_at(639, 339) == 5);
  EXPECT_TRUE(fb.attribute_at(629, 0) == 6 && fb.attribute_at(639, 10) == 6);
  EXPECT_TRUE(fb.attribute_at(10, 349) == 7 && fb.attribute_at(0, 339) == 7);
  for (const int colour : {4, 5, 6, 7}) {
    const Extent e = extent_of(fb, colour);
    // Only one quarter of each circle is on the screen, so its extent is a single radius and not
    // two. A wrapped coordinate would make it far wider.
    EXPECT_LE(e.right - e.left, 10);
    EXPECT_LE(e.bottom - e.top, 10);
  }
  fb.clear_screen();
  // Both outlines lie entirely off the screen. Walking round a radius of 1e9 pixel by pixel would
  // take billions of steps, so a slow test here means that the early exit is lost.
  fb.circle({-1e6, -1e6}, 1e9, 4);
  fb.circle({320, 175}, 1e9, 4);
  fb.circle({320, 175}, -5, 4);
  EXPECT_EQ(count_of(fb, 4), 1);  // the negative radius leaves a dot at the centre
}

TEST_F(FramebufferTest, FillStopsAtALineOfTheBorderColour) {
  fb.line({100, 0}, {100, 349}, 4);
  fb.filled_box({20, 20}, {30, 30}, 9);  // other colours inside are filled over
  fb.paint({50, 50}, 2, 4);
  // The fill covers columns 0 to 99, including the box in 9, since only the border colour stops
  // it. The line takes column 100, and the remaining w - 101 columns stay blank.
  EXPECT_EQ(count_of(fb, 2), 100 * h);
  EXPECT_EQ(count_of(fb, 4), h);
  EXPECT_EQ(count_of(fb, 0), (w - 101) * h);
  for (int y = 0; y < h; ++y) ASSERT_EQ(fb.attribute_at(99, y), 2);
}

TEST_F(FramebufferTest, FillDoesNotLeakThroughDiagonalOutlines) {
  // A diamond of four 45-degree lines: touching only at corners, they still hold the fill.
  fb.set_pixel({100, 50}, 4);
  fb.line_to({150, 100}, 4);
  fb.line_to({100, 150}, 4);
  fb.line_to({50, 100}, 4);
  fb.line_to({100, 50}, 4);
  fb.paint({100, 100}, 2, 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // For this diamond |x - 100| + |y - 100| is exactly 50 on the outline and less inside, so
      // each pixel of the screen has a known colour. A fill that also spread diagonally would slip
      // between the outline's pixels.
      const int distance = std::abs(x - 100) + std::abs(y - 100);
      const int expected = distance < 50 ? 2 : (distance == 50 ? 4 : 0);
      ASSERT_EQ(fb.attribute_at(x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(FramebufferTest, FillInTheBorderColourMakesASilhouette) {
  // The way the pictures blacken an outline: fill with 0 up to 0 on a coloured ground.
  fb.filled_box({0, 0}, {639, 349}, 1);
  fb.box({200, 100}, {300, 200}, 0);
  // Fill and border are the same colour, so painted pixels become border themselves. The box runs
  // from 200 to 300 and 100 to 200 with both ends included, which gives 101 * 101 with its edges.
  fb.paint({250, 150}, 0, 0);
  EXPECT_EQ(count_of(fb, 0), 101 * 101);
  EXPECT_EQ(fb.attribute_at(199, 150), 1);

  // A fill in the colour already there ends, and changes nothing.
  fb.paint({10, 10}, 1, 0);
  EXPECT_EQ(count_of(fb, 1), (w * h) - (101 * 101));
}

TEST_F(FramebufferTest, FillOfTheWholeScreenReachesEveryEdge) {
  // No pixel holds the border colour 15, so only the edges of the screen can stop this fill.
  fb.paint({320, 175}, 3, 15);
  EXPECT_EQ(count_of(fb, 3), w * h);
  // Again from a corner, over a screen of stripes, none of them the border.
  for (int y = 0; y < h; y += 2)
    fb.line({0, static_cast<double>(y)}, {639, static_cast<double>(y)}, 5);
  fb.paint({639, 349}, 6, 15);
  EXPECT_EQ(count_of(fb, 6), w * h);
}

// The pixels a fill must reach, found one pixel at a time: the 4-connected pixels around the
// start that are not the border colour.
std::vector<bool> reachable(const Framebuffer& fb, PixelPoint start, Attribute border) {
  // Works with a stack and a flag for each pixel, slowly but simply, as an independent answer to
  // compare paint with. The screen is only read, so the caller must pass it as it was before the
  // fill.
  std::vector<bool> seen(static_cast<std::size_t>(Framebuffer::width) * Framebuffer::height);
  std::vector<PixelPoint> todo{start};
  while (!todo.empty()) {
    const PixelPoint p = todo.back();
    todo.pop_back();
    // Neighbours are queued unchecked, so positions off the screen are dropped here, before they
    // are turned into an index.
    if (p.x < 0 || p.x >= Framebuffer::width || p.y < 0 || p.y >= Framebuffer::height) continue;
    const std::size_t at =
        (static_cast<std::size_t>(p.y) * Framebuffer::width) + static_cast<std::size_t>(p.x);
    // A pixel can be queued by several neighbours before its turn comes; the later copies end
    // here.
    if (seen[at] || fb.attribute_at(p.x, p.y) == border) continue;
    seen[at] = true;
    todo.insert(todo.end(), {{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}});
  }
  return seen;
}

// Walls with gaps, islands and specks of the fill colour make runs that fork, meet again
// around obstacles and reach back past the run they came from.
TEST_F(FramebufferTest, FillOfAMazeReachesWhatAPixelByPixelSearchReaches) {
  // Settings for one maze. The two _in_100 values set the density of walls and of specks already
  // in the fill colour, in percent. In the case with seed 4, fill and border are the same colour.
  struct Case {
    unsigned seed;
    int border;
    int fill;
    int border_in_100;
    int fill_in_100;
  };
  for (const Case& c : {Case{1, 4, 2, 35, 10}, Case{2, 4, 2, 38, 5}, Case{3, 15, 7, 20, 30},
                        Case{4, 4, 4, 40, 0}, Case{5, 1, 9, 45, 45}}) {
    SCOPED_TRACE(c.seed);
    Framebuffer maze;
    maze.set_mode();
    unsigned state = c.seed;
    // Unsigned arithmetic wraps by definition, so each seed gives the same maze on every run and a
    // failure can be repeated. The full state is kept, and only bits 16 to 30 are handed out.
    const auto next = [&state] { return (state = (state * 1103515245U) + 12345U) >> 16 & 0x7FFFU; };
    for (int y = 0; y < Framebuffer::height; ++y) {
      for (int x = 0; x < Framebuffer::width; ++x) {
        const auto roll = static_cast<int>(next() % 100);
        // Walls follow every ninth column and seventh row, broken at random: with border_in_100 =
        // 35, a roll below 75 leaves about a quarter of them as gaps.
        const bool wall = (x % 9 == 0 || y % 7 == 0) && roll < c.border_in_100 + 40;
        // Away from the walls the same roll scatters single border pixels: 35 / 4 is 8 in whole
        // numbers, so rolls 0 to 7 do it.
        if (wall || roll < c.border_in_100 / 4) {
          maze.set_pixel({static_cast<double>(x), static_cast<double>(y)}, c.border);
        } else if (static_cast<int>(next() % 100) < c.fill_in_100) {
          maze.set_pixel({static_cast<double>(x), static_cast<double>(y)}, c.fill);
        }
      }
    }
    const PixelPoint start{320, 176};
    // The start is off the wall lines, as 320 % 9 = 5 and 176 % 7 = 1, but a random border pixel
    // could still land on it, and then nothing would be filled.
    maze.set_pixel({320, 176}, 0);
    // A full copy, because both the search and the check of untouched pixels need the maze as it
    // was before paint.
    const Framebuffer before = maze;
    const std::vector<bool> expected = reachable(before, start, static_cast<Attribute>(c.border));
    maze.paint({320, 176}, c.fill, c.border);
    int wrong = 0;
    for (int y = 0; y < Framebuffer::height; ++y) {
      for (int x = 0; x < Framebuffer::width; ++x) {
        const bool reached = expected[(static_cast<std::size_t>(y) * Framebuffer::width) +
                                      static_cast<std::size_t>(x)];
        // Pixels not reached must keep their old attribute, so the comparison finds a fill that
        // went too far as well as one that stopped short.
        const Attribute want = reached ? static_cast<Attribute>(c.fill) : before.attribute_at(x, y);
        if (maze.attribute_at(x, y) != want) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
    // Guards the test itself: if the start were walled in, a fill of a few pixels would agree with
    // the search and prove little.
    EXPECT_GT(std::count(expected.begin(), expected.end(), true), 1000);
  }
}

TEST_F(FramebufferTest, FillFromTheBorderOrOffTheScreenDoesNothing) {
  fb.line({0, 10}, {639, 10}, 4);
  const std::vector<Attribute> picture = fb.attributes();
  // This start lies on the border line itself; the next two are just off the left edge and just
  // below the last row, 349.
  fb.paint({5, 10}, 2, 4);
  fb.paint({-1, 50}, 2, 4);
  fb.paint({50, 350}, 2, 4);
  EXPECT_EQ(fb.attributes(), picture);
  // Regions that touch the screen's edges are clipped by them.
  fb.line({5, 11}, {5, 349}, 4);
  fb.paint({2, 100}, 2, 4);
  // Columns 0 to 4 and rows 11 to 349 give 5 * 339 pixels, closed by the two lines and the edges
  // of the screen.
  EXPECT_EQ(count_of(fb, 2), 5 * (h - 11));
}

TEST_F(FramebufferTest, EveryChangeOfPixelsOrPaletteAdvancesTheGeneration) {
  // The changes run in turn on one screen and build on each other: the circle drawn just before
  // the fill leaves blank pixels round (50, 50) for paint to change.
  const std::vector<std::pair<const char*, void (*)(Framebuffer&)>> changes = {
      {"clear_screen", [](Framebuffer& f) { f.clear_screen(); }},
      {"set_palette", [](Framebuffer& f) { f.set_palette(3, 9); }},
      {"set_colour background", [](Framebuffer& f) { f.set_colour(1, 2); }},
      {"print_text", [](Framebuffer& f) { f.print_text("x"); }},
      {"line",
       [](Framebuffer& f) {
         f.line({0, 0}, {5, 5}, 1);
       }},
      {"line_to",
       [](Framebuffer& f) {
         f.line_to({9, 9}, 1);
       }},
      {"box",
       [](Framebuffer& f) {
         f.box({0, 0}, {5, 5}, 1);
       }},
      {"filled_box",
       [](Framebuffer& f) {
         f.filled_box({0, 0}, {5, 5}, 1);
       }},
      {"circle",
       [](Framebuffer& f) {
         f.circle({50, 50}, 5, 1);
       }},
      {"paint",
       [](Framebuffer& f) {
         f.paint({50, 50}, 3, 1);
       }},
      {"set_pixel",
       [](Framebuffer& f) {
         f.set_pixel({1, 1});
       }},
  };
  for (const auto& [name, change] : changes) {
    // Read again for each change, so an earlier advance can't cover for a call that makes none.
    const auto before = fb.generation();
    change(fb);
    EXPECT_GT(fb.generation(), before) << name;
  }
}

}  // namespace
}  // namespace tolvane
