// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_visit.hpp"

#include "data/geometry.hpp"
#include "data/look_menus.hpp"
#include "look/look.hpp"
#include "platform/services.hpp"

namespace tolvane::sheet {

// Look's window is set on a scratch framebuffer only to turn the logical height 119 into a pixel
// row, so the crop follows that window instead of a fixed row number. The corners are inclusive,
// hence width - 1.
Crop picture_and_bar_crop() {
  Framebuffer screen;
  screen.set_mode();
  screen.set_window(look_window);
  const auto frame_bottom = screen.to_pixel({0, 119});
  return {0, 0, Framebuffer::width - 1, frame_bottom.y};
}

LookVisit::LookVisit(Category category) : LookVisit(list_keys(category).text()) {}

// The first run carries Look to its wait in the vessel list; only then are the list keys typed.
LookVisit::LookVisit(std::string_view list_keys)
    : session_([](Services& services) { look_start(services); }) {
  session_.run();
  press(list_keys);
}

void LookVisit::press(char key) {
  session_.type(std::string(1, key));
  session_.run();
}

// Every key gets a run of its own, so the program has acted on one before the next is queued.
void LookVisit::press(std::string_view keys) {
  for (const char key : keys) press(key);
}

void LookVisit::press_and_wait(char key, double seconds) {
  session_.type(std::string(1, key));
  session_.wait(blink_s + seconds);
}

Framebuffer after_keys(Category category, std::string_view keys) {
  LookVisit visit(category);
  visit.press(keys);
  return visit.screen();
}

// Count ticks from 1. For flash_ticks = 2 the wait is one flash delay, one whole pass and 0.05 s;
// that margin takes the picture just after the tick has drawn.
Framebuffer purse_seine_screen(std::string_view keys, int flash_ticks) {
  LookVisit visit(Category::fishing);
  visit.press(keys);
  // The loop now waits at the poll of its first pass, before that pass's tick.
  visit.wait(flash_tick_s + ((flash_ticks - 1) * purse_seine_pass_s) + 0.05);
  return visit.screen();
}

namespace {

constexpr std::array<std::string_view, 3> speed_names = {"making way", "stopped", "at anchor"};
constexpr std::array<std::string_view, 3> tow_names = {"tow <=200m", "tow >200m", "alongside"};
constexpr std::array<std::string_view, 3> aground_names = {"(aground)", "(aground)", "(aground)"};

}  // namespace

const std::array<std::string_view, 3>& speed_names_of(Category category) {
  if (category == Category::towing) return tow_names;
  if (category == Category::aground) return aground_names;
  return speed_names;
}

// Needs length below 4 and speed below 3: the key lookups are unchecked. For example, length 1 and
// speed 2 give "B/G 50m at anchor", or "B/G 50m alongside" for the towing vessel.
std::string state_label(Category category, std::size_t length, std::size_t speed) {
  return std::string(1, length_keys[length]) + "/" + std::string(1, speed_keys[speed]) + " " +
         std::string(length_names.at(length)) + " " +
         std::string(speed_names_of(category).at(speed));
}

Framebuffer state_screen(Category category, std::size_t length, std::size_t speed) {
  return after_keys(category, std::string{length_keys[length], speed_keys[speed]});
}

std::string sailing_label(std::size_t length, std::size_t mode) {
  return std::string{sailing_length_keys[length], '/', sailing_mode_keys[mode], ' '} +
         std::string(sailing_length_names.at(length)) + " " +
         std::string(sailing_mode_names.at(mode));
}

}  // namespace tolvane::sheet
