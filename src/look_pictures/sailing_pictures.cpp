// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_pictures/sailing_pictures.hpp"

#include <algorithm>
#include <cstddef>
#include <span>
#include <variant>

#include "data/look_light_tables.hpp"
#include "data/look_screen_geometry.hpp"
#include "data/sailing_picture_tables.hpp"
#include "drawing/lights_and_shapes.hpp"
#include "drawing/look_lights.hpp"
#include "drawing/polyline.hpp"
#include "platform/services.hpp"

namespace tolvane {

namespace {

namespace table = sailing_picture_tables;
using table::Paint;
using table::PicturePart;

// The attributes the four paints of a table stand for in one drawing.
struct PaintColours {
  // Paints a sailing vessel and her signals from tables of parts, each naming a paint that
  // PaintColours turns into a screen colour for one drawing. The vessel is built as hulls, rigging
  // and sails, and light functions then draw over her; putting a light out means painting it in
  // another colour and redrawing the black mast or spar it cut. SailingPicture carries length and
  // mode in, and takes the day-signal and additional-lights flags out. Because each step covers
  // earlier ones, repairs have to follow the lights they mend.
  int hull = table::black;
  int rigging = table::black;
  int sail = table::black;
  int spar = table::black;

  // Spar leaves the switch and shares the final return, so the function yields a colour on every
  // path.
  [[nodiscard]] int of(Paint paint) const {
    switch (paint) {
      case Paint::hull:
        return hull;
      case Paint::rigging:
        return rigging;
      case Paint::sail:
        return sail;
      case Paint::spar:
        break;
    }
    return spar;
  }
};

template <std::size_t N>
void draw_part(Services& services, const Polygon<N, Paint>& polygon, const PaintColours& colours) {
  draw_filled_polygon(services, polygon.corners, polygon.fill_at, colours.of(polygon.colour));
}

void draw_part(Services& services, const table::PaintLine& part, const PaintColours& colours) {
  draw_segment(services, part.line, colours.of(part.colour));
}

// The colour is given twice, as fill and as the edge to stop at. The lines round the spot must
// therefore stand earlier in the table and resolve to this same colour.
void draw_part(Services& services, const table::PaintFill& part, const PaintColours& colours) {
  const int colour = colours.of(part.colour);
  services.screen().paint(part.at, colour, colour);
}

// Parts are drawn strictly in table order, and the type held by each variant selects the draw_part
// overload. A new kind of part needs an overload of its own or this will not compile.
void draw_parts(Services& services, std::span<const PicturePart> parts,
                const PaintColours& colours) {
  for (const PicturePart& part : parts) {
    std::visit([&](const auto& p) { draw_part(services, p, colours); }, part);
  }
}

// The spars' colour that goes with the sails'; a colour no row holds keeps its spars in it.
PaintColours sail_paint(int sail) {
  // Only sail and spar are set from here; hull and rigging keep their default black.
  const auto* row =
      std::find_if(table::sail_colours.begin(), table::sail_colours.end(),
                   [sail](const table::SailColours& colours) { return colours.sail == sail; });
  return {.sail = sail, .spar = row == table::sail_colours.end() ? sail : row->spar};
}

bool is_day(SailingStyle style) {
  return style == SailingStyle::small_day || style == SailingStyle::large_day;
}

bool is_large(SailingStyle style) {
  return style == SailingStyle::large_day || style == SailingStyle::large_night;
}

bool carries_sail(SailingMode mode) {
  return mode == SailingMode::sailing || mode == SailingMode::motor_sailing;
}

// Sky goes down before the sea band, and both wipe what they cover, so this has to run before any
// part of the vessel is drawn.
void repaint_strip_for_day(Services& services) {
  draw_filled_box(services, table::day_strip, table::day_sky);
  services.screen().set_palette(sea_band_palette.attribute, sea_band_palette.display_colour);
  draw_filled_box(services, table::sea_band, table::sea);
}

// Hulls come first so that the rigging lines lie over them.
void draw_hulls_and_rigging(Services& services, const PaintColours& colours) {
  draw_part(services, table::astern_hull, colours);
  draw_part(services, table::beam_hull, colours);
  draw_part(services, table::ahead_hull, colours);
  for (const Segment& line : table::rigging) draw_segment(services, line, colours.rigging);
}

void draw_lights(Services& services, std::span<const Point> squares, int colour) {
  for (const Point at : squares) draw_sectored_light(services, at, colour);
}

// Colour i of the set belongs to square i. The index is not checked, so the table of squares must
// be at least as long as a set.
void draw_light_set(Services& services, const table::SailingLightSet& set) {
  for (std::size_t i = 0; i < set.size(); ++i) {
    draw_sectored_light(services, table::sailing_light_squares[i], set[i]);
  }
}

// Put out with 0: at anchor, or under power at 20 m or less, the sails are lowered and the
// lights that lay on them go out in the sky colour.
const table::SailingLightSet& out_set(const SailingPicture& picture) {
  // Under power, 20 m gives the anchor set and 49 m the under-way set; under sail or motor sailing
  // the length makes no difference.
  const bool sails_lowered =
      picture.mode == SailingMode::at_anchor ||
      (picture.mode == SailingMode::under_power && picture.length <= table::tricolour_up_to);
  return sails_lowered ? table::anchor_out : table::under_way_out;
}

// The steps reuse the public light functions, so they can also change the page's additional-lights
// flag. Order in a row matters: sailing_lights_out puts the masthead pair out as well, so a
// masthead_pair_white step has to come after it to stay visible.
void run_power_step(Services& services, SailingPicture& picture, table::PowerStep step) {
  using table::PowerStep;
  switch (step) {
    case PowerStep::none:
      return;
    case PowerStep::masthead_pair_out:
      draw_masthead_pair(services, picture, MastheadPair::out);
      return;
    case PowerStep::masthead_pair_white:
      draw_masthead_pair(services, picture, MastheadPair::white);
      return;
    case PowerStep::hull_sidelights_out:
      draw_hull_sidelights(services, picture, HullSidelights::out);
      return;
    case PowerStep::hull_sidelights_on:
      draw_hull_sidelights(services, picture, HullSidelights::on);
      return;
    case PowerStep::sailing_lights_out:
      draw_sailing_lights(services, picture, table::lights_out_length);
      return;
    case PowerStep::sailing_lights_50:
      draw_sailing_lights(services, picture, table::large_rig_from);
      return;
    case PowerStep::white_sternlight:
      draw_sectored_light(services, table::sternlight, table::white);
      return;
  }
}

// The sails of the length's rig in the colour.
void draw_rig_sails(Services& services, int length, int colour) {
  if (length >= table::large_rig_from) {
    draw_large_sails(services, colour);
  } else {
    draw_small_sails(services, colour);
  }
}

}  // namespace

void draw_sailing_sky(Services& services, int colour) {
  draw_filled_box(services, table::sailing_sky, colour);
  draw_filled_box(services, table::sea_band, table::sea);
}

// The style, not the picture's length, chooses the rig and day or night; of the picture only the
// mode is read. Hulls and rigging are drawn before the sails, so the sails cover them, even when
// lowered and painted in the sky colour.
void draw_sailing_vessel(Services& services, const SailingPicture& picture, SailingStyle style) {
  const bool day = is_day(style);
  if (day) repaint_strip_for_day(services);
  const PaintColours vessel =
      day ? PaintColours{.hull = table::light_green, .rigging = table::brown}
          : PaintColours{.hull = table::black, .rigging = table::black};
  draw_hulls_and_rigging(services, vessel);

  const int sky = day ? table::day_sky : table::night_sky;
  // For example, a day style at anchor gives sails in the day sky's colour and motor sailing gives
  // white ones, while a night style gives the night sky's colour in every mode.
  const int sails = day && carries_sail(picture.mode) ? table::white : sky;
  if (is_large(style)) {
    draw_large_sails(services, sails);
  } else {
    draw_small_sails(services, sails);
  }
}

void draw_small_sails(Services& services, int colour) {
  draw_parts(services, table::small_sails, sail_paint(colour));
}

void draw_large_sails(Services& services, int colour) {
  draw_parts(services, table::large_sails, sail_paint(colour));
}

void clear_sails(Services& services, int length) {
  draw_rig_sails(services, length, table::night_sky);
}

void set_sails(Services& services, int length) {
  draw_rig_sails(services, length, table::black);
}

// The length given here selects the lights and may differ from the picture's own, which matters
// only when putting them out. With 49 the masthead pair is left alone and the over-20 set is
// drawn; with 20 the pair goes out and the tricolour set is drawn; with 0 the pair goes out and
// out_set chooses.
void draw_sailing_lights(Services& services, SailingPicture& picture, int length) {
  const bool put_out = length <= table::lights_out_length;
  const bool over_20 = length > table::tricolour_up_to;
  // This comes before the light set so that the pair's dark discs and mast repair cannot cover
  // squares drawn next.
  if (!over_20) draw_masthead_pair(services, picture, MastheadPair::out);
  draw_light_set(services, put_out   ? out_set(picture)
                           : over_20 ? table::over_20
                                     : table::tricolour);
  // Where the tricolour lantern stays dark its squares have cut the mast tops.
  if (put_out || over_20) {
    for (const Segment& mast : table::mast_tops_under_tricolour) {
      draw_segment(services, mast, table::black);
    }
  }
}

// The code's numeric value is the row index, so the enum and the table must keep the same order; a
// value past the last row throws from at().
void draw_masthead_pair(Services& services, SailingPicture& picture, MastheadPair code) {
  const table::MastheadPairColours& row =
      table::masthead_pair_colours.at(static_cast<std::size_t>(code));
  for (const int x : table::masthead_x) {
    draw_all_round_light(services, Point{x, table::masthead_top_y}, row.top);
    draw_all_round_light(services, Point{x, table::masthead_bottom_y}, row.bottom);
  }
  // Only rows that hold a start height redraw the mast, after the discs, which would otherwise cut
  // it.
  if (row.mast_from_y) {
    for (const int x : table::masthead_x) {
      draw_segment(services, {{x, *row.mast_from_y}, {x, table::mast_repair_top_y}}, table::black);
    }
  }
  // Any other code clears the flag, including white and out, so callers need not reset it
  // themselves.
  picture.additional_lights = code == MastheadPair::red_over_green;
}

void draw_hull_sidelights(Services& services, const SailingPicture& picture, HullSidelights code) {
  const bool on = code == HullSidelights::on;
  for (const table::BowLantern& light : table::bow_lantern) {
    draw_sectored_light(services, light.at, on ? light.on : light.out);
  }
  // The page's own length decides this repair, and it has to follow the squares that were painted
  // over the bowsprit.
  if (!on && picture.length >= table::large_rig_from) {
    draw_segment(services, table::bowsprit, table::black);
  }
}

// A length without a row returns before anything is drawn or any flag changes. Otherwise the row's
// steps run first, and the masthead squares are then painted white or in the night sky's colour,
// so neither state depends on what was there before.
void draw_sailing_power_lights(Services& services, SailingPicture& picture, int length) {
  const table::PowerLights* row = look_light_tables::row_for_code(table::power_lights, length);
  if (row == nullptr) return;
  for (const table::PowerStep step : row->steps) run_power_step(services, picture, step);
  draw_lights(services, table::after_masthead_squares,
              row->after_lit ? table::white : table::night_sky);
  draw_lights(services, table::forward_masthead_squares,
              row->forward_lit ? table::white : table::night_sky);
  // Painting the after light out leaves a gap in the ahead view's mast, which this closes; a lit
  // one must stay on top.
  if (!row->after_lit) draw_segment(services, table::ahead_mast_under_after_light, table::black);
}

// The vessel has to be drawn before wake, cone or anchor signals, because her day style repaints
// the strip and would wipe them.
void draw_sailing_day_signal(Services& services, SailingPicture& picture) {
  draw_sailing_sky(services, table::day_sky);
  picture.day_signal_shown = true;
  draw_sailing_vessel(
      services, picture,
      picture.length < table::large_rig_from ? SailingStyle::small_day : SailingStyle::large_day);
  if (picture.mode != SailingMode::at_anchor) sailing_wake(services, table::wake_shown);
  if (picture.mode == SailingMode::motor_sailing) draw_motor_sailing_cone(services);
  if (picture.mode == SailingMode::at_anchor) {
    // The ball's code makes sailing_anchor_lights stop after the forward positions, so no hull is
    // blackened in the day picture.
    sailing_anchor_lights(services, table::anchor_ball);
    for (const Segment& cable : table::anchor_cables) {
      draw_segment(services, cable, table::cable_colour);
    }
  }
}

void draw_motor_sailing_cone(Services& services) {
  for (const Point at : table::motor_sailing_cones) {
    draw_filled_polygon(services, at, table::cone_corners, table::cone_fill, table::black);
  }
}

// Showing and rubbing out use the same lines and dot pattern, so the second call covers the dots
// of the first.
void sailing_wake(Services& services, int colour) {
  for (const Segment& line : table::wake_lines) {
    services.screen().line(line.from, line.to, colour, look_light_tables::dotted_line);
  }
}

void sailing_anchor_lights(Services& services, int code) {
  const table::AnchorLightColours* row =
      look_light_tables::row_for_code(table::anchor_light_colours, code);
  if (row == nullptr) return;
  for (const Point at : table::forward_anchor_lights) {
    draw_all_round_light(services, at, row->forward);
  }
  // The anchor ball by day is all there is.
  if (!row->after || !row->beam_after) return;
  for (const Point at : table::after_anchor_lights) draw_all_round_light(services, at, *row->after);
  draw_all_round_light(services, table::beam_after_anchor_light, *row->beam_after);

  // Blackening the hulls has to come after the after lights and before the deck lights, which
  // would otherwise be covered. The other paints default to black too, so these parts come out
  // black whichever paint they name.
  const PaintColours black_hull{.hull = table::black};
  draw_part(services, table::astern_hull, black_hull);
  draw_part(services, table::ahead_hull, black_hull);
  if (row->deck_lights) {
    draw_deck_light_set(services, table::deck_light_lines, table::deck_lamps, *row->deck_lights);
  }
  // A white after light is left whole; in any other colour the mast foot is drawn again over it.
  if (*row->after != table::white) draw_segment(services, table::astern_mast_foot, table::black);
  if (code == table::anchor_lights_out) {
    for (const Segment& mast : table::masts_under_forward_anchor_lights) {
      draw_segment(services, mast, table::black);
    }
  }
}

}  // namespace tolvane
