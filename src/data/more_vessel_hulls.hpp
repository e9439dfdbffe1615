// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hulls of the second list's vessels on the three views of Look's picture strip, in the
// style of the ship the first list shows: from astern on the left (centre x 35), from the
// starboard beam in the middle (bow to the right) and from ahead on the right (centre x 285),
// each part in the hull or the superstructure colour, black at night. World coordinates of the
// Look window, in the order drawn.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "data/look_screen_geometry.hpp"

namespace tolvane {

enum class Hull : std::uint8_t {
  ship,              // the first list's vessel
  motor_boat,        // a small open motor boat, her all-round light on a short mast aft
  hovercraft,        // an air-cushion vessel on her skirt
  wing_in_ground,    // a wing-in-ground craft: fuselage, wing and a tall tail fin
  barge,             // a barge under tow, her towline running forward
  submerged_object,  // a long low object, partly submerged, under tow
  diving_tender,     // a small boat with a short mast for her signals
};

}  // namespace tolvane

namespace tolvane::more_vessel_hull_tables {

using look_screen_geometry::H;
using look_screen_geometry::Role;
using look_screen_geometry::RoleBox;
using look_screen_geometry::RoleLine;
using look_screen_geometry::S;
using look_screen_geometry::SilhouettePart;

// clang-format off

// A small open motor boat: console amidships, her all-round white light on a short mast aft
// and a combined lantern at the bow.
inline constexpr auto motor_boat_astern = std::to_array<SilhouettePart>({
    Polygon<6, Role>{{{{22, 156}, {26, 151}, {44, 151}, {48, 156}, {50, 162}, {20, 162}}},   {35, 156},  H},  // hull
    RoleBox{{{30, 163}, {40, 169}},                                                                      S},  // console
    RoleLine{{{35, 162}, {35, 182}},                                                                     S},  // mast
});
inline constexpr auto motor_boat_beam = std::to_array<SilhouettePart>({
    Polygon<5, Role>{{{{100, 151}, {96, 158}, {96, 163}, {228, 166}, {214, 151}}},           {160, 157}, H},  // hull
    RoleBox{{{150, 164}, {164, 172}},                                                                    S},  // console
    RoleLine{{{164, 172}, {170, 166}},                                                                   S},  // windscreen
    RoleLine{{{108, 163}, {108, 182}},                                                                   S},  // mast aft
});
inline constexpr auto motor_boat_ahead = std::to_array<SilhouettePart>({
    Polygon<6, Role>{{{{274, 155}, {272, 162}, {285, 167}, {298, 162}, {296, 155}, {285, 150}}}, {285, 158}, H},  // hull
    RoleBox{{{280, 166}, {290, 172}},                                                                    S},  // console
    RoleLine{{{285, 172}, {285, 182}},                                                                   S},  // mast
});

// A hovercraft on her skirt: the skirt, the body over it, the cabin and the two propeller
// ducts aft, and a short mast forward of the ducts.
inline constexpr auto hovercraft_astern = std::to_array<SilhouettePart>({
    Polygon<6, Role>{{{{18, 150}, {52, 150}, {54, 155}, {52, 159}, {18, 159}, {16, 155}}},   {35, 155},  H},  // skirt
    RoleBox{{{18, 160}, {52, 168}},                                                                      S},  // body
    RoleBox{{{24, 169}, {46, 177}},                                                                      S},  // cabin
    RoleBox{{{19, 169}, {23, 188}},                                                                      S},  // ducts
    RoleBox{{{47, 169}, {51, 188}},                                                                      S},
    RoleLine{{{35, 177}, {35, 195}},                                                                     S},  // mast
});
inline constexpr auto hovercraft_beam = std::to_array<SilhouettePart>({
    Polygon<6, Role>{{{{92, 150}, {226, 150}, {232, 155}, {226, 160}, {92, 160}, {88, 155}}}, {160, 155}, H},  // skirt
    RoleBox{{{92, 161}, {226, 169}},                                                                     S},  // body
    Polygon<4, Role>{{{{140, 170}, {140, 180}, {200, 180}, {212, 170}}},                     {170, 175}, S},  // cabin
    RoleBox{{{96, 170}, {116, 188}},                                                                     S},  // ducts
    RoleLine{{{195, 180}, {195, 195}},                                                                   S},  // mast
});
inline constexpr auto hovercraft_ahead = std::to_array<SilhouettePart>({
    Polygon<6, Role>{{{{264, 150}, {306, 150}, {308, 155}, {306, 159}, {264, 159}, {262, 155}}}, {285, 155}, H},  // skirt
    RoleBox{{{264, 160}, {306, 168}},                                                                    S},  // body
    RoleBox{{{272, 169}, {298, 177}},                                                                    S},  // cabin
    RoleBox{{{265, 169}, {269, 188}},                                                                    S},  // ducts
    RoleBox{{{301, 169}, {305, 188}},                                                                    S},
    RoleLine{{{285, 177}, {285, 195}},                                                                   S},  // mast
});

// A wing-in-ground craft: the wing with its tip floats, the fuselage, and the tail fin with
// its tailplane.
inline constexpr auto wing_in_ground_astern = std::to_array<SilhouettePart>({
    RoleBox{{{6, 157}, {64, 159}},                                                                       H},  // wing
    RoleBox{{{6, 152}, {10, 156}},                                                                       H},  // floats
    RoleBox{{{60, 152}, {64, 156}},                                                                      H},
    Polygon<6, Role>{{{{29, 152}, {41, 152}, {44, 158}, {41, 166}, {29, 166}, {26, 158}}},   {35, 158},  S},  // fuselage
    RoleLine{{{35, 166}, {35, 192}},                                                                     S},  // fin
    RoleLine{{{24, 192}, {46, 192}},                                                                     S},  // tailplane
});
inline constexpr auto wing_in_ground_beam = std::to_array<SilhouettePart>({
    Polygon<7, Role>{{{{100, 160}, {104, 168}, {190, 170}, {222, 164}, {228, 158}, {214, 153}, {110, 153}}}, {160, 160}, S},  // fuselage
    Polygon<4, Role>{{{{100, 160}, {94, 192}, {106, 192}, {124, 168}}},                      {106, 175}, S},  // fin
    RoleLine{{{90, 192}, {112, 192}},                                                                    S},  // tailplane
    RoleBox{{{140, 153}, {180, 156}},                                                                    H},  // wing
    RoleLine{{{200, 169}, {200, 178}},                                                                   S},  // mast
});
inline constexpr auto wing_in_ground_ahead = std::to_array<SilhouettePart>({
    RoleBox{{{256, 157}, {314, 159}},                                                                    H},  // wing
    RoleBox{{{256, 152}, {260, 156}},                                                                    H},  // floats
    RoleBox{{{310, 152}, {314, 156}},                                                                    H},
    Polygon<6, Role>{{{{279, 152}, {291, 152}, {294, 158}, {291, 166}, {279, 166}, {276, 158}}}, {285, 158}, S},  // fuselage
    RoleLine{{{285, 166}, {285, 192}},                                                                   S},  // fin
    RoleLine{{{274, 192}, {296, 192}},                                                                   S},  // tailplane
});

// A barge under tow: a box hull, a deckhouse aft, a short mast amidships for her day shape,
// and the towline running from her bow toward the towing vessel.
inline constexpr auto barge_astern = std::to_array<SilhouettePart>({
    RoleBox{{{18, 150}, {52, 163}},                                                                      H},  // hull
    RoleBox{{{24, 164}, {46, 172}},                                                                      S},  // deckhouse
    RoleLine{{{35, 172}, {35, 190}},                                                                     S},  // mast
});
inline constexpr auto barge_beam = std::to_array<SilhouettePart>({
    Polygon<4, Role>{{{{90, 150}, {90, 163}, {232, 163}, {222, 150}}},                       {160, 156}, H},  // hull
    RoleBox{{{94, 164}, {118, 174}},                                                                     S},  // deckhouse
    RoleLine{{{160, 163}, {160, 190}},                                                                   S},  // mast
    RoleLine{{{232, 162}, {246, 152}},                                                                   H},  // towline
});
inline constexpr auto barge_ahead = std::to_array<SilhouettePart>({
    RoleBox{{{268, 150}, {302, 163}},                                                                    H},  // hull
    RoleBox{{{274, 164}, {296, 172}},                                                                    S},  // deckhouse
    RoleLine{{{285, 172}, {285, 190}},                                                                   S},  // mast
});

// A long low object, partly submerged, just showing above the sea, with the towline from its
// forward end.
inline constexpr auto object_astern = std::to_array<SilhouettePart>({
    Polygon<6, Role>{{{{26, 150}, {44, 150}, {46, 152}, {44, 154}, {26, 154}, {24, 152}}},   {35, 152},  H},
});
inline constexpr auto object_beam = std::to_array<SilhouettePart>({
    Polygon<6, Role>{{{{88, 150}, {234, 150}, {238, 152}, {234, 154}, {88, 154}, {84, 152}}}, {160, 152}, H},
    RoleLine{{{238, 152}, {250, 160}},                                                                   H},  // towline
});
inline constexpr auto object_ahead = std::to_array<SilhouettePart>({
    Polygon<6, Role>{{{{276, 150}, {294, 150}, {296, 152}, {294, 154}, {276, 154}, {274, 152}}}, {285, 152}, H},
});

// A diving tender: the motor boat's hull and console, with a mast at the console tall enough
// for three lights in a vertical line and the rigid flag.
inline constexpr auto tender_astern = std::to_array<SilhouettePart>({
    Polygon<6, Role>{{{{22, 156}, {26, 151}, {44, 151}, {48, 156}, {50, 162}, {20, 162}}},   {35, 156},  H},  // hull
    RoleBox{{{30, 163}, {40, 169}},                                                                      S},  // console
    RoleLine{{{35, 169}, {35, 207}},                                                                     S},  // mast
});
inline constexpr auto tender_beam = std::to_array<SilhouettePart>({
    Polygon<5, Role>{{{{100, 151}, {96, 158}, {96, 163}, {228, 166}, {214, 151}}},           {160, 157}, H},  // hull
    RoleBox{{{150, 164}, {164, 172}},                                                                    S},  // console
    RoleLine{{{164, 172}, {170, 166}},                                                                   S},  // windscreen
    RoleLine{{{157, 172}, {157, 207}},                                                                   S},  // mast
    RoleLine{{{100, 158}, {94, 146}},                                                                    S},  // diving ladder
});
inline constexpr auto tender_ahead = std::to_array<SilhouettePart>({
    Polygon<6, Role>{{{{274, 155}, {272, 162}, {285, 167}, {298, 162}, {296, 155}, {285, 150}}}, {285, 158}, H},  // hull
    RoleBox{{{280, 166}, {290, 172}},                                                                    S},  // console
    RoleLine{{{285, 172}, {285, 207}},                                                                   S},  // mast
});

// clang-format on

struct HullViews {
  Hull hull = Hull::ship;
  std::span<const SilhouettePart> astern;
  std::span<const SilhouettePart> beam;
  std::span<const SilhouettePart> ahead;
};

// clang-format off
inline constexpr auto more_vessel_hulls = std::to_array<HullViews>({
    // hull                    astern                  beam                  ahead
    {Hull::ship,               look_screen_geometry::astern_view, look_screen_geometry::beam_view, look_screen_geometry::ahead_view},
    {Hull::motor_boat,         motor_boat_astern,      motor_boat_beam,      motor_boat_ahead},
    {Hull::hovercraft,         hovercraft_astern,      hovercraft_beam,      hovercraft_ahead},
    {Hull::wing_in_ground,     wing_in_ground_astern,  wing_in_ground_beam,  wing_in_ground_ahead},
    {Hull::barge,              barge_astern,           barge_beam,           barge_ahead},
    {Hull::submerged_object,   object_astern,          object_beam,          object_ahead},
    {Hull::diving_tender,      tender_astern,          tender_beam,          tender_ahead},
});
// clang-format on

[[nodiscard]] constexpr const HullViews& hull_views(Hull hull) {
  for (const HullViews& views : more_vessel_hulls) {
    if (views.hull == hull) return views;
  }
  return more_vessel_hulls.front();
}

namespace checks {

using look_screen_geometry::view_fits;

// One row per hull, in the order of the enum.
static_assert([] {
  for (std::size_t i = 0; i < more_vessel_hulls.size(); ++i) {
    if (static_cast<std::size_t>(more_vessel_hulls[i].hull) != i) return false;
  }
  return more_vessel_hulls.size() == static_cast<std::size_t>(Hull::diving_tender) + 1;
}());
static_assert(view_fits(motor_boat_astern) && view_fits(motor_boat_beam) &&
              view_fits(motor_boat_ahead));
static_assert(view_fits(hovercraft_astern) && view_fits(hovercraft_beam) &&
              view_fits(hovercraft_ahead));
static_assert(view_fits(wing_in_ground_astern) && view_fits(wing_in_ground_beam) &&
              view_fits(wing_in_ground_ahead));
static_assert(view_fits(barge_astern) && view_fits(barge_beam) && view_fits(barge_ahead));
static_assert(view_fits(object_astern) && view_fits(object_beam) && view_fits(object_ahead));
static_assert(view_fits(tender_astern) && view_fits(tender_beam) && view_fits(tender_ahead));

}  // namespace checks

}  // namespace tolvane::more_vessel_hull_tables
