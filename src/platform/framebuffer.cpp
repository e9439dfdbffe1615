// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framebuffer.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "platform/font.hpp"
#include "platform/run_fill.hpp"

namespace tolvane {

namespace {

constexpr int width = Framebuffer::width;
constexpr int height = Framebuffer::height;

// Pixel coordinates are held within this bound, so that far-away world points can neither
// overflow an int nor the 64-bit arithmetic of line clipping.
constexpr int coordinate_limit = 1 << 28;
// Larger ellipses would overflow the 64-bit decision terms of the midpoint algorithm; no
// circle of this size can be seen whole on the screen anyway.
constexpr int radius_limit = 1 << 14;

constexpr double two_pi = 2 * std::numbers::pi;

int clamp_coordinate(double value) {
  // The negated test also sends NaN to the lower bound, off the screen.
  if (!(value >= -coordinate_limit)) return -coordinate_limit;
  if (value > coordinate_limit) return coordinate_limit;
  return static_cast<int>(value);
}

int round_to_pixel(double value) {
  return clamp_coordinate(std::floor(value + 0.5));
}

int pixel_radius(double value) {
  const double rounded = std::floor(value + 0.5);
  if (!(rounded > 0)) return 0;
  return rounded >= radius_limit ? radius_limit : static_cast<int>(rounded);
}

bool on_screen(int x, int y) {
  return x >= 0 && x < width && y >= 0 && y < height;
}

std::size_t index_of(int x, int y) {
  return (static_cast<std::size_t>(y) * width) + static_cast<std::size_t>(x);
}

Attribute to_attribute(int colour) {
  return static_cast<Attribute>(colour & 15);
}

std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t ceil_div(std::int64_t a, std::int64_t b) {
  return -floor_div(-a, b);
}

// Inclusive range of steps; empty when first > last.
struct StepRange {
  std::int64_t first = 0;
  std::int64_t last = -1;
};

StepRange intersect(StepRange a, StepRange b) {
  return {std::max(a.first, b.first), std::min(a.last, b.last)};
}

// A line of `steps` steps along its major axis moves floor((2 k minor + steps) / (2 steps))
// along its minor axis at step k: the nearest pixel, halves rounded away from the start.
std::int64_t minor_offset(std::int64_t k, std::int64_t steps, std::int64_t minor) {
  return ((2 * k * minor) + steps) / (2 * steps);
}

// The steps whose minor offset lies within [low, high]; offsets never decrease with k.
StepRange steps_with_offset_within(std::int64_t steps, std::int64_t minor, std::int64_t low,
                                   std::int64_t high) {
  if (minor == 0) return (low <= 0 && high >= 0) ? StepRange{0, steps} : StepRange{};
  return {ceil_div((2 * steps * low) - steps, 2 * minor),
          floor_div((2 * steps * (high + 1)) - steps - 1, 2 * minor)};
}

// Calls visit(x, y) for the first-quadrant offsets of an ellipse outline (y up), from (0, ry)
// to (rx, 0), each 8-connected to the one before. Midpoint algorithm in integers, all terms
// scaled by 4 to keep the half-pixel midpoints whole.
template <typename Visit>
void for_each_quadrant_point(std::int64_t rx, std::int64_t ry, Visit visit) {
  const std::int64_t a2 = rx * rx;
  const std::int64_t b2 = ry * ry;
  std::int64_t x = 0;
  std::int64_t y = ry;
  // Where the outline is flatter than 45 degrees, x steps every time.
  std::int64_t d = (4 * b2) - (4 * a2 * ry) + a2;
  while (b2 * x < a2 * y) {
    visit(x, y);
    if (d < 0) {
      d += 4 * b2 * (2 * x + 3);
    } else {
      d += (4 * b2 * (2 * x + 3)) - (8 * a2 * (y - 1));
      --y;
    }
    ++x;
  }
  // Where it is steeper, y steps every time.
  d = (b2 * (2 * x + 1) * (2 * x + 1)) + (4 * a2 * (y - 1) * (y - 1)) - (4 * a2 * b2);
  while (y >= 0) {
    visit(x, y);
    if (d > 0) {
      d += 4 * a2 * (3 - 2 * y);
    } else {
      d += (4 * a2 * (3 - 2 * y)) + (8 * b2 * (x + 1));
      ++x;
    }
    --y;
  }
  // Very flat ellipses leave the steep part before x reaches the tip: finish it on the axis.
  for (--x; x < rx;) visit(++x, std::int64_t{0});
}

double normalised_arc_angle(double angle) {
  const double magnitude = std::abs(angle);
  return magnitude > two_pi ? std::fmod(magnitude, two_pi) : magnitude;
}

// Screen angle of an offset from the centre, counter-clockwise from +x with y up, in [0, 2 pi).
double screen_angle(std::int64_t dx, std::int64_t dy_down) {
  const double angle = std::atan2(-static_cast<double>(dy_down), static_cast<double>(dx));
  return angle < 0 ? angle + two_pi : angle;
}

struct Arc {
  double start = 0;
  double end = two_pi;

