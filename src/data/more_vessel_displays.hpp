// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The displays of the second list's vessels: each one a row, chosen by its key in the vessel's
// option menu, with the length and mode the bar shows, the rule, the fog signal, the hull, the
// lights by night and the shapes by day on the three views. World coordinates of the Look
// window; a square is a light shown over an arc (its lower left corner), a disc an all-round
// light (its centre), a column three all-round lights in a vertical line (its top) coloured by
// a light-column code.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/category_light_tables.hpp"
#include "data/geometry.hpp"
#include "data/look_categories.hpp"
#include "data/look_colours.hpp"
#include "data/look_entries.hpp"
#include "data/look_label_texts.hpp"
#include "data/look_light_tables.hpp"
#include "data/look_menus.hpp"
#include "data/look_tables.hpp"
#include "data/more_vessel_hulls.hpp"
#include "platform/flash_step.hpp"

namespace tolvane {

// A dredger's signals are the dredger's own lights, drawn where the dredger shows them:
// red-white-red over the masts, two reds on the obstructed side and two greens on the side
// others may pass. Its point and colour are not used.
enum class LightMark : std::uint8_t { square, disc, column, dredger_signals };
enum class Flashing : std::uint8_t { no, yes };

struct DisplayLight {
  LightMark mark = LightMark::disc;
  Point at;
  // The light's colour; for a column, its light-column code.
  int colour = 0;
  Flashing flashing = Flashing::no;
};

enum class DayMarkKind : std::uint8_t {
  ball,
  diamond,
  flag_a,
  // The dredger's shapes, where the dredger shows them: ball-diamond-ball over the masts, two
  // balls on the obstructed side, two diamonds on the passing side. Its point is not used.
  dredger_shapes,
};

struct DayMark {
  DayMarkKind kind = DayMarkKind::ball;
  Point at;
  // A flag's fly points right (1) or left (-1) of its hoist.
  int toward_fly = 1;
};

struct VesselDisplay {
  Category category = Category::small_power_driven;
  char key = 'A';
  int length_class = 49;
  LookMode mode = LookMode::making_way;
  // What the day view reads for the wake and the anchor cables. A craft in flight makes no way
  // through the water.
  VesselMotion motion = VesselMotion::making_way;
  std::string_view rule;
  int fog_signal = 1;
  Hull hull = Hull::ship;
  std::span<const DisplayLight> lights;
  std::span<const DayMark> shapes;
  // The bar's length box, where the length class's label would not say the length shown: an
  // object towed over 100 m long "exceeds 100 metres" (Rule 24(g)(iii)), where the class's
  // ">=100m" would take in one of exactly 100 m. Empty for the class's own label.
  std::string_view length_text = {};
};

}  // namespace tolvane

