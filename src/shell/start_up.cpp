// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/start_up.hpp"

#include <array>

#include "data/geometry.hpp"
#include "data/horn_tune.hpp"
#include "data/quiz_ranges.hpp"
#include "data/start_up_picture.hpp"
#include "data/welcome_page.hpp"
#include "drawing/sound_captions.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "screen_parts/key_waits.hpp"

namespace tolvane {

namespace {

// The title stands for a while before the horn sounds.
constexpr double title_before_horn_s = 3;

// With the marker at column 62 this holds the question to column 20; moving either one alone stops
// the build.
static_assert(first_use_question.column + 42 == first_use_marker.column,
              "the marker sits on the first blank after the closing bracket");

// find counts from zero, so adding 1 gives the second dot's offset from the prompt's first column.
// Dots found at index 30, for example, would need a prompt starting at column 22.
static_assert(space_bar_prompt.text.find("....") + 1 ==
                  static_cast<std::size_t>(welcome_marker.column - space_bar_prompt.column),
              "the marker sits on the second dot of the four");

void draw_blue_screen(Services& services) {
  services.screen().set_mode();
  services.screen().clear_screen();
  // The window comes before the box, whose corners are given in the window's units.
  services.screen().set_window(start_up_window);
  services.screen().filled_box({0, 0}, {320, 250}, 1);
}

// Raised tiles: each tile has a cyan left and bottom edge and a dark blue right and top edge.
void draw_sky(Services& services) {
  // Tiles are 10 units wide: the one from x = 10 to 20 gets cyan at 11 and dark blue at 20. Both
  // dark passes follow the cyan ones, so dark blue wins where the lines cross.
  for (int i = 1; i <= 32; ++i) services.screen().line({10.0 * i + 1, 60}, {10.0 * i + 1, 250}, 3);
  for (int i = 6; i <= 25; ++i) services.screen().line({0, 10.0 * i + 1}, {320, 10.0 * i + 1}, 3);
  for (int i = 1; i <= 32; ++i)
    services.screen().line({10.0 * i, 61}, {10.0 * i, 250}, sea_attribute);
  for (int i = 6; i <= 25; ++i)
    services.screen().line({0, 10.0 * i}, {320, 10.0 * i}, sea_attribute);
}

void draw_ship(Services& services) {
  // Sets the point from which the first line_to of the hull starts.
  services.screen().set_pixel(hull_start);
  for (const Point& point : hull_outline) services.screen().line_to(point, 0);
  // Filling stops at colour 0, so the outline has to be complete before any fill point is painted.
  for (const Point& point : hull_fill_points) services.screen().paint(point, 0, 0);
  // Each mast is traced from foot to top, corner and back, then filled from a point of its own.
  for (const Mast& mast : masts) {
    services.screen().line(mast.foot, mast.top, 0);
    services.screen().line_to(mast.corner, 0);
    services.screen().line_to(mast.back, 0);
    services.screen().paint(mast.fill_point, 0, 0);
  }
  services.screen().line(yard_from, yard_to, 0);
}

void draw_ship_lights(Services& services) {
  for (const ShipLight& light : ship_lights) {
    services.screen().circle({light.x, light.y}, 1, light.colour);
    // The fill is bounded by the light's own ring, because border and fill share one colour.
    services.screen().paint({light.x, light.y}, light.colour, light.colour);
  }
}

void play_horn_tune(Services& services) {
  // The caption stays up for the whole tune, pauses included, and is replaced only after the last
  // note.
  services.sound_caption(named_sound_caption(NamedSound::horn_tune));
  for (const HornNote& note : horn_tune) {
    services.tone(horn_hz, note.duration_ticks);
    if (note.delay_after_s > 0) services.delay(note.delay_after_s);
  }
  services.sound_caption({});
}

// Asks whether the user has been here before; only a newcomer gets the welcome page.
void ask_first_use(Services& services) {
  print_entry(services, first_use_question);
  if (wait_for_yes_no(services, first_use_marker) == Answer::no) show_welcome_page(services);
}

}  // namespace

void draw_opening_picture(Services& services) {
  // Tile edges in draw_sky use this attribute too, so the palette change colours them along with
  // the sea.
  services.screen().set_palette(sea_attribute, sea_display_colour);
  services.screen().filled_box({0, 0}, {320, 60}, sea_attribute);
  // Later shapes cover earlier ones: the ship goes over the tiles, and its lights over the black
  // hull and masts.
  draw_sky(services);
  draw_ship(services);
  draw_ship_lights(services);
  for (const Segment& line : dotted_lines) {
    services.screen().line(line.from, line.to, dotted_line_colour, dotted_line);
  }
}

void show_title_screen(Services& services) {
  for (const FilledBox& box : title_boxes)
    services.screen().filled_box(box.from, box.to, box.colour);
  // Texts follow the boxes, which would otherwise paint over them.
  print_entries(services, title_texts);
  services.delay(title_before_horn_s);
  services.screen().set_colour(14);
  play_horn_tune(services);
}

void show_welcome_page(Services& services) {
  services.screen().clear_screen();
  print_entries(services, welcome_texts);
  print_entry(services, space_bar_prompt);
  wait_for_space(services, welcome_marker);
  // The page is wiped once the space bar is pressed, so the caller goes on with an empty screen.
  services.screen().clear_screen();
}

Screen start_up(Services& services, RunState& state) {
  // Mode and window must be set before the picture is drawn in window coordinates.
  draw_blue_screen(services);
  draw_opening_picture(services);
  show_title_screen(services);
  ask_first_use(services);
  services.screen().set_colour(15, 0);
  // Reached whichever answer was given, so the main menu starts with a range in force.
  put_range_in_force(state, default_quiz_range);
  return Screen::main_menu;
}

}  // namespace tolvane
