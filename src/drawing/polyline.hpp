// Runs of lines through the points of a coordinate table.
#pragma once

#include <span>

#include "data/geometry.hpp"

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
// Flood fills from each point, bounded by black.
void fill_black(Services& services, std::span<const Point> points);

}  // namespace tolvane
