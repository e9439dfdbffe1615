// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the 640 x 350 picture shows in a window: stretched to 4:3 as its display showed it, as
// large as the window allows, centred between black bars, each window pixel taking the colour
// of the nearest picture pixel. Only what changed since the last frame is painted again.
// Plain C++: the SDL backend lends it the window's pixels.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/framebuffer.hpp"

namespace tolvane {

struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

inline constexpr int shown_aspect_width = 4;
inline constexpr int shown_aspect_height = 3;

// The largest 4:3 area that fits a window of that size, centred in it.
WindowRect letterbox(int window_width, int window_height);

// A rectangle of picture pixels: `from` is in it, `to` is just past it.
struct PictureArea {
  PixelPoint from;
  PixelPoint to;
  [[nodiscard]] bool empty() const { return from.x >= to.x || from.y >= to.y; }
};

// The smallest area of the picture's rows [top, bottom) that holds every pixel unlike the one
// shown before; empty when none differs. Both pictures are whole 640 x 350 pictures.
PictureArea changed_area(std::span<const Attribute> picture, std::span<const Attribute> shown,
                         int top, int bottom);

// A window's 32-bit pixels, borrowed for one paint: `pitch` pixels from one row to the next.
struct WindowPixels {
  std::span<std::uint32_t> pixels;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

// The top-left part of a window's pixels, `width` x `height` at most: the part a window shows
// when it is smaller than the pixels lent for it.
WindowPixels shown_part(const WindowPixels& window, int width, int height);

// The window's pixel value for each of the 64 display colours.
using DisplayPixels = std::array<std::uint32_t, 64>;

class PictureView {
 public:
  // Paints into the window what changed since the last paint, or the whole window (bars and
  // all) after a change of size, of pixel values or a call to repaint_all. Returns the window
  // rectangles painted, so that only those need to be sent to the screen.
  std::vector<WindowRect> paint(const Framebuffer& screen, const WindowPixels& window,
                                const DisplayPixels& display_pixels);
  // The window's contents were lost: the next paint paints everything.
  void repaint_all() { paint_all_ = true; }

  // The picture column and row each window column and row of the 4:3 area shows.
  [[nodiscard]] const std::vector<int>& column_sources() const { return column_sources_; }
  [[nodiscard]] const std::vector<int>& row_sources() const { return row_sources_; }

 private:
  void fit(int window_width, int window_height);
  std::vector<WindowRect> paint_everything(const WindowPixels& window,
                                           std::span<const Attribute> picture);
  std::vector<WindowRect> paint_changes(const WindowPixels& window,
                                        std::span<const Attribute> picture);
  // Paints the picture's columns [x0, x1) of rows [y0, y1); returns the window area covered.
  WindowRect paint_picture_part(const WindowPixels& window, std::span<const Attribute> picture,
                                PixelPoint from, PixelPoint to);

  WindowRect area_;
  int window_width_ = -1;
  int window_height_ = -1;
  std::vector<int> column_sources_;
  std::vector<int> row_sources_;
  std::array<std::uint32_t, 16> attribute_pixels_{};
  std::vector<Attribute> shown_;
  Palette shown_palette_{};
  DisplayPixels shown_display_pixels_{};
  bool paint_all_ = true;
};

}  // namespace tolvane
