// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up picture: a vessel at night on a tiled sea, and the title boxes beside her with
// the program's name and credits.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "data/geometry.hpp"
#include "data/text_layout.hpp"
#include "platform/framebuffer.hpp"

namespace tolvane {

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

// The credits fit columns 4 to 12, inside the small box's black panel; the version is the
// build's own.
inline constexpr std::size_t credit_columns = 9;
inline constexpr std::string_view title_version = "Ver " TOLVANE_VERSION;
static_assert(title_version.size() <= credit_columns);

// clang-format off
constexpr std::array<TextEntry, 6> title_texts = {{
    // row  column  colour  text
    {4,     4,      11,     "Lights &"},
    {5,     4,      11,     "Signals"},
    {7,     4,      3,      "COLREGS"},
    {8,     4,      3,      "1972"},
    {9,     4,      3,      title_version},
    {5,     19,     14,     "T O L V A N E"},
}};
// clang-format on
static_assert(fits_text_grid(title_texts));

}  // namespace tolvane
