// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The category records beside the entries they follow: every key that a category's own option
// menu lines offer is a key its record acts on.
#include "look_pictures/category_records.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/look_entries.hpp"
#include "data/text_layout.hpp"
#include "look/look_loop.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "support/look_visit.hpp"
#include "support/shell_checks.hpp"

namespace tolvane {
namespace {

// The key a menu line offers, as its "K." after any leading blanks; nothing for a heading.
std::optional<char> key_offered(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos || first + 1 >= line.size()) return std::nullopt;
  const char key = line[first];
  if (key < 'A' || key > 'Z' || line[first + 1] != '.') return std::nullopt;
  return key;
}

// Every record draws its entry lights and day shapes, and has keys of its own exactly when its
// option menu has lines of its own.
TEST(CategoryRecords, EachDrawsItsEntryAndDayAndHasKeysWithItsOwnMenuLines) {
  for (const LookEntry& entry : look_entries) {
    const CategoryRecord* record = category_record(entry.category);
    ASSERT_NE(record, nullptr) << entry.name_line_1;
    EXPECT_NE(record->draw_entry_lights, nullptr) << entry.name_line_1;
    EXPECT_NE(record->draw_day_shapes, nullptr) << entry.name_line_1;
    EXPECT_EQ(record->act_on_extra_key != nullptr, !entry.menu_extras.empty()) << entry.name_line_1;
  }
}

// Each of those keys, pressed first thing after the entry, changes its line: a toggle
// re-colours it, the trawler's page takes its place, a display's line turns white.
TEST(CategoryRecords, EveryKeyACategorysOwnMenuLinesOfferChangesItsLine) {
  std::vector<std::pair<Category, char>> offered;
  for (const LookEntry& entry : look_entries) {
    for (const TextEntry& line : entry.menu_extras) {
      const std::optional<char> key = key_offered(line.text);
      if (!key) continue;
      offered.emplace_back(entry.category, *key);
      Framebuffer before;
      const test::VisitEnd end =
          test::look_visit(entry.category, [&](Services& services, LookLoopState& state) {
            before = services.screen();
            test::loop_keys(services, state, std::string(1, *key));
          });
      const TextCell cell = {line.row, line.column};
      const std::size_t length = line.text.size();
      const std::string label = std::string(list_keys(entry.category).text()) + ' ' + *key;
      EXPECT_EQ(test::text_at(before, cell, length), line.text) << label;
      EXPECT_TRUE(test::text_at(end.screen, cell, length) != line.text ||
                  test::colours_in(end.screen, cell, length) !=
                      test::colours_in(before, cell, length))
          << label;
    }
  }
  EXPECT_EQ(offered, (std::vector<std::pair<Category, char>>{{Category::fishing, 'J'},
                                                             {Category::fishing, 'K'},
                                                             {Category::trawler, 'K'},
                                                             {Category::towing, 'K'},
                                                             {Category::small_power_driven, 'A'},
                                                             {Category::small_power_driven, 'B'},
                                                             {Category::small_power_driven, 'C'},
                                                             {Category::small_power_driven, 'D'},
                                                             {Category::air_cushion, 'A'},
                                                             {Category::air_cushion, 'B'},
                                                             {Category::wing_in_ground, 'A'},
                                                             {Category::wing_in_ground, 'B'},
                                                             {Category::towed, 'A'},
                                                             {Category::towed, 'B'},
                                                             {Category::towed, 'C'},
                                                             {Category::towed, 'D'},
                                                             {Category::towed, 'E'},
                                                             {Category::towed, 'F'},
                                                             {Category::diving, 'A'},
                                                             {Category::diving, 'B'},
                                                             {Category::diving, 'C'},
                                                             {Category::diving, 'D'}}));
}

}  // namespace
}  // namespace tolvane
