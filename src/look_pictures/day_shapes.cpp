// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_pictures/day_shapes.hpp"

#include <cstddef>
#include <span>

#include "data/look_day_shapes.hpp"
#include "drawing/lights_and_shapes.hpp"
#include "drawing/polyline.hpp"
#include "look_pictures/category_lights.hpp"
#include "platform/services.hpp"

namespace tolvane {

namespace {

namespace table = look_day_shape_tables;

// World y grows upward, so a positive drop is subtracted: a point at y 20 lowered by 6 lies at y
// 14, with x unchanged.
WorldPoint lowered(WorldPoint p, double by) {
  return {p.x, p.y - by};
}

// The one colour serves as both paint and border, so the caller must first have drawn a closed
// outline in that same colour around the starting point; a gap would let the paint run out over
// the picture.
void fill(Services& services, WorldPoint at, Point from, int colour) {
  services.screen().paint(offset(at, from), colour, colour);
}

// A ball is the all-round light's disc drawn in black.
void draw_ball(Services& services, WorldPoint at) {
  draw_all_round_light(services, at, table::black);
}

void draw_cone_up(Services& services, WorldPoint at) {
  draw_polyline(services, at, table::cone_up_outline, table::black);
  fill(services, at, table::cone_up_fill, table::black);
}

// The body is drawn after the hoist, so it covers whatever part of the line lies behind it.
void draw_cylinder(Services& services, WorldPoint at) {
  draw_segment(services, at, table::cylinder_hoist, table::yellow);
  draw_filled_box(services, at, table::cylinder_body, table::black);
}

// Repeats one column at each view's top point; count and diamond pass unchanged to
// draw_ball_column.
void draw_columns(Services& services, const table::ThreeViews& tops, int count, bool diamond) {
  for (const Point top : tops) draw_ball_column(services, top, count, diamond);
}

// Has a drop of its own and does not go through draw_ball_column, which can turn only the second
// shape into a diamond.
void draw_diamond_pair(Services& services, WorldPoint at) {
  draw_diamond(services, at);
  draw_diamond(services, lowered(at, table::diamond_pair_drop));
}

// The view is an index into flag_corners, and the callers draw the staff last so that it lies over
// the cloth's edge.
void draw_staff(Services& services, WorldPoint corner, const table::Staff& staff,
                std::size_t view) {
  draw_segment(services, corner, view == table::astern ? staff.astern : staff.beam_and_ahead,
               staff.colour);
}

// The boxes keep the same offsets and table order in every view, so a later box covers an earlier
// one; only the staff differs astern.
void draw_boxed_flag(Services& services, const table::BoxedFlag& flag) {
  for (std::size_t view = 0; view < table::flag_corners.size(); ++view) {
    const WorldPoint corner = table::flag_corners[view];
    for (const FilledBox& box : flag.boxes) draw_filled_box(services, corner, box);
    draw_staff(services, corner, flag.staff, view);
  }
}

// The cloth runs from the staff away from the mast: rightward astern, leftward beam and ahead.
// The stripes are drawn from the fly to the hoist. A box takes its edges' pixel columns, so
// each stripe's edge toward the hoist is drawn over by the next stripe, and the hoist edge by
// the staff: every stripe shows the same width.
void draw_striped_flag(Services& services, const table::StripedFlag& flag) {
  // Signed, because the stripe loop counts down past zero to end; an unsigned counter would wrap
  // round and never stop.
  const int count = static_cast<int>(flag.hoist_to_fly.size());
  for (std::size_t view = 0; view < table::flag_corners.size(); ++view) {
    const WorldPoint corner = table::flag_corners[view];
    const bool astern = view == table::astern;
    const int hoist = astern ? flag.staff.astern.from.x : flag.staff.beam_and_ahead.from.x;
    // The sign mirrors the flag. With a staff at x 3 and two stripes 4 wide, the boxes astern run
    // from 7 to 11, then 3 to 7; in the other views they run from -1 to -5, then 3 to -1, so there
    // the first corner is the right-hand one.
    const int toward_fly = astern ? flag.stripe_width : -flag.stripe_width;
    for (int stripe = count - 1; stripe >= 0; --stripe) {
      const int hoist_side = hoist + (stripe * toward_fly);
      const FilledBox cloth{{hoist_side, 0},
                            {hoist_side + toward_fly, flag.bottom},
                            flag.hoist_to_fly[static_cast<std::size_t>(stripe)]};
      draw_filled_box(services, corner, cloth);
    }
    draw_staff(services, corner, flag.staff, view);
  }
}

}  // namespace

void draw_diamond(Services& services, WorldPoint at) {
  draw_polyline(services, at, table::diamond_outline, table::black);
  fill(services, at, table::diamond_fill, table::black);
}

void draw_two_cones(Services& services, WorldPoint at, int colour) {
  draw_polyline(services, at, table::cones_outline, colour);
  // The cones meet only at their apexes, so paint started in one cannot reach the other and each
  // needs its own starting point.
  for (const Point from : table::cones_fills) fill(services, at, from, colour);
}

// Returns nothing about where the column ended. With the pitch of 6 and the extra 2, three shapes
// from y 30 with a diamond stand at 30, 24 and 16; without it they stand at 30, 24 and 18. A count
// of zero or less draws nothing.
void draw_ball_column(Services& services, WorldPoint top, int count, bool diamond) {
  WorldPoint at = top;
  for (int i = 1; i <= count; ++i) {
    if (i == 2 && diamond) {
      draw_diamond(services, at);
      // Added to the usual pitch below, since the diamond reaches further down from its point than
      // a ball does.
      at = lowered(at, table::diamond_extra_drop);
    } else {
      draw_ball(services, at);
    }
    at = lowered(at, table::ball_column_pitch);
  }
}

void draw_ram_shapes(Services& services) {
  draw_columns(services, table::column_shapes, 3, true);
}

void draw_nuc_shapes(Services& services) {
  draw_columns(services, table::column_shapes, 2, false);
}

// Borrows the night lights' three-disc column, with a code that selects the balls' colours, so its
// spacing follows draw_light_column and not ball_column_pitch.
void draw_aground_shapes(Services& services) {
  for (const Point top : table::column_shapes) {
    draw_light_column(services, top, table::aground_column_code);
  }
}

void draw_draught_shape(Services& services) {
  for (const Point at : table::draught_cylinders) draw_cylinder(services, at);
}

void draw_dredger_shapes(Services& services) {
  for (const table::DredgerGroup& group : table::dredger_groups) {
    // Each group holds one point per view, so a single case draws its signal on all three views
    // before the next group starts.
    switch (group.shapes) {
      case table::DredgerShapes::ball_diamond_ball:
        draw_columns(services, group.at, 3, true);
        break;
      case table::DredgerShapes::two_balls:
        draw_columns(services, group.at, 2, false);
        break;
      case table::DredgerShapes::two_diamonds:
        for (const Point at : group.at) draw_diamond_pair(services, at);
        break;
    }
  }
}

void draw_fishing_shapes(Services& services, int colour) {
  for (const Point at : table::fishing_shapes) draw_two_cones(services, at, colour);
}

void draw_gear_cone(Services& services) {
  for (const Point at : table::gear_cones) draw_cone_up(services, at);
}

void draw_pilot_flags(Services& services) {
  draw_striped_flag(services, table::pilot_flag);
}

void draw_flag_shooting(Services& services) {
  const table::ShootingFlag& flag = table::shooting_flag;
  for (std::size_t view = 0; view < table::flag_corners.size(); ++view) {
    const WorldPoint corner = table::flag_corners[view];
    draw_polyline(services, corner, flag.frame, flag.line_colour);
    for (const Segment diagonal : flag.diagonals) {
      draw_segment(services, corner, diagonal, flag.line_colour);
    }
    for (const table::TriangleFill& triangle : flag.fills) {
      const int colour = view == table::astern ? triangle.astern : triangle.beam_and_ahead;
      // Here the border differs from the paint: the frame and diagonals must already stand in the
      // line colour, as they alone keep each triangle's paint from its neighbours.
      services.screen().paint(offset(corner, triangle.at), colour, flag.line_colour);
    }
    draw_staff(services, corner, flag.staff, view);
  }
}

void draw_flag_hauling(Services& services) {
  draw_striped_flag(services, table::hauling_flag);
}

void draw_flag_nets_fast(Services& services) {
  draw_boxed_flag(services, table::nets_fast_flag);
}

}  // namespace tolvane
