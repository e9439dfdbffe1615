// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs of lines through the points of a coordinate table, and the boxes and filled polygons
// of one. The forms that take an origin draw the table's points as offsets from it.
#pragma once

#include <span>

#include "data/geometry.hpp"
#include "platform/framebuffer.hpp"

namespace tolvane {

class Services;

// A line from each point to the next.
void draw_polyline(Services& services, std::span<const Point> points, int colour);
// The same, then a line from the last point back to the first.
void draw_closed_polyline(Services& services, std::span<const Point> points, int colour);
void draw_segment(Services& services, Segment segment, int colour);
// The closed outline in the colour, then a flood fill from the fill point bounded by it.
void draw_filled_polygon(Services& services, std::span<const Point> corners, Point fill_at,
                         int colour);
void draw_filled_box(Services& services, const Box& box, int colour);
void draw_filled_box(Services& services, const FilledBox& box);

// The same drawings of a shape placed at the origin, each point an offset from it.
void draw_polyline(Services& services, WorldPoint origin, std::span<const Point> points, int colour,
                   LineStyle style = solid_line);
void draw_segment(Services& services, WorldPoint origin, Segment segment, int colour,
                  LineStyle style = solid_line);
void draw_filled_polygon(Services& services, WorldPoint origin, std::span<const Point> corners,
                         Point fill_at, int colour);
void draw_filled_box(Services& services, WorldPoint origin, const Box& box, int colour);
void draw_filled_box(Services& services, WorldPoint origin, const FilledBox& box);

// Flood fills from each point, bounded by black.
void fill_black(Services& services, std::span<const Point> points);

}  // namespace tolvane
