// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's light sets on the three views of the picture strip (astern on the left, the starboard
// beam in the middle, ahead on the right), in world coordinates of the Look window. A code
// names the colour of every light of its group, lit or off: off is 0 where the light lies on a
// black night silhouette and 1 where it lies on the night sky. A square is a light shown over
// an arc, given by its lower left corner; a disc is an all-round light, given by its centre.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "data/geometry.hpp"
#include "data/look_label_texts.hpp"
#include "platform/framebuffer.hpp"

namespace tolvane {

// Whether the picture shows the anchor signal of a vessel at anchor: her anchor lights by
// night, her anchor ball by day. Set by the anchor codes that draw them, cleared by a vessel
// under way; the day view reads it to decide on the anchor ball. Held by the Look loop.
enum class AnchorLightsShown : std::uint8_t { no, yes };

}  // namespace tolvane

namespace tolvane::look_light_tables {

using P = Point;

// Every other pixel along a line.
inline constexpr LineStyle dotted_line = 0xAAAA;

// The ahead view's mast stands at this x; lights erased over it are mended with a black line.
inline constexpr int ahead_mast_x = 285;
inline constexpr int mast_colour = 0;

// The row of a table that holds a code, or none when no row does.
template <typename Row, std::size_t N>
[[nodiscard]] constexpr const Row* row_for_code(const std::array<Row, N>& rows, int code) {
  for (const Row& row : rows) {
    if (code >= row.first_code && code <= row.last_code) return &row;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Masthead lights: four squares, drawn in this order, then the code's mast repairs.

inline constexpr std::size_t masthead_square_count = 4;

// clang-format off
inline constexpr std::array<P, masthead_square_count> masthead_squares = {{
    {211, 191},  // beam, forward
    {119, 207},  // beam, after
    {284, 191},  // ahead, lower
    {284, 207},  // ahead, upper
}};
// clang-format on

struct MastheadCode {
  int first_code = 0;
  int last_code = 0;
  std::array<int, masthead_square_count> colours{};
  std::array<Segment, 2> mast_repairs{};
  std::size_t mast_repair_count = 0;
};

// The stretches of the ahead mast under the upper and the lower square.
inline constexpr Segment upper_mast_repair = {{285, 207}, {285, 211}};
inline constexpr Segment lower_mast_repair = {{285, 190}, {285, 195}};

// clang-format off
inline constexpr auto masthead_codes = std::to_array<MastheadCode>({
    // codes  beam fwd, beam aft, ahead low, ahead up   mast repairs                               meaning
    {0, 0,   {1,        1,        1,         1},        {upper_mast_repair, lower_mast_repair}, 2},  // no masthead light
    {1, 1,   {15,       1,        15,        1},        {upper_mast_repair},                    1},  // one masthead light
    {2, 4,   {15,       15,       15,        15},       {},                                     0},  // forward and after masthead lights
});
// clang-format on

// The trawler's masthead light stands above the mast heads, on the beam and ahead views. Its
// codes leave the four squares above alone.
// clang-format off
inline constexpr std::array<P, 2> trawler_masthead_squares = {{{118, 225}, {283, 225}}};

struct TrawlerMastheadCode {
  int first_code = 0;
  int last_code = 0;
  int colour = 0;
};

inline constexpr auto trawler_masthead_codes = std::to_array<TrawlerMastheadCode>({
    // codes  colour
    {5, 5,    15},   // lit
    {8, 8,    1},    // put out
});
// clang-format on

// ---------------------------------------------------------------------------------------------
// Side lights: seven squares, drawn in this order. The ahead lantern's right half is drawn
// last and overlaps the left half by one column.

inline constexpr std::size_t side_light_square_count = 7;

// clang-format off
inline constexpr std::array<P, side_light_square_count> side_light_squares = {{
    { 33, 167},  // sternlight, astern view
    {107, 178},  // sidelight, beam view
    {270, 180},  // ahead, observer's left: starboard, green
    {297, 180},  // ahead, observer's right: port, red
    {211, 181},  // two-colour lantern, beside the beam view's foremast
    {282, 181},  // two-colour lantern, ahead, left half
    {285, 181},  // two-colour lantern, ahead, right half
}};

struct SideLightCode {
  int first_code = 0;
  int last_code = 0;
  std::array<int, side_light_square_count> colours{};
};

inline constexpr auto side_light_codes = std::to_array<SideLightCode>({
    // codes  stern, beam, ahead L, ahead R, beam lantern, ahead lantern L, ahead lantern R   meaning
    {0, 0,   {0,     0,    0,       0,       1,            0,               0}},  // none
    {1, 1,   {15,    0,    0,       0,       2,            2,               4}},  // sternlight and a two-colour lantern
    {2, 2,   {15,    2,    2,       4,       1,            0,               0}},  // sternlight and separate sidelights
});
// clang-format on

// ---------------------------------------------------------------------------------------------
// Anchor lights: discs A, B and F, the last at three places. The deck lights and the
// anchor-lights-shown flag go with the code; the day view's code leaves the deck lights alone
// and keeps the flag set, since its ball is the anchor signal still shown.
//
// F is the forward light, or the one light of a vessel under 50 m (Rule 30(b)), shown all
// round: from astern too, on the astern view's mast. A vessel of 50 m or more may keep her
// forward light hidden astern by her superstructure while the after one, A, shows (Annex I
// 9(b)), so her F from astern stays out. By day the ball stands where F does, in every view
// (Rule 30(a)(i)).

// clang-format off
inline constexpr P anchor_disc_a        = { 34, 173};  // astern view
inline constexpr P anchor_disc_b        = { 87, 173};  // beam view, at the stern
inline constexpr P anchor_disc_f_beam   = {215, 188};  // beside the beam view's foremast
// clang-format on

// A disc on a mast, with the stretch of mast its sky-coloured disc erases. Drawn after the disc
// when it is off, the repair reaches half a unit above the disc's top, to its top pixel row,
// which a line ending a whole unit lower would leave in the sky colour.
struct MastRepair {
  WorldPoint from;
  WorldPoint to;
};
struct MastDisc {
  P at;
  MastRepair repair;
};

// clang-format off
//                                                           disc         repair from    to
inline constexpr MastDisc anchor_disc_f_ahead  = {{285, 188}, {{285, 182}, {285, 190.5}}};  // on the ahead view's mast
inline constexpr MastDisc anchor_disc_f_astern = {{ 35, 189}, {{ 35, 183}, { 35, 191.5}}};  // on the astern view's mast
// clang-format on
inline constexpr int anchor_disc_f_off = 1;

inline constexpr std::nullopt_t untouched = std::nullopt;

struct AnchorCode {
  int first_code = 0;
  int last_code = 0;
  int disc_a = 0;
  int disc_b = 0;
  int disc_f = 0;                                   // beam and ahead
  int disc_f_astern = 0;                            // astern
  std::optional<int> deck_lights;                   // their colour, or untouched
  AnchorLightsShown shown = AnchorLightsShown::no;  // the flag's new value
};

// clang-format off
inline constexpr auto anchor_codes = std::to_array<AnchorCode>({
    // codes  A   B   F   F astern  deck lights  flag                    meaning
    {0, 0,   0,  1,  1,  1,        0,           AnchorLightsShown::no},  // none
    {1, 2,   0,  1,  15, 15,       0,           AnchorLightsShown::yes}, // one all-round light, seen from every side
    {3, 3,   15, 15, 15, 1,        0,           AnchorLightsShown::yes}, // forward and after anchor lights, the forward
                                                                         // one hidden astern
    {4, 4,   15, 15, 15, 1,        14,          AnchorLightsShown::yes}, // anchor lights and deck lights
    {5, 5,   15, 9,  0,  0,        untouched,   AnchorLightsShown::yes}, // day view: the black anchor ball in every view,
                                                                         // A and B blanked to the white superstructure and
                                                                         // the day sky
});
// clang-format on

// ---------------------------------------------------------------------------------------------
// Deck lights of a large vessel at anchor: eight dotted polylines and nine lamps, each a
// circle without fill. Lamps 7 to 9 stand on the sky, so they go out in the sky colour.

inline constexpr double deck_lamp_radius = 1;
inline constexpr int deck_lights_off = 0;
inline constexpr int sky_lamps_off = 1;

// clang-format off
// Beam view, bridge.
inline constexpr auto bridge_deck_lines = std::to_array<std::array<P, 3>>({
    {{{100, 175}, {110, 177}, {125, 177}}},
    {{{100, 171}, {110, 173}, {125, 173}}},
    {{{ 90, 166}, {110, 169}, {125, 169}}},
});
// Ahead view.
inline constexpr auto ahead_deck_lines = std::to_array<Segment>({
    {{275, 180}, {295, 180}},
    {{275, 176}, {295, 176}},
});
// Astern view.
inline constexpr auto astern_deck_lines = std::to_array<Segment>({
    {{25, 180}, {45, 180}},
    {{25, 176}, {45, 176}},
    {{25, 172}, {45, 172}},
});
// Lamps 1 to 6, on the silhouettes.
inline constexpr auto silhouette_deck_lamps = std::to_array<P>({
    { 28, 184}, { 42, 184},  // astern
    {112, 181}, {123, 181},  // beam bridge
    {276, 183}, {294, 183},  // ahead
});
// Lamps 7 to 9, above the beam view's deck.
inline constexpr auto sky_deck_lamps = std::to_array<P>({{135, 172}, {160, 175}, {185, 178}});
// clang-format on

// ---------------------------------------------------------------------------------------------
// Mine clearance: in each view one disc on the mast above the other two, and one below each
// end of a yard. Green for the three all-round lights, black for the three balls by day.

// clang-format off
inline constexpr auto mine_clearance_discs = std::to_array<P>({
    { 27, 197}, { 43, 197}, { 35, 205},  // astern
    {210, 205}, {202, 193}, {218, 193},  // beam
    {279, 195}, {285, 203}, {291, 195},  // ahead
});
// clang-format on

// ---------------------------------------------------------------------------------------------
// Wake lines in the sea band: white for a vessel making way and the three towing modes, and
// the sea colour, which erases them, for every other mode of the mode label.

inline constexpr int wake_colour = 15;
inline constexpr int sea_colour = 12;
inline constexpr auto wake_modes =
    std::to_array<LookMode>({LookMode::making_way, LookMode::alongside, LookMode::tow_over_200m,
                             LookMode::tow_200m_or_less});

// clang-format off
inline constexpr auto wake_lines = std::to_array<Segment>({
    {{ 10, 141}, { 25, 149}},  // astern
    {{ 25, 141}, { 33, 149}},
    {{ 45, 141}, { 37, 149}},
    {{ 60, 141}, { 45, 149}},
    {{ 75, 149}, {222, 149}},  // beam
    {{222, 149}, {135, 142}},
    {{267, 149}, {303, 149}},  // ahead
    {{285, 149}, {305, 152}},
    {{285, 149}, {265, 152}},
});
// clang-format on

[[nodiscard]] constexpr bool is_wake_mode(LookMode mode) {
  for (const LookMode m : wake_modes) {
    if (m == mode) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------

namespace checks {

// The picture strip: y 141 (the foot of the sea band) to the top of the Look window.
constexpr bool in_picture_strip(P p) {
  return p.x >= 0 && p.x <= 319 && p.y >= 141 && p.y <= 249;
}

template <typename Points>
constexpr bool all_in_picture_strip(const Points& points) {
  for (const P p : points) {
    if (!in_picture_strip(p)) return false;
  }
  return true;
}

template <typename Rows>
constexpr bool codes_ascend(const Rows& rows) {
  int next = 0;
  for (const auto& row : rows) {
    if (row.first_code < next || row.last_code < row.first_code) return false;
    next = row.last_code + 1;
  }
  return true;
}

// A square is three units across, so one whose x is within three left of the mast covers it.
constexpr bool covers_ahead_mast(P square) {
  return square.x <= ahead_mast_x && square.x + 3 >= ahead_mast_x;
}

constexpr bool mends(const Segment& repair, int from_y, int to_y) {
  const int low = repair.from.y < repair.to.y ? repair.from.y : repair.to.y;
  const int high = repair.from.y < repair.to.y ? repair.to.y : repair.from.y;
  return repair.from.x == ahead_mast_x && repair.to.x == ahead_mast_x && low <= from_y &&
         high >= to_y;
}

// Every square erased in the sky colour over the ahead mast has a repair over its height.
constexpr bool mast_mended_under_erased_squares() {
  for (const MastheadCode& row : masthead_codes) {
    for (std::size_t i = 0; i < masthead_square_count; ++i) {
      const P square = masthead_squares[i];
      if (row.colours[i] != 1 || !covers_ahead_mast(square)) continue;
      bool mended = false;
      for (std::size_t r = 0; r < row.mast_repair_count; ++r) {
        mended = mended || mends(row.mast_repairs[r], square.y, square.y + 3);
      }
      if (!mended) return false;
    }
  }
  return true;
}

static_assert(codes_ascend(masthead_codes) && codes_ascend(trawler_masthead_codes) &&
              codes_ascend(side_light_codes) && codes_ascend(anchor_codes));
static_assert(all_in_picture_strip(masthead_squares) &&
              all_in_picture_strip(trawler_masthead_squares) &&
              all_in_picture_strip(side_light_squares) &&
              all_in_picture_strip(silhouette_deck_lamps) && all_in_picture_strip(sky_deck_lamps) &&
              all_in_picture_strip(mine_clearance_discs));
static_assert(mast_mended_under_erased_squares());
// The trawler's codes must not be read as codes of the four masthead squares.
static_assert(row_for_code(masthead_codes, 5) == nullptr &&
              row_for_code(masthead_codes, 8) == nullptr);
// F's disc is two units high above and below its centre: its repair runs up the mast it stands
// on, over the disc's whole height.
constexpr bool repair_covers_disc(const MastDisc& disc) {
  return disc.repair.from.x == disc.at.x && disc.repair.to.x == disc.at.x &&
         disc.repair.from.y <= disc.at.y - 2 && disc.repair.to.y >= disc.at.y + 2;
}
static_assert(anchor_disc_f_ahead.at.x == ahead_mast_x);
static_assert(repair_covers_disc(anchor_disc_f_ahead) && repair_covers_disc(anchor_disc_f_astern));
// The wake lies in the sea band, y 141 to 155.
static_assert([] {
  for (const Segment& s : wake_lines) {
    if (s.from.y < 141 || s.from.y > 155 || s.to.y < 141 || s.to.y > 155) return false;
  }
  return true;
}());

}  // namespace checks

// The codes the entry pictures and the main loop pass by name.
inline constexpr int separate_sidelights = 2;
inline constexpr int forward_and_after_masthead = 2;
inline constexpr int trawler_masthead_on = 5;
inline constexpr int trawler_masthead_off = 8;
inline constexpr int forward_and_after_anchor = 3;
inline constexpr int day_anchor_ball = 5;

}  // namespace tolvane::look_light_tables
