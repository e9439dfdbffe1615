#include "drawing/polyline.hpp"

#include <cstddef>

#include "platform/services.hpp"

namespace tolvane {

namespace {

constexpr int black = 0;

}  // namespace

void draw_polyline(Services& services, std::span<const Point> points, int colour) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    services.line(to_world(points[i - 1]), to_world(points[i]), colour);
  }
}

void draw_closed_polyline(Services& services, std::span<const Point> points, int colour) {
  draw_polyline(services, points, colour);
  if (points.size() > 1) services.line(to_world(points.back()), to_world(points.front()), colour);
}

void draw_segment(Services& services, Segment segment, int colour) {
  services.line(to_world(segment.from), to_world(segment.to), colour);
}

void fill_black(Services& services, std::span<const Point> points) {
  for (const Point p : points) services.paint(to_world(p), black, black);
}

}  // namespace tolvane
