// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/hull_views.hpp"

#include <cstddef>
#include <span>
#include <variant>

#include "data/geometry.hpp"
#include "data/look_screen_geometry.hpp"
#include "drawing/polyline.hpp"
#include "platform/services.hpp"

namespace tolvane {

namespace {

namespace geometry = look_screen_geometry;
using geometry::Role;

// Paints a hull as three views, from astern, abeam and ahead, out of tables whose parts carry a
// role instead of a colour. draw_hull_picture lays down the sky and the sea, derives a style from
// the sky colour and hands over to draw_hull_views. That turns the style into one ViewColours,
// from which each part looks up its colour as it is drawn. The background boxes must come first,
// because they would cover the hull.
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

// The draw_part overloads share one parameter list so that the visit in draw_view can choose among
// them by part type. A new alternative in SilhouettePart needs an overload here, or the visit does
// not compile.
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

}  // namespace

void draw_hull_views(Services& services, Hull hull, SilhouetteStyle style) {
  const ViewColours colours = colours_for(style);
  const more_vessel_hull_tables::HullViews& views = more_vessel_hull_tables::hull_views(hull);
  draw_view(services, views.astern, colours);
  draw_view(services, views.beam, colours);
  draw_view(services, views.ahead, colours);
}

void draw_hull_picture(Services& services, int sky, Hull hull) {
  draw_filled_box(services, geometry::picture_sky, sky);
  draw_filled_box(services, geometry::sea_band, geometry::sea_colour);
  // With sky 9 the comparison fails and the day style follows: hull parts get 7, the others 15.
  draw_hull_views(
      services, hull,
      sky == geometry::night_sky_colour ? SilhouetteStyle::night : SilhouetteStyle::day);
}

}  // namespace tolvane
