// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the quiz's picture vocabulary onto contact sheets: every vessel outline as the quiz
// reveals it, every day scene and black day vessel, the day shapes and flags, the light
// symbols and a few light codes with their outlines. Each picture is drawn by the program's
// own operations on the headless backend and cut from the screen as it shows.
//
//   tolvane-picture-sheet [DIR]   (default docs/screens/pictures)
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "contact_sheet.hpp"
#include "data/geometry.hpp"
#include "drawing/day_scenes.hpp"
#include "drawing/light_code.hpp"
#include "drawing/lights_and_shapes.hpp"
#include "drawing/outlines.hpp"
#include "platform/command_line.hpp"
#include "platform/framebuffer.hpp"
#include "platform/headless.hpp"
#include "platform/services.hpp"
#include "quiz_run.hpp"

namespace {

using tolvane::DayView;
using tolvane::Framebuffer;
using tolvane::look_window;
using tolvane::quiz_window;
using tolvane::Services;

// Selects the coordinate window that render() sets before a picture is drawn; the quiz choice
// brings the quiz palette with it.
enum class Window : std::uint8_t { quiz, look };

using tolvane::sheet::Crop;

constexpr Crop picture_area = tolvane::sheet::quiz_picture_area;

// One cell of a sheet. The draw callback works in the logical coordinates of its window, while the
// crop is in screen pixels, so changing one does not move the other. The defaults suit a full quiz
// picture; a small detail gives its own crop and zoom.
struct Picture {
  std::string label;
  std::function<void(Services&)> draw;
  Window window = Window::quiz;
  Crop crop = picture_area;
  int zoom = 1;
};

// Pictures hold callbacks, not pixels: building a Sheet draws nothing, and the drawing starts in
// write_sheet().
struct Sheet {
  std::string file;
  std::vector<Picture> pictures;
};

// The cell size is shared by every sheet here and comes from the quiz picture area. A picture with
// its own crop has to fit that size after zooming: the flag cut of 67 by 29 pixels becomes 268 by
// 116 at zoom 4.
constexpr tolvane::sheet::Grid grid = {
    .columns = 3, .picture_width = picture_area.width(), .picture_height = picture_area.height()};

// Runs the callback as the whole program of a fresh headless session, so no picture inherits
// pixels or palette changes from the one before. The window must be set before draw, because the
// callback's coordinates are read through it. Capturing by reference is sound as the session runs
// to its end inside this function, and the screen is returned by value because the session is
// destroyed on return.
Framebuffer render(Window window, const std::function<void(Services&)>& draw) {
  tolvane::HeadlessSession session([&](Services& services) {
    services.screen().set_mode();
    if (window == Window::quiz) {
      services.screen().set_window(quiz_window);
      tolvane::sheet::set_quiz_palette(services);
    } else {
      services.screen().set_window(look_window);
    }
    draw(services);
  });
  session.finish();
  return session.screen();
}

// Cells follow the order of the pictures vector, and each picture is rendered just as its cell is
// filled. The result tells whether the file was written.
bool write_sheet(const Sheet& sheet, const std::filesystem::path& directory) {
  const int count = static_cast<int>(sheet.pictures.size());
  tolvane::sheet::Canvas canvas = grid.canvas(count, 32);
  for (int i = 0; i < count; ++i) {
    const Picture& picture = sheet.pictures[static_cast<std::size_t>(i)];
    grid.draw_cell(canvas, i, picture.label, render(picture.window, picture.draw), picture.crop,
                   picture.zoom);
  }
  const std::filesystem::path path = directory / sheet.file;
  return tolvane::sheet::report_written(canvas.write(path), path);
}

// Outline colour for the night pictures. The day vessels and the outline on the grey panel use 0
// instead.
constexpr int reveal_blue = 11;

// The callback runs only later, in render(), when this function has long returned, so it captures
// the outline number by value.
Picture reveal(const std::string& label, int outline_number) {
  return {label, [=](Services& services) {
            tolvane::draw_outline(services, outline_number, reveal_blue);
          }};
}

// The background has to come before the vessel, which is drawn on top of it. The vessel callback
// is moved into the new one, so the picture owns everything it needs when it is finally drawn.
Picture day(const std::string& label, std::function<void(Services&)> vessel) {
  return {label, [vessel = std::move(vessel)](Services& services) {
            tolvane::draw_day_background(services);
            vessel(services);
          }};
}

// Draws the lights first and the outline second, on the same screen, to show how the two line up.
// The code string is copied into the callback, since the caller's temporary is gone by the time it
// runs.
Picture lights_then_reveal(const std::string& label, const std::string& code, int outline_number) {
  return {label, [=](Services& services) {
            tolvane::draw_light_code(services, code);
            tolvane::draw_outline(services, outline_number, reveal_blue);
          }};
}

// Each label starts with the number passed to draw_outline(), so a picture can be traced back to
// its outline. The numbers 4 and 9 are not on the sheet.
Sheet outlines_sheet() {
  return {"outlines.png",
          {reveal("1 starboard side", 1), reveal("2 port side", 2), reveal("3 end-on", 3),
           reveal("5 quarter", 5), reveal("6 low vessel", 6), reveal("7 sailing", 7),
           reveal("8 sailing, ahead", 8), reveal("10 tug and towed ship", 10),
           reveal("11 tug and long tow", 11)}};
}

// The four scenes call draw_day_scene() directly. The other entries draw only a vessel, so they go
// through day() to get a background first.
Sheet day_scenes_sheet() {
  using namespace tolvane;
  return {
      "day_scenes.png",
      {{"day scene: starboard",
        [](Services& services) { draw_day_scene(services, DayView::starboard); }},
       {"day scene: port", [](Services& services) { draw_day_scene(services, DayView::port); }},
       {"day scene: end-on", [](Services& services) { draw_day_scene(services, DayView::end_on); }},
       {"day scene: quarter",
        [](Services& services) { draw_day_scene(services, DayView::quarter); }},
       day("sailing, sails filled white",
           [](Services& services) {
             draw_sailing_outline(services, 0);
             // The outline is drawn before the painting, and each sail gets a paint call of its
             // own, from a point at x 140 and another at x 175.
             services.screen().paint({140, 125}, 15, 6);
             services.screen().paint({175, 125}, 15, 6);
           }),
       day("sailing, ahead", [](Services& services) { draw_sailing_end_outline(services, 0); }),
       day("low vessel", [](Services& services) { draw_low_outline(services, 0); }),
       day("tug and towed ship",
           [](Services& services) {
             // Both tow pictures share the same tug; only the tow drawn after it differs.
             draw_tow_tug(services, 0);
             draw_towed_ship(services, 0);
           }),
       day("tug and long tow", [](Services& services) {
         draw_tow_tug(services, 0);
         draw_long_tow(services, 0);
       })}};
}

Sheet shapes_sheet() {
  using namespace tolvane;
  // The flags are small: this cut of (25, 175)-(120, 195) is shown four times over.
  const Crop flag_crop = {25, 76, 91, 104};
  // Logical y grows upwards while pixel rows grow downwards, so in the flag crop y 195 becomes the
  // top row 76 and y 175 the bottom row 104. Moving a flag out of that logical box would cut it
  // from its picture.
  return {"shapes.png",
          {day("balls, diamonds on the mast",
               [](Services& services) {
                 // Ball, diamond and ball share x 150 at heights 179, 170 and 160, forming one
                 // vertical line. The pair drawn with 2 as last argument stands to either side, at
                 // x 135 and 165, for comparison.
                 draw_day_scene(services, DayView::starboard);
                 draw_balls(services, {150, 179}, 1);
                 draw_diamonds(services, {150, 170}, 1);
                 draw_balls(services, {150, 160}, 1);
                 draw_balls(services, {135, 152}, 2);
                 draw_diamonds(services, {165, 153}, 2);
               }),
           day("cones, cone up",
               [](Services& services) {
                 draw_day_scene(services, DayView::port);
                 draw_fishing_cones(services);
                 draw_cone_up(services);
               }),
           day("cylinder",
               [](Services& services) {
                 draw_day_scene(services, DayView::port);
                 draw_cylinder(services);
               }),
           {"flags: hauling, nets fast",
            [](Services& services) {
              draw_day_background(services);
              // Two flags share one cut: starting at x 30 and 55, both at height 190, they lie
              // within the cropped box.
              draw_hauling_flag(services, {30, 190});
              draw_nets_fast_flag(services, {55, 190});
            },
            Window::quiz, flag_crop, 4},
           {"flags: shooting, pair trawling",
            [](Services& services) {
              draw_day_background(services);
              draw_shooting_flag(services, {30, 190});
              draw_pair_trawling_flag(services, {55, 190});
            },
            Window::quiz, flag_crop, 4},
           {"flags: pilot",
            [](Services& services) {
              draw_day_background(services);
              draw_pilot_flag(services, {30, 190});
            },
            Window::quiz, flag_crop, 4},
           day("cone down",
               [](Services& services) {
                 // The sailing vessel is finished, sails included, before the cone is added over
                 // it.
                 draw_sailing_outline(services, 0);
                 services.screen().paint({140, 125}, 15, 6);
                 services.screen().paint({175, 125}, 15, 6);
                 draw_cone_down(services);
               }),
           {"lights, lantern, small lights",
            [](Services& services) {
              draw_light(services, {60, 170}, 1);
              draw_light(services, {80, 170}, 2);
              draw_light(services, {100, 170}, 3);
              draw_light(services, {120, 170}, 6);
              draw_combined_lantern(services, {146, 125});
              draw_small_light(services, {60, 130}, 3);
              draw_small_light(services, {80, 130}, 1);
              draw_tow_tug(services, reveal_blue);
              draw_tow_lights(services, 3, 3, 3, 1);
            }},
           {"Look: arc and all-round lights",
            [](Services& services) {
              // Look's night sky is attribute 1; its lights keep the usual colours.
              services.screen().filled_box({7, 90}, {143, 200}, 1);
              const std::array look_colours = {4, 2, 14, 15};
              for (std::size_t i = 0; i < look_colours.size(); ++i) {
                // For the four colours x is 20, 35, 50 and 65, which keeps both rows inside the
                // filled box that ends at x 143.
                const double x = 20.0 + (15.0 * static_cast<double>(i));
                draw_sectored_light(services, {x, 170}, look_colours.at(i));
                draw_all_round_light(services, {x + 2, 130}, look_colours.at(i));
              }
            },
            Window::look}}};
}

// Every code here is 28 characters long, one per light slot, as the last picture shows by filling
// all of them with '3'. Keep that length when adding a code.
Sheet light_codes_sheet() {
  return {"light_codes.png",
          {lights_then_reveal("power-driven, starboard", "0000000000000000203000000300", 1),
           lights_then_reveal("power-driven, ahead", "0003000300000000210000000000", 3),
           lights_then_reveal("not under command, port", "0000000000000110010000000000", 2),
           lights_then_reveal("trawling, starboard", "0003000000000000200000002300", 1),
           lights_then_reveal("hampered tow, quarter", "0000000000131000000006300000", 5),
           {"fog code on a grey panel",
            [](Services& services) {
              // The panel goes down first so that the code is drawn over it. The code's filler is
              // 8, the same number as the panel's colour, where the night codes use 0.
              services.screen().filled_box({15, 90}, {285, 200}, 8);
              tolvane::draw_light_code(services, "8883188888888888888888888888");
              tolvane::draw_outline(services, 3, 0);
            }},
           {"every slot lit white",
            [](Services& services) { tolvane::draw_light_code(services, std::string(28, '3')); }}}};
}

// Writes the sheets into the directory; false when one could not be written.
bool write_sheets(const std::filesystem::path& directory) {
  // The loop's list builds all four sheets before the first is written, which is cheap because
  // they hold only labels and callbacks.
  bool written = true;
  for (const Sheet& sheet :
       {outlines_sheet(), day_scenes_sheet(), shapes_sheet(), light_codes_sheet()}) {
    // The call stands left of && on purpose: with the operands swapped, one failed sheet would
    // keep the later ones from being tried.
    written = write_sheet(sheet, directory) && written;
  }
  return written;
}

}  // namespace

// The directory reaches write_sheets() through run_sheet_tool(), which takes it as a callback and
// supplies the exit status.
int main(int argc, char** argv) {
  return tolvane::sheet::run_sheet_tool({argv, static_cast<std::size_t>(argc)},
                                        tolvane::CommandLineOf::picture_sheet, write_sheets);
}
