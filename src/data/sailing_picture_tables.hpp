// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sailing vessel of Look's sailing page on the three views of the picture strip (astern on
// the left, the starboard beam in the middle with the bow to the right, ahead on the right):
// hulls and rigging, the sails of the small rig (one mast) and of the large rig (a second,
// taller mast aft), the lights of a vessel under sail and under power, the anchor lights and
// the day signals. World coordinates of the Look window, y upward. A square light is given by
// its lower left corner, a round one by its centre. A light drawn in 1 is put out on the night
// sky, in 0 on the black hull or a black sail.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>

#include "data/geometry.hpp"
#include "data/look_colours.hpp"
#include "data/look_screen_geometry.hpp"

namespace tolvane {

// The page's four modes, numbered as its menu keys "J" to "M" choose them.
enum class SailingMode : std::uint8_t {
  sailing = 1,
  motor_sailing = 2,
  under_power = 3,
  at_anchor = 4,
};

// How draw_sailing_vessel draws the vessel: the small or the large rig, by night or by day.
enum class SailingStyle : std::uint8_t {
  small_night = 0,
  small_day = 1,
  large_day = 4,
  large_night = 5,
};

// The two round lights at each masthead.
enum class MastheadPair : std::uint8_t {
  out = 0,
  white = 1,           // the white all-round light of a small vessel under power, below
  red_over_green = 2,  // the sailing vessel's optional lights
};

// The bow combined lantern of a small vessel under power.
enum class HullSidelights : std::uint8_t { out = 0, on = 1 };

}  // namespace tolvane

