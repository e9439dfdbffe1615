#include "drawing/polyline.hpp"

#include <cstddef>

#include "platform/services.hpp"

namespace tolvane {

namespace {

constexpr int black = 0;

}  // namespace

void draw_polyline(Services& services, std::span<const Point> points, int colour) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    services.line(points[i - 1], points[i], colour);
  }
}

void draw_closed_polyline(Services& services, std::span<const Point> points, int colour) {
  draw_polyline(services, points, colour);
  if (points.size() > 1) services.line(points.back(), points.front(), colour);
}

void draw_segment(Services& services, Segment segment, int colour) {
  services.line(segment.from, segment.to, colour);
}

void draw_filled_polygon(Services& services, std::span<const Point> corners, Point fill_at,
                         int colour) {
  draw_closed_polyline(services, corners, colour);
  services.paint(fill_at, colour, colour);
}

void draw_filled_box(Services& services, const Box& box, int colour) {
  services.filled_box(box.from, box.to, colour);
}

void draw_filled_box(Services& services, const FilledBox& box) {
  draw_filled_box(services, {box.from, box.to}, box.colour);
}

void fill_black(Services& services, std::span<const Point> points) {
  for (const Point p : points) services.paint(p, black, black);
}

}  // namespace tolvane
