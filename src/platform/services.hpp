// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The display, keyboard, timer and tone services every screen works through: the framebuffer's
// drawing operations joined with a backend's keys, delays, tones and time, plus the random
// generator seeded from the micro timer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/backend.hpp"
#include "platform/framebuffer.hpp"

namespace tolvane {

class Services {
 public:
  Services(Framebuffer& screen, Backend& backend) : screen_(screen), backend_(backend) {}

  [[nodiscard]] Framebuffer& screen() { return screen_; }
  [[nodiscard]] const Framebuffer& screen() const { return screen_; }

  void set_mode() { screen_.set_mode(); }
  void clear_screen() { screen_.clear_screen(); }
  void set_window(WorldWindow window) { screen_.set_window(window); }
  void set_colour(int foreground, std::optional<int> background = std::nullopt) {
    screen_.set_colour(foreground, background);
  }
  void set_palette(int attribute, int display_colour) {
    screen_.set_palette(attribute, display_colour);
  }
  // Sets each entry in turn, in the order given.
  void set_palette(std::span<const PaletteSetting> settings) {
    for (const PaletteSetting& setting : settings) {
      screen_.set_palette(setting.attribute, setting.display_colour);
    }
  }
  void locate(int row, int column) { screen_.locate(row, column); }
  void set_cursor(bool visible, int start_line, int stop_line) {
    screen_.set_cursor(visible, start_line, stop_line);
  }
  void print_text(std::string_view text, Framebuffer::Newline newline = Framebuffer::Newline::no) {
    screen_.print_text(text, newline);
  }
  void print_at_column(int column) { screen_.print_at_column(column); }
  void line(WorldPoint p1, WorldPoint p2, int colour, LineStyle style = solid_line) {
    screen_.line(p1, p2, colour, style);
  }
  void line_to(WorldPoint p2, int colour, LineStyle style = solid_line) {
    screen_.line_to(p2, colour, style);
  }
  void box(WorldPoint p1, WorldPoint p2, int colour) { screen_.box(p1, p2, colour); }
  void filled_box(WorldPoint p1, WorldPoint p2, int colour) { screen_.filled_box(p1, p2, colour); }
  void circle(WorldPoint centre, double radius, int colour,
              std::optional<double> start_angle = std::nullopt,
              std::optional<double> end_angle = std::nullopt,
              double aspect = default_circle_aspect) {
    screen_.circle(centre, radius, colour, start_angle, end_angle, aspect);
  }
  void paint(WorldPoint point, int fill_colour, int border_colour) {
    screen_.paint(point, fill_colour, border_colour);
  }
  void set_pixel(WorldPoint point, std::optional<int> colour = std::nullopt) {
    screen_.set_pixel(point, colour);
  }

  Key poll_key() { return backend_.poll_key(); }
  void delay(double seconds) { backend_.delay(seconds); }
  void tone(double frequency_hz, double duration_ticks) {
    backend_.tone(frequency_hz, duration_ticks);
  }

  void micro_timer_start() { micro_timer_origin_ = backend_.micros_us(); }
  // Microseconds since micro_timer_start.
  [[nodiscard]] std::int64_t micro_timer() const {
    return backend_.micros_us() - micro_timer_origin_;
  }

  // The next pseudo-random number in [0, 1).
  double random();
  void seed(std::uint64_t value);
  // Makes the run repeatable (an instructor's --seed): from now on every seeding ignores the
  // value it is given and takes the next of a run of seeds that starts at this value, so the
  // N-th seeding of a run is the same in every run, and two seedings of one run differ.
  void fix_seed(std::uint64_t value) {
    fixed_seed_ = value;
    fixed_seedings_ = 0;
  }

 private:
  Framebuffer& screen_;
  Backend& backend_;
  std::int64_t micro_timer_origin_ = 0;
  std::uint64_t random_state_ = 0x853c49e6748fea9bULL;
  std::optional<std::uint64_t> fixed_seed_;
  std::uint64_t fixed_seedings_ = 0;  // seedings since fix_seed
};

}  // namespace tolvane
