// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's main loop for every category but the sailing vessel: after the entry picture and the
// option menu it answers keys, redrawing the vessel's lights for each length and speed,
// sounding its fog signal and switching the category's additional signals.
#pragma once

#include <cstdint>
#include <optional>

#include "data/category_light_tables.hpp"
#include "data/look_categories.hpp"
#include "data/look_label_texts.hpp"
#include "data/look_light_tables.hpp"
#include "data/look_tables.hpp"
#include "data/towing_light_geometry.hpp"
#include "data/trawler_page_tables.hpp"
#include "look_pictures/category_records.hpp"
#include "screen_parts/screen.hpp"

namespace tolvane {

class Services;

enum class PurseSeining : std::uint8_t {
  off,
  on,      // the lights flash while the loop waits
  paused,  // on, but not flashing while the day view is shown
};

// What one Look visit keeps between keys. Lengths are as the option menu names them: 100, 50,
// 49 (under 50 m) and 20 (under 20 m). The towing vessel's speed keys choose her tow; every
// other vessel's what she is doing.
struct LookLoopState {
  Category category = Category::power_driven;
  LookTable table;
  int length = 50;
  LightCodes codes;
  FogNumbers fog_codes;
  int fog_code = 0;
  VesselMotion motion = VesselMotion::making_way;
  TowState tow = TowState::up_to_200m;
  // The tow label the last redraw showed; none when it drew no tow.
  LookMode tow_mode = LookMode::none;
  bool day_view_shown = false;
  PurseSeining purse_seining = PurseSeining::off;
  bool gear_shown = false;
  bool hampered = false;
  bool trawler_page_open = false;
  TrawlerSignal trawler_signal = TrawlerSignal::none;
  FlashPhase flash_phase = FlashPhase::lower_next;
  AnchorLightsShown anchor_lights_shown = AnchorLightsShown::no;
};

// What the category's day shapes and constant lights read from the state.
[[nodiscard]] CategorySignals category_signals(const LookLoopState& state);

// The state a visit starts in: 50 m or more, making way, the table's rows for that length.
[[nodiscard]] LookLoopState start_look_loop(Category category, const LookTable& table);

// Whether the loop takes the key (already in capitals) in this state: "A" to "K", the space
// bar, "S" and "Q"; with the trawler's page open only "A" to "D", "H" and "K".
[[nodiscard]] bool look_loop_accepts(const LookLoopState& state, char key);

// Acts on one accepted key. Returns the screen to hand over to ("S": Look afresh, "Q": the
// main menu), or nothing when the loop waits for the next key.
std::optional<Screen> act_on_look_key(Services& services, LookLoopState& state, char key);

// Waits for keys and acts on them until "S" or "Q".
Screen look_loop(Services& services, Category category, const LookTable& table);

}  // namespace tolvane
