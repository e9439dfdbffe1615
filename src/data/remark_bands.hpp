// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The remark the results page makes on a quiz's whole-number percentage, and its colour.
#pragma once

#include <array>
#include <string_view>

namespace tolvane {

struct RemarkBand {
  int lowest_percent = 0;
  int highest_percent = 0;
  std::string_view remark;
  int colour = 0;
};

// clang-format off
inline constexpr std::array<RemarkBand, 5> remark_bands = {{
    // p from  to   remark                             colour
    {100,      100, "Excellent !",                     15},
    {81,       99,  "Very good !",                     14},
    {61,       80,  "Coming on well",                  13},
    {41,       60,  "Need more practice",              12},
    {0,        40,  "You've a lot of work to do !!",   15},
}};
// clang-format on

// The band holding the percentage; one outside 0 to 100 counts as the nearest end.
[[nodiscard]] constexpr const RemarkBand& remark_band_for(int percent) {
  for (const RemarkBand& band : remark_bands) {
    if (percent >= band.lowest_percent) return band;
  }
  return remark_bands.back();
}

namespace remark_band_checks {

// From 100 down to 0, each band starts right below the one before it.
constexpr bool bands_cover_0_to_100() {
  int next_highest = 100;
  for (const RemarkBand& band : remark_bands) {
    if (band.highest_percent != next_highest || band.lowest_percent > band.highest_percent)
      return false;
    next_highest = band.lowest_percent - 1;
  }
  return next_highest == -1;
}

static_assert(bands_cover_0_to_100());
static_assert(remark_band_for(80).remark == "Coming on well");
static_assert(remark_band_for(81).remark == "Very good !");

}  // namespace remark_band_checks

}  // namespace tolvane
