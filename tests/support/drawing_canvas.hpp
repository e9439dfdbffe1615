// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders a drawing on the headless backend in the quiz or Look window, and reads the result
// back in world coordinates.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "data/geometry.hpp"
#include "data/quiz_setup.hpp"
#include "platform/framebuffer.hpp"
#include "platform/headless.hpp"
#include "platform/services.hpp"
#include "support/world_pixels.hpp"

namespace tolvane::test {

enum class Window : std::uint8_t { quiz, look };

using Drawing = std::function<void(Services&)>;

// The palette every quiz leaves in force.
inline void set_quiz_palette(Services& services) {
  services.screen().set_palette(quiz_palette);
}

// A fresh display with the quiz's or Look's window in force.
inline void open_window(Services& services, Window window) {
  services.screen().set_mode();
  if (window == Window::quiz) {
    services.screen().set_window(quiz_window);
  } else {
    services.screen().set_window(look_window);
  }
}

// The screen after the drawing, on a fresh display with the window (and, for the quiz, the
// palette) in force.
inline Framebuffer render(Window window, const Drawing& draw) {
  HeadlessSession session([&](Services& services) {
    open_window(services, window);
    if (window == Window::quiz) set_quiz_palette(services);
    draw(services);
  });
  session.finish();
  EXPECT_TRUE(session.ended());
  return session.screen();
}

inline Framebuffer render_quiz(const Drawing& draw) {
  return render(Window::quiz, draw);
}

inline int count_pixels(const Framebuffer& screen, Attribute attribute) {
  int count = 0;
  for (const Attribute a : screen.attributes()) count += a == attribute ? 1 : 0;
  return count;
}

inline int count_differences(const Framebuffer& a, const Framebuffer& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.attributes().size(); ++i) {
    count += a.attributes()[i] != b.attributes()[i] ? 1 : 0;
  }
  return count;
}

// The pixels that differ between two screens, row by row from the given pixel row down.
inline std::vector<PixelPoint> changed_pixels(const Framebuffer& before, const Framebuffer& after,
                                              int from_row = 0) {
  std::vector<PixelPoint> changed;
  for (int y = from_row; y < Framebuffer::height; ++y) {
    for (int x = 0; x < Framebuffer::width; ++x) {
      if (before.attribute_at(x, y) != after.attribute_at(x, y)) changed.push_back({x, y});
    }
  }
  return changed;
}

// The runs of consecutive positions from `from` to `to` where `in_run` holds, as (first, last)
// pairs.
template <typename InRun>
std::vector<std::pair<int, int>> runs_where(int from, int to, InRun in_run) {
  std::vector<std::pair<int, int>> runs;
  for (int at = from; at <= to; ++at) {
    if (!in_run(at)) continue;
    if (!runs.empty() && runs.back().second == at - 1) {
      runs.back().second = at;
    } else {
      runs.emplace_back(at, at);
    }
  }
  return runs;
}

// Runs of pixels of one attribute down a pixel column between two rows, as (first row, last
// row) pairs.
inline std::vector<std::pair<int, int>> runs_down_column(const Framebuffer& screen, int x,
                                                         int from_row, int to_row,
                                                         Attribute attribute) {
  return runs_where(from_row, to_row,
                    [&](int y) { return screen.attribute_at(x, y) == attribute; });
}

// Runs of pixels of one attribute along a pixel row between two columns, as (first column,
// last column) pairs.
inline std::vector<std::pair<int, int>> runs_of(const Framebuffer& screen, Attribute attribute,
                                                int row, int from_x, int to_x) {
  return runs_where(from_x, to_x, [&](int x) { return screen.attribute_at(x, row) == attribute; });
}

}  // namespace tolvane::test
