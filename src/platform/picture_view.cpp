// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_view.hpp"

#include <algorithm>
#include <cstring>

namespace tolvane {

namespace {

// Changes are found and painted in bands of one text row, so that a blinking marker and a
// flashing light far from it do not repaint everything between them.
constexpr int band_rows = Framebuffer::cell_height;

// For each of `count` window pixels the picture pixel under its centre, of `source` in all.
std::vector<int> nearest_sources(int count, int source) {
  std::vector<int> sources(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    // Works out (i + 1/2) * source / count in whole numbers. With 1280 window pixels for 640
    // picture pixels, i = 0 and 1 give 0 and i = 2 gives 1. Results never decrease, which the
    // binary search below relies on.
    sources[static_cast<std::size_t>(i)] = (((2 * i) + 1) * source) / (2 * count);
  }
  return sources;
}

// Gives the table's size when no entry reaches the source, so a range running to the picture's
// edge ends at the last window pixel.
int first_at_or_after(const std::vector<int>& sources, int source) {
  return static_cast<int>(std::lower_bound(sources.begin(), sources.end(), source) -
                          sources.begin());
}

// The pitch counts pixels, not bytes, because it offsets a span of 32-bit values.
std::span<std::uint32_t> window_row(const WindowPixels& window, int y, int x, int count) {
  return window.pixels.subspan(
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(window.pitch)) +
          static_cast<std::size_t>(x),
      static_cast<std::size_t>(count));
}

void fill_row(std::span<std::uint32_t> row, std::uint32_t pixel) {
  std::fill(row.begin(), row.end(), pixel);
}

}  // namespace

PictureArea changed_area(std::span<const Attribute> picture, std::span<const Attribute> shown,
                         int top, int bottom) {
  // Starts inside out, with the left edge at the far right and the right edge at 0, so each change
  // can only widen the area and an untouched band stays empty.
  PictureArea area{{Framebuffer::width, bottom}, {0, top}};
  for (int y = top; y < bottom; ++y) {
    const auto row = static_cast<std::size_t>(y) * Framebuffer::width;
    // Most rows are unchanged: one comparison of the whole row settles them.
    if (std::memcmp(&picture[row], &shown[row], Framebuffer::width) == 0) continue;
    area.from.y = std::min(area.from.y, y);
    area.to.y = y + 1;
    // Looks only left of the edge found so far, and the first difference ends the loop by moving
    // that edge. The next loop does the same from the right; its edge is exclusive, so a change in
    // column 639 gives 640.
    for (int x = 0; x < area.from.x; ++x) {
      const std::size_t at = row + static_cast<std::size_t>(x);
      if (picture[at] != shown[at]) area.from.x = x;
    }
    for (int x = Framebuffer::width; x > area.to.x; --x) {
      const std::size_t at = row + static_cast<std::size_t>(x) - 1;
      if (picture[at] != shown[at]) area.to.x = x;
    }
  }
  return area.empty() ? PictureArea{} : area;
}

WindowRect letterbox(int window_width, int window_height) {
  if (window_width <= 0 || window_height <= 0) return {};
  // Cross-multiplied to compare the two shapes without fractions. A window that is too wide gets
  // bars left and right, otherwise above and below; an odd spare pixel goes to the right or bottom
  // bar.
  if (window_width * shown_aspect_height > window_height * shown_aspect_width) {
    const int width = window_height * shown_aspect_width / shown_aspect_height;
    return {(window_width - width) / 2, 0, width, window_height};
  }
  const int height = window_width * shown_aspect_height / shown_aspect_width;
  return {0, (window_height - height) / 2, window_width, height};
}

// Pitch and pixels stay those of the full window, so rows of the smaller part are still found at
// the right offsets.
WindowPixels shown_part(const WindowPixels& window, int width, int height) {
  WindowPixels part = window;
  part.width = std::clamp(width, 0, window.width);
  part.height = std::clamp(height, 0, window.height);
  return part;
}

std::vector<WindowRect> PictureView::paint(const Framebuffer& screen, const WindowPixels& window,
                                           const DisplayPixels& display_pixels) {
  if (window.width != window_width_ || window.height != window_height_) {
    fit(window.width, window.height);
    paint_all_ = true;
  }
  // New colours leave the attributes as they were, so comparing with shown_ would miss them; only
  // a full repaint shows them.
  if (screen.palette() != shown_palette_ || display_pixels != shown_display_pixels_) {
    paint_all_ = true;
  }
  for (std::size_t attribute = 0; attribute < attribute_pixels_.size(); ++attribute) {
    attribute_pixels_.at(attribute) = display_pixels.at(screen.palette().at(attribute) & 63U);
  }
  // Has to come before painting, since paint_everything takes the colour of the bars from here.
  shown_display_pixels_ = display_pixels;
  const std::span<const Attribute> picture(screen.attributes());
  // Sizes the remembered picture before changed_area reads it. The zeros say nothing about what
  // the window holds, hence the full repaint.
  if (shown_.size() != picture.size()) {
    shown_.assign(picture.size(), 0);
    paint_all_ = true;
  }
  std::vector<WindowRect> painted =
      paint_all_ ? paint_everything(window, picture) : paint_changes(window, picture);
  shown_palette_ = screen.palette();
  paint_all_ = false;
  return painted;
}

