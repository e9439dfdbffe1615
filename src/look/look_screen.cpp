// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/look_screen.hpp"

#include <cstddef>
#include <span>
#include <string>
#include <variant>

#include "data/geometry.hpp"
#include "data/look_screen_geometry.hpp"
#include "drawing/polyline.hpp"
#include "platform/services.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

namespace {

namespace geometry = look_screen_geometry;
using geometry::Role;

struct ViewColours {
  int hull = 0;
  int superstructure = 0;

  [[nodiscard]] int of(Role role) const { return role == Role::hull ? hull : superstructure; }
};

constexpr ViewColours day_colours = {.hull = 7, .superstructure = 15};
constexpr ViewColours night_colours = {.hull = 0, .superstructure = 0};

ViewColours colours_for(SilhouetteStyle style) {
  return style == SilhouetteStyle::day ? day_colours : night_colours;
}

template <std::size_t N>
void draw_part(Services& services, const Polygon<N, Role>& polygon, const ViewColours& colours) {
  draw_filled_polygon(services, polygon.corners, polygon.fill_at, colours.of(polygon.colour));
}

void draw_part(Services& services, const geometry::RoleBox& part, const ViewColours& colours) {
  draw_filled_box(services, part.box, colours.of(part.colour));
}

void draw_part(Services& services, const geometry::RoleLine& part, const ViewColours& colours) {
  draw_segment(services, part.line, colours.of(part.colour));
}

void draw_view(Services& services, std::span<const geometry::SilhouettePart> view,
               const ViewColours& colours) {
  for (const geometry::SilhouettePart& part : view) {
    std::visit([&](const auto& p) { draw_part(services, p, colours); }, part);
  }
}

void draw_divider(Services& services, int x) {
  services.screen().line(Point{x, geometry::divider_bottom}, Point{x, geometry::divider_top},
                         geometry::frame_colour);
}

void print_heading(Services& services, const geometry::BarHeading& heading) {
  print_at(services, {heading.row, heading.column}, geometry::heading_colour, heading.text);
}

void draw_strip_background(Services& services) {
  draw_filled_box(services, geometry::bar_sky, geometry::night_sky_colour);
  services.screen().set_palette(sea_band_palette.attribute, sea_band_palette.display_colour);
  draw_filled_box(services, geometry::sea_band, geometry::sea_colour);
}

void draw_bar_frame(Services& services) {
  draw_polyline(services, geometry::bar_frame, geometry::frame_colour);
  for (const int x : geometry::frame_dividers_x) draw_divider(services, x);
}

void draw_bar_boxes(Services& services) {
  for (const Box& box : geometry::bar_black_boxes) draw_filled_box(services, box, 0);
}

void draw_bar_headings(Services& services, std::string_view label) {
  print_heading(services, geometry::length_heading);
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
  const ViewColours colours = colours_for(style);
  draw_view(services, geometry::astern_view, colours);
  draw_view(services, geometry::beam_view, colours);
  draw_view(services, geometry::ahead_view, colours);
}

void draw_picture_background(Services& services, int sky) {
  draw_filled_box(services, geometry::picture_sky, sky);
  draw_filled_box(services, geometry::sea_band, geometry::sea_colour);
  draw_three_views(
      services, sky == geometry::night_sky_colour ? SilhouetteStyle::night : SilhouetteStyle::day);
}

void set_look_start_palette(Services& services) {
  services.screen().set_palette(look_start_palette);
}

void set_night_palette(Services& services) {
  services.screen().set_palette(night_palette);
}

void set_fog_palette(Services& services) {
  services.screen().set_palette(fog_palette);
}

void set_sailing_restore_palette(Services& services) {
  services.screen().set_palette(sailing_restore_palette);
}

}  // namespace tolvane
