// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_pictures/pair_trawling.hpp"

#include <cstddef>

#include "data/look_tables.hpp"
#include "data/pair_trawling_geometry.hpp"
#include "drawing/lights_and_shapes.hpp"
#include "drawing/polyline.hpp"
#include "look_pictures/day_shapes.hpp"
#include "platform/services.hpp"

namespace tolvane {

namespace {

namespace pair = pair_trawling_geometry;

// Paints the pair-trawling picture from back to front, so the order of the calls decides what
// hides what. draw_pair_trawling lays down sky, sea and net, then calls draw_pair_trawler for each
// point in the trawlers table, and by night adds the beams. The helpers that take a point shift
// the table's geometry by it, so one set of shapes serves both trawlers.
template <std::size_t N>
void draw_part(Services& services, Point at, const Polygon<N, pair::Part>& part,
               const pair::TrawlerColours& colours) {
  draw_filled_polygon(services, at, part.corners, part.fill_at, colours.of(part.colour));
}

// Takes no point, as the corners are already screen positions. The beam carries its own colour,
// while a trawler's part has its colour looked up in the night or day set.
void draw_beam(Services& services, const Polygon<3>& beam) {
  draw_filled_polygon(services, beam.corners, beam.fill_at, beam.colour);
}

// The white and green all-round lights show whatever the motion; the sidelights are added only
// when making way.
void draw_night_lights(Services& services, Point at, VesselMotion motion) {
  draw_all_round_light(services, offset(at, pair::white_light), pair::white);
  draw_all_round_light(services, offset(at, pair::green_light), pair::green);
  if (motion == VesselMotion::making_way) {
    draw_sectored_light(services, offset(at, pair::starboard_sidelight), pair::green);
    draw_sectored_light(services, offset(at, pair::port_sidelight), pair::red);
  }
}

void draw_day_signals(Services& services, Point at) {
  for (const FilledBox& box : pair::pair_flag) draw_filled_box(services, at, box);
  draw_segment(services, at, pair::halyard, pair::white, pair::dotted_line);
  draw_two_cones(services, offset(at, pair::cones), pair::black);
}

// The net and its warps, which the trawlers then partly hide.
void draw_net(Services& services) {
  for (const Segment& warp : pair::warps) draw_segment(services, warp, pair::white);
  draw_closed_polyline(services, pair::net, pair::white);
  for (const Segment& mesh : pair::net_mesh) {
    // The zero offset leaves the mesh at the same screen positions as the warps and the net.
    draw_segment(services, {0, 0}, mesh, pair::white, pair::dotted_line);
  }
}

void draw_wake(Services& services, Point at) {
  draw_polyline(services, at, pair::wake, pair::white, pair::dotted_line);
}

void draw_after_mast(Services& services, Point at) {
  draw_segment(services, at, pair::after_mast, pair::black);
  draw_sectored_light(services, offset(at, pair::masthead_light), pair::white);
}

}  // namespace

void draw_pair_trawling(Services& services, int sky, VesselMotion motion, int length) {
  // Any sky but the night colour draws the trawlers in day style, though the sky itself is filled
  // with the value given.
  const bool night = sky == pair::night;
  services.screen().filled_box(pair::sky.from, pair::sky.to, sky);
  services.screen().filled_box(pair::sea.from, pair::sea.to, pair::sea.colour);
  draw_net(services);
  for (const Point at : pair::trawlers) {
    draw_pair_trawler(services, at.x, at.y, night ? pair::night : pair::day, motion, length);
  }
  // The beams wait until both trawlers are drawn, so that neither hull is painted over them.
  if (night) {
    draw_beam(services, pair::first_beam);
    draw_beam(services, pair::second_beam);
  }
}

void draw_pair_trawler(Services& services, int x, int y, int style, VesselMotion motion,
                       int length) {
  const Point at = {x, y};
  const bool night = style == pair::night;
  const pair::TrawlerColours& colours = night ? pair::night_colours : pair::day_colours;
  draw_part(services, at, pair::hull, colours);
  draw_part(services, at, pair::wheelhouse, colours);
  // Foremast and yard have no colour of their own and follow the wheelhouse's, by night and by
  // day.
  draw_segment(services, at, pair::foremast, colours.wheelhouse);
  draw_segment(services, at, pair::yard, colours.wheelhouse);
  if (night) {
    draw_night_lights(services, at, motion);
  } else {
    draw_day_signals(services, at);
  }
  if (motion == VesselMotion::making_way) draw_wake(services, at);
  // The comparison is strict: a length equal to after_mast_above gets no after mast. By day none
  // is drawn at any length.
  if (night && length > pair::after_mast_above) draw_after_mast(services, at);
}

}  // namespace tolvane
