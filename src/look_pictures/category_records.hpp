// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What each Look category draws and does, in one record: its entry picture's lights, its day
// shapes, the lights it shows whatever it is doing, the keys of its own signals, the lights that
// follow its length and those that follow what it is doing. The rows follow look_entries, whose
// names, mode, rules, speed keys and menu lines they act beside; a category without one of
// these holds nullptr there, and the caller skips it.
#pragma once

#include "data/look_categories.hpp"
#include "platform/flash_step.hpp"

namespace tolvane {

class Services;
struct LookLoopState;

// The entry picture's lights, after its labels.
using EntryLightsHook = void (*)(Services& services);
// The day shapes and flags; the anchor ball sets or keeps the anchor-lights-shown flag.
using DayShapesHook = void (*)(Services& services, LookLoopState& state);
// The lights each redraw shows whatever the length and speed.
using ConstantLightsHook = void (*)(Services& services, const LookLoopState& state);
// A key of the category's own signals, after the length and speed keys have had it; any key
// the category does not take does nothing.
using ExtraKeyHook = void (*)(Services& services, LookLoopState& state, char key);
// The lights that follow the vessel's length, after the category's keys and before her state.
using LengthLightsHook = void (*)(Services& services, const LookLoopState& state);
// The category's own lights after the vessel's state: shown (2) or put out (1).
using StateLightsHook = void (*)(Services& services, int state);
// The step that flashes the category's flashing lights while Look waits and sounds, or none when
// the picture shows none.
using FlashingLightsHook = FlashStep (*)(Services& services, const LookLoopState& state);
// The whole picture strip for what she shows, by night: her hull, her lights and labels. For
// the vessels that draw their own hull; the rest are drawn on the ship by the main loop.
using OwnPictureHook = void (*)(Services& services, LookLoopState& state);

struct CategoryRecord {
  Category category = Category::power_driven;
  EntryLightsHook draw_entry_lights = nullptr;
  DayShapesHook draw_day_shapes = nullptr;
  ConstantLightsHook draw_constant_lights = nullptr;
  ExtraKeyHook act_on_extra_key = nullptr;
  LengthLightsHook draw_length_lights = nullptr;
  StateLightsHook draw_state_lights = nullptr;
  FlashingLightsHook flashing_lights = nullptr;
  OwnPictureHook draw_own_picture = nullptr;
};

// The record of a category; the sailing vessel, which has a page of its own, has none.
[[nodiscard]] const CategoryRecord* category_record(Category category);

}  // namespace tolvane
