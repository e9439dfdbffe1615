#include "quiz/question_pool.hpp"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/question_pool.hpp"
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
  const std::string_view code(digits, size);
  if (!question_pool_checks::is_light_code(code, "01236")) {
    throw std::logic_error("a light code is 28 digits of 0, 1, 2, 3 and 6");
  }
  return code;
}

using Picture = void (*)(Services&);

using enum DayView;

// Each vessel entry's picture, in drawing order. Entries 1 to 20 are day pictures, 21 to 53
// night pictures on the black screen.
// clang-format off
constexpr std::array<Picture, vessel_entry_count> pictures = {
    /*  1 */ [](Services& s) { draw_day_scene(s, starboard); draw_balls(s, {150, 179}, 1); draw_diamonds(s, {150, 170}, 1); draw_balls(s, {150, 160}, 1); draw_balls(s, {135, 152}, 2); draw_diamonds(s, {165, 153}, 2); },
    /*  2 */ [](Services& s) { draw_day_scene(s, port); draw_cylinder(s); },
    // The sails are outlined in attribute 6 and filled white.
    /*  3 */ [](Services& s) { draw_day_background(s); draw_sailing_outline(s, 0); s.paint({140, 125}, 15, 6); s.paint({175, 125}, 15, 6); draw_cone_down(s); },
    /*  4 */ [](Services& s) { draw_day_scene(s, end_on); draw_balls(s, {150, 125}, 1); },
    /*  5 */ [](Services& s) { draw_day_scene(s, end_on); draw_balls(s, {135, 152}, 2); },
    /*  6 */ [](Services& s) { draw_day_scene(s, starboard); draw_fishing_cones(s); },
    /*  7 */ [](Services& s) { draw_day_scene(s, port); draw_basket(s); draw_cone_up(s); },
    /*  8 */ [](Services& s) { draw_day_scene(s, starboard); draw_fishing_cones(s); draw_hauling_flag(s, {165, 153}); },
    /*  9 */ [](Services& s) { draw_day_scene(s, port); draw_fishing_cones(s); draw_nets_fast_flag(s, {165, 153}); },
    /* 10 */ [](Services& s) { draw_day_scene(s, quarter); draw_fishing_cones(s); draw_shooting_flag(s, {163, 152}); },
    /* 11 */ [](Services& s) { draw_day_scene(s, end_on); draw_fishing_cones(s); draw_pair_trawling_flag(s, {165, 153}); },
    /* 12 */ [](Services& s) { draw_day_scene(s, quarter); draw_pilot_flag(s, {165, 152}); },
    /* 13 */ [](Services& s) { draw_day_scene(s, port); draw_balls(s, {135, 152}, 3); },
    /* 14 */ [](Services& s) { draw_day_scene(s, port); draw_balls(s, {165, 154}, 1); draw_diamonds(s, {165, 148}, 1); draw_balls(s, {165, 140}, 1); },
    /* 15 */ [](Services& s) { draw_day_scene(s, end_on); draw_diamonds(s, {135, 150}, 1); },
    /* 16 */ [](Services& s) { draw_day_scene(s, starboard); draw_balls(s, {150, 165}, 1); draw_balls(s, {135, 152}, 1); draw_balls(s, {165, 152}, 1); },
    /* 17 */ [](Services& s) { draw_day_scene(s, end_on); draw_balls(s, {165, 152}, 1); draw_diamonds(s, {165, 145}, 1); draw_balls(s, {165, 137}, 1); draw_diamonds(s, {135, 150}, 1); },
    /* 18 */ [](Services& s) { draw_day_background(s); draw_tow_tug(s, 0); draw_towed_ship(s, 0); draw_diamonds(s, {35, 135}, 1); draw_diamonds(s, {150, 130}, 1); },
    /* 19 */ [](Services& s) { draw_day_background(s); draw_tow_tug(s, 0); draw_long_tow(s, 0); draw_diamonds(s, {250, 120}, 1); },
    /* 20 */ [](Services& s) { draw_day_background(s); draw_tow_tug(s, 0); draw_long_tow(s, 0); draw_diamonds(s, {35, 135}, 1); draw_diamonds(s, {250, 120}, 1); draw_diamonds(s, {125, 120}, 1); },
    /* 21 */ [](Services& s) { draw_light_code(s, "0131300000011022010000000000"_lights); draw_light(s, {85, 140}, 15); },
    /* 22 */ [](Services& s) { draw_light_code(s, "0120000001000000000000000000"_lights); },
    /* 23 */ [](Services& s) { draw_combined_lantern(s, {146, 175}); },
    /* 24 */ [](Services& s) { draw_light(s, {135, 112}, 2); draw_light(s, {159, 112}, 1); },
    // Dotted lines of yellow on the water.
    /* 25 */ [](Services& s) { draw_light_code(s, "0000000000000000000030000030"_lights); s.line({151, 120}, {180, 119}, 14, 0x0AAA); s.line({85, 115}, {220, 112}, 14, 0x0AAA); },
    /* 26 */ [](Services& s) { draw_light_code(s, "0000000000000000203000000300"_lights); },
    /* 27 */ [](Services& s) { draw_light_code(s, "0003000300000000210000000000"_lights); },
    /* 28 */ [](Services& s) { draw_light_code(s, "0000000000000000011300000000"_lights); },
    /* 29 */ [](Services& s) { draw_light_code(s, "0000000000000000011300000030"_lights); },
    /* 30 */ [](Services& s) { draw_light_code(s, "0003000000000000200000002300"_lights); },
    /* 31 */ [](Services& s) { draw_light_code(s, "0323000000000000000000000000"_lights); },
    /* 32 */ [](Services& s) { draw_light_code(s, "0000000000000031012300000000"_lights); },
    /* 33 */ [](Services& s) { draw_light_code(s, "0000000000000011000000323000"_lights); },
    /* 34 */ [](Services& s) { draw_light_code(s, "0023000000330000000000000000"_lights); draw_combined_lantern(s, {147, 125}); },
    // A yellow beam: a triangle drawn and filled in 14.
    /* 35 */ [](Services& s) { draw_light_code(s, "0323000000000000210000000000"_lights); s.line({165, 125}, {275, 100}, 14); s.line_to({225, 100}, 14); s.line_to({165, 125}, 14); s.paint({225, 105}, 14, 14); },
    /* 36 */ [](Services& s) { draw_light_code(s, "0031000000000000010000000000"_lights); },
    /* 37 */ [](Services& s) { draw_light_code(s, "0003100000000000000000000000"_lights); draw_combined_lantern(s, {146, 125}); },
    /* 38 */ [](Services& s) { draw_light_code(s, "0003100000000000000003000300"_lights); },
    /* 39 */ [](Services& s) { draw_light_code(s, "0000000000000110000003000300"_lights); },
    /* 40 */ [](Services& s) { draw_light_code(s, "0003000300131000210000000000"_lights); },
    /* 41 */ [](Services& s) { draw_light_code(s, "0300000000131000013330000000"_lights); },
    /* 42 */ [](Services& s) { draw_light_code(s, "0333000300000131210000000000"_lights); },
    /* 43 */ [](Services& s) { draw_light_code(s, "0000000000131000000006300000"_lights); },
    /* 44 */ [](Services& s) { draw_tow_lights(s, 3, 3, 3, 1); draw_small_light(s, {225, 122}, 1); },
    /* 45 */ [](Services& s) { draw_tow_lights(s, 3, 3, 0, 1); draw_small_light(s, {249, 114}, 3); },
    /* 46 */ [](Services& s) { draw_tow_lights(s, 3, 3, 0, 1); draw_small_light(s, {40, 135}, 1); draw_small_light(s, {40, 130}, 3); draw_small_light(s, {40, 125}, 1);
                               draw_small_light(s, {125, 111}, 3); draw_small_light(s, {182, 111}, 3); draw_small_light(s, {250, 111}, 3); },
    /* 47 */ [](Services& s) { draw_light_code(s, "0320000000200200010000000000"_lights); },
    /* 48 */ [](Services& s) { draw_light_code(s, "0000000010000000002230000000"_lights); },
    /* 49 */ [](Services& s) { draw_light_code(s, "0000000000000111000000300000"_lights); },
    /* 50 */ [](Services& s) { draw_light_code(s, "0003000000000111200000000300"_lights); },
    /* 51 */ [](Services& s) { draw_light_code(s, "0000000000110000000000000000"_lights); draw_combined_lantern(s, {147, 125}); },
    /* 52 */ [](Services& s) { draw_light_code(s, "0000000000000110010000000000"_lights); },
    /* 53 */ [](Services& s) { draw_light_code(s, "0000000000000110000000000000"_lights); },
};
// clang-format on

bool is_vessel_entry(int entry) {
  return entry >= 1 && entry <= vessel_entry_count;
}

std::size_t table_index(int number) {
  return static_cast<std::size_t>(number - 1);
}

[[noreturn]] void no_such(const std::string& what) {
  throw std::out_of_range(what);
}

PoolItem group_one_item(int position) {
  if (is_vessel_entry(position)) return position;
  const int fog_place = position - vessel_entry_count;
  if (fog_place < 1 || fog_place > fog_item_count) no_such("group 1 has no such position");
  return static_cast<char>('A' + fog_place - 1);
}

}  // namespace

PoolItem look_up_position(int group, int position) {
  switch (group) {
    case 1:
      return group_one_item(position);
    case 2:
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
      return 0;
  }
}

void draw_vessel_picture(Services& io, int entry) {
  if (!is_vessel_entry(entry)) return;
  pictures.at(table_index(entry))(io);
}

const AnswerBlock& answer_block(int entry) {
  return answer_blocks.at(table_index(entry));
}

const FogItem& fog_item(char letter) {
  return fog_items.at(static_cast<std::size_t>(letter - 'A'));
}

}  // namespace tolvane
