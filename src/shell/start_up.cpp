// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/start_up.hpp"

#include <array>

#include "data/geometry.hpp"
#include "data/quiz_ranges.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "shell/key_waits.hpp"

namespace tolvane {

namespace {

// Attribute 12 shows this dark blue until a quiz maps it again.
constexpr int sea_attribute = 12;
constexpr int sea_display_colour = 8;

constexpr Point hull_start = {90, 50};

// clang-format off
constexpr std::array<Point, 20> hull_outline = {{
    {70, 85},
    {120, 80},
    {130, 73},
    {215, 65},
    {215, 75},
    {210, 75},
    {210, 78},
    {215, 78},
    {215, 81},
    {240, 81},
    {240, 78},
    {242, 78},
    {242, 75},
    {250, 73},
    {250, 68},
    {260, 65},
    {260, 60},
    {265, 58},
    {260, 55},
    {90, 50},
}};
// clang-format on
static_assert(hull_outline.back().x == hull_start.x && hull_outline.back().y == hull_start.y,
              "the hull outline closes on its start point");

// Points inside the two parts of the hull that the outline encloses.
constexpr std::array<Point, 2> hull_fill_points = {{{120, 70}, {225, 75}}};

// A mast: a line up, a line_to a foot corner and back, filled black from inside.
struct Mast {
  Point foot;
  Point top;
  Point corner;
  Point back;
  Point fill_point;
};

// clang-format off
constexpr std::array<Mast, 2> masts = {{
    // foot        top           corner       back         fill from
    {{100, 80},    {100, 125},   {105, 78},   {100, 80},   {103, 85}},   // fore mast
    {{225, 80},    {225, 105},   {228, 80},   {225, 80},   {226, 83}},   // main mast
}};
// clang-format on

constexpr Point yard_from = {220, 100};
constexpr Point yard_to = {231, 100};

struct ShipLight {
  double x = 0;
  double y = 0;
  int colour = 0;
};

// clang-format off
constexpr std::array<ShipLight, 6> ship_lights = {{
    // x    y    colour
    {98,   115,  15},   // fore masthead light
    {225,  105,  15},   // main masthead light
    {240,  78,   4},    // red sidelight
    {233,  98,   4},    // three red lights, one above the other
    {233,  94,   4},
    {233,  90,   4},
}};
// clang-format on

// Wake and reflections on the sea, every other pixel drawn.
constexpr LineStyle dotted_line = 0xAAAA;
constexpr int dotted_line_colour = 15;

// clang-format off
constexpr std::array<Segment, 4> dotted_lines = {{
    {{90, 50},    {225, 36}},
    {{90, 50},    {240, 46}},
    {{200, 52},   {260, 52}},
    {{260, 55},   {300, 57}},
}};
// clang-format on

// Each box: a cyan edge, a light-cyan rim over it, a black panel inside.
// clang-format off
constexpr std::array<FilledBox, 6> title_boxes = {{
    {{65, 170},   {189, 224},   3},    // large title box
    {{63, 168},   {187, 222},   11},
    {{65, 170},   {185, 220},   0},
    {{10, 160},   {54, 224},    3},    // small credits box
    {{8, 158},    {52, 222},    11},
    {{10, 160},   {50, 220},    0},
}};
// clang-format on

// The credits fit columns 4 to 12, inside the small box's black panel.
// clang-format off
constexpr std::array<TextEntry, 6> title_texts = {{
    // row  column  colour  text
    {4,     4,      11,     "Lights &"},
    {5,     4,      11,     "Signals"},
    {7,     4,      3,      "COLREGS"},
    {8,     4,      3,      "1972"},
    {9,     4,      3,      "Ver. 1.0"},
    {5,     19,     14,     "T O L V A N E"},
}};
// clang-format on

// The horn tune: one long blast and two short ones, each sounding on while the next waits.
struct HornNote {
  double duration_ticks;
  double delay_after_s;
};

constexpr double horn_hz = 200;
// clang-format off
constexpr std::array<HornNote, 3> horn_tune = {{
    // ticks  then wait
    {60,      4},    // about 3.3 s
    {15,      2},    // about 0.8 s
    {15,      0},    // still sounding when the prompt is shown
}};
// clang-format on

// The title stands for a while before the horn sounds.
constexpr double title_before_horn_s = 3;

constexpr TextEntry first_use_question = {23, 20, 14,
                                          " Have you used this program before ? (Y/N)  "};
static_assert(first_use_question.column + 42 == first_use_marker.column,
              "the marker sits on the first blank after the closing bracket");

// clang-format off
constexpr std::array<TextEntry, 24> welcome_texts = {{
    // row  column  colour  text
    {1,     25,     14,     "Tolvane"},
    {3,     5,      2,      "Welcome to the program ! It is designed to  help  you  to  improve"},
    {4,     5,      2,      "your recognition of the lights,shapes and fog signals  of  vessels"},
    {5,     5,      2,      "as  required  by  the  INTERNATIONAL  REGULATIONS  FOR  PREVENTING"},
    {6,     5,      2,      "COLLISIONS   AT   SEA  1972  (as  in  force  on  1st  June  1983)."},
    {8,     10,     2,      "The program is in two parts:"},
    {9,     10,     14,     "1. LOOK - "},
    {9,     20,     2,      "You can select a vessel, see its lights, day shapes"},
    {10,    20,     2,      "and hear its fog signal."},
    {11,    10,     14,     "2. QUIZ - "},
    {11,    20,     2,      "You can test your knowledge by selecting the  range"},
    {12,    20,     2,      "of vessels and the level you want to be tested  at. "},
    {13,    20,     2,      "A starting point if you are just  beginning  is  to "},
    {14,    20,     2,      "use the preselected "},
    {14,    40,     14,     "Basic Lights & Shapes "},
    {14,    62,     2,      "at Level "},
    {14,    71,     14,     "1"},
    {15,    20,     2,      "The scoring for the quiz is:"},
    {16,    27,     2,      "2 points for a correct answer first attempt."},
    {17,    27,     2,      "1 point for a correct answer second attempt."},
    {18,    20,     2,      "The small green bar  beside  the  score  represents "},
    {19,    20,     2,      "your current percentage."},
    {21,    5,      4,      "You will find it useful to have a copy of the COLLISION REGULATIONS"},
    {22,    5,      4,      "to refer to."},
}};
// clang-format on

constexpr TextEntry space_bar_prompt = {23, 20, 14, "Press the <SPACEBAR> to continue...."};
static_assert(space_bar_prompt.text.find("....") + 1 ==
                  static_cast<std::size_t>(welcome_marker.column - space_bar_prompt.column),
              "the marker sits on the second dot of the four");

void draw_blue_screen(Services& services) {
  services.set_mode();
  services.clear_screen();
  services.set_window(start_up_window);
  services.filled_box({0, 0}, {320, 250}, 1);
}

// Raised tiles: each tile has a cyan left and bottom edge and a dark blue right and top edge.
void draw_sky(Services& services) {
  for (int i = 1; i <= 32; ++i) services.line({10.0 * i + 1, 60}, {10.0 * i + 1, 250}, 3);
  for (int i = 6; i <= 25; ++i) services.line({0, 10.0 * i + 1}, {320, 10.0 * i + 1}, 3);
  for (int i = 1; i <= 32; ++i) services.line({10.0 * i, 61}, {10.0 * i, 250}, sea_attribute);
  for (int i = 6; i <= 25; ++i) services.line({0, 10.0 * i}, {320, 10.0 * i}, sea_attribute);
}

void draw_ship(Services& services) {
  services.set_pixel(hull_start);
  for (const Point& point : hull_outline) services.line_to(point, 0);
  for (const Point& point : hull_fill_points) services.paint(point, 0, 0);
  for (const Mast& mast : masts) {
    services.line(mast.foot, mast.top, 0);
    services.line_to(mast.corner, 0);
    services.line_to(mast.back, 0);
    services.paint(mast.fill_point, 0, 0);
  }
  services.line(yard_from, yard_to, 0);
}

void draw_ship_lights(Services& services) {
  for (const ShipLight& light : ship_lights) {
    services.circle({light.x, light.y}, 1, light.colour);
    services.paint({light.x, light.y}, light.colour, light.colour);
  }
}

void play_horn_tune(Services& services) {
  for (const HornNote& note : horn_tune) {
    services.tone(horn_hz, note.duration_ticks);
    if (note.delay_after_s > 0) services.delay(note.delay_after_s);
  }
}

// Asks whether the user has been here before; only a newcomer gets the welcome page.
void ask_first_use(Services& services) {
  print_entry(services, first_use_question);
  if (wait_for_yes_no(services, first_use_marker) == Answer::no) show_welcome_page(services);
}

}  // namespace

void draw_opening_picture(Services& services) {
  services.set_palette(sea_attribute, sea_display_colour);
  services.filled_box({0, 0}, {320, 60}, sea_attribute);
  draw_sky(services);
  draw_ship(services);
  draw_ship_lights(services);
  for (const Segment& line : dotted_lines) {
    services.line(line.from, line.to, dotted_line_colour, dotted_line);
  }
}

void show_title_screen(Services& services) {
  for (const FilledBox& box : title_boxes) services.filled_box(box.from, box.to, box.colour);
  print_entries(services, title_texts);
  services.delay(title_before_horn_s);
  services.set_colour(14);
  play_horn_tune(services);
}

void show_welcome_page(Services& services) {
  services.clear_screen();
  print_entries(services, welcome_texts);
  print_entry(services, space_bar_prompt);
  wait_for_space(services, welcome_marker);
  services.clear_screen();
}

Screen start_up(Services& services, RunState& state) {
  draw_blue_screen(services);
  draw_opening_picture(services);
  show_title_screen(services);
  ask_first_use(services);
  services.set_colour(15, 0);
  put_range_in_force(state, default_quiz_range);
  return Screen::main_menu;
}

}  // namespace tolvane
