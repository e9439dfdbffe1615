// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Light symbols, day shapes and signal flags.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "drawing/day_scenes.hpp"
#include "drawing/lights_and_shapes.hpp"
#include "golden_picture.hpp"
#include "platform/services.hpp"
#include "support/colours.hpp"
#include "support/drawing_canvas.hpp"

namespace tolvane {
namespace {

using test::colours::black;
using test::colours::quiz_blue;
using test::colours::quiz_sky;
using test::colours::white;
using test::colours::yellow;

using test::attribute_at;
using test::count_differences;
using test::render;
using test::render_quiz;
using test::runs_down_column;
using test::Window;

// Runs one drawing step on top of the quiz window's day background and returns the finished
// picture. The background goes down first, since painting it after the step would cover the
// symbol. The day shape and flag tests read pixels back from this picture, expecting quiz_sky just
// outside a symbol, or compare it whole. An empty step gives the bare background.
Framebuffer sky_with(const test::Drawing& draw) {
  return render_quiz([&](Services& services) {
    draw_day_background(services);
    draw(services);
  });
}

// Only y matters here, so x is passed as 0. World y grows upwards and pixel rows grow downwards,
// so a larger y gives a smaller row.
int pixel_row(const Framebuffer& screen, double y) {
  return screen.to_pixel({0, y}).y;
}
int pixel_column(const Framebuffer& screen, double x) {
  return screen.to_pixel({x, 0}).x;
}
// World y 200 and 90 bound the column scans below. A symbol under test must lie wholly between
// them, or its run is cut short or missed.
int picture_top_row(const Framebuffer& screen) {
  return pixel_row(screen, 200);
}
int picture_bottom_row(const Framebuffer& screen) {
  return pixel_row(screen, 90);
}

TEST(DayShapes, TwoBallsHangSevenApartBelowTheTopPoint) {
  const Framebuffer screen = sky_with([](Services& services) {
    draw_balls(services, {135, 152}, 2);
  });
  const auto runs = runs_down_column(screen, pixel_column(screen, 135), picture_top_row(screen),
                                     picture_bottom_row(screen), black);
  // Stops the test here on a wrong count, because runs[0] and runs[1] are indexed next. Two runs
  // also mean that at least one row between the balls is not black.
  ASSERT_EQ(runs.size(), 2U);
  // A filled ball is symmetric about its centre row.
  EXPECT_EQ(runs[0].first + runs[0].second, 2 * pixel_row(screen, 149));
  // A run holds its first and last row, so their sum is twice the centre row whatever the ball's
  // height: rows 10 to 16 give 26, centre 13. The given top point 152 puts the first centre at
  // 149, three units down, and the second at 142.
  EXPECT_EQ(runs[1].first + runs[1].second, 2 * pixel_row(screen, 142));
  // Radius 4 across, one world unit a pixel.
  const int centre_row = pixel_row(screen, 149);
  EXPECT_EQ(screen.attribute_at(pixel_column(screen, 131), centre_row), black);
  EXPECT_EQ(screen.attribute_at(pixel_column(screen, 139), centre_row), black);
  // Columns 130 and 140 are one past 135 - 4 and 135 + 4, so together with the two checks above
  // they fix the width exactly.
  EXPECT_EQ(screen.attribute_at(pixel_column(screen, 130), centre_row), quiz_sky);
  EXPECT_EQ(screen.attribute_at(pixel_column(screen, 140), centre_row), quiz_sky);
}

TEST(DayShapes, TwoDiamondsSpanTheirSevenUnitsTenApart) {
  const Framebuffer screen = sky_with([](Services& services) {
    draw_diamonds(services, {165, 153}, 2);
  });
  const auto runs = runs_down_column(screen, pixel_column(screen, 165), picture_top_row(screen),
                                     picture_bottom_row(screen), black);
  // The first diamond runs from its top point 153 down to 146. The second starts ten units below
  // the first top, at 143, and ends at 136.
  const std::vector<std::pair<int, int>> expected = {
      {pixel_row(screen, 153), pixel_row(screen, 146)},
      {pixel_row(screen, 143), pixel_row(screen, 136)}};
  // Comparing the whole list checks the count and both ends of each diamond at once, and needs no
  // separate size check before indexing.
  EXPECT_EQ(runs, expected);
  // Filled from corner to corner across the middle.
  const int middle_row = pixel_row(screen, 149);
  for (int x = 160; x <= 170; ++x) {
    EXPECT_EQ(screen.attribute_at(pixel_column(screen, x), middle_row), black) << "x " << x;
  }
  EXPECT_EQ(screen.attribute_at(pixel_column(screen, 159), middle_row), quiz_sky);
  EXPECT_EQ(screen.attribute_at(pixel_column(screen, 171), middle_row), quiz_sky);
}

TEST(DayShapes, ACountOfNoneDrawsNothing) {
  const Framebuffer background = sky_with([](Services&) {});
  // Zero and negative counts share one picture, so a pixel drawn by one of the four calls shows up
  // as a difference from the bare background.
  const Framebuffer none = sky_with([](Services& services) {
    draw_balls(services, {135, 152}, 0);
    draw_diamonds(services, {165, 153}, 0);
    draw_balls(services, {150, 179}, -1);
    draw_diamonds(services, {150, 170}, -2);
  });
  EXPECT_EQ(count_differences(background, none), 0);
}

// The given point is the lantern's lower left corner: rows 125 to 128 are lit, while 124 and 129
// stay dark. No day background is painted here, so the surroundings read 0.
TEST(LightSymbols, CombinedLanternIsGreenThenRedAcrossTenColumns) {
  const Framebuffer screen = render_quiz([](Services& services) {
    draw_combined_lantern(services, {146, 125});
  });
  for (const double y : {125.0, 126.0, 128.0}) {
    const int row = pixel_row(screen, y);
    // World x is used directly as the pixel column here, while y goes through pixel_row. Five
    // green columns, 146 to 150, meet five red ones, 151 to 155.
    for (int x = 146; x <= 150; ++x) EXPECT_EQ(screen.attribute_at(x, row), 2) << x << ", " << y;
    for (int x = 151; x <= 155; ++x) EXPECT_EQ(screen.attribute_at(x, row), 1) << x << ", " << y;
    EXPECT_EQ(screen.attribute_at(145, row), 0);
    EXPECT_EQ(screen.attribute_at(156, row), 0);
  }
  EXPECT_EQ(attribute_at(screen, {150, 124}), 0);
  EXPECT_EQ(attribute_at(screen, {150, 129}), 0);
}

TEST(SignalFlags, ShootingFlagShowsFourTrianglesTheHoistOneBlack) {
  const WorldPoint corner = {163, 152};
  const Framebuffer screen =
      sky_with([&](Services& services) { draw_shooting_flag(services, corner); });
  // The corner is the flag's upper left. From {163, 152} the opposite corner is {181, 145}.
  const test::PixelRect flag = test::pixel_rect(screen, corner, {corner.x + 18, corner.y - 7});
  // Inside the frame only the four triangle colours and black; outside, the sky untouched.
  std::set<int> seen;
  // Each limit starts at the far end of its range, so the first matching pixel replaces it. A
  // colour that never appears leaves its limit at the start value, and the order checks below
  // would then pass by themselves; the exact set of seen colours rules that out.
  int top_lowest_row = -1;
  int bottom_highest_row = Framebuffer::height;
  int fly_leftmost_column = Framebuffer::width;
  // The scan reaches two pixels beyond the flag on each side to catch paint spilling over the
  // frame.
  for (int y = flag.top - 2; y <= flag.bottom + 2; ++y) {
    for (int x = flag.left - 2; x <= flag.right + 2; ++x) {
      const int a = screen.attribute_at(x, y);
      if (!flag.contains(x, y)) {
        EXPECT_EQ(a, quiz_sky) << "outside the flag at (" << x << ", " << y << ")";
        continue;
      }
      seen.insert(a);
      if (a == 14) top_lowest_row = std::max(top_lowest_row, y);
      if (a == 12) bottom_highest_row = std::min(bottom_highest_row, y);
      if (a == 9) fly_leftmost_column = std::min(fly_leftmost_column, x);
    }
  }
  EXPECT_EQ(seen, (std::set<int>{0, 9, 12, 14}));
  // The lowest pixel of colour 14 is still above the highest pixel of colour 12, so the two
  // triangles share no row.
  EXPECT_LT(top_lowest_row, bottom_highest_row);
  // Colour 9 stays strictly to the right of the flag's middle column, x 172 for a corner at 163.
  EXPECT_GT(fly_leftmost_column, pixel_column(screen, corner.x + 9));
  // The frame's corners, the hoist triangle and its crossing point are all black.
  EXPECT_EQ(screen.attribute_at(flag.left, flag.top), black);
  EXPECT_EQ(screen.attribute_at(flag.right, flag.bottom), black);
  EXPECT_EQ(attribute_at(screen, {corner.x + 3, corner.y - 3}), black);
  EXPECT_EQ(attribute_at(screen, {corner.x + 1, corner.y - 3.5}), black);
  // The limits above don't show where each triangle lies, so one point in each ties colour to
  // place: 14 above the crossing, 12 below it, 9 towards the fly.
  EXPECT_EQ(attribute_at(screen, {corner.x + 9, corner.y - 2}), 14);
  EXPECT_EQ(attribute_at(screen, {corner.x + 9, corner.y - 5}), 12);
  EXPECT_EQ(attribute_at(screen, {corner.x + 12, corner.y - 3}), 9);
}

// The flags of upright bands, read across every pixel row from the hoist (the corner's side) to
// the fly: each row shows the bands in order, each its width, with the sky on either side and
// above and below the flag.
struct Band {
  int colour = 0;
  // Counted in pixels, since it is added directly to the hoist's pixel column.
  int columns = 0;
};

struct BandedFlag {
  std::string name;
  void (*draw)(Services&, WorldPoint) = nullptr;
  WorldPoint corner;
  // World units from the corner's row down to the last row, both included: corner y 152 with
  // height 6 ends on the row of y 146.
  double height = 0;
  // Listed from the hoist outwards. Neighbouring bands must differ in colour, and the outer two
  // must not be quiz_sky, because colour_runs would merge equal neighbours and the expected list
  // would no longer match.
  std::vector<Band> bands;
  // GoogleTest finds this by argument-dependent lookup and prints the flag's name in failure
  // messages instead of the object's bytes.
  friend void PrintTo(const BandedFlag& flag, std::ostream* out) { *out << flag.name; }
};

// The runs of colour along a pixel row, from one column to another.
std::vector<std::pair<int, int>> colour_runs(const Framebuffer& screen, int row, int from_column,
                                             int to_column) {
  // Each pair is a colour and its length in pixels, unlike the first and last rows that
  // runs_down_column returns. Sky, yellow, yellow, sky gives {sky, 1}, {yellow, 2}, {sky, 1}.
  std::vector<std::pair<int, int>> runs;
  for (int x = from_column; x <= to_column; ++x) {
    const int colour = screen.attribute_at(x, row);
    // The empty test must come first, as back() on an empty vector is undefined.
    if (!runs.empty() && runs.back().first == colour) {
      ++runs.back().second;
    } else {
      runs.emplace_back(colour, 1);
    }
  }
  return runs;
}

class UprightBands : public ::testing::TestWithParam<BandedFlag> {};

TEST_P(UprightBands, RunFromTheHoistToTheFlyDownTheWholeFlag) {
  const BandedFlag& flag = GetParam();
  const Framebuffer screen =
      sky_with([&](Services& services) { flag.draw(services, flag.corner); });
  const int hoist = pixel_column(screen, flag.corner.x);
  int width = 0;
  // The scan starts one pixel before the hoist and ends one past the fly, hence a single sky pixel
  // at either end. The pilot flag's 9 and 8 columns make 17, read as 19 pixels in four runs.
  std::vector<std::pair<int, int>> expected = {{quiz_sky, 1}};
  for (const Band& band : flag.bands) {
    expected.emplace_back(band.colour, band.columns);
    width += band.columns;
  }
  expected.emplace_back(quiz_sky, 1);
  const int top = pixel_row(screen, flag.corner.y);
  const int bottom = pixel_row(screen, flag.corner.y - flag.height);
  // With the rows the wrong way round the loop below would run no checks and the test could pass
  // unnoticed.
  ASSERT_GT(bottom, top);
  for (int row = top; row <= bottom; ++row) {
    EXPECT_EQ(colour_runs(screen, row, hoist - 1, hoist + width), expected) << "pixel row " << row;
  }
  // The rows just above and below the flag must be one unbroken run of sky, 19 pixels for the
  // pilot flag.
  for (const int row : {top - 1, bottom + 1}) {
    const std::vector<std::pair<int, int>> clear = {{quiz_sky, width + 2}};
    EXPECT_EQ(colour_runs(screen, row, hoist - 1, hoist + width), clear) << "pixel row " << row;
  }
}

constexpr int crimson = 12;

// The last argument turns each name into part of the test's name, so names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Flags, UprightBands,
    ::testing::Values(
        // Code flag "H": white at the hoist, red at the fly, 17 columns as before.
        BandedFlag{"pilot", draw_pilot_flag, {165, 152}, 6, {{white, 9}, {crimson, 8}}},
        // Code flag "G": six stripes of equal width, yellow at the hoist, blue at the fly.
        BandedFlag{"hauling",
                   draw_hauling_flag,
                   {165, 153},
                   6,
                   {{yellow, 2},
                    {quiz_blue, 2},
                    {yellow, 2},
                    {quiz_blue, 2},
                    {yellow, 2},
                    {quiz_blue, 2}}},
        BandedFlag{"pair_trawling",
                   draw_pair_trawling_flag,
                   {165, 153},
                   7,
                   {{crimson, 5}, {white, 5}, {quiz_blue, 5}}}),
    [](const auto& info) { return info.param.name; });

// A symbol drawn again in the colour behind it leaves no trace.
struct ErasedSymbol {
  std::string name;
  Window window = Window::quiz;
  // Fills the scene before the symbol is drawn, and is also the colour of the erasing redraw.
  int background = 0;
  void (*draw)(Services&, WorldPoint, int) = nullptr;
  WorldPoint at;
  friend void PrintTo(const ErasedSymbol& symbol, std::ostream* out) { *out << symbol.name; }
};

class SymbolErasure : public ::testing::TestWithParam<ErasedSymbol> {};

TEST_P(SymbolErasure, RedrawingInTheBackgroundColourErases) {
  const ErasedSymbol& symbol = GetParam();
  // The number of redraws picks the stage: 0 leaves the plain background, 1 adds the symbol in the
  // given colour, 2 draws it again in the background colour.
  const auto scene = [&](int colour, int redraws) {
    return render(symbol.window, [&](Services& services) {
      services.screen().filled_box({0, 0}, {639, 249}, symbol.background);
      if (redraws > 0) symbol.draw(services, symbol.at, colour);
      if (redraws > 1) symbol.draw(services, symbol.at, symbol.background);
    });
  };
  const Framebuffer background = scene(4, 0);
  const Framebuffer lit = scene(4, 1);
  const Framebuffer erased = scene(4, 2);
  // Without this a symbol that draws nothing would pass the erasure check. It needs a lit colour,
  // 4, that differs from the background of each case.
  EXPECT_GT(count_differences(background, lit), 0);
  EXPECT_EQ(count_differences(background, erased), 0);
}

// The quiz light is tried on both 0 and 8, so erasing has to follow the colour passed in and can't
// rely on black.
INSTANTIATE_TEST_SUITE_P(
    Symbols, SymbolErasure,
    ::testing::Values(
        ErasedSymbol{"look_sectored", Window::look, 1, draw_sectored_light, {100, 120}},
        ErasedSymbol{"look_all_round", Window::look, 1, draw_all_round_light, {100, 120}},
        ErasedSymbol{"quiz_light_on_black", Window::quiz, 0, draw_light, {147, 155}},
        ErasedSymbol{"quiz_light_on_fog_panel", Window::quiz, 8, draw_light, {147, 155}},
        ErasedSymbol{"quiz_small_light", Window::quiz, 0, draw_small_light, {35, 140}}),
    [](const auto& info) { return info.param.name; });

// An all-round light drawn over one of another colour replaces it whole.
TEST(LightSymbols, AllRoundLightRecolouredCoversTheOldDisc) {
  // Draws the colours in order at one point, so the last one should be all that shows.
  const auto discs = [](std::vector<int> colours) {
    return render(Window::look, [&](Services& services) {
      services.screen().filled_box({0, 0}, {319, 249}, 1);
      for (const int colour : colours) draw_all_round_light(services, {100, 120}, colour);
    });
  };
  // Whole pictures are compared, so even one rim pixel left from the first colour fails. Both
  // orders are tried, as either colour could leave the rim.
  EXPECT_EQ(discs({2, 4}).attributes(), discs({4}).attributes());
  EXPECT_EQ(discs({4, 2}).attributes(), discs({2}).attributes());
}

// The fixed shapes where the pool places them, and a ball-diamond-ball column on the mast.
TEST(DayShapes, FixedShapesPicture) {
  // The top points 179, 170 and 160 leave sky between the three shapes: the diamond spans seven
  // units, from 170 to 163, and the lower ball starts at 160.
  const Framebuffer screen = sky_with([](Services& services) {
    draw_fishing_cones(services);
    draw_cone_down(services);
    draw_cone_up(services);
    draw_balls(services, {150, 179}, 1);
    draw_diamonds(services, {150, 170}, 1);
    draw_balls(services, {150, 160}, 1);
  });
  // The stored picture includes the day background, so a change to that scene also alters this
  // result.
  EXPECT_TRUE(test::matches_golden(screen, "day_shapes"));
}

// The cylinder in its place, and the five flags side by side along the top of the sky.
TEST(SignalFlags, CylinderAndFlagsPicture) {
  // The corners are spaced so that no flag touches the next: the pair trawling flag fills 15
  // columns from 230, and the pilot flag starts at 255. The cylinder and the nets fast flag have
  // no pixel test above, so this picture is what checks them.
  const Framebuffer screen = sky_with([](Services& services) {
    draw_cylinder(services);
    draw_hauling_flag(services, {30, 190});
    draw_nets_fast_flag(services, {60, 190});
    draw_shooting_flag(services, {90, 190});
    draw_pair_trawling_flag(services, {230, 190});
    draw_pilot_flag(services, {255, 190});
  });
  EXPECT_TRUE(test::matches_golden(screen, "cylinder_and_flags"));
}

}  // namespace
}  // namespace tolvane
