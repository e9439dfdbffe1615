// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The question pool's constant tables: the answer block of each of the 53 vessel entries, the
// ten fog items and the three group lists that arrange them into quiz ranges. The pictures of
// the vessel entries are drawing steps and live with the look-ups in quiz/question_pool.cpp.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "data/geometry.hpp"
#include "data/pool_records.hpp"
#include "data/quiz_picture.hpp"

namespace tolvane {

// ---------------------------------------------------------------------------------------------
// Answer blocks, by vessel entry. Letters refer to the question pages: type, length,
// occupation (from the fishing or the towing page, as extra names), aspect, doing and fog; ""
// where the question is not asked. An answer lists every letter accepted, in alphabetical
// order: a picture of the towing vessel alone is right both with her own fog signal (B) and
// with hers followed by the tow's if manned (C). Entry 25's deck lights are required from
// 100 m and allowed from 50 m with two anchor lights (Rule 30(c)), so its length is B or E,
// and its fog note makes the gong's 100 m or more the one fog answer. Entry 46's three white
// lights in a line, seen from the port side, are an object over 100 m long (Rule 24(g)(iii))
// or a broad one whose breadth lights fall in line (24(g)(ii)): H, I, K and L are each true.
// Outline is the outline revealed after the aspect question; extra less_note and more_note put
// the "LESS than 100m" and "100m or more" notes on the fog page.

// clang-format off
inline constexpr std::array<AnswerBlock, vessel_entry_count> answer_blocks = [] {
  using enum ExtraKind;
  return std::array<AnswerBlock, vessel_entry_count>{{
    // entry  type  len.  occ.  asp.  doing fog  outl. extra name
    /*  1 */ {"N",  "",   "",   "",   "",   "B",   0,   none,      "Dredger/Underwater Ops."},
    /*  2 */ {"L",  "",   "",   "",   "",   "B",   0,   none,      "Constrained by draught."},
    /*  3 */ {"A",  "",   "",   "",   "",   "A",   0,   none,      "Sailing vessel under power."},
    /*  4 */ {"M",  "",   "",   "",   "",   "E",   0,   less_note, "At Anchor."},
    /*  5 */ {"D",  "",   "",   "",   "",   "B",   0,   none,      "Not Under Command."},
    /*  6 */ {"H",  "",   "",   "",   "",   "B",   0,   none,      "Engaged in Fishing."},
    /*  7 */ {"F",  "A",  "F",  "",   "",   "B",   0,   fishing,   "Engaged in Fishing."},
    /*  8 */ {"G",  "",   "C",  "",   "",   "B",   0,   fishing,   "TRAWLER"},
    /*  9 */ {"G",  "",   "E",  "",   "",   "B",   0,   fishing,   "TRAWLER"},
    /* 10 */ {"G",  "",   "D",  "",   "",   "B",   0,   fishing,   "TRAWLER"},
    /* 11 */ {"G",  "",   "A",  "",   "",   "B",   0,   fishing,   "TRAWLER"},
    /* 12 */ {"J",  "",   "",   "",   "",   "D",   0,   none,      "Engaged in Pilotage Duty"},
    /* 13 */ {"P",  "",   "",   "",   "",   "H",   0,   less_note, "Aground."},
    /* 14 */ {"E",  "",   "",   "",   "",   "B",   0,   none,      "R.A.M."},
    /* 15 */ {"B",  "",   "",   "",   "",   "BC",  0,   none,      "Engaged in Towing."},
    /* 16 */ {"K",  "",   "",   "",   "",   "B",   0,   none,      "Mineclearance."},
    /* 17 */ {"C",  "",   "",   "",   "",   "BC",  0,   none,      "Tug hampered by Tow."},
    /* 18 */ {"B",  "",   "C",  "",   "",   "C",   0,   towing,    "Tug and Tow."},
    /* 19 */ {"B",  "",   "L",  "",   "",   "B",   0,   towing,    "Tug and Tow."},
    /* 20 */ {"B",  "",   "G",  "",   "",   "B",   0,   towing,    "Tug and Tow"},
    /* 21 */ {"N",  "C",  "",   "C",  "A",  "B",   2,   none,      "Dredger/Underwater Ops."},
    /* 22 */ {"I",  "",   "",   "C",  "C",  "B",   7,   none,      "Sailing vessel."},
    /* 23 */ {"I",  "F",  "",   "A",  "C",  "B",   8,   none,      "Sailing Vessel"},
    /* 24 */ {"I",  "A",  "",   "A",  "C",  "B",   8,   none,      "Sailing Vessel"},
    /* 25 */ {"M",  "BE", "",   "C",  "",   "F",   6,   more_note, "At Anchor"},
    /* 26 */ {"A",  "C",  "",   "B",  "C",  "A",   1,   none,      "Power Driven"},
    /* 27 */ {"A",  "C",  "",   "A",  "C",  "A",   3,   none,      "Power Driven"},
    /* 28 */ {"F",  "A",  "",   "C",  "A",  "B",   2,   none,      "Engaged in Fishing"},
    /* 29 */ {"F",  "A",  "F",  "C",  "A",  "B",   2,   fishing,   "Engaged in Fishing."},
    /* 30 */ {"G",  "C",  "",   "B",  "A",  "B",   1,   none,      "Engaged in Trawling"},
    /* 31 */ {"G",  "C",  "",   "A",  "E",  "B",   3,   none,      "TRAWLER"},
    /* 32 */ {"G",  "D",  "C",  "C",  "A",  "B",   2,   fishing,   "TRAWLER"},
    /* 33 */ {"G",  "A",  "E",  "D",  "A",  "B",   5,   fishing,   "TRAWLER"},
    /* 34 */ {"G",  "F",  "D",  "A",  "A",  "B",   3,   fishing,   "TRAWLER"},
    /* 35 */ {"G",  "C",  "A",  "A",  "A",  "B",   3,   fishing,   "TRAWLER"},
    /* 36 */ {"J",  "A",  "",   "C",  "C",  "D",   2,   none,      "Engaged in Pilotage Duty"},
    /* 37 */ {"J",  "F",  "",   "A",  "C",  "D",   3,   none,      "PILOT VESSEL"},
    /* 38 */ {"J",  "C",  "",   "B",  "F",  "G",   1,   none,      "PILOT VESSEL"},
    /* 39 */ {"P",  "C",  "",   "B",  "",   "I",   1,   more_note, "Aground"},
    /* 40 */ {"E",  "C",  "",   "A",  "A",  "B",   3,   none,      "R.A.M."},
    /* 41 */ {"C",  "C",  "",   "C",  "C",  "BC",  2,   none,      "Tug hampered by Tow."},
    /* 42 */ {"C",  "C",  "",   "A",  "C",  "BC",  3,   none,      "Tug hampered by Tow."},
    /* 43 */ {"C",  "A",  "",   "D",  "C",  "BC",  5,   none,      "Tug hampered by tow"},
    /* 44 */ {"B",  "D",  "C",  "C",  "C",  "C",  10,   towing,    "Tug and Tow."},
    /* 45 */ {"B",  "D",  "F",  "C",  "C",  "B",  11,   towing,    "Tug and tow"},
    /* 46 */ {"C",  "D",  "HIKL","C", "C",  "B",  11,   towing,    "Vessel hampered by tow."},
    /* 47 */ {"K",  "D",  "",   "C",  "C",  "B",   2,   none,      "Mineclearance."},
    /* 48 */ {"K",  "D",  "",   "C",  "C",  "B",   6,   none,      "Mineclearance."},
    /* 49 */ {"L",  "A",  "",   "D",  "C",  "B",   5,   none,      "Constrained by Draught."},
    /* 50 */ {"L",  "C",  "",   "B",  "C",  "B",   1,   none,      "Constrained by Draught"},
    /* 51 */ {"D",  "F",  "",   "A",  "A",  "B",   3,   none,      "Not Under Command."},
    /* 52 */ {"D",  "A",  "",   "C",  "A",  "B",   2,   none,      "Not Under Command."},
    /* 53 */ {"D",  "A",  "",   "F",  "B",  "B",   0,   none,      "Not Under Command."},
}};
}();
// clang-format on

// Entries 1 to 20 are day pictures, 21 to 53 night pictures.
inline constexpr int last_day_entry = 20;

// ---------------------------------------------------------------------------------------------
// Deck lights: the working lights a vessel at anchor lights her decks with, dotted lines along
// her main deck and under the roof of her superstructure.

// clang-format off
// Entry 25's low vessel, heading left: the main deck and the deckhouse.
inline constexpr auto low_vessel_deck_lights = std::to_array<Segment>({
    {{151, 120}, {180, 119}},
    {{ 85, 115}, {220, 112}},
});

// The port-side vessel, heading left: under the roofs of the bridge and the after deckhouse,
// and along the main deck.
inline constexpr auto port_side_deck_lights = std::to_array<Segment>({
    {{136, 126}, {184, 123}},
    {{ 85, 120}, {225, 116}},
});
// clang-format on

// ---------------------------------------------------------------------------------------------
// Fog items: the signal is played with its number and length class; after the answer the light
// code, any deck lights and the outline are revealed on the grey panel, where digit 8 is no
// light. Each stands at group 1 position 53 + its place in the alphabet.
//
// A vessel at anchor of 50 m or more shows two anchor lights, the forward one higher; seen from
// the starboard side (outline 1) she heads right, so that one is in the right column, seen from
// the port side (outline 2) in the left. The pilot vessel under way shows separate sidelights,
// as a vessel of her length must.

// clang-format off
inline constexpr std::array<FogItem, fog_item_count> fog_items = {{
    // letter  signal  length  light code                       outline  deck lights              position
    {'A',       1,     100,    "8888888888888888283888888388",  1},                            // 54
    {'B',       2,      50,    "8883888388888888218888888888",  3},                            // 55
    {'C',       3,      49,    "8888888888888888811388888888",  2},                            // 56
    {'D',       6,      50,    "8388888888131888813338888888",  2},                            // 57
    {'E',       7,      50,    "8888888888888888888883888388",  1},                            // 58
    {'F',       8,     100,    "8888888888888888888838888838",  2,      port_side_deck_lights}, // 59
    {'G',      10,      50,    "8888888888888118888883888388",  1},                            // 60
    {'H',      11,     100,    "8888888888888118888883888388",  1},                            // 61
    {'I',       4,      50,    "8883188888888888218888888888",  3},                            // 62
    {'J',       9,      50,    "8883188888888888888883888388",  1},                            // 63
}};
// clang-format on

// ---------------------------------------------------------------------------------------------
// The group lists: what each list position of a group holds.

// Group 1: vessel entries 1 to 53 at their own positions, then the fog items "A" to "J".
inline constexpr std::size_t group_one_size = vessel_entry_count + fog_item_count;

// clang-format off

// Group 2: a beginners' selection of 26, entry 26 at positions 1 and 12.
inline constexpr std::array<int, 26> group_two_entries = {
    26, 27, 28, 30, 36, 39, 40, 47, 21, 22,  // positions  1-10
    44, 26, 25,  2,  1,  3,  4,  5,  6, 12,  // positions 11-20
    13, 14, 18, 16, 50, 51,                  // positions 21-26
};

// Group 3: every vessel entry once, by category: pilot and fishing vessels at 1-18; power-driven,
// sailing, anchored and aground at 19-30; restricted in ability to manoeuvre, not under command
// and constrained by draught at 31-42; towing at 43-53.
inline constexpr std::array<int, vessel_entry_count> group_three_entries = {
    36, 37, 38, 12, 28, 29,  6, 30, 31, 32,  // positions  1-10
    33, 34,  8,  9, 10, 11, 35,  7, 26, 27,  // positions 11-20
    22, 23, 24,  3, 25,  4, 39, 13, 49, 50,  // positions 21-30
    21,  1,  2, 40, 14,  5, 47, 48, 16, 51,  // positions 31-40
    52, 53, 41, 42, 43, 18, 44, 19, 20, 45,  // positions 41-50
    46, 17, 15,                              // positions 51-53
};

// clang-format on

// ---------------------------------------------------------------------------------------------
// What the tables must hold for the quiz to work, checked when the program is compiled.

namespace question_pool_checks {

// A light code is 28 digits, each one of the given colours.
constexpr bool is_light_code(std::string_view code, std::string_view colours) {
  return code.size() == 28 && std::all_of(code.begin(), code.end(), [&](char digit) {
           return colours.find(digit) != colours.npos;
         });
}

// The accepted letters of an answer, each from "A" to "Q" and in alphabetical order, or ""
// where the question is not asked.
constexpr bool is_answer_or_empty(std::string_view answer) {
  char previous = 'A' - 1;
  for (const char letter : answer) {
    if (letter <= previous || letter > 'Q') return false;
    previous = letter;
  }
  return true;
}

constexpr bool answers_are_letters_in_order() {
  return std::all_of(answer_blocks.begin(), answer_blocks.end(), [](const AnswerBlock& b) {
    return is_answer_or_empty(b.type_answer) && is_answer_or_empty(b.length_answer) &&
           is_answer_or_empty(b.occupation_answer) && is_answer_or_empty(b.aspect_answer) &&
           is_answer_or_empty(b.speed_answer) && is_answer_or_empty(b.fog_answer);
  });
}

// Every entry asks its type and, at levels 2 and 3, its fog signal; "O" is on no page, "Q"
// quits at the first attempt and "R" is refused at the second, so no type answer uses them.
constexpr bool type_and_fog_are_always_asked() {
  return std::all_of(answer_blocks.begin(), answer_blocks.end(), [](const AnswerBlock& b) {
    return !b.type_answer.empty() && b.type_answer.find_first_of("OQR") == b.type_answer.npos &&
           !b.fog_answer.empty();
  });
}

// The outline is revealed after the aspect question, so an entry without one reveals nothing.
constexpr bool outlines_follow_the_aspect() {
  constexpr std::array outline_numbers = {0, 1, 2, 3, 5, 6, 7, 8, 10, 11};
  return std::all_of(answer_blocks.begin(), answer_blocks.end(), [&](const AnswerBlock& b) {
    return std::find(outline_numbers.begin(), outline_numbers.end(), b.outline_number) !=
               outline_numbers.end() &&
           (!b.aspect_answer.empty() || b.outline_number == 0);
  });
}

// The occupation is asked exactly when extra_kind names its page.
constexpr bool occupation_goes_with_its_page() {
  return std::all_of(answer_blocks.begin(), answer_blocks.end(), [](const AnswerBlock& b) {
    const bool has_page = b.extra_kind == ExtraKind::fishing || b.extra_kind == ExtraKind::towing;
    return has_page == !b.occupation_answer.empty() && !b.vessel_name.empty();
  });
}

// Only the night pictures have an aspect to ask.
constexpr bool day_entries_have_no_aspect() {
  for (std::size_t i = 0; i < answer_blocks.size(); ++i) {
    const bool day_entry = static_cast<int>(i) < last_day_entry;
    if (day_entry != answer_blocks[i].aspect_answer.empty()) return false;
  }
  return true;
}

// The fog items run from "A" to "J" with the ten signals other than signal 5 each once, at a
// length class a whistle has, and are revealed with the starboard, port or end-on outline.
constexpr bool fog_items_are_sound() {
  std::array<bool, 12> signal_used{};
  for (std::size_t i = 0; i < fog_items.size(); ++i) {
    const FogItem& item = fog_items[i];
    if (item.letter != static_cast<char>('A' + i)) return false;
    if (item.signal_number < 1 || item.signal_number > 11) return false;
    if (signal_used.at(static_cast<std::size_t>(item.signal_number))) return false;
    signal_used.at(static_cast<std::size_t>(item.signal_number)) = true;
    if (item.length_class != 100 && item.length_class != 50 && item.length_class != 49 &&
        item.length_class != 20) {
      return false;
    }
    if (!is_light_code(item.light_code, "12368")) return false;
    if (item.outline_number < 1 || item.outline_number > 3) return false;
  }
  return true;
}

constexpr bool deck_lights_inside_picture(std::span<const Segment> lines) {
  return std::all_of(lines.begin(), lines.end(), [](const Segment& line) {
    return inside_quiz_picture(line.from) && inside_quiz_picture(line.to);
  });
}

constexpr bool is_vessel_entry(int entry) {
  return entry >= 1 && entry <= vessel_entry_count;
}

// Group 2 holds vessel entries only, entry 26 twice (positions 1 and 12) and the others once.
constexpr bool group_two_is_sound() {
  if (!std::all_of(group_two_entries.begin(), group_two_entries.end(), is_vessel_entry))
    return false;
  if (group_two_entries[0] != 26 || group_two_entries[11] != 26) return false;
  for (std::size_t i = 0; i < group_two_entries.size(); ++i) {
    const auto uses =
        std::count(group_two_entries.begin(), group_two_entries.end(), group_two_entries[i]);
    if (uses != (group_two_entries[i] == 26 ? 2 : 1)) return false;
  }
  return true;
}

// Group 3 holds every vessel entry exactly once.
constexpr bool group_three_holds_every_entry_once() {
  std::array<int, vessel_entry_count> sorted = group_three_entries;
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    if (sorted[i] != static_cast<int>(i) + 1) return false;
  }
  return true;
}

static_assert(answers_are_letters_in_order());
static_assert(type_and_fog_are_always_asked());
static_assert(outlines_follow_the_aspect());
static_assert(occupation_goes_with_its_page());
static_assert(day_entries_have_no_aspect());
static_assert(fog_items_are_sound());
static_assert(deck_lights_inside_picture(low_vessel_deck_lights) &&
              deck_lights_inside_picture(port_side_deck_lights));
static_assert(fog_items[6].light_code == fog_items[7].light_code);  // G and H differ in sound only
static_assert(group_one_size == 63);
static_assert(group_two_is_sound());
static_assert(group_three_holds_every_entry_once());

}  // namespace question_pool_checks

}  // namespace tolvane
