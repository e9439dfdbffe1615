// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz's vessel outlines, point by point in the quiz window: polylines run from point to
// point, closed ones return to their first point, segments are single lines. Each outline is
// drawn in one colour; the day scenes draw them in black and fill the hull.
#pragma once

#include <array>

#include "data/quiz_picture.hpp"

namespace tolvane::outline_geometry {

using P = Point;

// clang-format off

// Bridge, shared by the starboard, port and end-on outlines.
inline constexpr auto bridge_base = std::to_array<P>({{135, 117}, {130, 117}, {130, 115}, {170, 115}, {170, 117}, {135, 117}, {135, 128}});
inline constexpr auto bridge_top  = std::to_array<P>({{135, 128}, {133, 130}, {167, 130}, {167, 128}, {165, 128}, {165, 117}});
inline constexpr Segment bridge_mast = {{150, 130}, {150, 155}};
inline constexpr Segment bridge_yard = {{135, 154}, {165, 154}};

// Outline 1: broadside heading right, starboard side towards the viewer.
inline constexpr auto starboard_hull            = std::to_array<P>({{75, 105}, {225, 100}, {235, 117}, {65, 114}});  // closed
inline constexpr auto starboard_after_deckhouse = std::to_array<P>({{135, 127}, {115, 125}, {115, 119}, {95, 117}, {95, 114}});

// Outline 2: broadside heading left, port side towards the viewer.
inline constexpr auto port_hull            = std::to_array<P>({{75, 100}, {225, 105}, {235, 114}, {65, 117}});  // closed
inline constexpr auto port_after_deckhouse = std::to_array<P>({{165, 127}, {185, 125}, {185, 119}, {205, 117}, {205, 114}});
inline constexpr Segment port_after_mast   = {{89, 117}, {89, 135}};
inline constexpr Segment port_forward_mast = {{213, 114}, {213, 135}};

// Outline 3: end-on, from ahead or astern; the hull and its centre line.
inline constexpr auto end_hull = std::to_array<P>({{125, 100}, {175, 100}, {180, 115}, {120, 115}, {125, 100}, {150, 100}, {150, 115}});

// Outline 5: from the quarter, heading right, stern at the left.
inline constexpr auto quarter_hull         = std::to_array<P>({{230, 105}, {240, 118}, {85, 117}, {90, 106}, {100, 103}});  // closed
inline constexpr auto quarter_hull_fills   = std::to_array<P>({{150, 110}, {150, 115}});  // black, day scene only
inline constexpr auto quarter_bridge       = std::to_array<P>({{170, 117}, {170, 127}, {150, 127}, {150, 122}, {125, 122}, {125, 117}});
inline constexpr auto quarter_deckhouse    = std::to_array<P>({{100, 117}, {100, 122}, {125, 122}});
inline constexpr auto quarter_bridge_wing  = std::to_array<P>({{120, 122}, {120, 126}, {150, 127}});
inline constexpr Segment quarter_main_mast = {{150, 126}, {150, 160}};
inline constexpr Segment quarter_yard      = {{135, 152}, {165, 152}};
inline constexpr Segment quarter_foremast  = {{210, 118}, {210, 150}};
inline constexpr Segment quarter_wake      = {{230, 104}, {150, 100}};  // dark grey, every colour

// Outline 6: low vessel heading left, long deckhouse aft, no mast.
inline constexpr auto low_hull      = std::to_array<P>({{60, 100}, {215, 100}, {225, 110}, {50, 112}});  // closed
inline constexpr auto low_deckhouse = std::to_array<P>({{150, 111}, {150, 122}, {180, 121}, {180, 114}, {210, 113}, {210, 110}});

// Outline 7: sailing vessel broadside, sails set; the hull is never filled.
inline constexpr auto sailing_hull          = std::to_array<P>({{135, 100}, {115, 105}, {225, 105}, {200, 100}});  // closed
inline constexpr auto sailing_mast_and_jib  = std::to_array<P>({{150, 105}, {150, 170}, {215, 110}, {150, 107}});  // sail colour
inline constexpr auto sailing_mainsail      = std::to_array<P>({{150, 110}, {115, 105}, {150, 155}});              // sail colour
inline constexpr Segment sailing_wash       = {{134, 99}, {250, 93}};    // white
inline constexpr Segment sailing_wash_ahead = {{204, 100}, {250, 100}};  // white

// Outline 8: sailing vessel from ahead.
inline constexpr auto sailing_end_hull          = std::to_array<P>({{145, 100}, {155, 100}, {160, 105}, {150, 110}, {140, 105}});  // closed
inline constexpr auto sailing_end_mast_and_sail = std::to_array<P>({{150, 100}, {150, 175}, {170, 114}, {150, 110}});
inline constexpr Segment sailing_end_yard   = {{135, 140}, {165, 140}};

// The towing vessel of outlines 10 and 11.
inline constexpr auto tug_hull      = std::to_array<P>({{25, 110}, {20, 115}, {70, 113}, {68, 110}});  // closed
inline constexpr P    tug_hull_fill = {50, 112};                                                         // black, day only
inline constexpr auto tug_deckhouse = std::to_array<P>({{35, 114}, {35, 120}, {45, 120}, {45, 117}, {60, 116}, {60, 113}});
inline constexpr Segment tug_mast = {{40, 120}, {40, 140}};
inline constexpr Segment tug_yard = {{35, 137}, {45, 137}};

// Outline 10: the towed ship.
inline constexpr auto towed_hull           = std::to_array<P>({{130, 110}, {120, 120}, {140, 119}, {142, 118}, {250, 115}, {243, 110}});  // closed
inline constexpr auto towed_superstructure = std::to_array<P>({{200, 115}, {200, 123}, {228, 123}, {228, 120}, {240, 120}, {240, 115}});
inline constexpr Segment towed_bulkhead = {{225, 115}, {225, 122}};
inline constexpr P    towed_hull_fill      = {175, 113};  // black, day only
inline constexpr Segment towed_mast     = {{140, 117}, {140, 140}};
inline constexpr Segment towed_yard     = {{130, 133}, {150, 133}};
inline constexpr Segment towed_towline  = {{70, 113}, {125, 116}};

// Outline 11: a long low towed object.
inline constexpr Segment long_tow_body     = {{125, 111}, {250, 112}};  // filled box
inline constexpr Segment long_tow_towline  = {{70, 113}, {125, 112}};

// The towing vessel's lights: three masthead lights just left of its mast, top first, and the
// sidelight on the deckhouse.
inline constexpr auto tow_light_places = std::to_array<P>({{35, 140}, {35, 135}, {35, 130}, {45, 118}});

// clang-format on

namespace checks {

constexpr bool segment_inside(Segment s) {
  return inside_quiz_picture(s.from) && inside_quiz_picture(s.to);
}

static_assert(all_inside_quiz_picture(bridge_base) && all_inside_quiz_picture(bridge_top));
static_assert(all_inside_quiz_picture(starboard_hull) &&
              all_inside_quiz_picture(starboard_after_deckhouse));
static_assert(all_inside_quiz_picture(port_hull) && all_inside_quiz_picture(port_after_deckhouse));
static_assert(all_inside_quiz_picture(end_hull));
static_assert(all_inside_quiz_picture(quarter_hull) && all_inside_quiz_picture(quarter_bridge) &&
              all_inside_quiz_picture(quarter_deckhouse) &&
              all_inside_quiz_picture(quarter_bridge_wing));
static_assert(all_inside_quiz_picture(low_hull) && all_inside_quiz_picture(low_deckhouse));
static_assert(all_inside_quiz_picture(sailing_hull) &&
              all_inside_quiz_picture(sailing_mast_and_jib) &&
              all_inside_quiz_picture(sailing_mainsail));
static_assert(all_inside_quiz_picture(sailing_end_hull) &&
              all_inside_quiz_picture(sailing_end_mast_and_sail));
static_assert(all_inside_quiz_picture(tug_hull) && all_inside_quiz_picture(tug_deckhouse));
static_assert(all_inside_quiz_picture(towed_hull) && all_inside_quiz_picture(towed_superstructure));
static_assert(all_inside_quiz_picture(tow_light_places));
static_assert(segment_inside(quarter_wake) && segment_inside(sailing_wash) &&
              segment_inside(sailing_wash_ahead) && segment_inside(long_tow_body) &&
              segment_inside(towed_towline) && segment_inside(long_tow_towline));

// The towlines start at the tug's stern corner (70, 113).
static_assert(towed_towline.from.x == tug_hull[2].x && towed_towline.from.y == tug_hull[2].y);
static_assert(long_tow_towline.from.x == tug_hull[2].x && long_tow_towline.from.y == tug_hull[2].y);

}  // namespace checks

}  // namespace tolvane::outline_geometry