namespace tolvane::sailing_picture_tables {

using P = Point;

using namespace look_colours;

inline constexpr int night_sky = look_screen_geometry::night_sky_colour;
inline constexpr int day_sky = look_screen_geometry::day_sky_colour;
inline constexpr int sea = look_screen_geometry::sea_colour;

// The lengths as the page holds them; 0 asks an operation to put its lights out.
inline constexpr int lights_out_length = 0;
inline constexpr int tricolour_up_to = 20;
inline constexpr int large_rig_from = 50;

// ---------------------------------------------------------------------------------------------
// The strip: the sky, the whole strip repainted for the day, and the sea band over its foot.
// The sky reaches x 0 as the day strip does, so that the night after a day picture leaves no
// day colour down the left edge.

inline constexpr Box day_strip = look_screen_geometry::bar_sky;
inline constexpr Box sailing_sky = day_strip;
inline constexpr Box sea_band = look_screen_geometry::sea_band;

// ---------------------------------------------------------------------------------------------
// Every part of the pictures is in one of four colours, which the style or the caller turns
// into attributes: the hull H and the rigging R of the vessel, the sails C and their spars S.

enum class Paint : std::uint8_t { hull, rigging, sail, spar };

inline constexpr Paint H = Paint::hull;
inline constexpr Paint R = Paint::rigging;
inline constexpr Paint C = Paint::sail;
inline constexpr Paint S = Paint::spar;

struct PaintLine {
  Segment line;
  Paint colour = S;
};

// A further fill of the polygon before it, where a spar of its own colour splits it in two.
struct PaintFill {
  Point at;
  Paint colour = C;
};

using PicturePart =
    std::variant<Polygon<3, Paint>, Polygon<4, Paint>, Polygon<5, Paint>, PaintLine, PaintFill>;

// clang-format off

// Hulls, in colour H.
//                                                 polygon                                                fill
inline constexpr Polygon<4, Paint> astern_hull = {{{{ 25, 150}, { 20, 160}, { 40, 160}, { 35, 150}}},            { 30, 155}, H};
inline constexpr Polygon<4, Paint> beam_hull   = {{{{138, 150}, {135, 155}, {210, 162}, {200, 150}}},            {190, 155}, H};
inline constexpr Polygon<5, Paint> ahead_hull  = {{{{288, 150}, {283, 158}, {290, 162}, {297, 158}, {292, 150}}}, {290, 155}, H};

// Mast and yard of each view, in colour R, drawn after the three hulls.
inline constexpr auto rigging = std::to_array<Segment>({
    // mast                    yard
    {{ 30, 160}, { 30, 230}}, {{ 25, 200}, { 35, 200}},  // astern
    {{180, 160}, {180, 230}}, {{177, 200}, {183, 200}},  // beam
    {{290, 162}, {290, 230}}, {{285, 200}, {295, 200}},  // ahead
});

inline constexpr Segment bowsprit = {{205, 162}, {215, 163}};

// The small rig: one mast with a mainsail and a headsail. In the order drawn.
inline constexpr auto small_sails = std::to_array<PicturePart>({
    // geometry                                                                       fill
    Polygon<3, Paint>{{{{ 31, 162}, { 40, 165}, { 31, 225}}},                         { 33, 170}, C},  // astern view
    PaintFill{                                                                        { 32, 203}, C},
    Polygon<3, Paint>{{{{140, 162}, {179, 162}, {179, 225}}},                         {160, 170}, C},  // beam view, mainsail
    PaintLine{{{139, 161}, {179, 161}},                                                           S},  //   boom
    Polygon<3, Paint>{{{{289, 163}, {280, 165}, {289, 225}}},                         {287, 170}, C},  // ahead view
    PaintFill{                                                                        {287, 203}, C},
    Polygon<3, Paint>{{{{185, 167}, {210, 163}, {181, 220}}},                         {190, 175}, C},  // beam view, headsail
    PaintLine{{{ 25, 200}, { 35, 200}},                                                           S},  // yards
    PaintLine{{{285, 200}, {295, 200}},                                                           S},
});

// The large rig: a second, taller mast aft and three sails. In the order drawn.
inline constexpr auto large_sails = std::to_array<PicturePart>({
    // geometry                                                                       fill
    PaintLine{bowsprit,                                                                           S},  // bowsprit
    Polygon<5, Paint>{{{{181, 170}, {200, 163}, {198, 170}, {215, 164}, {181, 220}}}, {185, 175}, C},  // beam view, headsail
    Polygon<4, Paint>{{{{161, 164}, {179, 162}, {179, 210}, {161, 233}}},             {168, 200}, C},  // beam view, foresail
    Polygon<4, Paint>{{{{125, 165}, {159, 160}, {159, 218}, {140, 240}}},             {140, 180}, C},  // beam view, mainsail
    Polygon<4, Paint>{{{{ 31, 160}, { 40, 165}, { 40, 240}, { 31, 220}}},             { 35, 180}, C},  // astern view
    Polygon<4, Paint>{{{{289, 162}, {280, 166}, {280, 240}, {289, 220}}},             {285, 180}, C},  // ahead view
    PaintLine{{{160, 158}, {160, 245}},                                                           S},  // mainmast
    PaintLine{{{ 25, 200}, { 35, 200}},                                                           S},  // yards
    PaintLine{{{285, 200}, {295, 200}},                                                           S},
    PaintLine{{{125, 164}, {159, 159}},                                                           S},  // booms
    PaintLine{{{161, 163}, {179, 161}},                                                           S},
});

struct SailColours {
  int sail = 0;
  int spar = 0;
};

// The spars go with the sails' colour.
inline constexpr auto sail_colours = std::to_array<SailColours>({
    // sail  spars
    {15,     6},   // white sails set by day, brown spars
    {9,      6},   // sails lowered by day
    {1,      0},   // sails lowered at night
    {0,      0},   // black sails set at night
});

// clang-format on

// ---------------------------------------------------------------------------------------------
// The square lights of a vessel under sail: in the order the sets colour them.

inline constexpr std::size_t sailing_light_count = 9;

// clang-format off
inline constexpr std::array<P, sailing_light_count> sailing_light_squares = {{
    { 28, 158},  // sternlight
    { 28, 225},  // tricolour lantern, astern
    {175, 165},  // hull sidelight, beam
    {178, 225},  // tricolour lantern, beam
    {276, 165},  // hull sidelight, ahead, green
    {300, 165},  // hull sidelight, ahead, red
    {288, 225},  // tricolour lantern, ahead, green
    {290, 225},  // tricolour lantern, ahead, centre: always out
    {292, 225},  // tricolour lantern, ahead, red
}};

using SailingLightSet = std::array<int, sailing_light_count>;

//                                                stern  tri   side  tri   side  side  tri   tri   tri
//                                                       aste  beam  beam  ah g  ah r  ah g  ah c  ah r
inline constexpr SailingLightSet under_way_out = {{0,    1,    0,    1,    1,    1,    1,    1,    1}};
inline constexpr SailingLightSet anchor_out    = {{0,    1,    1,    1,    1,    1,    1,    1,    1}};
inline constexpr SailingLightSet over_20       = {{15,   1,    2,    1,    2,    4,    1,    1,    1}};
inline constexpr SailingLightSet tricolour     = {{0,    15,   0,    2,    1,    1,    2,    1,    4}};

// Black, after a set that leaves the tricolour lantern dark: the mast tops under its squares.
inline constexpr auto mast_tops_under_tricolour = std::to_array<Segment>({
    {{180, 225}, {180, 229}},
    {{290, 225}, {290, 229}},
    {{ 30, 225}, { 30, 229}},
});
// clang-format on

inline constexpr std::size_t sternlight_index = 0;
inline constexpr P sternlight = sailing_light_squares[sternlight_index];

// ---------------------------------------------------------------------------------------------
// The two round lights at each masthead, and the masts drawn again above the rigging's tops.

inline constexpr std::array<int, 3> masthead_x = {30, 180, 290};
inline constexpr int masthead_top_y = 236;
inline constexpr int masthead_bottom_y = 228;
inline constexpr int mast_repair_top_y = 239;

struct MastheadPairColours {
  MastheadPair code = MastheadPair::out;
  int top = 0;
  int bottom = 0;
  // The black mast line (x, from)-(x, 239) drawn after the lights, or none.
  std::optional<int> mast_from_y;
};

// clang-format off
inline constexpr auto masthead_pair_colours = std::to_array<MastheadPairColours>({
    // code                           top  bottom  mast from
    {MastheadPair::out,               1,   1,      224},
    {MastheadPair::white,             1,   15,     233},
    {MastheadPair::red_over_green,    4,   2,      std::nullopt},
});
// clang-format on

// ---------------------------------------------------------------------------------------------
// The bow combined lantern of a small vessel under power.

struct BowLantern {
  P at;
  int on = 0;
  int out = 0;
};

// clang-format off
inline constexpr auto bow_lantern = std::to_array<BowLantern>({
    // square      on  out
    {{211, 162},   2,  1},   // beam, green, on the sky before the bow
    {{287, 162},   2,  0},   // ahead, green
    {{290, 162},   4,  0},   // ahead, red
});
// clang-format on

// ---------------------------------------------------------------------------------------------
// The masthead lights of a vessel using her engine: forward on the (fore)mast, after on the
// mainmast of the large rig, higher.

// clang-format off
inline constexpr std::array<P, 2> forward_masthead_squares = {{{181, 220}, {290, 220}}};  // beam, ahead
inline constexpr std::array<P, 2> after_masthead_squares   = {{{161, 240}, {290, 240}}};  // beam, ahead
// clang-format on

// Black, when the after light is not lit: the ahead mast between the two squares.
inline constexpr Segment ahead_mast_under_after_light = {{290, 220}, {290, 224}};

// The steps by which a vessel using her engine puts out or shows the lights of her length.
enum class PowerStep : std::uint8_t {
  none,
  masthead_pair_out,    // draw_masthead_pair (0)
  masthead_pair_white,  // draw_masthead_pair (1)
  hull_sidelights_out,  // draw_hull_sidelights (0)
  hull_sidelights_on,   // draw_hull_sidelights (1)
  sailing_lights_out,   // draw_sailing_lights (0)
  sailing_lights_50,    // draw_sailing_lights (50): the over-20 set
  white_sternlight,     // the sternlight square in 15
};

struct PowerLights {
  int first_code = 0;  // lengths
  int last_code = 0;
  std::array<PowerStep, 4> steps{};
  bool forward_lit = false;
  bool after_lit = false;
};

// clang-format off
inline constexpr auto power_lights = std::to_array<PowerLights>({
    // lengths   steps                                                                                                    forward after
    {0,   0,     {{PowerStep::masthead_pair_out,  PowerStep::hull_sidelights_out,  PowerStep::sailing_lights_out}},      false,  false},
    {7,   12,    {{PowerStep::sailing_lights_out, PowerStep::masthead_pair_white,  PowerStep::hull_sidelights_on}},      false,  false},
    {20,  20,    {{PowerStep::masthead_pair_out,  PowerStep::sailing_lights_out,   PowerStep::hull_sidelights_on,
                   PowerStep::white_sternlight}},                                                                        true,   false},
    {49,  49,    {{PowerStep::masthead_pair_out,  PowerStep::hull_sidelights_out,  PowerStep::sailing_lights_50}},       true,   false},
    {50,  100,   {{PowerStep::masthead_pair_out,  PowerStep::hull_sidelights_out,  PowerStep::sailing_lights_50}},       true,   true},
});
// clang-format on

// ---------------------------------------------------------------------------------------------
// Anchor lights, each a round light, by code: 0 puts them out, a length shows them, 200 draws
// the black anchor ball by day and nothing else.

inline constexpr int anchor_lights_out = 0;
inline constexpr int anchor_ball = 200;

// clang-format off
inline constexpr std::array<P, 3> forward_anchor_lights = {{{30, 190}, {190, 190}, {290, 190}}};  // astern, beam, ahead
inline constexpr std::array<P, 2> after_anchor_lights   = {{{30, 160}, {290, 160}}};              // astern, ahead
inline constexpr P beam_after_anchor_light = {135, 160};
// clang-format on

// The deck lights of a vessel of 100 m or more at anchor, in the style of the other Look
// vessels' deck lights: dotted lines along each hull and lamps on it, all on the black hull,
// so that they go out in black.
// clang-format off
inline constexpr auto deck_light_lines = std::to_array<Segment>({
    {{ 23, 156}, { 37, 156}},  // astern
    {{ 25, 153}, { 35, 153}},
    {{141, 152}, {201, 157}},  // beam
    {{286, 156}, {294, 156}},  // ahead
    {{287, 153}, {293, 153}},
});
inline constexpr auto deck_lamps = std::to_array<P>({
    { 24, 158}, { 36, 158},               // astern
    {150, 155}, {170, 157}, {190, 158},   // beam
    {286, 158}, {294, 158},               // ahead
});
// clang-format on
inline constexpr int deck_lights_on = yellow;
inline constexpr int deck_lights_off = black;

struct AnchorLightColours {
  int first_code = 0;
  int last_code = 0;
  int forward = 0;
  std::optional<int> after;  // none: not drawn
  std::optional<int> beam_after;
  std::optional<int> deck_lights;
};

// clang-format off
inline constexpr auto anchor_light_colours = std::to_array<AnchorLightColours>({
    // codes      forward  after         beam after    deck lights
    {0,   0,      1,       0,            1,            deck_lights_off},  // put out
    {2,   49,     15,      0,            1,            deck_lights_off},  // a vessel under 50 m
    {50,  99,     15,      15,           15,           deck_lights_off},
    {100, 100,    15,      15,           15,           deck_lights_on},   // 100 m or more: her decks lit
    {200, 200,    0,       std::nullopt, std::nullopt, std::nullopt},     // the anchor ball by day
});

// Black, after the anchor lights: the astern mast's foot when the after light there is not
// white, and with code 0 the masts under the forward lights put out in the sky colour.
inline constexpr Segment astern_mast_foot = {{30, 155}, {30, 165}};
inline constexpr auto masts_under_forward_anchor_lights = std::to_array<Segment>({
    {{ 30, 187}, { 30, 193}},
    {{290, 187}, {290, 193}},
});
// clang-format on

// ---------------------------------------------------------------------------------------------
// The day signals: the wake lines, the black cone of a vessel motor sailing and the anchor
// cables.

// clang-format off
// Seven dotted lines, each from the first point to the second.
inline constexpr auto wake_lines = std::to_array<Segment>({
    {{ 25, 149}, { 22, 142}},  // astern
    {{ 30, 149}, { 30, 142}},
    {{ 35, 149}, { 38, 142}},
    {{120, 149}, {200, 149}},  // beam
    {{200, 149}, {160, 145}},
    {{280, 151}, {290, 149}},  // ahead
    {{290, 149}, {300, 151}},
});

// Apex downward: the base from (x, y) to (x + 6, y), the apex at (x + 3, y - 5).
inline constexpr std::array<P, 3> motor_sailing_cones = {{{33, 199}, {175, 199}, {285, 199}}};
inline constexpr std::array<P, 3> cone_corners = {{{0, 0}, {6, 0}, {3, -5}}};
inline constexpr P cone_fill = {3, -2};

inline constexpr auto anchor_cables = std::to_array<Segment>({
    {{210, 163}, {230, 147}},
    {{290, 163}, {285, 147}},
});
// clang-format on

inline constexpr int wake_shown = white;
inline constexpr int wake_rubbed_out = sea;
inline constexpr int cable_colour = brown;

// ---------------------------------------------------------------------------------------------
// Checks on the tables.

namespace checks {

using look_screen_geometry::inside_picture_strip;
using look_screen_geometry::strictly_inside;

// Whether the part is a polygon that holds the point strictly inside.
constexpr bool polygon_holds(const PicturePart& part, Point p) {
  return std::visit(
      [p](const auto& q) {
        if constexpr (requires { q.corners; }) {
          return strictly_inside(q.corners, p);
        } else {
          return false;
        }
      },
      part);
}

// Every point of the part lies in the picture strip, and a fill inside its own polygon.
constexpr bool part_fits(const PicturePart& part) {
  return std::visit(
      [](const auto& p) {
        if constexpr (requires { p.corners; }) {
          return std::all_of(p.corners.begin(), p.corners.end(), inside_picture_strip) &&
                 strictly_inside(p.corners, p.fill_at);
        } else if constexpr (requires { p.line; }) {
          return inside_picture_strip(p.line.from) && inside_picture_strip(p.line.to);
        } else {
          return inside_picture_strip(p.at);
        }
      },
      part);
}

// Every part fits, and a further fill lies inside the polygon just before it.
template <std::size_t N>
constexpr bool parts_fit(const std::array<PicturePart, N>& parts) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!part_fits(parts[i])) return false;
    // Not get_if: a pointer test is no constant expression in the sanitizer build.
    if (std::holds_alternative<PaintFill>(parts[i])) {
      if (i == 0 || !polygon_holds(parts[i - 1], std::get<PaintFill>(parts[i]).at)) return false;
    }
  }
  return true;
}

