// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/look_lights.hpp"

#include <cstddef>
#include <span>

#include "data/look_light_tables.hpp"
#include "drawing/lights_and_shapes.hpp"
#include "drawing/polyline.hpp"
#include "platform/services.hpp"

namespace tolvane {

namespace {

namespace table = look_light_tables;

// Looked up in two tables: 2 means a sternlight and separate sidelights in the side-light table,
// and forward and after lights in the masthead table.
constexpr int power_driven_code = 2;

void draw_dotted_polyline(Services& services, std::span<const Point> points, int colour) {
  // Starting at 1 pairs each point with the one before, so four points give three lines, and an
  // empty or one-point span draws nothing.
  for (std::size_t i = 1; i < points.size(); ++i) {
    services.screen().line(points[i - 1], points[i], colour, table::dotted_line);
  }
}

void draw_dotted_segment(Services& services, Segment segment, int colour) {
  services.screen().line(segment.from, segment.to, colour, table::dotted_line);
}

void draw_lamp(Services& services, Point centre, int colour) {
  services.screen().circle(centre, table::deck_lamp_radius, colour);
}

// A disc put out in the sky colour also erases the stretch of mast it stands on, which is
// mended after it.
void draw_mast_disc(Services& services, const table::MastDisc& disc, int colour) {
  draw_all_round_light(services, disc.at, colour);
  // A lit disc skips the mending, because the mast line would be drawn across it.
  if (colour == table::anchor_disc_f_off) {
    services.screen().line(disc.repair.from, disc.repair.to, table::mast_colour);
  }
}

void set_trawler_masthead_light(Services& services, int colour) {
  for (const Point square : table::trawler_masthead_squares) {
    draw_sectored_light(services, square, colour);
  }
}

}  // namespace

void set_masthead_lights(Services& services, int code) {
  // The trawler's codes are tried first, and a match returns before the ordinary squares and the
  // mast repairs are reached.
  if (const auto* trawler = table::row_for_code(table::trawler_masthead_codes, code)) {
    set_trawler_masthead_light(services, trawler->colour);
    return;
  }
  const auto* row = table::row_for_code(table::masthead_codes, code);
  if (row == nullptr) return;
  for (std::size_t i = 0; i < table::masthead_squares.size(); ++i) {
    draw_sectored_light(services, table::masthead_squares[i], row->colours[i]);
  }
  // The erased squares took a bite out of the ahead view's mast.
  for (std::size_t r = 0; r < row->mast_repair_count; ++r) {
    // Runs after all the squares, as a square erased later would cut the mast again. Just the
    // first mast_repair_count entries of the row are read.
    draw_segment(services, row->mast_repairs[r], table::mast_colour);
  }
}

void set_side_lights(Services& services, int code) {
  const auto* row = table::row_for_code(table::side_light_codes, code);
  if (row == nullptr) return;
  for (std::size_t i = 0; i < table::side_light_squares.size(); ++i) {
    draw_sectored_light(services, table::side_light_squares[i], row->colours[i]);
  }
}

void set_anchor_lights(Services& services, int code, AnchorLightsShown& shown) {
  const auto* row = table::row_for_code(table::anchor_codes, code);
  // An unknown code returns before the flag is written, so the caller's value from the last code
  // stands.
  if (row == nullptr) return;
  // The test is whether the row holds a colour, not whether that colour is nonzero: a held 0 still
  // redraws the deck lights to put them out.
  if (row->deck_lights) draw_deck_lights(services, *row->deck_lights);
  shown = row->shown;
  draw_all_round_light(services, table::anchor_disc_a, row->disc_a);
  draw_all_round_light(services, table::anchor_disc_b, row->disc_b);
  draw_all_round_light(services, table::anchor_disc_f_beam, row->disc_f);
  draw_mast_disc(services, table::anchor_disc_f_ahead, row->disc_f);
  // Astern has a colour of its own, so code 3 can hide the forward light here while the beam and
  // ahead views still show it.
  draw_mast_disc(services, table::anchor_disc_f_astern, row->disc_f_astern);
}

void draw_deck_lights(Services& services, int colour) {
  for (const auto& line : table::bridge_deck_lines) draw_dotted_polyline(services, line, colour);
  for (const Segment line : table::ahead_deck_lines) draw_dotted_segment(services, line, colour);
  for (const Segment line : table::astern_deck_lines) draw_dotted_segment(services, line, colour);
  for (const Point lamp : table::silhouette_deck_lamps) draw_lamp(services, lamp, colour);
  // Black hides a lamp against the silhouette but would leave a dark ring on the sky, so off is
  // swapped for the sky colour here; a lit colour passes unchanged.
  const int sky_lamp_colour = colour == table::deck_lights_off ? table::sky_lamps_off : colour;
  for (const Point lamp : table::sky_deck_lamps) draw_lamp(services, lamp, sky_lamp_colour);
}

void draw_deck_light_set(Services& services, std::span<const Segment> lines,
                         std::span<const Point> lamps, int colour) {
  for (const Segment line : lines) draw_dotted_segment(services, line, colour);
  for (const Point lamp : lamps) draw_lamp(services, lamp, colour);
}

void draw_mine_clearance_discs(Services& services, int colour) {
  for (const Point disc : table::mine_clearance_discs) draw_all_round_light(services, disc, colour);
}

void draw_wake(Services& services, LookMode mode) {
  const int colour = table::is_wake_mode(mode) ? table::wake_colour : table::sea_colour;
  // Erasing repeats the same lines in the same dotted style, so it covers the pixels the white
  // wake set.
  for (const Segment line : table::wake_lines) draw_dotted_segment(services, line, colour);
}

void show_power_driven_lights(Services& services) {
  set_side_lights(services, power_driven_code);
  set_masthead_lights(services, power_driven_code);
}

}  // namespace tolvane
