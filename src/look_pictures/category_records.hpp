// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing of each Look category in one record: its entry picture's lights, its day shapes,
// the lights it shows whatever it is doing and the lights that follow what it is doing. The
// rows follow look_entries, whose names, mode and rules they draw beside; a category without
// one of these holds nullptr there, and the caller skips it.
#pragma once

#include "data/look_categories.hpp"
#include "data/look_label_texts.hpp"
#include "data/look_light_tables.hpp"
#include "data/look_tables.hpp"
#include "data/trawler_page_tables.hpp"

namespace tolvane {

class Services;

// What a category's day shapes and constant lights depend on, besides the category.
struct CategorySignals {
  VesselMotion motion = VesselMotion::making_way;
  bool gear_shown = false;
  TrawlerSignal trawler_signal = TrawlerSignal::none;
  // The tow label the last night picture showed.
  LookMode tow_mode = LookMode::none;
  bool hampered = false;
};

// The entry picture's lights, after its labels.
using EntryLightsHook = void (*)(Services& services);
// The day shapes and flags; the anchor ball sets or keeps the anchor-lights-shown flag.
using DayShapesHook = void (*)(Services& services, const CategorySignals& signals,
                               AnchorLightsShown& anchor_lights_shown);
// The lights each redraw shows whatever the length and speed.
using ConstantLightsHook = void (*)(Services& services, const CategorySignals& signals);
// The category's own lights after the vessel's state: shown (2) or put out (1).
using StateLightsHook = void (*)(Services& services, int state);

struct CategoryRecord {
  Category category = Category::power_driven;
  EntryLightsHook draw_entry_lights = nullptr;
  DayShapesHook draw_day_shapes = nullptr;
  ConstantLightsHook draw_constant_lights = nullptr;
  StateLightsHook draw_state_lights = nullptr;
};

// The record of a category; the sailing vessel, which has a page of its own, has none.
[[nodiscard]] const CategoryRecord* category_record(Category category);

}  // namespace tolvane
