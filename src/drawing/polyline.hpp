// Runs of lines through the points of a coordinate table, for the quiz's outlines and shapes.
#pragma once

#include <span>

#include "data/quiz_point.hpp"
#include "platform/framebuffer.hpp"

namespace tolvane {

class Services;

[[nodiscard]] constexpr WorldPoint to_world(QuizPoint p) {
  return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

// A line from each point to the next.
void draw_polyline(Services& services, std::span<const QuizPoint> points, int colour);
// The same, then a line from the last point back to the first.
void draw_closed_polyline(Services& services, std::span<const QuizPoint> points, int colour);
void draw_segment(Services& services, QuizSegment segment, int colour);
// Flood fills from each point, bounded by black.
void fill_black(Services& services, std::span<const QuizPoint> points);

}  // namespace tolvane