namespace tolvane::vessel_display_tables {

using namespace look_colours;
using P = Point;
using L = DisplayLight;
using M = DayMark;

constexpr LightMark square = LightMark::square;
constexpr LightMark disc = LightMark::disc;
constexpr LightMark column = LightMark::column;
constexpr LightMark dredger_signals = LightMark::dredger_signals;
constexpr Flashing flashing = Flashing::yes;

// A flashing light (Rule 21(f): flashing at regular intervals, 120 flashes a minute or more)
// flashes once in each flash step, lit for half the step and then dark, and is dark for the
// rest of the pass (the prompt's blink, or the fog signal's wait): one flash every half second,
// 120 a minute, while Look waits and while it sounds.
inline constexpr double flash_lit_s = 0.15;
inline constexpr double flash_dark_s = 0.15;
inline constexpr int flashes_per_step = 1;
inline constexpr int flash_dark_colour = category_light_tables::lights_out;

// clang-format off

// The power-driven vessel under 12 m: her all-round white light on the mast aft, and the
// combined lantern at the bow (green from the starboard beam, green and red from ahead).
inline constexpr auto motor_boat_all_round = std::to_array<L>({
    {disc,   {35, 185},  white},
    {disc,   {108, 185}, white},
    {disc,   {285, 185}, white},
});
inline constexpr auto motor_boat_all_round_and_lantern = std::to_array<L>({
    {disc,   {35, 185},  white},
    {disc,   {108, 185}, white},
    {disc,   {285, 185}, white},
    {square, {222, 167}, green},
    {square, {282, 168}, green},
    {square, {285, 168}, red},
});
// At anchor, by day: a ball forward where it can best be seen, from every side (Rule
// 30(a)(i)): over the mast from astern and from ahead.
inline constexpr auto motor_boat_anchor_ball = std::to_array<M>({
    {DayMarkKind::ball, {35, 186}},
    {DayMarkKind::ball, {212, 176}},
    {DayMarkKind::ball, {285, 186}},
});

// The hovercraft, under 50 m: one masthead light, sidelights, sternlight; on her cushion also
// the all-round flashing yellow light, on the sky clear of her mast and ducts.
inline constexpr auto hovercraft_power_driven = std::to_array<L>({
    {square, {194, 196}, white},   // masthead
    {square, {284, 196}, white},
    {square, {214, 163}, green},   // sidelights
    {square, {265, 162}, green},
    {square, {302, 162}, red},
    {square, {33, 161},  white},   // sternlight
});
inline constexpr auto hovercraft_on_cushion = std::to_array<L>({
    {square, {194, 196}, white},
    {square, {284, 196}, white},
    {square, {214, 163}, green},
    {square, {265, 162}, green},
    {square, {302, 162}, red},
    {square, {33, 161},  white},
    {disc,   {41, 181},  yellow, flashing},
    {disc,   {150, 184}, yellow, flashing},
    {disc,   {291, 181}, yellow, flashing},
});

// The wing-in-ground craft, under 50 m: masthead light, sidelights at the wing, sternlight; in
// flight near the surface also the high-intensity all-round flashing red light on the fin.
inline constexpr auto wing_in_ground_power_driven = std::to_array<L>({
    {square, {199, 179}, white},   // masthead
    {square, {284, 168}, white},
    {square, {176, 157}, green},   // sidelights
    {square, {257, 160}, green},
    {square, {310, 160}, red},
    {square, {33, 160},  white},   // sternlight
});
inline constexpr auto wing_in_ground_flying = std::to_array<L>({
    {square, {199, 179}, white},
    {square, {284, 168}, white},
    {square, {176, 157}, green},
    {square, {257, 160}, green},
    {square, {310, 160}, red},
    {square, {33, 160},  white},
    {disc,   {35, 196},  red,    flashing},
    {disc,   {100, 196}, red,    flashing},
    {disc,   {285, 196}, red,    flashing},
});

// A vessel towed: sidelights and a sternlight; by day a diamond where best seen when the tow
// is longer than 200 m.
inline constexpr auto barge_lights = std::to_array<L>({
    {square, {224, 164}, green},
    {square, {269, 164}, green},
    {square, {298, 164}, red},
    {square, {33, 157},  white},
});
inline constexpr auto barge_diamond = std::to_array<M>({
    {DayMarkKind::diamond, {35, 194}},
    {DayMarkKind::diamond, {160, 194}},
    {DayMarkKind::diamond, {285, 194}},
});

// A partly submerged object: all-round white lights at its ends, seen end-on from astern and
// from ahead as one; at the extremities of its breadth when 25 m or more broad; between them,
// no more than 100 m apart, when longer than 100 m. By day a diamond at its after end, and one
// as far forward as practicable when the tow is longer than 200 m.
inline constexpr auto object_ends = std::to_array<L>({
    {disc,   {35, 157},  white},
    {disc,   {90, 157},  white},   // after end
    {disc,   {232, 157}, white},   // forward end
    {disc,   {285, 157}, white},
});
// A dracone need show no light at its forward end.
inline constexpr auto dracone_lights = std::to_array<L>({
    {disc,   {35, 157},  white},
    {disc,   {90, 157},  white},
    {disc,   {285, 157}, white},
});
inline constexpr auto broad_object_lights = std::to_array<L>({
    {disc,   {35, 157},  white},
    {disc,   {24, 157},  white},   // extremities of breadth, from astern
    {disc,   {46, 157},  white},
    {disc,   {90, 157},  white},
    {disc,   {161, 157}, white},   // the two at the extremities, one behind the other
    {disc,   {232, 157}, white},
    {disc,   {285, 157}, white},
    {disc,   {274, 157}, white},   // extremities of breadth, from ahead
    {disc,   {296, 157}, white},
});
inline constexpr auto long_object_lights = std::to_array<L>({
    {disc,   {35, 157},  white},
    {disc,   {90, 157},  white},
    {disc,   {161, 157}, white},   // between the ends
    {disc,   {232, 157}, white},
    {disc,   {285, 157}, white},
});
inline constexpr auto object_after_diamond = std::to_array<M>({
    {DayMarkKind::diamond, {35, 160}},
    {DayMarkKind::diamond, {92, 160}},
    {DayMarkKind::diamond, {285, 160}},
});
inline constexpr auto object_two_diamonds = std::to_array<M>({
    {DayMarkKind::diamond, {35, 160}},
    {DayMarkKind::diamond, {92, 160}},
    {DayMarkKind::diamond, {230, 160}},
    {DayMarkKind::diamond, {285, 160}},
});

// A vessel engaged in diving operations large enough for the display the dredger shows: the
// dredger's signals, and making way also her masthead lights, sidelights and sternlight.
namespace dredger = category_light_tables;
namespace ship = look_light_tables;
inline constexpr auto diving_lights = std::to_array<L>({
    {dredger_signals, {}},
});
inline constexpr auto diving_lights_making_way = std::to_array<L>({
    {dredger_signals, {}},
    {square, ship::masthead_squares[0],       white},
    {square, ship::masthead_squares[1],       white},
    {square, ship::masthead_squares[2],       white},
    {square, ship::masthead_squares[3],       white},
    {square, ship::side_light_squares[0],     white},   // sternlight
    {square, ship::side_light_squares[1],     green},
    {square, ship::side_light_squares[2],     green},
    {square, ship::side_light_squares[3],     red},
});
// By day: the dredger's shapes.
inline constexpr auto diving_shapes = std::to_array<M>({
    {DayMarkKind::dredger_shapes, {}},
});

// A tender too small for that: red-white-red where best seen, and by day the rigid replica of
// code flag "A" on her mast, its fly away from the mast.
inline constexpr auto tender_lights = std::to_array<L>({
    {column, {35, 205},  dredger::ram_column},
    {column, {157, 205}, dredger::ram_column},
    {column, {285, 205}, dredger::ram_column},
});
inline constexpr auto tender_flag = std::to_array<M>({
    {DayMarkKind::flag_a, {36, 206},  1},
    {DayMarkKind::flag_a, {156, 206}, -1},
    {DayMarkKind::flag_a, {284, 206}, -1},
});

// The displays, in the order of the categories and of their keys.
inline constexpr auto vessel_displays = std::to_array<VesselDisplay>({
    // category                      key  length  mode                        motion                     rule    fog  hull                     lights                            shapes              length box
    {Category::small_power_driven,  'A', 12,     LookMode::making_way,       VesselMotion::making_way,  " 23d", 12,  Hull::motor_boat,        motor_boat_all_round_and_lantern, {}},
    {Category::small_power_driven,  'B', 7,      LookMode::making_way,       VesselMotion::making_way,  " 23d", 12,  Hull::motor_boat,        motor_boat_all_round,             {}},
    {Category::small_power_driven,  'C', 7,      LookMode::making_way,       VesselMotion::making_way,  " 23d", 12,  Hull::motor_boat,        motor_boat_all_round_and_lantern, {}},
    {Category::small_power_driven,  'D', 12,     LookMode::at_anchor,        VesselMotion::at_anchor,   " 30",  14,  Hull::motor_boat,        motor_boat_all_round,             motor_boat_anchor_ball},
    {Category::air_cushion,         'A', 49,     LookMode::making_way,       VesselMotion::making_way,  " 23b", 1,   Hull::hovercraft,        hovercraft_on_cushion,            {}},
    {Category::air_cushion,         'B', 49,     LookMode::making_way,       VesselMotion::making_way,  " 23a", 1,   Hull::hovercraft,        hovercraft_power_driven,          {}},
    {Category::wing_in_ground,      'A', 49,     LookMode::flying,           VesselMotion::stopped,     " 23c", 1,   Hull::wing_in_ground,    wing_in_ground_flying,            {}},
    {Category::wing_in_ground,      'B', 49,     LookMode::making_way,       VesselMotion::making_way,  " 23a", 1,   Hull::wing_in_ground,    wing_in_ground_power_driven,      {}},
    {Category::towed,               'A', 49,     LookMode::tow_200m_or_less, VesselMotion::making_way,  " 24e", 6,   Hull::barge,             barge_lights,                     {}},
    {Category::towed,               'B', 49,     LookMode::tow_over_200m,    VesselMotion::making_way,  " 24e", 6,   Hull::barge,             barge_lights,                     barge_diamond},
    {Category::towed,               'C', 49,     LookMode::tow_200m_or_less, VesselMotion::making_way,  " 24g", 13,  Hull::submerged_object,  object_ends,                      object_after_diamond},
    {Category::towed,               'D', 49,     LookMode::tow_200m_or_less, VesselMotion::making_way,  " 24g", 13,  Hull::submerged_object,  dracone_lights,                   object_after_diamond},
    {Category::towed,               'E', 49,     LookMode::tow_200m_or_less, VesselMotion::making_way,  " 24g", 13,  Hull::submerged_object,  broad_object_lights,              object_after_diamond},
    {Category::towed,               'F', 100,    LookMode::tow_over_200m,    VesselMotion::making_way,  " 24g", 13,  Hull::submerged_object,  long_object_lights,               object_two_diamonds, ">100m"},
    {Category::diving,              'A', 50,     LookMode::making_way,       VesselMotion::making_way,  " 27d", 3,   Hull::ship,              diving_lights_making_way,         diving_shapes},
    {Category::diving,              'B', 50,     LookMode::stopped,          VesselMotion::stopped,     " 27d", 3,   Hull::ship,              diving_lights,                    diving_shapes},
    {Category::diving,              'C', 50,     LookMode::at_anchor,        VesselMotion::at_anchor,   " 27d", 3,   Hull::ship,              diving_lights,                    diving_shapes},
    {Category::diving,              'D', 12,     LookMode::stopped,          VesselMotion::stopped,     " 27e", 3,   Hull::diving_tender,     tender_lights,                    tender_flag},
});

// clang-format on

}  // namespace tolvane::vessel_display_tables

