// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The vessel categories of Look, in the order of the vessel lists, and each one's letter in its
// list: the key typed in a list turns into its category here, once. The first list names the
// twelve "A" to "L"; its "N" opens the second list of more vessels, which names its five "A" to
// "E".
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
  towing,                  // L, the last of the first list
  small_power_driven,      // second list A: power-driven, under 12 m or under 7 m
  air_cushion,             // second list B
  wing_in_ground,          // second list C
  towed,                   // second list D: a vessel or object being towed
  diving,                  // second list E, the last: all_categories counts up to it
};

// Every category, in the order of the enum and of the list.
inline constexpr auto all_categories = [] {
  std::array<Category, static_cast<std::size_t>(Category::diving) + 1> all{};
  for (std::size_t i = 0; i < all.size(); ++i) all.at(i) = static_cast<Category>(i);
  return all;
}();

// The two lists: the first names its categories "A" to "L", the second its own "A" to "E".
enum class VesselList : std::uint8_t { first, more };

inline constexpr char first_category_key = 'A';
inline constexpr Category first_more_category = Category::small_power_driven;
inline constexpr std::size_t first_list_size = static_cast<std::size_t>(first_more_category);
inline constexpr std::size_t more_list_size = all_categories.size() - first_list_size;

[[nodiscard]] constexpr VesselList list_of(Category category) {
  return static_cast<std::size_t>(category) < first_list_size ? VesselList::first
                                                              : VesselList::more;
}

// The category's letter in its own list.
[[nodiscard]] constexpr char category_key(Category category) {
  const auto index = static_cast<std::size_t>(category);
  const std::size_t in_list =
      list_of(category) == VesselList::first ? index : index - first_list_size;
  return static_cast<char>(first_category_key + static_cast<int>(in_list));
}

// The category of a key in capitals in one of the lists, or nothing for any other key.
[[nodiscard]] constexpr std::optional<Category> category_for_key(
    char key, VesselList list = VesselList::first) {
  const int index = key - first_category_key;
  const std::size_t size = list == VesselList::first ? first_list_size : more_list_size;
  if (index < 0 || index >= static_cast<int>(size)) return std::nullopt;
  const std::size_t offset = list == VesselList::first ? 0 : first_list_size;
  return static_cast<Category>(static_cast<std::size_t>(index) + offset);
}

namespace look_category_checks {

// The first list runs "A" to "L", the second "A" to "E", each in the order of the enum.
constexpr bool keys_run_in_list_order() {
  char first = first_category_key;
  char more = first_category_key;
  for (const Category category : all_categories) {
    const VesselList list = list_of(category);
    char& expected = list == VesselList::first ? first : more;
    if (category_key(category) != expected || category_for_key(expected, list) != category) {
      return false;
    }
    ++expected;
  }
  return first == 'M' && more == 'F';
}

}  // namespace look_category_checks

static_assert(look_category_checks::keys_run_in_list_order());
static_assert(!category_for_key('M') && !category_for_key('a') && !category_for_key(' '));
static_assert(!category_for_key('F', VesselList::more) &&
              !category_for_key('Q', VesselList::more) && !category_for_key('S', VesselList::more));

}  // namespace tolvane
