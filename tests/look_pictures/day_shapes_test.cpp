// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's day shapes and flags, each drawn alone on a plain day sky: the columns of balls and
// diamonds with their spacing, the cylinder on its hoist, the fishing cones, the gear
// cone, and the four flags with their staffs on the correct side of each view.
#include "look_pictures/day_shapes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "look_pictures/towing_lights.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "support/colours.hpp"
#include "support/drawing_canvas.hpp"
#include "support/world_pixels.hpp"

namespace tolvane {
namespace {

using test::attribute_at;

using namespace test::colours;
constexpr int sky = day_sky;

// One pixel row is 249 / 349 of a world unit; a shape's edge may land a pixel either way.
constexpr double one_pixel = 249.0 / 349.0;
constexpr double edge_tolerance = 1.0;

Framebuffer on_day_sky(const test::Drawing& draw) {
  return test::render(test::Window::look, [&](Services& services) {
    services.screen().filled_box({0, 0}, {319, 249}, sky);
    draw(services);
  });
}

double world_y(int row) {
  return 249.0 - (row * one_pixel);
}

double world_x(int column) {
  return column * 319.0 / 639.0;
}

struct Span {
  double top = 0;
  double bottom = 0;
};

// The world spans of the runs of one colour down the pixel column of x, from y 245 to 150.
std::vector<Span> spans_down(const Framebuffer& screen, double x, int colour) {
  const int column = screen.to_pixel({x, 0}).x;
  std::vector<Span> spans;
  for (const auto& [first, last] : test::runs_down_column(
           screen, column, screen.to_pixel({0, 245}).y, screen.to_pixel({0, 150}).y, colour)) {
    spans.push_back({world_y(first), world_y(last)});
  }
  return spans;
}

// ---------------------------------------------------------------------------------------------
// Columns of balls and diamonds.

enum class Kind : std::uint8_t { ball, diamond };

struct Shape {
  Kind kind = Kind::ball;
  double y = 0;
};

// A ball is a disc of radius 2 x units, a little over 2 units high either side of its centre;
// a diamond reaches 2 above its point and 4 below.
Span expected_span(const Shape& shape) {
  return shape.kind == Kind::ball ? Span{shape.y + 2.1, shape.y - 2.1}
                                  : Span{shape.y + 2, shape.y - 4};
}

struct ColumnGroup {
  std::vector<double> xs;
  std::vector<Shape> shapes;
};

struct ColumnCase {
  std::string name;
  test::Drawing draw;
  std::vector<ColumnGroup> groups;
  friend void PrintTo(const ColumnCase& c, std::ostream* out) { *out << c.name; }
};

class ShapeColumns : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ShapeColumns, StandOneBelowAnotherAtTheirPlacesAndNowhereElse) {
  const ColumnCase& c = GetParam();
  const Framebuffer screen = on_day_sky(c.draw);
  std::vector<double> all_xs;
  for (const ColumnGroup& group : c.groups) {
    for (const double x : group.xs) {
      SCOPED_TRACE("x " + std::to_string(x));
      all_xs.push_back(x);
      const std::vector<Span> seen = spans_down(screen, x, black);
      ASSERT_EQ(seen.size(), group.shapes.size());
      for (std::size_t i = 0; i < seen.size(); ++i) {
        const Span want = expected_span(group.shapes[i]);
        EXPECT_NEAR(seen[i].top, want.top, edge_tolerance) << "shape " << i;
        EXPECT_NEAR(seen[i].bottom, want.bottom, edge_tolerance) << "shape " << i;
      }
    }
  }
  // Every black pixel belongs to one of the columns: nothing is drawn anywhere else, and
  // nothing but black.
  for (int y = 0; y < Framebuffer::height; ++y) {
    for (int x = 0; x < Framebuffer::width; ++x) {
      const int a = screen.attribute_at(x, y);
      if (a == sky) continue;
      ASSERT_EQ(a, black) << x << ", " << y;
      double nearest = 1e9;
      for (const double column_x : all_xs)
        nearest = std::min(nearest, std::abs(world_x(x) - column_x));
      ASSERT_LE(nearest, 2.5) << "stray pixel at " << x << ", " << y;
    }
  }
}

const std::vector<double> mast_columns = {42, 110, 278};

INSTANTIATE_TEST_SUITE_P(
    Day, ShapeColumns,
    ::testing::Values(
        // The ram diamond stands between the balls: its top at 198, its bottom at 192.
        ColumnCase{"ram_ball_diamond_ball",
                   [](Services& services) { draw_ram_shapes(services); },
                   {{mast_columns, {{Kind::ball, 202}, {Kind::diamond, 196}, {Kind::ball, 188}}}}},
        ColumnCase{"not_under_command_two_balls",
                   [](Services& services) { draw_nuc_shapes(services); },
                   {{mast_columns, {{Kind::ball, 202}, {Kind::ball, 196}}}}},
        ColumnCase{"aground_three_balls",
                   [](Services& services) { draw_aground_shapes(services); },
                   {{mast_columns, {{Kind::ball, 202}, {Kind::ball, 196}, {Kind::ball, 190}}}}},
        ColumnCase{"dredger",
                   [](Services& services) { draw_dredger_shapes(services); },
                   {{{35, 117, 285}, {{Kind::ball, 230}, {Kind::diamond, 224}, {Kind::ball, 216}}},
                    {{28, 125, 292}, {{Kind::ball, 202}, {Kind::ball, 196}}},
                    {mast_columns, {{Kind::diamond, 202}, {Kind::diamond, 194}}}}},
        ColumnCase{"tow_over_200m_diamonds",
                   [](Services& services) { towing_diamonds(services); },
                   {{{28, 122, 292}, {{Kind::diamond, 200}}}}},
        // After the diamond the column goes on at the ball pitch.
        ColumnCase{
            "four_with_diamond",
            [](Services& services) {
              draw_ball_column(services, {160, 230}, 4, true);
            },
            {{{160},
              {{Kind::ball, 230}, {Kind::diamond, 224}, {Kind::ball, 216}, {Kind::ball, 210}}}}},
        ColumnCase{"one_with_diamond_is_a_ball",
                   [](Services& services) {
                     draw_ball_column(services, {160, 230}, 1, true);
                   },
                   {{{160}, {{Kind::ball, 230}}}}},
        ColumnCase{"three_without_diamond",
                   [](Services& services) {
                     draw_ball_column(services, {160, 230}, 3, false);
                   },
                   {{{160}, {{Kind::ball, 230}, {Kind::ball, 224}, {Kind::ball, 218}}}}}),
    [](const auto& info) { return info.param.name; });

TEST(ShapeColumns, ACountOfNoneDrawsNothing) {
  const Framebuffer screen = on_day_sky([](Services& services) {
    draw_ball_column(services, {160, 230}, 0, true);
  });
  EXPECT_EQ(test::count_pixels(screen, sky), Framebuffer::width * Framebuffer::height);
}

// ---------------------------------------------------------------------------------------------
// The cylinder and the cones.

TEST(DraughtShape, BlackCylinderOverAHoistThatShowsAboveAndBelow) {
  const Framebuffer screen = on_day_sky([](Services& services) { draw_draught_shape(services); });
  for (const double x : {41.0, 110.0, 278.0}) {
    SCOPED_TRACE("x " + std::to_string(x));
    const std::vector<Span> body = spans_down(screen, x, black);
    ASSERT_EQ(body.size(), 1U);
    EXPECT_NEAR(body[0].top, 202, edge_tolerance);
    EXPECT_NEAR(body[0].bottom, 194, edge_tolerance);
    // The box is drawn after the hoist, so the hoist shows only beyond it: 204 to 202 above,
    // 194 to 185 below.
    const std::vector<Span> hoist = spans_down(screen, x, yellow);
    ASSERT_EQ(hoist.size(), 2U);
    EXPECT_NEAR(hoist[0].top, 204, edge_tolerance);
    EXPECT_NEAR(hoist[1].bottom, 185, edge_tolerance);
    // Four units wide.
    EXPECT_EQ(attribute_at(screen, {x - 1.5, 198}), black);
    EXPECT_EQ(attribute_at(screen, {x + 1.5, 198}), black);
    EXPECT_EQ(attribute_at(screen, {x - 3, 198}), sky);
    EXPECT_EQ(attribute_at(screen, {x + 3, 198}), sky);
  }
}

struct Sample {
  double dx = 0;
  double dy = 0;
  int colour = 0;
};

void expect_samples(const Framebuffer& screen, WorldPoint at, const std::vector<Sample>& samples) {
  for (const Sample& s : samples) {
    EXPECT_EQ(attribute_at(screen, {at.x + s.dx, at.y + s.dy}), s.colour)
        << "at " << at.x << ", " << at.y << " + (" << s.dx << ", " << s.dy << ")";
  }
}

const std::vector<WorldPoint> fishing_places = {{27, 203}, {120, 203}, {288, 203}};

// Both triangles filled in the colour, meeting at one point at the waist.
std::vector<Sample> cones_in(int colour) {
  return {{3, -2, colour}, {3, -8, colour}, {2.5, -5, colour}, {0.5, -5, sky},
          {4.5, -5, sky},  {2.5, 1.5, sky}, {2.5, -11.5, sky}};
}

TEST(FishingShapes, TwoConesInTheColour) {
  for (const int colour : {black, red}) {
    SCOPED_TRACE("colour " + std::to_string(colour));
    const Framebuffer screen =
        on_day_sky([&](Services& services) { draw_fishing_shapes(services, colour); });
    for (const WorldPoint at : fishing_places) expect_samples(screen, at, cones_in(colour));
  }
}

TEST(GearCone, ApexUpwardsAtTheOutlyingGearPlaces) {
  const Framebuffer screen = on_day_sky([](Services& services) { draw_gear_cone(services); });
  const std::vector<Sample> cone_up = {{0, -3, black},  {-1.5, -4.5, black}, {1.5, -4.5, black},
                                       {-1.5, -1, sky}, {1.5, -1, sky},      {0, 1.5, sky},
                                       {0, -6.5, sky}};
  for (const WorldPoint at : std::vector<WorldPoint>{{45, 195}, {202, 192}, {275, 195}}) {
    expect_samples(screen, at, cone_up);
  }
}

// ---------------------------------------------------------------------------------------------
// Flags: the cloth at the three flag corners, the staff on the cloth's left edge astern and on
// its right edge beam and ahead, of its own colour and length.

const std::vector<WorldPoint> flag_corners = {{42, 204}, {102, 204}, {269, 204}};

struct StaffAt {
  double dx = 0;
  double length = 0;
  int colour = 0;
};

struct FlagCase {
  std::string name;
  test::Drawing draw;
  std::vector<Sample> astern_cloth;
  std::vector<Sample> other_cloth;  // beam and ahead
  StaffAt astern_staff;
  StaffAt other_staff;
  friend void PrintTo(const FlagCase& c, std::ostream* out) { *out << c.name; }
};

class Flags : public ::testing::TestWithParam<FlagCase> {};

void expect_staff(const Framebuffer& screen, WorldPoint corner, const StaffAt& staff,
                  const StaffAt& other_side) {
  const double x = corner.x + staff.dx;
  EXPECT_EQ(attribute_at(screen, {x, corner.y - 10}), staff.colour) << "staff";
  EXPECT_EQ(attribute_at(screen, {x, corner.y - (staff.length - 1)}), staff.colour) << "staff foot";
  EXPECT_EQ(attribute_at(screen, {x, corner.y - (staff.length + 1)}), sky) << "below the staff";
  EXPECT_EQ(attribute_at(screen, {corner.x + other_side.dx, corner.y - 10}), sky)
      << "no staff on the other edge";
}

TEST_P(Flags, ClothAtEachCornerAndTheStaffOnTheHoistSide) {
  const FlagCase& c = GetParam();
  const Framebuffer screen = on_day_sky(c.draw);
  for (std::size_t view = 0; view < flag_corners.size(); ++view) {
    SCOPED_TRACE("view " + std::to_string(view));
    const WorldPoint corner = flag_corners[view];
    const bool astern = view == 0;
    expect_samples(screen, corner, astern ? c.astern_cloth : c.other_cloth);
    expect_staff(screen, corner, astern ? c.astern_staff : c.other_staff,
                 astern ? c.other_staff : c.astern_staff);
  }
  // Nothing outside the flags and their staffs.
  for (int y = 0; y < Framebuffer::height; ++y) {
    for (int x = 0; x < Framebuffer::width; ++x) {
      if (screen.attribute_at(x, y) == sky) continue;
      bool near_a_flag = false;
      for (const WorldPoint corner : flag_corners) {
        const test::PixelRect area =
            test::pixel_rect(screen, {corner.x - 1, corner.y}, {corner.x + 10, corner.y - 20});
        near_a_flag = near_a_flag || area.contains(x, y);
      }
      ASSERT_TRUE(near_a_flag) << "stray pixel at " << x << ", " << y;
    }
  }
}

// The cloth along one pixel row, from beside the staff outward to the sky: the colour and
// width in pixels of each run.
struct ColourRun {
  int colour = 0;
  int width = 0;
  friend bool operator==(const ColourRun&, const ColourRun&) = default;
  friend void PrintTo(const ColourRun& run, std::ostream* out) {
    *out << "{" << run.colour << " x" << run.width << "}";
  }
};

std::vector<ColourRun> runs_from_the_staff(const Framebuffer& screen, WorldPoint staff, int step) {
  const PixelPoint start = screen.to_pixel(staff);
  std::vector<ColourRun> runs;
  for (int x = start.x + step; x >= 0 && x < Framebuffer::width; x += step) {
    const int colour = screen.attribute_at(x, start.y);
    if (colour == sky) break;
    if (runs.empty() || runs.back().colour != colour) runs.push_back({colour, 0});
    ++runs.back().width;
  }
  return runs;
}

// Upright stripes of one width, in order from the hoist, on every row of the cloth and in
// every view; the staff stands on the hoist edge.
TEST(StripedFlags, EqualUprightStripesFromTheHoistInEveryView) {
  struct Case {
    std::string name;
    test::Drawing draw;
    std::vector<int> hoist_to_fly;
    int stripe_pixels;
    double astern_staff;
    double other_staff;
    int staff_colour;
    int cloth_rows;  // world units below the top
  };
  const std::vector<Case> cases = {
      {.name = "pilot",
       .draw = [](Services& services) { draw_pilot_flags(services); },
       .hoist_to_fly = {white, red},
       .stripe_pixels = 8,
       .astern_staff = 0,
       .other_staff = 8,
       .staff_colour = yellow,
       .cloth_rows = 5},
      {.name = "hauling",
       .draw = [](Services& services) { draw_flag_hauling(services); },
       .hoist_to_fly = {yellow, blue, yellow, blue, yellow, blue},
       .stripe_pixels = 2,
       .astern_staff = -1,
       .other_staff = 8,
       .staff_colour = white,
       .cloth_rows = 6},
  };
  for (const Case& c : cases) {
    const Framebuffer screen = on_day_sky(c.draw);
    for (std::size_t view = 0; view < flag_corners.size(); ++view) {
      const WorldPoint corner = flag_corners[view];
      const bool astern = view == 0;
      const WorldPoint staff_top = {corner.x + (astern ? c.astern_staff : c.other_staff), corner.y};
      for (int half_units = 0; half_units <= 2 * c.cloth_rows; ++half_units) {
        const double down = 0.5 * half_units;
        SCOPED_TRACE(c.name + ", view " + std::to_string(view) + ", " + std::to_string(down) +
                     " below the top");
        const WorldPoint staff = {staff_top.x, staff_top.y - down};
        EXPECT_EQ(attribute_at(screen, staff), c.staff_colour);
        std::vector<ColourRun> expected;
        for (const int colour : c.hoist_to_fly) expected.push_back({colour, c.stripe_pixels});
        EXPECT_EQ(runs_from_the_staff(screen, staff, astern ? 1 : -1), expected);
      }
    }
  }
}

const std::vector<Sample> shooting_astern = {
    {2, -3, black}, {7, -3, blue}, {5, -1.5, yellow}, {5, -5.5, red}, {0, -3.5, black}};
const std::vector<Sample> shooting_beam_and_ahead = {
    {2, -3, blue}, {7, -3, black}, {5, -1.5, yellow}, {5, -5.5, red}, {9, -3.5, black}};

INSTANTIATE_TEST_SUITE_P(
    Day, Flags,
    ::testing::Values(
        // White at the hoist, on the staff's side: left astern, right beam and ahead.
        FlagCase{"pilot_white_at_the_hoist_red_at_the_fly",
                 [](Services& services) { draw_pilot_flags(services); },
                 {{2, -1, white}, {2, -4, white}, {6, -1, red}, {6, -4, red}},
                 {{2, -1, red}, {2, -4, red}, {6, -1, white}, {6, -4, white}},
                 {0, 18, yellow},
                 {8, 20, yellow}},
        FlagCase{"hauling_yellow_at_the_hoist_blue_at_the_fly",
                 [](Services& services) { draw_flag_hauling(services); },
                 {{-0.5, -3, yellow}, {0.5, -3, blue}, {3.5, -3, yellow}, {4.5, -3, blue}},
                 {{7.5, -3, yellow}, {6.5, -3, blue}, {3.5, -3, yellow}, {2.5, -3, blue}},
                 {-1, 18, white},
                 {8, 18, white}},
        FlagCase{"nets_fast_blue_with_white_centre",
                 [](Services& services) { draw_flag_nets_fast(services); },
                 {{1, -1, blue}, {4, -3, white}, {7, -6, blue}},
                 {{1, -1, blue}, {4, -3, white}, {7, -6, blue}},
                 {-1, 18, white},
                 {9, 20, white}},
        // The black triangle is on the staff's side: left astern, right beam and ahead.
        FlagCase{"shooting_black_on_the_staff_side",
                 [](Services& services) { draw_flag_shooting(services); },
                 shooting_astern,
                 shooting_beam_and_ahead,
                 {-1, 18, white},
                 {10, 20, white}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tolvane