namespace tolvane {

using vessel_display_tables::vessel_displays;

// Whose whistle a display's signal is, at what length. The towed displays' signals are the
// towing vessel's (Rule 35(c), with the manned tow's group after it), and she sounds as a
// vessel of less than 50 m behind every tow, whatever its length; every other display sounds
// at its own length.
struct FogSounder {
  Category category;
  int length_class;
};

// clang-format off
inline constexpr std::array fog_sounders = {
    //         category          length class of the whistle
    FogSounder{Category::towed,  49},
};
// clang-format on

[[nodiscard]] constexpr int fog_length_class(const VesselDisplay& display) {
  for (const FogSounder& sounder : fog_sounders) {
    if (sounder.category == display.category) return sounder.length_class;
  }
  return display.length_class;
}

// The display of the category with that key, or none.
[[nodiscard]] constexpr const VesselDisplay* vessel_display(Category category, char key) {
  for (const VesselDisplay& display : vessel_displays) {
    if (display.category == category && display.key == key) return &display;
  }
  return nullptr;
}

// What the bar's length box shows for the display.
[[nodiscard]] constexpr std::string_view display_length_text(const VesselDisplay& display) {
  return display.length_text.empty() ? length_label_text(display.length_class)
                                     : display.length_text;
}

// The display a category's entry picture shows: its first.
inline constexpr char first_display_key = 'A';

namespace vessel_display_checks {

// Every second-list category has displays keyed "A" on in order, and no other category has any.
constexpr bool keys_run_from_a() {
  for (const Category category : all_categories) {
    char expected = first_display_key;
    for (const VesselDisplay& display : vessel_displays) {
      if (display.category != category) continue;
      if (list_of(category) != VesselList::more || display.key != expected) return false;
      ++expected;
    }
    if (list_of(category) == VesselList::more && expected == first_display_key) return false;
  }
  return true;
}

constexpr bool lights_in_picture_strip() {
  for (const VesselDisplay& display : vessel_displays) {
    for (const DisplayLight& light : display.lights) {
      // The dredger's signals are checked with the dredger's tables.
      if (light.mark == LightMark::dredger_signals) continue;
      if (!look_screen_geometry::inside_picture_strip(light.at)) return false;
      if (light.mark == LightMark::column &&
          !category_light_tables::checks::valid_column_code(light.colour)) {
        return false;
      }
    }
    for (const DayMark& mark : display.shapes) {
      if (mark.kind == DayMarkKind::dredger_shapes) continue;
      if (!look_screen_geometry::inside_picture_strip(mark.at)) return false;
    }
  }
  return true;
}

// Only all-round lights flash.
constexpr bool flashing_lights_are_discs() {
  for (const VesselDisplay& display : vessel_displays) {
    for (const DisplayLight& light : display.lights) {
      if (light.flashing == Flashing::yes && light.mark != LightMark::disc) return false;
    }
  }
  return true;
}

constexpr bool rules_fit_their_box() {
  for (const VesselDisplay& display : vessel_displays) {
    if (display.rule.size() > rule_width) return false;
  }
  return true;
}

// Every display's length box has a text, no longer than the class labels'.
constexpr bool length_texts_fit_their_box() {
  std::size_t widest = 0;
  for (const LengthLabel& label : length_labels) widest = std::max(widest, label.text.size());
  for (const VesselDisplay& display : vessel_displays) {
    const std::string_view text = display_length_text(display);
    if (text.empty() || text.size() > widest) return false;
  }
  return true;
}

// Each display has its line in the option menu, " A." for "A", in the order of the keys, and
// each line its display.
constexpr bool menu_lines_name_the_displays() {
  for (const LookEntry& entry : look_entries) {
    if (entry.speed_keys != SpeedKeys::displays) continue;
    std::size_t i = 0;
    for (const VesselDisplay& display : vessel_displays) {
      if (display.category != entry.category) continue;
      if (i >= entry.menu_extras.size()) return false;
      const TextEntry& line = entry.menu_extras[i];
      if (line.text.size() < 3 || line.text[1] != display.key || line.text[2] != '.' ||
          line.row != display_lines_first_row + static_cast<int>(i) ||
          line.text.size() > static_cast<std::size_t>(display_line_width)) {
        return false;
      }
      ++i;
    }
    if (i != entry.menu_extras.size()) return false;
  }
  return true;
}

}  // namespace vessel_display_checks

static_assert(vessel_display_checks::keys_run_from_a());
static_assert(vessel_display_checks::lights_in_picture_strip());
static_assert(vessel_display_checks::flashing_lights_are_discs());
static_assert(vessel_display_checks::rules_fit_their_box());
static_assert(vessel_display_checks::length_texts_fit_their_box());
static_assert(vessel_display_checks::menu_lines_name_the_displays());
// Every whistle sounds at one of the Look lengths, each a pitch of its own.
static_assert([] {
  for (const FogSounder& sounder : fog_sounders) {
    if (!length_class_index(sounder.length_class)) return false;
  }
  return true;
}());
// A flash step lasts its own time, so the passes keep their half second.
static_assert(vessel_display_tables::flashes_per_step *
                  (vessel_display_tables::flash_lit_s + vessel_display_tables::flash_dark_s) ==
              flash_step_s);
// Rule 21(f): the flashes of a pass, twice a second, make 120 a minute or more.
static_assert(vessel_display_tables::flashes_per_step * 60 / flash_pass_s >= 120);

}  // namespace tolvane