  [[nodiscard]] bool contains(double angle) const {
    return start <= end ? (angle >= start && angle <= end) : (angle >= start || angle <= end);
  }
};

// The outline point of the ellipse in the direction of a screen angle.
PixelPoint ellipse_point_at(PixelPoint centre, int rx, int ry, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double denominator = std::hypot(ry * c, rx * s);
  const double r = denominator > 0 ? (static_cast<double>(rx) * ry) / denominator : 0.0;
  return {centre.x + round_to_pixel(r * c), centre.y - round_to_pixel(r * s)};
}

// The first x in [from, to] whose byte in the row is not the value, or to + 1. Eight bytes are
// compared at a time: a fill mostly crosses rows that are wholly the one colour.
int first_other(const Attribute* row, Attribute value, int from, int to) {
  // Most searches start on an open pixel. Telling that by a branch rather than from the count
  // below lets the processor go on to fill the run before the pixel has been read.
  if (from <= to && row[from] != value) return from;
  constexpr std::uint64_t ones = 0x0101010101010101ULL;
  const std::uint64_t pattern = ones * value;
  int x = from;
  for (; x + 8 <= to + 1; x += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, row + x, sizeof word);
    const std::uint64_t differs = word ^ pattern;
    if (differs == 0) continue;
    const int first_byte = std::endian::native == std::endian::little
                               ? std::countr_zero(differs) / 8
                               : std::countl_zero(differs) / 8;
    return x + first_byte;
  }
  for (; x <= to; ++x) {
    if (row[x] != value) return x;
  }
  return to + 1;
}

// Pixels of row y from left to right, both included.
struct Span {
  int y = 0;
  int left = 0;
  int right = 0;
};

// A span of row y to look along for open pixels; the row y - dy beside it is already filled
// over the same columns.
struct Segment {
  Span span;
  int dy = 0;
};

// The runs a fill has filled, each known by its row and its left end. A run reaches from one
// border pixel (or edge) to the next, and filling it leaves it so, so a run found again starts
// where it did.
class FilledRuns {
 public:
  FilledRuns() {
    first_.fill(none);
    runs_.reserve(Framebuffer::height);
  }

  [[nodiscard]] bool contains(int y, int left) const {
    for (int at = first_.at(static_cast<std::size_t>(y)); at != none;
         at = runs_[static_cast<std::size_t>(at)].next) {
      if (runs_[static_cast<std::size_t>(at)].left == left) return true;
    }
    return false;
  }

  void add(int y, int left) {
    int& first = first_.at(static_cast<std::size_t>(y));
    runs_.push_back({left, first});
    first = static_cast<int>(runs_.size()) - 1;
  }

