// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/polyline.hpp"

#include <cstddef>

#include "platform/services.hpp"

namespace tolvane {

namespace {

// Turns tables of points into calls on the screen's line, box and flood-fill operations. The
// polyline and polygon forms without an origin go through the forms that take one, with a zero
// offset; segments and boxes without one pass their points as they stand. A filled polygon is
// drawn outline first and painted second, because the paint stops at the outline's colour.
constexpr int black = 0;
constexpr WorldPoint no_offset = {0, 0};

void draw_closed_polyline(Services& services, WorldPoint origin, std::span<const Point> points,
                          int colour) {
  draw_polyline(services, origin, points, colour);
  // The check keeps back() and front() off an empty table, and a single point draws nothing.
  if (points.size() > 1) {
    services.screen().line(offset(origin, points.back()), offset(origin, points.front()), colour);
  }
}

}  // namespace

void draw_polyline(Services& services, std::span<const Point> points, int colour) {
  draw_polyline(services, no_offset, points, colour);
}

void draw_closed_polyline(Services& services, std::span<const Point> points, int colour) {
  draw_closed_polyline(services, no_offset, points, colour);
}

void draw_segment(Services& services, Segment segment, int colour) {
  services.screen().line(segment.from, segment.to, colour);
}

void draw_filled_polygon(Services& services, std::span<const Point> corners, Point fill_at,
                         int colour) {
  draw_filled_polygon(services, no_offset, corners, fill_at, colour);
}

void draw_filled_box(Services& services, const Box& box, int colour) {
  services.screen().filled_box(box.from, box.to, colour);
}

void draw_filled_box(Services& services, const FilledBox& box) {
  draw_filled_box(services, {box.from, box.to}, box.colour);
}

void draw_polyline(Services& services, WorldPoint origin, std::span<const Point> points, int colour,
                   LineStyle style) {
  // Starting at 1 keeps i - 1 in range: four points give three lines, and an empty or single-point
  // table gives none.
  for (std::size_t i = 1; i < points.size(); ++i) {
    services.screen().line(offset(origin, points[i - 1]), offset(origin, points[i]), colour, style);
  }
}

void draw_segment(Services& services, WorldPoint origin, Segment segment, int colour,
                  LineStyle style) {
  services.screen().line(offset(origin, segment.from), offset(origin, segment.to), colour, style);
}

void draw_filled_polygon(Services& services, WorldPoint origin, std::span<const Point> corners,
                         Point fill_at, int colour) {
  draw_closed_polyline(services, origin, corners, colour);
  // The colour is both fill and border, so the fill point must lie inside the closed outline; it
  // moves with the same origin as the corners.
  services.screen().paint(offset(origin, fill_at), colour, colour);
}

void draw_filled_box(Services& services, WorldPoint origin, const Box& box, int colour) {
  services.screen().filled_box(offset(origin, box.from), offset(origin, box.to), colour);
}

void draw_filled_box(Services& services, WorldPoint origin, const FilledBox& box) {
  draw_filled_box(services, origin, {box.from, box.to}, box.colour);
}

void fill_black(Services& services, std::span<const Point> points) {
  // Black is also the border here, so the black outline around each point must be on the screen
  // before this call.
  for (const Point p : points) services.screen().paint(p, black, black);
}

}  // namespace tolvane
