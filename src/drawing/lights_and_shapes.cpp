// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/lights_and_shapes.hpp"

#include <span>

#include "data/quiz_day_shapes.hpp"
#include "data/signal_flags.hpp"
#include "drawing/polyline.hpp"
#include "platform/services.hpp"

namespace tolvane {

namespace {

namespace shape = day_shape_geometry;
namespace flag = signal_flag_geometry;

// Draws light symbols, day shapes and flags straight to the screen, keeping nothing between calls.
// Upright boxes are filled in one step. Discs, diamonds, cones and the shooting flag are outlined
// first and then flooded from a point inside, so the outline has to be closed and complete before
// the fill starts. The y axis points up, which is why repeated shapes subtract their pitch to go
// downward.
constexpr int black = 0;
constexpr int green = 2;  // shows green in the quiz palette
constexpr int red = 1;    // shows red in the quiz palette

constexpr double light_width = 6;
constexpr double light_height = 3;
constexpr double small_light_width = 4;
constexpr double small_light_height = 2;
constexpr double lantern_half_width = 4;
constexpr double lantern_height = 3;
constexpr double lantern_red_offset = 5;
constexpr double sectored_light_side = 3;
constexpr double all_round_light_radius = 2;

WorldPoint offset(WorldPoint p, double dx, double dy) {
  return {p.x + dx, p.y + dy};
}

WorldPoint offset(WorldPoint p, flag::Offset by) {
  return offset(p, by.dx, by.dy);
}

// Both corners of a box are measured from the flag's corner, not from each other, so a flag moves
// as a whole when the corner changes. Boxes are painted in table order, and a later one covers an
// earlier one where they overlap.
void draw_flag_boxes(Services& services, WorldPoint corner, std::span<const flag::FlagBox> boxes) {
  for (const flag::FlagBox& b : boxes) {
    services.screen().filled_box(offset(corner, b.from), offset(corner, b.to), b.colour);
  }
}

void draw_one_diamond(Services& services, WorldPoint top) {
  WorldPoint from = top;
  for (const Point corner : shape::diamond_corners) {
    const WorldPoint to = offset(top, corner);
    services.screen().line(from, to, black);
    from = to;
  }
  // The table gives the corners after the top, so this last side closes the outline. Without it
  // the fill below, which stops only at black, would run out through the gap into the picture.
  services.screen().line(from, top, black);
  services.screen().paint(offset(top, shape::diamond_fill), black, black);
}

}  // namespace

void draw_light(Services& services, WorldPoint at, int colour) {
  services.screen().filled_box(at, offset(at, light_width, light_height), colour);
}

void draw_small_light(Services& services, WorldPoint at, int colour) {
  services.screen().filled_box(at, offset(at, small_light_width, small_light_height), colour);
}

void draw_combined_lantern(Services& services, WorldPoint at) {
  services.screen().filled_box(at, offset(at, lantern_half_width, lantern_height), green);
  // The red half starts 5 to the right while the green is 4 wide: at x = 140 green spans 140 to
  // 144 and red 145 to 149, one unit apart.
  const WorldPoint red_half = offset(at, lantern_red_offset, 0);
  services.screen().filled_box(red_half, offset(red_half, lantern_half_width, lantern_height), red);
}

void draw_sectored_light(Services& services, WorldPoint at, int colour) {
  services.screen().filled_box(at, offset(at, sectored_light_side, sectored_light_side), colour);
}

void draw_all_round_light(Services& services, WorldPoint centre, int colour) {
  // A fill stops at its own colour, so a disc drawn over an old one of the same colour would
  // fill nothing and keep what has been drawn into it since (a dotted deck line, a mast
  // repair) as specks in the light. The disc is first filled in another colour, which covers
  // the old one, so the light always comes out whole.
  const int other = colour == 0 ? 1 : 0;
  // Colour 2 is drawn as a disc of 0 and then one of 2; colour 0 as a disc of 1 and then one of 0.
  // In each pass the circle comes before the paint, because the ring is the border at which the
  // fill stops.
  for (const int fill : {other, colour}) {
    services.screen().circle(centre, all_round_light_radius, fill);
    services.screen().paint(centre, fill, fill);
  }
}

void draw_balls(Services& services, WorldPoint top, int count) {
  for (int i = 0; i < count; ++i) {
    // From a top at y = 150 the centres lie at 147, 140 and 133. The radius of 4 is more than half
    // the pitch of 7, so neighbouring balls overlap slightly and form one column, yet no centre is
    // covered by the ball before it.
    const WorldPoint centre =
        offset(top, 0, -shape::ball_centre_below_top - (i * shape::ball_pitch));
    services.screen().circle(centre, shape::ball_radius, black);
    services.screen().paint(centre, black, black);
  }
}

void draw_diamonds(Services& services, WorldPoint top, int count) {
  for (int i = 0; i < count; ++i) {
    // From y = 150 the tops lie at 150, 140 and 130. Each diamond is 7 high, which leaves a gap of
    // 3 and lets every one be filled on its own.
    draw_one_diamond(services, offset(top, 0, -i * shape::diamond_pitch));
  }
}

void draw_fishing_cones(Services& services) {
  draw_polyline(services, shape::fishing_cones, black);
  fill_black(services, shape::fishing_cones_fills);
}

void draw_cone_down(Services& services) {
  draw_polyline(services, shape::cone_down, black);
  // fill_black takes a span of starting points, so the single point is passed as a span of one
  // over the table's own object.
  fill_black(services, std::span(&shape::cone_down_fill, 1));
}

void draw_cone_up(Services& services) {
  draw_polyline(services, shape::cone_up, black);
  fill_black(services, std::span(&shape::cone_up_fill, 1));
}

void draw_cylinder(Services& services) {
  services.screen().filled_box(shape::cylinder.from, shape::cylinder.to, black);
}

void draw_hauling_flag(Services& services, WorldPoint corner) {
  draw_flag_boxes(services, corner, flag::hauling_flag);
}

void draw_nets_fast_flag(Services& services, WorldPoint corner) {
  draw_flag_boxes(services, corner, flag::nets_fast_flag);
}

// Each line starts where the previous one ended, the first at the corner itself, but the table
// gives the end points relative to the corner. They must not be read as steps from one point to
// the next.
void draw_shooting_flag(Services& services, WorldPoint corner) {
  WorldPoint from = corner;
  for (const flag::Offset to : flag::shooting_flag_lines) {
    services.screen().line(from, offset(corner, to), black);
    from = offset(corner, to);
  }
  // The lines have to be in place by now: each fill spreads from its point until it meets black,
  // so the lines are what keeps the colours apart.
  for (const flag::FlagFill& f : flag::shooting_flag_fills) {
    services.screen().paint(offset(corner, f.at), f.colour, black);
  }
}

void draw_pair_trawling_flag(Services& services, WorldPoint corner) {
  draw_flag_boxes(services, corner, flag::pair_trawling_flag);
}

void draw_pilot_flag(Services& services, WorldPoint corner) {
  draw_flag_boxes(services, corner, flag::pilot_flag);
}

}  // namespace tolvane