 private:
  static constexpr int none = -1;
  struct Run {
    int left;
    int next;
  };
  std::array<int, Framebuffer::height> first_{};
  std::vector<Run> runs_;
};

// Scanline flood fill over the 4-connected pixels that are not the border colour, a whole run
// of a row at a time: a run is searched for the border and filled in one pass. Runs already
// filled are told by where they start, not by their colour, so a fill in a colour that is
// already there needs no second pass.
void flood_fill(std::vector<Attribute>& pixel_store, PixelPoint start, Attribute fill,
                Attribute border) {
  Attribute* const pixels = pixel_store.data();
  FilledRuns filled;
  std::vector<Segment> segments;
  const auto look_along = [&segments](int y, int left, int right, int dy) {
    if (y >= 0 && y < height && left <= right) segments.push_back({{y, left, right}, dy});
  };
  // The left end of the run of row y that holds x, which is not a border pixel.
  const auto left_end = [pixels, border](int y, int x) {
    const Attribute* const row = pixels + index_of(0, y);
    while (x > 0 && row[x - 1] != border) --x;
    return x;
  };
  // Fills the run of row y that starts at left, as far as the next border pixel or the edge.
  const RunFill fill_to_border = best_run_fill();
  const auto fill_run = [&](int y, int left) {
    const int right = fill_to_border(pixels + index_of(0, y), left, width - 1, border, fill) - 1;
    filled.add(y, left);
    return Span{y, left, right};
  };

  const Span first = fill_run(start.y, left_end(start.y, start.x));
  look_along(first.y - 1, first.left, first.right, -1);
  look_along(first.y + 1, first.left, first.right, 1);
  while (!segments.empty()) {
    Segment along = segments.back();
    segments.pop_back();
    // The fill follows its first run onwards row by row, without the stack.
    for (bool onwards = true; onwards;) {
      onwards = false;
      const Span span = along.span;
      const int dy = along.dy;
      const Attribute* const row = pixels + index_of(0, span.y);
      for (int x = first_other(row, border, span.left, span.right); x <= span.right;
           x = first_other(row, border, x, span.right)) {
        const int left = left_end(span.y, x);
        if (filled.contains(span.y, left)) {
          x = first_equal(row, border, x, span.right);
          continue;
        }
        const Span run = fill_run(span.y, left);
        x = run.right + 1;
        // Where the run reaches past the span it came from, the row behind is still to be seen.
        look_along(run.y - dy, run.left, span.left - 1, -dy);
        look_along(run.y - dy, span.right + 1, run.right, -dy);
        const int next_y = run.y + dy;
        if (next_y < 0 || next_y >= height) continue;
        if (onwards) {
          look_along(next_y, run.left, run.right, dy);
        } else {
          along = {{next_y, run.left, run.right}, dy};
          onwards = true;
        }
      }
    }
  }
}

}  // namespace

Rgb display_rgb(int display_colour) {
  const int c = display_colour & 63;
  const auto level = [c](int high_bit, int low_bit) {
    return static_cast<std::uint8_t>((((c >> high_bit) & 1) * 0xAA) +
                                     (((c >> low_bit) & 1) * 0x55));
  };
  return {level(2, 5), level(1, 4), level(0, 3)};
}

Framebuffer::Framebuffer() : pixels_(static_cast<std::size_t>(width) * height, 0) {}

void Framebuffer::set_mode() {
  if (mode_selected_) return;
  std::fill(pixels_.begin(), pixels_.end(), Attribute{0});
  foreground_ = 7;
  palette_ = default_palette;
  cursor_row_ = 1;
  cursor_column_ = 1;
  window_.reset();
  last_point_ = {};
  mode_selected_ = true;
  touch();
}

void Framebuffer::clear_screen() {
  std::fill(pixels_.begin(), pixels_.end(), Attribute{0});
  cursor_row_ = 1;
  cursor_column_ = 1;
  touch();
}

void Framebuffer::set_window(WorldWindow window) {
  window_ = window;
}

void Framebuffer::set_colour(int foreground, std::optional<int> background) {
  foreground_ = foreground & 15;
  if (background) set_palette(0, *background);
}

void Framebuffer::set_palette(int attribute, int display_colour) {
  palette_.at(static_cast<std::size_t>(attribute & 15)) =
      static_cast<DisplayColour>(display_colour & 63);
  touch();
}

void Framebuffer::set_palette(std::span<const PaletteSetting> settings) {
  for (const PaletteSetting& setting : settings) {
    set_palette(setting.attribute, setting.display_colour);
  }
}

void Framebuffer::locate(int row, int column) {
  cursor_row_ = row;
  cursor_column_ = column;
}

void Framebuffer::set_cursor(bool /*visible*/, int /*start_line*/, int /*stop_line*/) {}

