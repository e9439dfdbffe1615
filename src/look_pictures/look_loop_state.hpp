// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What one Look visit keeps between keys. It stands below Look's main loop, beside the category
// records, so that each category's hooks can read and change it.
#pragma once

#include <cstdint>

#include "data/category_light_tables.hpp"
#include "data/look_categories.hpp"
#include "data/look_label_texts.hpp"
#include "data/look_light_tables.hpp"
#include "data/look_tables.hpp"
#include "data/towing_light_geometry.hpp"
#include "data/trawler_page_tables.hpp"

namespace tolvane {

enum class PurseSeining : std::uint8_t {
  off,
  on,      // the lights flash while the loop waits
  paused,  // on, but not flashing while the day view is shown
};

// Lengths are as the option menu names them: 100, 50, 49 (under 50 m) and 20 (under 20 m). The
// speed keys choose what the vessel is doing or her tow, as her entry says.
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
  PurseSeineFlash purse_seine_flash;
  AnchorLightsShown anchor_lights_shown = AnchorLightsShown::no;
  // The second list's vessels: the key of the display shown.
  char display_key = 'A';
};

}  // namespace tolvane