// The rows of a table keyed by code ranges do not overlap and run upward.
template <typename Row, std::size_t N>
constexpr bool ranges_ascend(const std::array<Row, N>& rows) {
  for (std::size_t i = 0; i < N; ++i) {
    if (rows[i].first_code > rows[i].last_code) return false;
    if (i > 0 && rows[i - 1].last_code >= rows[i].first_code) return false;
  }
  return true;
}

// The tricolour lantern's centre square is dark in every set.
constexpr bool tricolour_centre_always_out() {
  constexpr std::size_t centre = 7;
  for (const SailingLightSet& set : {under_way_out, anchor_out, over_20, tricolour}) {
    if (set[centre] != night_sky) return false;
  }
  return true;
}

// A masthead light that is lit stands above the one below it: the after light only with the
// forward one.
constexpr bool after_light_only_with_forward() {
  for (const PowerLights& row : power_lights) {
    if (row.after_lit && !row.forward_lit) return false;
  }
  return true;
}

}  // namespace checks

static_assert(checks::part_fits(astern_hull) && checks::part_fits(beam_hull) &&
              checks::part_fits(ahead_hull));
static_assert(checks::parts_fit(small_sails));
static_assert(checks::parts_fit(large_sails));
static_assert(checks::ranges_ascend(power_lights));
static_assert(checks::ranges_ascend(anchor_light_colours));
// The deck lights lie on the hulls, whose black puts them out.
static_assert([] {
  const auto on_a_hull = [](Point p) {
    return checks::polygon_holds(astern_hull, p) || checks::polygon_holds(beam_hull, p) ||
           checks::polygon_holds(ahead_hull, p);
  };
  for (const Segment& line : deck_light_lines) {
    if (!on_a_hull(line.from) || !on_a_hull(line.to)) return false;
  }
  return std::all_of(deck_lamps.begin(), deck_lamps.end(), on_a_hull);
}());
static_assert(checks::tricolour_centre_always_out());
static_assert(checks::after_light_only_with_forward());
static_assert(masthead_pair_colours.size() == 3 &&
              masthead_pair_colours[static_cast<std::size_t>(MastheadPair::red_over_green)].code ==
                  MastheadPair::red_over_green);

}  // namespace tolvane::sailing_picture_tables