void PictureView::fit(int window_width, int window_height) {
  window_width_ = window_width;
  window_height_ = window_height;
  area_ = letterbox(window_width, window_height);
  column_sources_ = nearest_sources(area_.width, Framebuffer::width);
  row_sources_ = nearest_sources(area_.height, Framebuffer::height);
}

std::vector<WindowRect> PictureView::paint_everything(const WindowPixels& window,
                                                      std::span<const Attribute> picture) {
  // Display colour 0, not palette entry 0, so a changed background does not tint the bars.
  const std::uint32_t black = shown_display_pixels_[0];
  const int right_bar = area_.x + area_.width;
  for (int y = 0; y < window.height; ++y) {
    if (y < area_.y || y >= area_.y + area_.height) {
      fill_row(window_row(window, y, 0, window.width), black);
      continue;
    }
    fill_row(window_row(window, y, 0, area_.x), black);
    fill_row(window_row(window, y, right_bar, window.width - right_bar), black);
  }
  paint_picture_part(window, picture, {0, 0}, {Framebuffer::width, Framebuffer::height});
  std::copy(picture.begin(), picture.end(), shown_.begin());
  return {{0, 0, window.width, window.height}};
}

// Writes only the parts that differ from shown_, so the window's pixels must still hold what the
// previous call left there.
std::vector<WindowRect> PictureView::paint_changes(const WindowPixels& window,
                                                   std::span<const Attribute> picture) {
  std::vector<WindowRect> painted;
  for (int top = 0; top < Framebuffer::height; top += band_rows) {
    const int bottom = std::min(top + band_rows, Framebuffer::height);
    const auto band_start = static_cast<std::size_t>(top) * Framebuffer::width;
    const auto band_size = static_cast<std::size_t>(bottom - top) * Framebuffer::width;
    const PictureArea changed = changed_area(picture, shown_, top, bottom);
    if (changed.empty()) continue;
    // The changed columns are painted down the whole band.
    const WindowRect part =
        paint_picture_part(window, picture, {changed.from.x, top}, {changed.to.x, bottom});
    // In a window smaller than the picture, a changed column may lie under no window pixel's
    // centre; nothing is painted then, yet the band is still remembered.
    if (part.width > 0 && part.height > 0) painted.push_back(part);
    // Only the bands that changed need to be remembered again.
    std::copy_n(&picture[band_start], band_size, &shown_[band_start]);
  }
  return painted;
}

WindowRect PictureView::paint_picture_part(const WindowPixels& window,
                                           std::span<const Attribute> picture, PixelPoint from,
                                           PixelPoint to) {
  // Turns the half-open picture range into a half-open window range. With the picture 1280 pixels
  // wide, picture columns 8 to 16 become window columns 16 to 32.
  const int first_column = first_at_or_after(column_sources_, from.x);
  const int end_column = first_at_or_after(column_sources_, to.x);
  const int first_row = first_at_or_after(row_sources_, from.y);
  const int end_row = first_at_or_after(row_sources_, to.y);
  const int width = end_column - first_column;
  if (width <= 0 || end_row <= first_row) return {};
  std::span<std::uint32_t> previous;
  int previous_source = -1;
  for (int row = first_row; row < end_row; ++row) {
    const std::span<std::uint32_t> out =
        window_row(window, area_.y + row, area_.x + first_column, width);
    const int source_row = row_sources_[static_cast<std::size_t>(row)];
    // The initial -1 matches no picture row, so the first row is always worked out before anything
    // is copied.
    if (source_row == previous_source) {
      // Rows stretched from the same picture row are copies of the one above.
      std::copy(previous.begin(), previous.end(), out.begin());
      continue;
    }
    const auto source = picture.subspan(static_cast<std::size_t>(source_row) * Framebuffer::width,
                                        Framebuffer::width);
    for (int column = 0; column < width; ++column) {
      const auto at = static_cast<std::size_t>(first_column) + static_cast<std::size_t>(column);
      const auto source_column = static_cast<std::size_t>(column_sources_[at]);
      out[static_cast<std::size_t>(column)] = attribute_pixels_[source[source_column] & 15U];
    }
    previous = out;
    previous_source = source_row;
  }
  // Includes the offset of the bars, so the rectangle is in window coordinates.
  return {area_.x + first_column, area_.y + first_row, width, end_row - first_row};
}

}  // namespace tolvane
