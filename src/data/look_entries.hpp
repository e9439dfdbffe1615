// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What each Look category's entry picture writes into the information bar: the vessel's two
// name lines, the mode label and the rule; the Look table its main loop reads; what the vessel
// is doing and what her speed keys choose; and the option menu's lines of her own signals. The
// entry picture shows a vessel of 50 m or more making way (aground, for "G"), the state Look's
// main loop starts from.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "data/look_categories.hpp"
#include "data/look_label_texts.hpp"
#include "data/look_menus.hpp"
#include "data/look_tables.hpp"
#include "data/text_layout.hpp"

namespace tolvane {

// The entry picture's length class: 50 m or more.
inline constexpr int entry_length_class = 50;

struct LookEntry {
  Category category = Category::power_driven;
  std::string_view name_line_1;
  std::string_view name_line_2;
  LookMode mode = LookMode::making_way;
  // Written as it stands: the leading blanks place the rule in its box.
  std::string_view rule;
  // The rule while she lies at anchor: Rule 30 where she shows only the anchor lights and ball
  // of any vessel, her own rule where that rule gives her signals at anchor too.
  std::string_view rule_at_anchor;
  // The name of its row in look_tables; none for a vessel whose displays hold her signals.
  std::string_view table;
  // What she is doing from her entry picture on; only speed keys that choose her motion change
  // it.
  VesselMotion motion = VesselMotion::making_way;
  // What "E", "F" and "G" choose, and so what the option menu offers beside the lengths.
  SpeedKeys speed_keys = SpeedKeys::motion;
  // The option menu's lines for her own signals, printed after the common ones.
  std::span<const TextEntry> menu_extras;
};

// clang-format off
// At anchor the power-driven vessel, the vessel constrained by her draught and the vessel not
// under command show the anchor lights and ball of Rule 30 and nothing of their own. The pilot
// (29), the mine clearance vessel (27f), the dredger and the vessel restricted in her ability
// (27) show their own signals with or instead of those, and the fishing vessel and the trawler
// are shown still fishing at anchor, with their fishing lights and shapes and no anchor lights
// (26). The vessel aground and the towing vessel never lie at anchor: the one lies aground
// whatever key is pressed, the other's speed keys choose her tow. The second list's vessels
// start with their first display, whose mode and rule they name; their displays hold the rest.
inline constexpr std::array<LookEntry, 16> look_entries = {{
    // category                         name line 1                     name line 2              mode                          rule     at anchor  table                                 motion                      speed keys          menu extras
    {Category::power_driven,            "Power Driven",                 "",                      LookMode::making_way,         " 23",   " 30",     "power-driven",                       VesselMotion::making_way,   SpeedKeys::motion,  {}},
    {Category::fishing,                 "FISHING other",                "than trawling",         LookMode::making_way,         " 26c",  " 26c",    "fishing",                            VesselMotion::making_way,   SpeedKeys::motion,  fishing_menu_extras},
    {Category::trawler,                 "  TRAWLER",                    "",                      LookMode::making_way,         " 26b",  " 26b",    "trawler",                            VesselMotion::making_way,   SpeedKeys::motion,  trawler_menu_extras},
    {Category::mine_clearance,          "Engaged in",                   "MINECLEARANCE",         LookMode::making_way,         "27f",   "27f",     "mine-clearance",                     VesselMotion::making_way,   SpeedKeys::motion,  {}},
    {Category::pilot,                   "Engaged on",                   "PILOTAGE duty.",        LookMode::making_way,         " 29",   " 29",     "pilot",                              VesselMotion::making_way,   SpeedKeys::motion,  {}},
    {Category::aground,                 " Vessel Aground",              "",                      LookMode::none,               " 30d",  " 30d",    "aground",                            VesselMotion::aground,      SpeedKeys::none,    {}},
    {Category::constrained_by_draught,  " Constrained by",              " Draught",              LookMode::making_way,         " 28",   " 30",     "constrained by draught",             VesselMotion::making_way,   SpeedKeys::motion,  {}},
    {Category::dredging,                "Engaged in Dredging",          "or Underwater Ops.",    LookMode::making_way,         " 27",   " 27",     "dredging",                           VesselMotion::making_way,   SpeedKeys::motion,  {}},
    {Category::restricted_in_ability,   " Restricted in her Ability",   " to Manoeuvre.",        LookMode::making_way,         "   27", "   27",   "restricted in ability to manoeuvre", VesselMotion::making_way,   SpeedKeys::motion,  {}},
    {Category::not_under_command,       "Not Under Command",            "",                      LookMode::making_way,         "   27", " 30",     "not under command",                  VesselMotion::making_way,   SpeedKeys::motion,  {}},
    {Category::towing,                  "Vessel engaged  in",           "Towing (or Pushing)",   LookMode::tow_200m_or_less,   "   24", "   24",   "power-driven",                       VesselMotion::making_way,   SpeedKeys::tow,     towing_menu_extras},
    {Category::small_power_driven,      "Power Driven, small",          "under 12m / under 7m",  LookMode::making_way,         " 23d",  " 30",     "",                                   VesselMotion::making_way,   SpeedKeys::displays, small_power_driven_menu_extras},
    {Category::air_cushion,             "AIR-CUSHION vessel",           "(Hovercraft)",          LookMode::making_way,         " 23b",  " 23b",    "",                                   VesselMotion::making_way,   SpeedKeys::displays, air_cushion_menu_extras},
    {Category::wing_in_ground,          "WING-IN-GROUND craft",         "(WIG)",                 LookMode::flying,             " 23c",  " 23c",    "",                                   VesselMotion::stopped,      SpeedKeys::displays, wing_in_ground_menu_extras},
    {Category::towed,                   "Vessel or Object",             "being Towed",           LookMode::tow_200m_or_less,   " 24e",  " 24e",    "",                                   VesselMotion::making_way,   SpeedKeys::displays, towed_menu_extras},
    {Category::diving,                  "Engaged in DIVING",            "Operations",            LookMode::making_way,         " 27d",  " 27d",    "",                                   VesselMotion::making_way,   SpeedKeys::displays, diving_menu_extras},
}};
// clang-format on

// The entry of a category; the sailing vessel has a page of its own instead.
[[nodiscard]] constexpr std::optional<LookEntry> look_entry_for(Category category) {
  for (const LookEntry& entry : look_entries) {
    if (entry.category == category) return entry;
  }
  return std::nullopt;
}

// The name lines start at column 10 and must stay inside the vessel box, which ends in
// column 38; the rule starts at column 71 and must end by column 79.
inline constexpr std::size_t name_line_width = 29;
inline constexpr std::size_t rule_width = 9;

// The Look table of a category; the sailing vessel has none. A vessel whose displays hold her
// signals reads an empty one.
[[nodiscard]] constexpr std::optional<LookTable> look_table_for(Category category) {
  const std::optional<LookEntry> entry = look_entry_for(category);
  if (!entry) return std::nullopt;
  if (entry->speed_keys == SpeedKeys::displays) return LookTable{};
  return look_table_named(entry->table);
}

namespace look_entry_checks {

// Every category but the sailing vessel, in the vessel list's order.
constexpr bool categories_in_list_order() {
  std::size_t i = 0;
  for (const Category category : all_categories) {
    if (category == Category::sailing) continue;
    if (i >= look_entries.size() || look_entries.at(i).category != category) return false;
    ++i;
  }
  return i == look_entries.size();
}

constexpr bool texts_fit_their_boxes() {
  for (const LookEntry& entry : look_entries) {
    if (entry.name_line_1.size() > name_line_width || entry.name_line_2.size() > name_line_width ||
        entry.rule.size() > rule_width || entry.rule_at_anchor.size() > rule_width) {
      return false;
    }
  }
  return true;
}

// Every entry names a table there is, or none where her displays hold her signals, and every
// table is named by an entry.
constexpr bool each_entry_names_a_table() {
  for (const LookEntry& entry : look_entries) {
    const bool displays = entry.speed_keys == SpeedKeys::displays;
    if (displays != entry.table.empty()) return false;
    if (!displays && !look_table_named(entry.table)) return false;
  }
  for (const LookTableEntry& table : look_tables) {
    bool named = false;
    for (const LookEntry& entry : look_entries) named = named || entry.table == table.name;
    if (!named) return false;
  }
  return true;
}

// Each vessel starts as her entry picture shows her, making way or aground (or in her first
// display); no speed key moves a vessel aground, and a vessel whose keys choose her tow makes
// way throughout.
constexpr bool motions_suit_the_speed_keys() {
  for (const LookEntry& entry : look_entries) {
    if (entry.speed_keys == SpeedKeys::displays) continue;
    if (entry.motion != VesselMotion::making_way && entry.motion != VesselMotion::aground) {
      return false;
    }
    if (entry.motion == VesselMotion::aground && entry.speed_keys != SpeedKeys::none) return false;
    if (entry.speed_keys == SpeedKeys::tow && entry.motion != VesselMotion::making_way) {
      return false;
    }
  }
  return true;
}

// The second list's vessels choose their displays, and only they do.
constexpr bool displays_belong_to_the_second_list() {
  for (const LookEntry& entry : look_entries) {
    if ((entry.speed_keys == SpeedKeys::displays) !=
        (list_of(entry.category) == VesselList::more)) {
      return false;
    }
  }
  return true;
}

}  // namespace look_entry_checks

static_assert(look_entry_checks::categories_in_list_order());
static_assert(look_entry_checks::texts_fit_their_boxes());
static_assert(look_entry_checks::each_entry_names_a_table());
static_assert(look_entry_checks::motions_suit_the_speed_keys());
static_assert(look_entry_checks::displays_belong_to_the_second_list());
static_assert(!look_entry_for(Category::sailing).has_value());
static_assert(!look_table_for(Category::sailing).has_value());
static_assert(look_table_for(Category::towing) == look_table_for(Category::power_driven),
              "the towing vessel uses the power-driven table");
static_assert(look_table_for(Category::fishing) == look_table_for(Category::trawler),
              "the fishing and trawler tables hold the same values");

}  // namespace tolvane
