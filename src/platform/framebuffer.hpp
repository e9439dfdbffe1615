// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 640 x 350 picture of 16 colour attributes, its palette, the text grid and the world
// window, with every drawing operation the program uses. Plain C++: no backend in here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tolvane {

using Attribute = std::uint8_t;

// A 6-bit display colour: bits 0, 1, 2 add blue, green, red at 0xAA, bits 3, 4, 5 at 0x55.
using DisplayColour = std::uint8_t;

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The 24-bit colour a display colour shows as; values above 63 keep their low six bits.
Rgb display_rgb(int display_colour);

using Palette = std::array<DisplayColour, 16>;

// One palette entry to set: the attribute and the display colour it is to show.
struct PaletteSetting {
  int attribute;
  int display_colour;
};

// The standard 16-colour set: 0 black, 1 blue, ... 6 brown (20), ... 15 white (63).
inline constexpr Palette default_palette = {0,  1,  2,  3,  4,  5,  20, 7,
                                            56, 57, 58, 59, 60, 61, 62, 63};

struct WorldPoint {
  double x = 0;
  double y = 0;
};

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct WorldWindow {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
};

// A 16-bit line pattern laid along a line, most significant bit first; set bits are drawn.
using LineStyle = std::uint16_t;
inline constexpr LineStyle solid_line = 0xFFFF;

inline constexpr double default_circle_aspect = 0.7933;

class Framebuffer {
 public:
  static constexpr int width = 640;
  static constexpr int height = 350;
  static constexpr int text_columns = 80;
  static constexpr int text_rows = 25;
  static constexpr int cell_width = 8;
  static constexpr int cell_height = 14;

  Framebuffer();

  // Selects the 640 x 350 display. Asking again for the active mode does nothing at all; the
  // first selection clears the screen, sets foreground 7 and background 0, homes the cursor,
  // restores the default palette and switches the world window off (pixels, y down).
  void set_mode();
  // All pixels to attribute 0 and the cursor to row 1 column 1; nothing else changes.
  void clear_screen();

  void set_window(WorldWindow window);
  // Foreground attribute 0-15; a background sets palette entry 0 to that display colour.
  void set_colour(int foreground, std::optional<int> background = std::nullopt);
  void set_palette(int attribute, int display_colour);
  // Sets each entry in turn, in the order given.
  void set_palette(std::span<const PaletteSetting> settings);

  // Rows and columns are numbered from 1.
  void locate(int row, int column);
  void set_cursor(bool visible, int start_line, int stop_line);
  enum class Newline : std::uint8_t { no, yes };
  // Writes at the cursor in the foreground; every cell written is blanked to 0 behind its glyph.
  void print_text(std::string_view text, Newline newline = Newline::no);
  void print_at_column(int column);

  void line(WorldPoint p1, WorldPoint p2, int colour, LineStyle style = solid_line);
  void line_to(WorldPoint p2, int colour, LineStyle style = solid_line);
  void box(WorldPoint p1, WorldPoint p2, int colour);
  void filled_box(WorldPoint p1, WorldPoint p2, int colour);
  // Radius in world x units; vertical radius in pixels is the horizontal one times the aspect.
  // Angles in radians, counter-clockwise from the positive x axis; a negative angle also draws
  // the radius to that end of the arc.
  void circle(WorldPoint centre, double radius, int colour,
              std::optional<double> start_angle = std::nullopt,
              std::optional<double> end_angle = std::nullopt,
              double aspect = default_circle_aspect);
  // Fills the 4-connected region around the point of pixels that are not the border colour.
  void paint(WorldPoint point, int fill_colour, int border_colour);
  // Without a colour the pixel takes attribute 15. Sets the last point for line_to.
  void set_pixel(WorldPoint point, std::optional<int> colour = std::nullopt);

  // World to pixel mapping of the window in force (identity when the window is off).
  [[nodiscard]] PixelPoint to_pixel(WorldPoint p) const;

  [[nodiscard]] Attribute attribute_at(int x, int y) const;  // 0 outside the screen
  [[nodiscard]] Rgb rgb_at(int x, int y) const;              // palette applied
  [[nodiscard]] const std::vector<Attribute>& attributes() const { return pixels_; }
  [[nodiscard]] const Palette& palette() const { return palette_; }
  [[nodiscard]] int foreground() const { return foreground_; }
  [[nodiscard]] int cursor_row() const { return cursor_row_; }
  [[nodiscard]] int cursor_column() const { return cursor_column_; }
  [[nodiscard]] std::optional<WorldWindow> window() const { return window_; }
  [[nodiscard]] bool mode_selected() const { return mode_selected_; }

  // Grows on every change of pixels or palette, so a backend can tell when to show a frame.
  [[nodiscard]] std::uint64_t generation() const { return generation_; }

 private:
  void plot(int x, int y, int colour);
  void draw_pixel_line(PixelPoint a, PixelPoint b, int colour, LineStyle style);
  void touch() { ++generation_; }

  std::vector<Attribute> pixels_;
  Palette palette_ = default_palette;
  std::optional<WorldWindow> window_;
  PixelPoint last_point_;
  int foreground_ = 7;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  bool mode_selected_ = false;
  std::uint64_t generation_ = 0;
};

}  // namespace tolvane
