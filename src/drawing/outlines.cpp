// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/outlines.hpp"

#include <span>

#include "data/quiz_outlines.hpp"
#include "drawing/lights_and_shapes.hpp"
#include "drawing/polyline.hpp"
#include "platform/services.hpp"

namespace tolvane {

namespace {

namespace geo = outline_geometry;

// Draws the quiz vessels as line pictures from point tables, with draw_outline choosing one by
// number. The colour also tells day from night: black means a day picture, in which some hulls are
// filled and the sails of the side view get a colour of their own, while any other colour gives
// outlines alone. Hulls are closed before they are filled, because the fill needs an unbroken
// border. Nothing here clears what was drawn before.
constexpr int black = 0;
constexpr int sail_outline_on_day = 6;
constexpr int wash_white = 15;
constexpr int wake_grey = 8;

bool is_day_vessel(int colour) {
  return colour == black;
}

}  // namespace

// The bridge has fixed coordinates and is shared by the starboard, port and end outlines, so
// moving it for one of them moves it for all three.
void draw_bridge(Services& services, int colour) {
  draw_polyline(services, geo::bridge_base, colour);
  draw_polyline(services, geo::bridge_top, colour);
  draw_segment(services, geo::bridge_mast, colour);
  draw_segment(services, geo::bridge_yard, colour);
}

void draw_starboard_outline(Services& services, int colour) {
  draw_closed_polyline(services, geo::starboard_hull, colour);
  draw_bridge(services, colour);
  draw_polyline(services, geo::starboard_after_deckhouse, colour);
}

void draw_port_outline(Services& services, int colour) {
  draw_closed_polyline(services, geo::port_hull, colour);
  draw_bridge(services, colour);
  draw_polyline(services, geo::port_after_deckhouse, colour);
  draw_segment(services, geo::port_after_mast, colour);
  draw_segment(services, geo::port_forward_mast, colour);
}

void draw_end_outline(Services& services, int colour) {
  draw_polyline(services, geo::end_hull, colour);
  draw_bridge(services, colour);
}

void draw_quarter_outline(Services& services, int colour) {
  draw_closed_polyline(services, geo::quarter_hull, colour);
  // The fill runs while only the hull of this vessel is drawn, so the hull's outline is its
  // border. The masts and the bridge follow, and their lines cannot divide the area.
  if (is_day_vessel(colour)) fill_black(services, geo::quarter_hull_fills);
  draw_polyline(services, geo::quarter_bridge, colour);
  draw_polyline(services, geo::quarter_deckhouse, colour);
  draw_polyline(services, geo::quarter_bridge_wing, colour);
  draw_segment(services, geo::quarter_main_mast, colour);
  draw_segment(services, geo::quarter_yard, colour);
  draw_segment(services, geo::quarter_foremast, colour);
  // The wake stays grey whatever colour is passed, so drawing the outline again in the background
  // colour does not remove it.
  draw_segment(services, geo::quarter_wake, wake_grey);
}

void draw_low_outline(Services& services, int colour) {
  draw_closed_polyline(services, geo::low_hull, colour);
  draw_polyline(services, geo::low_deckhouse, colour);
}

void draw_sailing_outline(Services& services, int colour) {
  // With colour 0 the hull is drawn in 0 and the sails in 6; with colour 8 both are drawn in 8.
  const int sail_colour = is_day_vessel(colour) ? sail_outline_on_day : colour;
  draw_closed_polyline(services, geo::sailing_hull, colour);
  draw_polyline(services, geo::sailing_mast_and_jib, sail_colour);
  draw_polyline(services, geo::sailing_mainsail, sail_colour);
  // Like the wake of the quarter view, the wash ignores the colour passed in.
  draw_segment(services, geo::sailing_wash, wash_white);
  draw_segment(services, geo::sailing_wash_ahead, wash_white);
}

void draw_sailing_end_outline(Services& services, int colour) {
  draw_closed_polyline(services, geo::sailing_end_hull, colour);
  // The sail takes the colour as given, black included, unlike in draw_sailing_outline.
  draw_polyline(services, geo::sailing_end_mast_and_sail, colour);
  draw_segment(services, geo::sailing_end_yard, colour);
}

void draw_tow_tug(Services& services, int colour) {
  draw_closed_polyline(services, geo::tug_hull, colour);
  if (is_day_vessel(colour)) fill_black(services, std::span(&geo::tug_hull_fill, 1));
  draw_polyline(services, geo::tug_deckhouse, colour);
  draw_segment(services, geo::tug_mast, colour);
  draw_segment(services, geo::tug_yard, colour);
}

void draw_towed_ship(Services& services, int colour) {
  draw_closed_polyline(services, geo::towed_hull, colour);
  draw_polyline(services, geo::towed_superstructure, colour);
  draw_segment(services, geo::towed_bulkhead, colour);
  // The superstructure and the bulkhead are already drawn here, so their lines can bound the fill
  // as well as the hull's. Moving this call up could change how far the single starting point
  // reaches.
  if (is_day_vessel(colour)) fill_black(services, std::span(&geo::towed_hull_fill, 1));
  draw_segment(services, geo::towed_mast, colour);
  draw_segment(services, geo::towed_yard, colour);
  // The towline belongs to the tow, not to the tug, which lets one tug serve two tows with lines
  // of different shape.
  draw_segment(services, geo::towed_towline, colour);
}

void draw_long_tow(Services& services, int colour) {
  // A solid box by night as well as by day, so the colour fills the whole body and not just its
  // edge.
  services.screen().filled_box(geo::long_tow_body.from, geo::long_tow_body.to, colour);
  draw_segment(services, geo::long_tow_towline, colour);
}

// All four lights are drawn on every call, so one is left dark by passing the colour of its
// background. The places are taken by index: 0 to 2 for the top, middle and bottom lights and 3
// for the sidelight, an order the table has to keep.
void draw_tow_lights(Services& services, int top_colour, int middle_colour, int bottom_colour,
                     int sidelight_colour) {
  const auto& at = geo::tow_light_places;
  draw_small_light(services, at[0], top_colour);
  draw_small_light(services, at[1], middle_colour);
  draw_small_light(services, at[2], bottom_colour);
  draw_small_light(services, at[3], sidelight_colour);
}

// The numbers have gaps: 4 and 9 have no case and draw nothing.
void draw_outline(Services& services, int outline_number, int colour) {
  switch (outline_number) {
    case 1:
      draw_starboard_outline(services, colour);
      break;
    case 2:
      draw_port_outline(services, colour);
      break;
    case 3:
      draw_end_outline(services, colour);
      break;
    case 5:
      draw_quarter_outline(services, colour);
      break;
    case 6:
      draw_low_outline(services, colour);
      break;
    case 7:
      draw_sailing_outline(services, colour);
      break;
    case 8:
      draw_sailing_end_outline(services, colour);
      break;
    // Outlines 10 and 11 are each made of two vessels, the same tug with a different tow.
    case 10:
      draw_tow_tug(services, colour);
      draw_towed_ship(services, colour);
      break;
    case 11:
      draw_tow_tug(services, colour);
      draw_long_tow(services, colour);
      break;
    default:
      // 0 is the entries that reveal nothing; no other number occurs.
      break;
  }
}

}  // namespace tolvane
