// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The records of the question pool: a vessel entry's answer block and a fog item.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "data/geometry.hpp"

namespace tolvane {

// What else a vessel entry's questions involve: the page its occupation question is asked
// from, or the note its fog page carries.
enum class ExtraKind : std::uint8_t {
  none = 0,
  fishing = 2,    // occupation asked from the fishing page
  less_note = 3,  // fog page notes "LESS than 100m"
  more_note = 4,  // fog page notes "100m or more"
  towing = 5,     // occupation asked from the towing page
};

// The nine answers of a vessel entry. Letters refer to the question pages; an answer lists
// every letter accepted ("BC" where either is right), "" where the question is not asked.
struct AnswerBlock {
  std::string_view type_answer;
  std::string_view length_answer;
  std::string_view occupation_answer;
  std::string_view aspect_answer;
  std::string_view speed_answer;
  std::string_view fog_answer;
  int outline_number = 0;
  ExtraKind extra_kind = ExtraKind::none;
  std::string_view vessel_name;
};

// A fog signal to listen to, with the lights and outline revealed after the answer: the light
// code, any deck lights and the outline.
struct FogItem {
  char letter = 'A';
  int signal_number = 0;
  int length_class = 0;
  std::string_view light_code;
  int outline_number = 0;
  std::span<const Segment> deck_lights = {};
};

// A vessel at anchor lights her decks with working lights, shown as dotted yellow lines.
inline constexpr int deck_light_colour = 14;
inline constexpr LineStyle deck_light_style = 0x0AAA;

inline constexpr int vessel_entry_count = 53;
inline constexpr int fog_item_count = 10;

}  // namespace tolvane