void Framebuffer::print_text(std::string_view text, Newline newline) {
  const Attribute ink = to_attribute(foreground_);
  for (const char character : text) {
    if (cursor_column_ > text_columns) {
      cursor_column_ = 1;
      ++cursor_row_;
    }
    if (cursor_row_ >= 1 && cursor_row_ <= text_rows && cursor_column_ >= 1) {
      const Glyph& glyph = glyph_for(static_cast<unsigned char>(character));
      const int left = (cursor_column_ - 1) * cell_width;
      const int top = (cursor_row_ - 1) * cell_height;
      for (int r = 0; r < cell_height; ++r) {
        const unsigned bits = glyph.at(static_cast<std::size_t>(r));
        Attribute* row = &pixels_[index_of(left, top + r)];
        for (int c = 0; c < cell_width; ++c) {
          row[c] = ((bits >> (7 - c)) & 1U) != 0 ? ink : Attribute{0};
        }
      }
    }
    ++cursor_column_;
  }
  if (cursor_column_ > text_columns) {
    cursor_column_ = 1;
    ++cursor_row_;
  }
  if (newline == Newline::yes) {
    cursor_column_ = 1;
    ++cursor_row_;
  }
  touch();
}

void Framebuffer::print_at_column(int column) {
  cursor_column_ = column;
}

void Framebuffer::line(WorldPoint p1, WorldPoint p2, int colour, LineStyle style) {
  const PixelPoint a = to_pixel(p1);
  const PixelPoint b = to_pixel(p2);
  draw_pixel_line(a, b, colour, style);
  last_point_ = b;
  touch();
}

void Framebuffer::line_to(WorldPoint p2, int colour, LineStyle style) {
  const PixelPoint b = to_pixel(p2);
  draw_pixel_line(last_point_, b, colour, style);
  last_point_ = b;
  touch();
}

void Framebuffer::box(WorldPoint p1, WorldPoint p2, int colour) {
  const PixelPoint a = to_pixel(p1);
  const PixelPoint b = to_pixel(p2);
  const PixelPoint top_left{std::min(a.x, b.x), std::min(a.y, b.y)};
  const PixelPoint bottom_right{std::max(a.x, b.x), std::max(a.y, b.y)};
  draw_pixel_line(top_left, {bottom_right.x, top_left.y}, colour, solid_line);
  draw_pixel_line({bottom_right.x, top_left.y}, bottom_right, colour, solid_line);
  draw_pixel_line(bottom_right, {top_left.x, bottom_right.y}, colour, solid_line);
  draw_pixel_line({top_left.x, bottom_right.y}, top_left, colour, solid_line);
  last_point_ = b;
  touch();
}

void Framebuffer::filled_box(WorldPoint p1, WorldPoint p2, int colour) {
  const PixelPoint a = to_pixel(p1);
  const PixelPoint b = to_pixel(p2);
  const int left = std::max(std::min(a.x, b.x), 0);
  const int right = std::min(std::max(a.x, b.x), width - 1);
  const int top = std::max(std::min(a.y, b.y), 0);
  const int bottom = std::min(std::max(a.y, b.y), height - 1);
  const Attribute ink = to_attribute(colour);
  if (left <= right && top <= bottom) {
    Attribute* const pixels = pixels_.data();
    const std::size_t span = static_cast<std::size_t>(right - left) + 1;
    if (span == width) {
      // Whole rows lie end to end: one run.
      std::fill_n(pixels + index_of(0, top), span * static_cast<std::size_t>(bottom - top + 1),
                  ink);
    } else {
      for (int y = top; y <= bottom; ++y) std::fill_n(pixels + index_of(left, y), span, ink);
    }
  }
  last_point_ = b;
  touch();
}

void Framebuffer::circle(WorldPoint centre, double radius, int colour,
                         std::optional<double> start_angle, std::optional<double> end_angle,
                         double aspect) {
  const PixelPoint c = to_pixel(centre);
  const double x_scale = window_ ? std::abs(639.0 / (window_->x2 - window_->x1)) : 1.0;
  const int rx = pixel_radius(radius * x_scale);
  const int ry = pixel_radius(rx * aspect);
  const bool whole = !start_angle && !end_angle;
  const Arc arc{normalised_arc_angle(start_angle.value_or(0.0)),
                normalised_arc_angle(end_angle.value_or(two_pi))};

  const auto plot_if_on_arc = [&](std::int64_t dx, std::int64_t dy_down) {
    if (whole || arc.contains(screen_angle(dx, dy_down))) {
      plot(static_cast<int>(c.x + dx), static_cast<int>(c.y + dy_down), colour);
    }
  };
  for_each_quadrant_point(rx, ry, [&](std::int64_t x, std::int64_t y) {
    plot_if_on_arc(x, -y);
    plot_if_on_arc(-x, -y);
    plot_if_on_arc(-x, y);
    plot_if_on_arc(x, y);
  });

  // A negative angle also joins its end of the arc to the centre.
  for (const std::optional<double>& angle : {start_angle, end_angle}) {
    if (angle && *angle < 0) {
      draw_pixel_line(c, ellipse_point_at(c, rx, ry, normalised_arc_angle(*angle)), colour,
                      solid_line);
    }
  }
  last_point_ = c;
  touch();
}

