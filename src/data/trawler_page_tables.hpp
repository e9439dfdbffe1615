// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trawlers' additional-signals page in Look's menu area: its keys with the signal and the
// light column each shows, and its texts by row and column.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/category_light_tables.hpp"
#include "data/screen_colours.hpp"
#include "data/text_layout.hpp"

namespace tolvane {

// The trawler signal the Look loop holds.
enum class TrawlerSignal : std::uint8_t {
  none,
  shooting_nets,
  hauling_nets,
  nets_fast,
  pair_trawling,
};

}  // namespace tolvane

namespace tolvane::trawler_page_tables {

struct SignalKey {
  char key = 'K';
  TrawlerSignal signal = TrawlerSignal::none;
  int column_code = category_light_tables::column_out;
};

// clang-format off
inline constexpr auto signal_keys = std::to_array<SignalKey>({
    // key  signal                          light column  lights shown
    {'A',   TrawlerSignal::shooting_nets,   7},        // white over white
    {'B',   TrawlerSignal::hauling_nets,    6},        // white over red
    {'C',   TrawlerSignal::nets_fast,       4},        // red over red
    {'D',   TrawlerSignal::pair_trawling,   5},        // none: the pair-trawling picture instead
    {'K',   TrawlerSignal::none,            5},        // none (opening the page)
});
// clang-format on

[[nodiscard]] constexpr const SignalKey* signal_key_for(char key) {
  for (const SignalKey& row : signal_keys) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

// The chosen signal's line is white, the others green.
inline constexpr int chosen_line_colour = chosen_colour;
inline constexpr int line_colour = entry_colour;

struct SignalLine {
  char key = 'A';
  TextCell cell;
  std::string_view text;
};

// clang-format off
inline constexpr TextEntry heading = {15, 10, 14, "ADDITIONAL SIGNALS FOR TRAWLERS TRAWLING IN CLOSE PROXIMITY"};

inline constexpr auto signal_lines = std::to_array<SignalLine>({
    // key  row  column  text
    {'A',   {17, 10},    "A. Shooting Nets"},
    {'B',   {18, 10},    "B. Hauling Nets."},
    {'C',   {19, 10},    "C. Nets fast on an obstruction."},
    {'D',   {20, 10},    "D. Engaged in pair trawling."},
});

// The note under D: each of the pair directs a searchlight forward and towards the other,
// which Annex II 2(b) requires of a vessel of 20 m or more and 2(c) leaves optional under 20 m;
// the picture shows the beams at every length.
inline constexpr std::string_view searchlight_note = "Searchlight: 20m or more MUST, < 20m MAY.";

// Printed after the signal lines.
inline constexpr auto page_texts = std::to_array<TextEntry>({
    // row  column  colour  text
    {17,    50,     3,      "H. To see Dayshape."},
    {19,    50,     5,      "K. To leave this menu"},
    {21,    13,     3,      searchlight_note},
    {23,    30,     14,     "Press key to select . . ."},
});
// clang-format on

namespace checks {

constexpr bool column_is(int code, int top, int middle, int bottom) {
  const category_light_tables::LightColumn& column =
      category_light_tables::light_columns.at(static_cast<std::size_t>(code));
  return column.top == top && column.middle == middle && column.bottom == bottom;
}

constexpr int column_of(TrawlerSignal signal) {
  for (const SignalKey& row : signal_keys) {
    if (row.signal == signal) return row.column_code;
  }
  return -1;
}

// Each signal lights the column the regulations give it, with the lowest light put out.
static_assert(column_is(column_of(TrawlerSignal::shooting_nets), category_light_tables::white,
                        category_light_tables::white, category_light_tables::lights_out));
static_assert(column_is(column_of(TrawlerSignal::hauling_nets), category_light_tables::white,
                        category_light_tables::red, category_light_tables::lights_out));
static_assert(column_is(column_of(TrawlerSignal::nets_fast), category_light_tables::red,
                        category_light_tables::red, category_light_tables::lights_out));
static_assert(column_of(TrawlerSignal::pair_trawling) == category_light_tables::column_out &&
              column_of(TrawlerSignal::none) == category_light_tables::column_out);

// Every signal key but "K" has its own line on the page.
static_assert([] {
  for (const SignalKey& row : signal_keys) {
    if (row.key == 'K') continue;
    bool has_line = false;
    for (const SignalLine& line : signal_lines) has_line = has_line || line.key == row.key;
    if (!has_line) return false;
  }
  return true;
}());

}  // namespace checks

}  // namespace tolvane::trawler_page_tables
