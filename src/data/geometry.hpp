// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes that the coordinate tables are written in: points in whole world units of the
// window in force, single lines, boxes given by two opposite corners, filled boxes and closed
// polygons with the point a flood fill starts from. Also the named world windows.
#pragma once

#include <array>
#include <cstddef>

#include "platform/framebuffer.hpp"

namespace tolvane {

struct Point {
  int x = 0;
  int y = 0;

  // Whole units are exact world coordinates, so a table point goes straight to a drawing call.
  // NOLINTNEXTLINE(google-explicit-constructor, hicpp-explicit-conversions)
  constexpr operator WorldPoint() const { return {static_cast<double>(x), static_cast<double>(y)}; }
};

// A table point taken as an offset from another point: the parts of a shape drawn at a place.
[[nodiscard]] constexpr Point offset(Point at, Point by) {
  return {at.x + by.x, at.y + by.y};
}

[[nodiscard]] constexpr WorldPoint offset(WorldPoint at, Point by) {
  return {at.x + by.x, at.y + by.y};
}

struct Segment {
  Point from;
  Point to;
};

struct Box {
  Point from;
  Point to;
};

struct FilledBox {
  Point from;
  Point to;
  int colour = 0;
};

// A run of lines from corner to corner and back to the first, then a flood fill from the fill
// point, bounded by the same colour. The colour is an attribute, or a role that the drawing
// turns into one (the Look silhouettes' hull and superstructure colours).
template <std::size_t N, typename Colour = int>
struct Polygon {
  std::array<Point, N> corners;
  Point fill_at;
  Colour colour{};
};

// The main menu, range selection and quiz: the 640 x 250 units above the text rows at the
// foot, which keep their own coordinates.
inline constexpr WorldWindow quiz_window = {0, 0, 639, 249};
// Look and its fog-signal symbols: half as many units across.
inline constexpr WorldWindow look_window = {0, 0, 319, 249};
// The opening picture and the title.
inline constexpr WorldWindow start_up_window = {0, 0, 320, 250};

}  // namespace tolvane
