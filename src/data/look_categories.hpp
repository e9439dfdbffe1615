// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The vessel categories of Look, in the order of the vessel list, and the list's letter for
// each: the key typed in the list turns into its category here, once.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace tolvane {

enum class Category : std::uint8_t {
  power_driven,            // A
  sailing,                 // B
  fishing,                 // C
  trawler,                 // D
  mine_clearance,          // E
  pilot,                   // F
  aground,                 // G
  constrained_by_draught,  // H
  dredging,                // I
  restricted_in_ability,   // J
  not_under_command,       // K
  towing,                  // L
};

inline constexpr std::array<Category, 12> all_categories = {
    Category::power_driven,      Category::sailing,
    Category::fishing,           Category::trawler,
    Category::mine_clearance,    Category::pilot,
    Category::aground,           Category::constrained_by_draught,
    Category::dredging,          Category::restricted_in_ability,
    Category::not_under_command, Category::towing,
};

// The vessel list names the categories "A" to "L" in their order.
inline constexpr char first_category_key = 'A';

[[nodiscard]] constexpr char category_key(Category category) {
  return static_cast<char>(first_category_key + static_cast<int>(category));
}

// The category of a vessel-list key in capitals, or nothing for any other key.
[[nodiscard]] constexpr std::optional<Category> category_for_key(char key) {
  for (const Category category : all_categories) {
    if (category_key(category) == key) return category;
  }
  return std::nullopt;
}

namespace look_category_checks {

constexpr bool keys_run_a_to_l() {
  char expected = first_category_key;
  for (const Category category : all_categories) {
    if (category_key(category) != expected || category_for_key(expected) != category) return false;
    ++expected;
  }
  return expected == 'M';
}

}  // namespace look_category_checks

static_assert(look_category_checks::keys_run_a_to_l());
static_assert(!category_for_key('M') && !category_for_key('a') && !category_for_key(' '));

}  // namespace tolvane
