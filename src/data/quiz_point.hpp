// A point of the quiz window (0, 0)-(639, 249), y upward, in whole world units: the unit of the
// quiz's coordinate tables.
#pragma once

namespace tolvane {

struct QuizPoint {
  int x = 0;
  int y = 0;
};

struct QuizSegment {
  QuizPoint from;
  QuizPoint to;
};

// Every quiz picture stays inside this area of the quiz window.
inline constexpr QuizPoint quiz_picture_low = {15, 90};
inline constexpr QuizPoint quiz_picture_high = {285, 200};

[[nodiscard]] constexpr bool inside_quiz_picture(QuizPoint p) {
  return p.x >= quiz_picture_low.x && p.x <= quiz_picture_high.x && p.y >= quiz_picture_low.y &&
         p.y <= quiz_picture_high.y;
}

template <typename Points>
[[nodiscard]] constexpr bool all_inside_quiz_picture(const Points& points) {
  for (const QuizPoint p : points) {
    if (!inside_quiz_picture(p)) return false;
  }
  return true;
}

}  // namespace tolvane
