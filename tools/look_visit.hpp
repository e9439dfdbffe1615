// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A Look visit driven key by key on the headless backend, and the keys and names of the
// states the sheet tools and the book walk through: the categories, their lengths and speeds
// (or tows), and the sailing vessel's lengths and modes.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "contact_sheet.hpp"
#include "data/category_light_tables.hpp"
#include "data/look_categories.hpp"
#include "data/look_label_texts.hpp"
#include "data/sailing_page_tables.hpp"
#include "platform/framebuffer.hpp"
#include "platform/headless.hpp"
#include "screen_parts/key_waits.hpp"

namespace tolvane::sheet {

// The picture strip and the information bar down to its lower frame line.
Crop picture_and_bar_crop();

// One blink of the prompt marker: the time a key waits in the queue before the loop takes it.
inline constexpr double blink_s = 2 * marker_half_blink_s;

// One Look visit, driven key by key like a user at the keyboard.
class LookVisit {
 public:
  // Starts Look and types the category's letter in the vessel list: the entry picture and the
  // option menu are on screen and the main loop waits for its first key.
  explicit LookVisit(Category category);
  // Starts Look and types the keys in the vessel list: "M" for the whistle signals' page, "N"
  // for the second list.
  explicit LookVisit(std::string_view list_keys);

  // Each key is taken on the loop's next pass and acted on; returns when the loop waits again.
  void press(char key);
  void press(std::string_view keys);

  // Types the key and lets the program run that long after the loop has taken it. The loop
  // takes it after one blink, so this holds while purse seining is off.
  void press_and_wait(char key, double seconds);

  void wait(double seconds) { session_.wait(seconds); }

  [[nodiscard]] const Framebuffer& screen() const { return session_.screen(); }

 private:
  HeadlessSession session_;
};

// The screen after the keys, pressed on the category's entry picture.
Framebuffer after_keys(Category category, std::string_view keys);

// With purse seining on, each pass of the loop's wait blinks the marker and then runs a flash
// tick, which waits before it draws.
inline constexpr double flash_tick_s = category_light_tables::flash_delay_s;
inline constexpr double purse_seine_pass_s = blink_s + flash_tick_s;

// The fishing vessel after the keys, once the purse-seine lights have flashed that many times:
// the first tick lights the lower yellow light of each pair, the next the upper one.
Framebuffer purse_seine_screen(std::string_view keys, int flash_ticks);

struct CategorySheet {
  Category category;
  std::string_view file;
};

// Every category with an option menu: all but the sailing vessel, which has a page of its own.
inline constexpr std::array<CategorySheet, 11> categories = {{
    {Category::power_driven, "A-power-driven.png"},
    {Category::fishing, "C-fishing.png"},
    {Category::trawler, "D-trawler.png"},
    {Category::mine_clearance, "E-mine-clearance.png"},
    {Category::pilot, "F-pilot.png"},
    {Category::aground, "G-aground.png"},
    {Category::constrained_by_draught, "H-constrained-by-draught.png"},
    {Category::dredging, "I-dredging.png"},
    {Category::restricted_in_ability, "J-restricted-in-ability.png"},
    {Category::not_under_command, "K-not-under-command.png"},
    {Category::towing, "L-towing.png"},
}};

inline constexpr std::string_view length_keys = "ABCD";
inline constexpr std::string_view speed_keys = "EFG";
inline constexpr std::array<std::string_view, 4> length_names = {"100m", "50m", "<50m", "<20m"};

// The names of the three speed keys: the tows for the towing vessel; the vessel aground stays
// aground whatever speed key is pressed.
const std::array<std::string_view, 3>& speed_names_of(Category category);

// "B/E 50m making way": the length key, then the speed key, pressed on the entry picture.
std::string state_label(Category category, std::size_t length, std::size_t speed);

// The screen after the length key and then the speed key.
Framebuffer state_screen(Category category, std::size_t length, std::size_t speed);

// The sailing vessel's page: "B" in the vessel list, then the page's own keys.
inline constexpr Category sailing_category = Category::sailing;
inline constexpr std::string_view sailing_length_keys = "ABCDEF";
// As the information bar writes them: ">=100m" ... "<  7m".
inline constexpr std::array<std::string_view, 6> sailing_length_names = [] {
  std::array<std::string_view, 6> names;
  static_assert(sailing_lengths.size() == names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    names.at(i) = length_label_text(sailing_lengths.at(i).length);
  }
  return names;
}();
inline constexpr std::string_view sailing_mode_keys = "JKLM";
inline constexpr std::array<std::string_view, 4> sailing_mode_names = {"sailing", "motor sailing",
                                                                       "under power", "at anchor"};
// The page's key for its day signal.
inline constexpr char sailing_day_key = 'I';

// "C/J <50m sailing": the length key, then the mode key.
std::string sailing_label(std::size_t length, std::size_t mode);

}  // namespace tolvane::sheet
