// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Look tables: for each kind of vessel, the light codes and fog signal numbers of every
// length class, from which Look's main loop draws each choice of length and speed. Each
// category names its table in its entry.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvane {

// What a Look vessel is doing, which chooses the codes of a length class. The towing vessel's
// speed keys choose her tow instead (TowState).
enum class VesselMotion : std::uint8_t {
  making_way,
  stopped,
  at_anchor,
  aground,
};

// The length classes of the Look tables, in table order: 100 m or more, 50 m or more, less
// than 50 m, less than 20 m.
inline constexpr std::array<int, 4> look_length_classes = {100, 50, 49, 20};

// The light codes of one length class: masthead and side-light codes under way, the same
// stopped, and the anchor code.
struct LightCodes {
  int masthead_under_way = 0;
  int side_lights_under_way = 0;
  int masthead_stopped = 0;
  int side_lights_stopped = 0;
  int anchor = 0;
  friend constexpr bool operator==(const LightCodes&, const LightCodes&) = default;
};

// The fog signal numbers of one length class.
struct FogNumbers {
  int making_way = 0;
  int stopped = 0;
  int at_anchor = 0;
  friend constexpr bool operator==(const FogNumbers&, const FogNumbers&) = default;
};

// 32 numbers: five light codes for each length class, then three fog signal numbers for each.
struct LookTable {
  std::array<LightCodes, 4> light_codes;
  std::array<FogNumbers, 4> fog_numbers;
  friend constexpr bool operator==(const LookTable&, const LookTable&) = default;
};

// A table holds 32 numbers, laid out in the order the main loop reads them.
inline constexpr std::size_t look_table_size = 32;

// The index of a length class in the tables, or nothing for a length Look does not offer.
[[nodiscard]] constexpr std::optional<std::size_t> length_class_index(int length_class) {
  for (std::size_t i = 0; i < look_length_classes.size(); ++i) {
    if (look_length_classes[i] == length_class) return i;
  }
  return std::nullopt;
}

// The light codes of a length class. Callers pass one of look_length_classes; any other
// length reads the row of class 100.
[[nodiscard]] constexpr LightCodes light_codes_for(const LookTable& table, int length_class) {
  return table.light_codes.at(length_class_index(length_class).value_or(0));
}

[[nodiscard]] constexpr FogNumbers fog_numbers_for(const LookTable& table, int length_class) {
  return table.fog_numbers.at(length_class_index(length_class).value_or(0));
}

struct LookTableEntry {
  std::string_view name;
  LookTable table;
};

// clang-format off
inline constexpr std::array<LookTableEntry, 10> look_tables = {{
    // table                                 light codes  100 | 50 | 49 | 20                               fog signal numbers 100 | 50 | 49 | 20
    {"power-driven",                         {{{{4, 2, 4, 2, 4}, {3, 2, 3, 2, 3}, {1, 2, 1, 2, 2}, {1, 1, 1, 1, 1}}}, {{{1, 2, 8},    {1, 2, 7},    {1, 2, 7},    {1, 2, 7}}}}},
    {"fishing",                              {{{{0, 2, 0, 0, 0}, {0, 2, 0, 0, 0}, {0, 2, 0, 0, 0}, {0, 1, 0, 0, 0}}}, {{{3, 3, 3},    {3, 3, 3},    {3, 3, 3},    {3, 3, 3}}}}},
    {"trawler",                              {{{{0, 2, 0, 0, 0}, {0, 2, 0, 0, 0}, {0, 2, 0, 0, 0}, {0, 1, 0, 0, 0}}}, {{{3, 3, 3},    {3, 3, 3},    {3, 3, 3},    {3, 3, 3}}}}},
    {"mine-clearance",                       {{{{4, 2, 4, 2, 4}, {3, 2, 3, 2, 3}, {1, 2, 1, 2, 2}, {1, 1, 1, 1, 1}}}, {{{3, 3, 3},    {3, 3, 3},    {3, 3, 3},    {3, 3, 3}}}}},
    {"pilot",                                {{{{0, 2, 0, 2, 4}, {0, 2, 0, 2, 3}, {0, 2, 0, 2, 2}, {0, 1, 0, 1, 1}}}, {{{4, 5, 9},    {4, 5, 9},    {4, 5, 9},    {4, 5, 9}}}}},
    {"aground",                              {{{{0, 0, 0, 0, 3}, {0, 0, 0, 0, 3}, {0, 0, 0, 0, 2}, {0, 0, 0, 0, 1}}}, {{{11, 11, 11}, {10, 10, 10}, {10, 10, 10}, {10, 10, 10}}}}},
    {"constrained by draught",               {{{{4, 2, 4, 2, 4}, {3, 2, 3, 2, 3}, {1, 2, 1, 2, 2}, {1, 1, 1, 1, 1}}}, {{{3, 3, 8},    {3, 3, 7},    {3, 3, 7},    {3, 3, 7}}}}},
    {"dredging",                             {{{{4, 2, 0, 0, 0}, {3, 2, 0, 0, 0}, {1, 2, 0, 0, 0}, {1, 1, 0, 0, 0}}}, {{{3, 3, 3},    {3, 3, 3},    {3, 3, 3},    {3, 3, 3}}}}},
    {"restricted in ability to manoeuvre",   {{{{4, 2, 0, 0, 4}, {3, 2, 0, 0, 3}, {1, 2, 0, 0, 2}, {1, 1, 0, 0, 1}}}, {{{3, 3, 3},    {3, 3, 3},    {3, 3, 3},    {3, 3, 3}}}}},
    {"not under command",                    {{{{0, 2, 0, 0, 4}, {0, 2, 0, 0, 3}, {0, 2, 0, 0, 2}, {0, 1, 0, 0, 1}}}, {{{3, 3, 8},    {3, 3, 7},    {3, 3, 7},    {3, 3, 7}}}}},
}};
// clang-format on

// The table of that name, or nothing for a name no table has.
[[nodiscard]] constexpr std::optional<LookTable> look_table_named(std::string_view name) {
  for (const LookTableEntry& entry : look_tables) {
    if (entry.name == name) return entry.table;
  }
  return std::nullopt;
}

namespace look_table_checks {

template <typename Codes>
constexpr bool all_within(const Codes& codes, int low, int high) {
  for (const int code : codes) {
    if (code < low || code > high) return false;
  }
  return true;
}

// The tables use masthead codes 0, 1, 3 and 4, side-light codes 0 to 2 and anchor codes 0 to
// 4; fog signals are numbered 1 to 11.
constexpr bool codes_within_their_ranges(const LookTable& table) {
  for (const LightCodes& c : table.light_codes) {
    for (const int masthead : {c.masthead_under_way, c.masthead_stopped}) {
      if (masthead != 0 && masthead != 1 && masthead != 3 && masthead != 4) return false;
    }
    if (!all_within(std::array{c.side_lights_under_way, c.side_lights_stopped}, 0, 2)) {
      return false;
    }
    if (!all_within(std::array{c.anchor}, 0, 4)) return false;
  }
  for (const FogNumbers& f : table.fog_numbers) {
    if (!all_within(std::array{f.making_way, f.stopped, f.at_anchor}, 1, 11)) return false;
  }
  return true;
}

constexpr bool all_tables_within_ranges() {
  for (const LookTableEntry& entry : look_tables) {
    if (!codes_within_their_ranges(entry.table)) return false;
  }
  return true;
}

}  // namespace look_table_checks

static_assert(sizeof(LookTable) == look_table_size * sizeof(int), "32 numbers and nothing else");
static_assert(look_table_checks::all_tables_within_ranges());

}  // namespace tolvane
