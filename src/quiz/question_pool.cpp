// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/question_pool.hpp"

#include <array>
#include <charconv>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/question_pool_tables.hpp"
#include "drawing/day_scenes.hpp"
#include "drawing/light_code.hpp"
#include "drawing/lights_and_shapes.hpp"
#include "drawing/outlines.hpp"
#include "platform/services.hpp"

namespace tolvane {

namespace {

// A night picture's light code, checked when the program is compiled: 28 digits, each a colour
// a vessel's light can show (0 none, 1 red, 2 green, 3 white, 6 yellow).
consteval std::string_view operator""_lights(const char* digits, std::size_t size) {
  // The view points into the string literal itself, which lasts as long as the program, so a
  // picture can hand it on without copying.
  const std::string_view code(digits, size);
  // Being consteval, this runs in the compiler, and a throw reached there is no constant
  // expression. A code of 27 digits, or one with a 5 in it, therefore stops the build at the row
  // that holds it, and the exception is never raised while the program runs.
  if (!question_pool_checks::is_light_code(code, "01236")) {
    throw std::logic_error("a light code is 28 digits of 0, 1, 2, 3 and 6");
  }
  return code;
}

// Taking a span lets one routine serve both callers: the fixed lines of entry 25's picture and the
// deck lights of whichever fog item is revealed. An item without deck lights passes an empty span,
// and nothing is drawn.
void draw_deck_lights(Services& services, std::span<const Segment> lines) {
  for (const Segment& line : lines) {
    services.screen().line(line.from, line.to, deck_light_colour, deck_light_style);
  }
}

// The fog question's reveal draws the outline in black lines on the grey panel.
constexpr int fog_outline_colour = 0;

using Picture = void (*)(Services&);

using enum DayView;

// Each vessel entry's picture, in drawing order. Entries 1 to 20 are day pictures, 21 to 53
// night pictures on the black screen. Each row is a drawing, so the table stays beside the
// drawing it calls.
// clang-format off
constexpr std::array<Picture, vessel_entry_count> pictures = {
    /*  1 */ [](Services& services) { draw_day_scene(services, starboard); draw_balls(services, {150, 179}, 1); draw_diamonds(services, {150, 170}, 1); draw_balls(services, {150, 160}, 1); draw_balls(services, {135, 152}, 2); draw_diamonds(services, {165, 153}, 2); },
    /*  2 */ [](Services& services) { draw_day_scene(services, port); draw_cylinder(services); },
    // The sails are outlined in attribute 6 and filled white.
    /*  3 */ [](Services& services) { draw_day_background(services); draw_sailing_outline(services, 0); services.screen().paint({140, 125}, 15, 6); services.screen().paint({175, 125}, 15, 6); draw_cone_down(services); },
    /*  4 */ [](Services& services) { draw_day_scene(services, end_on); draw_balls(services, {150, 125}, 1); },
    /*  5 */ [](Services& services) { draw_day_scene(services, end_on); draw_balls(services, {135, 152}, 2); },
    /*  6 */ [](Services& services) { draw_day_scene(services, starboard); draw_fishing_cones(services); },
    /*  7 */ [](Services& services) { draw_day_scene(services, port); draw_fishing_cones(services); draw_cone_up(services); },
    /*  8 */ [](Services& services) { draw_day_scene(services, starboard); draw_fishing_cones(services); draw_hauling_flag(services, {165, 153}); },
    /*  9 */ [](Services& services) { draw_day_scene(services, port); draw_fishing_cones(services); draw_nets_fast_flag(services, {165, 153}); },
    /* 10 */ [](Services& services) { draw_day_scene(services, quarter); draw_fishing_cones(services); draw_shooting_flag(services, {163, 152}); },
    /* 11 */ [](Services& services) { draw_day_scene(services, end_on); draw_fishing_cones(services); draw_pair_trawling_flag(services, {165, 153}); },
    /* 12 */ [](Services& services) { draw_day_scene(services, quarter); draw_pilot_flag(services, {165, 152}); },
    /* 13 */ [](Services& services) { draw_day_scene(services, port); draw_balls(services, {135, 152}, 3); },
    /* 14 */ [](Services& services) { draw_day_scene(services, port); draw_balls(services, {165, 154}, 1); draw_diamonds(services, {165, 148}, 1); draw_balls(services, {165, 140}, 1); },
    /* 15 */ [](Services& services) { draw_day_scene(services, end_on); draw_diamonds(services, {135, 150}, 1); },
    /* 16 */ [](Services& services) { draw_day_scene(services, starboard); draw_balls(services, {150, 165}, 1); draw_balls(services, {135, 152}, 1); draw_balls(services, {165, 152}, 1); },
    /* 17 */ [](Services& services) { draw_day_scene(services, end_on); draw_balls(services, {165, 152}, 1); draw_diamonds(services, {165, 145}, 1); draw_balls(services, {165, 137}, 1); draw_diamonds(services, {135, 150}, 1); },
    /* 18 */ [](Services& services) { draw_day_background(services); draw_tow_tug(services, 0); draw_towed_ship(services, 0); draw_diamonds(services, {35, 135}, 1); draw_diamonds(services, {150, 130}, 1); },
    /* 19 */ [](Services& services) { draw_day_background(services); draw_tow_tug(services, 0); draw_long_tow(services, 0); draw_diamonds(services, {250, 120}, 1); },
    /* 20 */ [](Services& services) { draw_day_background(services); draw_tow_tug(services, 0); draw_long_tow(services, 0); draw_diamonds(services, {35, 135}, 1); draw_diamonds(services, {250, 120}, 1); draw_diamonds(services, {125, 120}, 1); },
    /* 21 */ [](Services& services) { draw_light_code(services, "0131300000011022010000000000"_lights); draw_light(services, {85, 140}, 15); },
    /* 22 */ [](Services& services) { draw_light_code(services, "0120000001000000000000000000"_lights); },
    /* 23 */ [](Services& services) { draw_combined_lantern(services, {146, 175}); },
    /* 24 */ [](Services& services) { draw_light(services, {135, 112}, 2); draw_light(services, {159, 112}, 1); },
    /* 25 */ [](Services& services) { draw_light_code(services, "0000000000000000000030000030"_lights); draw_deck_lights(services, low_vessel_deck_lights); },
    /* 26 */ [](Services& services) { draw_light_code(services, "0000000000000000203000000300"_lights); },
    /* 27 */ [](Services& services) { draw_light_code(services, "0003000300000000210000000000"_lights); },
    /* 28 */ [](Services& services) { draw_light_code(services, "0000000000000000011300000000"_lights); },
    /* 29 */ [](Services& services) { draw_light_code(services, "3000000000000000011300000000"_lights); },
    /* 30 */ [](Services& services) { draw_light_code(services, "0003000000000000200000002300"_lights); },
    /* 31 */ [](Services& services) { draw_light_code(services, "0323000000000000000000000000"_lights); },
    /* 32 */ [](Services& services) { draw_light_code(services, "0000000000000031012300000000"_lights); },
    /* 33 */ [](Services& services) { draw_light_code(services, "0000000000000011000000323000"_lights); },
    /* 34 */ [](Services& services) { draw_light_code(services, "0023000000330000000000000000"_lights); draw_combined_lantern(services, {147, 125}); },
    // A yellow beam: a triangle drawn and filled in 14.
    /* 35 */ [](Services& services) { draw_light_code(services, "0323000000000000210000000000"_lights); services.screen().line({165, 125}, {275, 100}, 14); services.screen().line_to({225, 100}, 14); services.screen().line_to({165, 125}, 14); services.screen().paint({225, 105}, 14, 14); },
    /* 36 */ [](Services& services) { draw_light_code(services, "0031000000000000010000000000"_lights); },
    /* 37 */ [](Services& services) { draw_light_code(services, "0003100000000000000000000000"_lights); draw_combined_lantern(services, {146, 125}); },
    /* 38 */ [](Services& services) { draw_light_code(services, "0003100000000000000003000300"_lights); },
    /* 39 */ [](Services& services) { draw_light_code(services, "0000000000000110000003000300"_lights); },
    /* 40 */ [](Services& services) { draw_light_code(services, "0003000300131000210000000000"_lights); },
    /* 41 */ [](Services& services) { draw_light_code(services, "0300000000131000013330000000"_lights); },
    /* 42 */ [](Services& services) { draw_light_code(services, "0333000300000131210000000000"_lights); },
    /* 43 */ [](Services& services) { draw_light_code(services, "0000000000131000000006300000"_lights); },
    /* 44 */ [](Services& services) { draw_tow_lights(services, 3, 3, 3, 1); draw_small_light(services, {225, 122}, 1); },
    /* 45 */ [](Services& services) { draw_tow_lights(services, 3, 3, 0, 1); draw_small_light(services, {249, 114}, 3); },
    /* 46 */ [](Services& services) { draw_tow_lights(services, 3, 3, 0, 1); draw_small_light(services, {40, 135}, 1); draw_small_light(services, {40, 130}, 3); draw_small_light(services, {40, 125}, 1);
                               draw_small_light(services, {125, 111}, 3); draw_small_light(services, {182, 111}, 3); draw_small_light(services, {250, 111}, 3); },
    /* 47 */ [](Services& services) { draw_light_code(services, "0320000000200200010000000000"_lights); },
    /* 48 */ [](Services& services) { draw_light_code(services, "0000000010000000002230000000"_lights); },
    /* 49 */ [](Services& services) { draw_light_code(services, "0000000000000111000000300000"_lights); },
    /* 50 */ [](Services& services) { draw_light_code(services, "0003000000000111200000000300"_lights); },
    /* 51 */ [](Services& services) { draw_light_code(services, "0000000000110000000000000000"_lights); draw_combined_lantern(services, {147, 125}); },
    /* 52 */ [](Services& services) { draw_light_code(services, "0000000000000110010000000000"_lights); },
    /* 53 */ [](Services& services) { draw_light_code(services, "0000000000000110000000000000"_lights); },
};
// clang-format on

bool is_vessel_entry(int entry) {
  // Both ends count: 1 and 53 are entries, 0 and 54 are not. group_one_item uses this to tell
  // vessels from fog items, and draw_vessel_picture to turn away a bad number before the table is
  // indexed.
  return entry >= 1 && entry <= vessel_entry_count;
}

// Entries and list positions count from 1 but the tables from 0, so entry 17 is at index 16.
// Number 0 gives -1, which becomes a huge unsigned index. Callers must therefore index with at(),
// which throws for it, and not with plain brackets, which would read outside the table.
std::size_t table_index(int number) {
  return static_cast<std::size_t>(number - 1);
}

// Marked noreturn so that look_up_position can end its default case with this call and need no
// value to return. It throws the same exception type as at(), so a caller sees one kind of failure
// for a bad group and a bad position.
[[noreturn]] void no_such(const std::string& what) {
  throw std::out_of_range(what);
}

// Group 1 has no stored list; its items are worked out from the position. The vessel entries come
// first under their own numbers, then the fog items in letter order: position 54 gives 'A' and
// position 63 gives 'J'. group_one_position is the reverse, and the two must change together.
PoolItem group_one_item(int position) {
  if (is_vessel_entry(position)) return position;
  const int fog_place = position - vessel_entry_count;
  // The lower bound catches positions of 0 and below, which is_vessel_entry has also refused:
  // position 0 arrives here as -53.
  if (fog_place < 1 || fog_place > fog_item_count) no_such("group 1 has no such position");
  // The cast decides what the item is. 'A' plus a number is an int, so without it position 54
  // would become the number 65 and be taken for a vessel entry, not for fog item 'A'.
  return static_cast<char>('A' + fog_place - 1);
}

}  // namespace

PoolItem look_up_position(int group, int position) {
  switch (group) {
    case 1:
      return group_one_item(position);
    case 2:
      // at() does the range check for groups 2 and 3; a position past the end of the list, or
      // below 1, throws from here.
      return group_two_entries.at(table_index(position));
    case 3:
      return group_three_entries.at(table_index(position));
    default:
      no_such("no such group");
  }
}

int group_size(int group) {
  switch (group) {
    case 1:
      return static_cast<int>(group_one_size);
    case 2:
      return static_cast<int>(group_two_entries.size());
    case 3:
      return static_cast<int>(group_three_entries.size());
    default:
      // An unknown group is simply empty here, while look_up_position throws for it.
      return 0;
  }
}

void draw_vessel_picture(Services& services, int entry) {
  if (!is_vessel_entry(entry)) return;
  // Rows are found by their place alone; the numbers beside them are only comments. A row put in
  // or moved shifts the picture of each entry after it, away from its answer block.
  pictures.at(table_index(entry))(services);
}

void draw_fog_reveal(Services& services, const FogItem& item) {
  draw_light_code(services, item.light_code);
  draw_deck_lights(services, item.deck_lights);
  // The outline comes last, so its lines lie over the lights where they meet.
  draw_outline(services, item.outline_number, fog_outline_colour);
}

// The result refers to the table's own block, not to a copy, so the quiz can hold it through all
// of an entry's questions.
const AnswerBlock& answer_block(int entry) {
  return answer_blocks.at(table_index(entry));
}

const FogItem& fog_item(char letter) {
  // 'A' is index 0 and 'J' index 9. A character before 'A' gives a negative difference, which
  // turns into a huge index, and at() throws for it as it does for 'K'.
  return fog_items.at(static_cast<std::size_t>(letter - 'A'));
}

std::string pool_item_key(const PoolItem& item) {
  // The letter alone: a braced list of a count and a char would be two characters.
  if (const char* letter = std::get_if<char>(&item)) return {letter, 1};
  // The variant holds either a char or an int, so once the letter is ruled out this get cannot
  // fail.
  return std::to_string(std::get<int>(item));
}

// Accepts exactly the keys that pool_item_key writes, so each item has one spelling: "17" and "A"
// name items, while "017", "17x", "54" and "a" name none. The quiz calls value() on the result for
// each review entry, so a key that names nothing would throw there.
std::optional<PoolItem> pool_item_for_key(std::string_view key) {
  if (key.size() == 1 && key.front() >= 'A' && key.front() < 'A' + fog_item_count) {
    return PoolItem(key.front());
  }
  int entry = 0;
  // A string_view need not end in a zero, so the parse is given its end explicitly.
  const char* const end = key.data() + key.size();
  const auto [stopped_at, error] = std::from_chars(key.data(), end, entry);
  // The empty test must come first, since front() may not be called on an empty view. from_chars
  // stops quietly at the first character that is no digit, so "17x" is caught only by comparing
  // where it stopped with the end. It does accept a minus sign, and the lower bound turns "-3"
  // away.
  if (key.empty() || key.front() == '0' || error != std::errc() || stopped_at != end || entry < 1 ||
      entry > vessel_entry_count) {
    return std::nullopt;
  }
  return PoolItem(entry);
}

std::string pool_item_name(const PoolItem& item) {
  // The letter is made a string before it is joined: adding a bare char to the literal would move
  // the pointer along instead of appending.
  if (const char* letter = std::get_if<char>(&item)) return "Fog signal " + std::string(1, *letter);
  return std::string(answer_block(std::get<int>(item)).vessel_name);
}

// A vessel entry's position is its own number, and the letters follow on: 'A' is 54, 'C' is 56. A
// review quiz records its items by this position, together with group 1.
int group_one_position(const PoolItem& item) {
  if (const char* letter = std::get_if<char>(&item))
    return vessel_entry_count + 1 + (*letter - 'A');
  return std::get<int>(item);
}

}  // namespace tolvane