void Framebuffer::paint(WorldPoint point, int fill_colour, int border_colour) {
  const PixelPoint start = to_pixel(point);
  last_point_ = start;
  const Attribute border = to_attribute(border_colour);
  if (!on_screen(start.x, start.y) || pixels_[index_of(start.x, start.y)] == border) return;
  flood_fill(pixels_, start, to_attribute(fill_colour), border);
  touch();
}

void Framebuffer::set_pixel(WorldPoint point, std::optional<int> colour) {
  const PixelPoint p = to_pixel(point);
  plot(p.x, p.y, colour.value_or(15));
  last_point_ = p;
  touch();
}

PixelPoint Framebuffer::to_pixel(WorldPoint p) const {
  if (!window_) return {round_to_pixel(p.x), round_to_pixel(p.y)};
  const WorldWindow& w = *window_;
  const double x = (p.x - w.x1) * (width - 1) / (w.x2 - w.x1);
  const double y = (height - 1) - ((p.y - w.y1) * (height - 1) / (w.y2 - w.y1));
  return {round_to_pixel(x), round_to_pixel(y)};
}

Attribute Framebuffer::attribute_at(int x, int y) const {
  return on_screen(x, y) ? pixels_[index_of(x, y)] : Attribute{0};
}

Rgb Framebuffer::rgb_at(int x, int y) const {
  return display_rgb(palette_.at(attribute_at(x, y)));
}

void Framebuffer::plot(int x, int y, int colour) {
  if (on_screen(x, y)) pixels_[index_of(x, y)] = to_attribute(colour);
}

// Bresenham's line from a to b, both ends included, clipped to the screen by working out the
// range of visible steps rather than walking the invisible ones. The pixels are chosen from the
// end with the smaller major coordinate, so a line is the same whichever way round it is drawn;
// the style is counted from a.
void Framebuffer::draw_pixel_line(PixelPoint a, PixelPoint b, int colour, LineStyle style) {
  const bool x_major = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
  const auto major_of = [x_major](PixelPoint p) -> std::int64_t { return x_major ? p.x : p.y; };
  const auto minor_of = [x_major](PixelPoint p) -> std::int64_t { return x_major ? p.y : p.x; };
  const PixelPoint from = major_of(a) <= major_of(b) ? a : b;
  const PixelPoint to = major_of(a) <= major_of(b) ? b : a;
  const std::int64_t steps = major_of(to) - major_of(from);
  const std::int64_t minor = std::abs(minor_of(to) - minor_of(from));
  const std::int64_t minor_sign = minor_of(to) >= minor_of(from) ? 1 : -1;
  const std::int64_t major_size = x_major ? width : height;
  const std::int64_t minor_size = x_major ? height : width;
  const std::int64_t major_start = major_of(from);
  const std::int64_t minor_start = minor_of(from);

  StepRange visible = intersect({0, steps}, {-major_start, major_size - 1 - major_start});
  if (steps > 0) {
    const StepRange minor_visible =
        minor_sign > 0
            ? steps_with_offset_within(steps, minor, -minor_start, minor_size - 1 - minor_start)
            : steps_with_offset_within(steps, minor, minor_start - (minor_size - 1), minor_start);
    visible = intersect(visible, minor_visible);
  } else if (minor_start < 0 || minor_start >= minor_size) {
    return;
  }

  const std::int64_t style_origin = major_of(a);
  const Attribute ink = to_attribute(colour);
  for (std::int64_t k = visible.first; k <= visible.last; ++k) {
    const std::int64_t major = major_start + k;
    const std::int64_t along = std::abs(major - style_origin) % 16;
    if (((style >> (15 - along)) & 1U) == 0) continue;
    const std::int64_t offset = steps > 0 ? minor_offset(k, steps, minor) : 0;
    const std::int64_t minor_position = minor_start + (minor_sign * offset);
    const auto x = static_cast<int>(x_major ? major : minor_position);
    const auto y = static_cast<int>(x_major ? minor_position : major);
    pixels_[index_of(x, y)] = ink;
  }
}

}  // namespace tolvane
