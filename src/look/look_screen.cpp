// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/look_screen.hpp"

#include <cstddef>
#include <span>
#include <string>

#include "data/geometry.hpp"
#include "data/look_screen_geometry.hpp"
#include "drawing/hull_views.hpp"
#include "drawing/polyline.hpp"
#include "platform/services.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

namespace {

namespace geometry = look_screen_geometry;

// Composes the fixed parts of the Look screen from box, line and text calls placed by the geometry
// tables, and puts its palette states in force. draw_look_screen runs the full start: mode, window
// and palette, then the information bar, then the silhouettes. The bar comes before any vessel
// because drawing it also repaints the sky and sea, so a page that calls draw_info_bar by itself
// has to draw its vessel afterwards. Nothing is kept here between calls.
void draw_divider(Services& services, int x) {
  services.screen().line(Point{x, geometry::divider_bottom}, Point{x, geometry::divider_top},
                         geometry::frame_colour);
}

void print_heading(Services& services, const geometry::BarHeading& heading) {
  print_at(services, {heading.row, heading.column}, geometry::heading_colour, heading.text);
}

void draw_strip_background(Services& services) {
  draw_filled_box(services, geometry::bar_sky, geometry::night_sky_colour);
  // The sea band's palette entry is set on the way, so a page that draws the bar need not set it.
  services.screen().set_palette(sea_band_palette.attribute, sea_band_palette.display_colour);
  draw_filled_box(services, geometry::sea_band, geometry::sea_colour);
}

void draw_bar_frame(Services& services) {
  draw_polyline(services, geometry::bar_frame, geometry::frame_colour);
  for (const int x : geometry::frame_dividers_x) draw_divider(services, x);
}

// Fills with colour 0 whatever the boxes cover, so it has to run before the headings are printed.
void draw_bar_boxes(Services& services) {
  for (const Box& box : geometry::bar_black_boxes) draw_filled_box(services, box, 0);
}

// These two dividers come after the black boxes, which therefore cannot fill over them as they
// could over those of draw_bar_frame.
void draw_bar_headings(Services& services, std::string_view label) {
  print_heading(services, geometry::length_heading);
  // The colon is added here, so callers pass the bare word: "Speed" is printed as "Speed:".
  print_at(services, {geometry::label_heading_row, geometry::label_heading_column},
           geometry::heading_colour, std::string(label) + ":");
  draw_divider(services, geometry::rule_divider_x);
  print_heading(services, geometry::rule_heading);
  print_heading(services, geometry::vessel_heading);
  draw_divider(services, geometry::end_divider_x);
}

}  // namespace

void draw_look_screen(Services& services) {
  services.screen().set_mode();
  services.screen().set_window(look_window);
  set_look_start_palette(services);
  draw_info_bar(services, "Speed");
  draw_three_views(services, SilhouetteStyle::night);
}

void draw_info_bar(Services& services, std::string_view label) {
  draw_strip_background(services);
  draw_bar_frame(services);
  draw_bar_boxes(services);
  draw_bar_headings(services, label);
}

void draw_three_views(Services& services, SilhouetteStyle style) {
  draw_hull_views(services, Hull::ship, style);
}

void draw_picture_background(Services& services, int sky) {
  draw_hull_picture(services, sky, Hull::ship);
}

void set_look_start_palette(Services& services) {
  services.screen().set_palette(look_start_palette);
}

void set_night_palette(Services& services) {
  services.screen().set_palette(night_palette);
}

// Nothing is redrawn. set_sailing_restore_palette sets the same two attributes again, which is how
// the sailing page ends the fog.
void set_fog_palette(Services& services) {
  services.screen().set_palette(fog_palette);
}

void set_sailing_restore_palette(Services& services) {
  services.screen().set_palette(sailing_restore_palette);
}

}  // namespace tolvane
