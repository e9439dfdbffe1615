// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The vessel categories of Look, in the order of the vessel list, and the list's letter for
// each: the key typed in the list turns into its category here, once.
#pragma once

#include <array>
#include <cstddef>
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
  towing,                  // L, the last: all_categories counts up to it
};

// Every category, in the order of the enum and of the list.
inline constexpr auto all_categories = [] {
  std::array<Category, static_cast<std::size_t>(Category::towing) + 1> all{};
  for (std::size_t i = 0; i < all.size(); ++i) all.at(i) = static_cast<Category>(i);
  return all;
}();

// The vessel list names the categories "A" to "L" in their order.
inline constexpr char first_category_key = 'A';

[[nodiscard]] constexpr char category_key(Category category) {
  return static_cast<char>(first_category_key + static_cast<int>(category));
}

// The category of a vessel-list key in capitals, or nothing for any other key.
[[nodiscard]] constexpr std::optional<Category> category_for_key(char key) {
  const int index = key - first_category_key;
  if (index < 0 || index >= static_cast<int>(all_categories.size())) return std::nullopt;
  return static_cast<Category>(index);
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
