// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's page for the sailing vessel: its own picture of a small or a large sailing vessel, its
// menu of six lengths and four modes, the optional red-over-green lights, the fog signal, the
// day signals and the further-information page, answered key by key until "S" or "Q".
#pragma once

#include <optional>
#include <string_view>

#include "data/sailing_page_tables.hpp"
#include "data/sailing_picture_tables.hpp"
#include "look_pictures/sailing_pictures.hpp"
#include "screen_parts/screen.hpp"

namespace tolvane {

class Services;

// The page starts in the mode of its first mode key, sailing.
inline constexpr const SailingModeKey& first_sailing_mode = sailing_mode_keys.front();
static_assert(first_sailing_mode.mode == SailingMode::sailing && first_sailing_mode.fog_code);

// What the page keeps between keys.
struct SailingPageState {
  // Length, mode and the flags the pictures set: day signal shown, additional lights.
  SailingPicture picture;
  // The mode after the key before: which lights a new mode must put out.
  SailingMode previous_mode = SailingMode::motor_sailing;
  // The mode label of the information bar (show_mode_label).
  LookMode mode_label = first_sailing_mode.mode_label;
  std::string_view rule = first_sailing_mode.rule;
  int fog_code = *first_sailing_mode.fog_code;
  // The large vessel, for 50 m and more, is on screen; else the small one.
  bool large_vessel_shown = false;
  // The key before sounded a fog signal.
  bool fog_played = false;
  // "J" to "M": the mode whose further information the space bar shows.
  char last_mode_key = first_sailing_mode.key;
};

// Clears the menu area and prints the page's menu.
void sailing_menu(Services& services);

// Draws the page: the information bar headed "Mode:", the small vessel by night, the menu and
// the vessel's name; then acts on "C" as its first key. Returns the page's state.
SailingPageState open_sailing_page(Services& services);

// Whether the page takes the key (already in capitals): "A" to "S" and the space bar.
[[nodiscard]] bool sailing_page_accepts(std::string_view key);

// Acts on one accepted key. Returns the screen to hand over to ("S": Look afresh, "Q": the
// main menu), or nothing when the page waits for the next key.
std::optional<Screen> act_on_sailing_key(Services& services, SailingPageState& state, char key);

// The space bar's page of further information on the last mode chosen ("J" until one is),
// then the menu again.
void show_further_information_page(Services& services, const SailingPageState& state);

// Opens the page and answers keys until "S" or "Q".
Screen sailing_page(Services& services);

}  // namespace tolvane
