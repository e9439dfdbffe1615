// Renders the quiz's picture vocabulary onto contact sheets: every vessel outline as the quiz
// reveals it, every day scene and black day vessel, the day shapes and flags, the light
// symbols and a few light codes with their outlines. Each picture is drawn by the program's
// own operations on the headless backend and cut from the screen as it shows.
//
//   tolvane-picture-sheet [output directory]   (default docs/screens/pictures)
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "contact_sheet.hpp"
#include "data/geometry.hpp"
#include "drawing/day_scenes.hpp"
#include "drawing/light_code.hpp"
#include "drawing/lights_and_shapes.hpp"
#include "drawing/outlines.hpp"
#include "platform/framebuffer.hpp"
#include "platform/headless.hpp"
#include "platform/services.hpp"

namespace {

using tolvane::DayView;
using tolvane::Framebuffer;
using tolvane::Services;
using tolvane::look_window;
using tolvane::quiz_window;

enum class Window : std::uint8_t { quiz, look };

using tolvane::sheet::Crop;

// The quiz's picture area (15, 90)-(285, 200) on the screen.
constexpr Crop picture_area = {15, 69, 285, 223};

struct Picture {
  std::string label;
  std::function<void(Services&)> draw;
  Window window = Window::quiz;
  Crop crop = picture_area;
  int zoom = 1;
};

struct Sheet {
  std::string file;
  std::vector<Picture> pictures;
};

constexpr tolvane::sheet::Grid grid = {
    .columns = 3, .picture_width = picture_area.width(), .picture_height = picture_area.height()};

Framebuffer render(Window window, const std::function<void(Services&)>& draw) {
  tolvane::HeadlessSession session([&](Services& s) {
    s.set_mode();
    if (window == Window::quiz) {
      s.set_window(quiz_window);
      tolvane::sheet::set_quiz_palette(s);
    } else {
      s.set_window(look_window);
    }
    draw(s);
  });
  session.finish();
  return session.screen();
}

Framebuffer render_label(const std::string& text) {
  return render(Window::quiz, [&](Services& s) {
    s.set_colour(15);
    s.locate(1, 1);
    s.print_text(text);
  });
}

bool write_sheet(const Sheet& sheet, const std::filesystem::path& directory) {
  const int count = static_cast<int>(sheet.pictures.size());
  tolvane::sheet::Canvas canvas = grid.canvas(count, 32);
  for (int i = 0; i < count; ++i) {
    const Picture& picture = sheet.pictures[static_cast<std::size_t>(i)];
    const int x = grid.x_of(i);
    const int y = grid.y_of(i);
    const auto label_columns = static_cast<int>(std::min<std::size_t>(picture.label.size(), 33));
    tolvane::sheet::blit_label(canvas, render_label(picture.label), label_columns, x, y);
    canvas.blit(render(picture.window, picture.draw), picture.crop, x, y + Framebuffer::cell_height,
                picture.zoom);
  }
  const std::filesystem::path path = directory / sheet.file;
  return tolvane::sheet::report_written(canvas.write(path), path);
}

constexpr int reveal_blue = 11;

Picture reveal(const std::string& label, int outline_number) {
  return {label, [=](Services& s) { tolvane::draw_outline(s, outline_number, reveal_blue); }};
}

Picture day(const std::string& label, std::function<void(Services&)> vessel) {
  return {label, [vessel = std::move(vessel)](Services& s) {
            tolvane::draw_day_background(s);
            vessel(s);
          }};
}

Picture lights_then_reveal(const std::string& label, const std::string& code, int outline_number) {
  return {label, [=](Services& s) {
            tolvane::draw_light_code(s, code);
            tolvane::draw_outline(s, outline_number, reveal_blue);
          }};
}

Sheet outlines_sheet() {
  return {"outlines.png",
          {reveal("1 starboard side", 1), reveal("2 port side", 2), reveal("3 end-on", 3),
           reveal("5 quarter", 5), reveal("6 low vessel", 6), reveal("7 sailing", 7),
           reveal("8 sailing, ahead", 8), reveal("10 tug and towed ship", 10),
           reveal("11 tug and long tow", 11)}};
}

Sheet day_scenes_sheet() {
  using namespace tolvane;
  return {"day_scenes.png",
          {{"day scene: starboard", [](Services& s) { draw_day_scene(s, DayView::starboard); }},
           {"day scene: port", [](Services& s) { draw_day_scene(s, DayView::port); }},
           {"day scene: end-on", [](Services& s) { draw_day_scene(s, DayView::end_on); }},
           {"day scene: quarter", [](Services& s) { draw_day_scene(s, DayView::quarter); }},
           day("sailing, sails filled white",
               [](Services& s) {
                 draw_sailing_outline(s, 0);
                 s.paint({140, 125}, 15, 6);
                 s.paint({175, 125}, 15, 6);
               }),
           day("sailing, ahead", [](Services& s) { draw_sailing_end_outline(s, 0); }),
           day("low vessel", [](Services& s) { draw_low_outline(s, 0); }),
           day("tug and towed ship",
               [](Services& s) {
                 draw_tow_tug(s, 0);
                 draw_towed_ship(s, 0);
               }),
           day("tug and long tow", [](Services& s) {
             draw_tow_tug(s, 0);
             draw_long_tow(s, 0);
           })}};
}

Sheet shapes_sheet() {
  using namespace tolvane;
  // The flags are small: this cut of (25, 175)-(120, 195) is shown four times over.
  const Crop flag_crop = {25, 76, 91, 104};
  return {"shapes.png",
          {day("balls, diamonds on the mast",
               [](Services& s) {
                 draw_day_scene(s, DayView::starboard);
                 draw_balls(s, {150, 179}, 1);
                 draw_diamonds(s, {150, 170}, 1);
                 draw_balls(s, {150, 160}, 1);
                 draw_balls(s, {135, 152}, 2);
                 draw_diamonds(s, {165, 153}, 2);
               }),
           day("cones, basket, cone up",
               [](Services& s) {
                 draw_day_scene(s, DayView::port);
                 draw_fishing_cones(s);
                 draw_basket(s);
                 draw_cone_up(s);
               }),
           day("cylinder",
               [](Services& s) {
                 draw_day_scene(s, DayView::port);
                 draw_cylinder(s);
               }),
           {"flags: hauling, nets fast",
            [](Services& s) {
              draw_day_background(s);
              draw_hauling_flag(s, {30, 190});
              draw_nets_fast_flag(s, {55, 190});
            },
            Window::quiz, flag_crop, 4},
           {"flags: shooting, pair trawling",
            [](Services& s) {
              draw_day_background(s);
              draw_shooting_flag(s, {30, 190});
              draw_pair_trawling_flag(s, {55, 190});
            },
            Window::quiz, flag_crop, 4},
           {"flags: pilot",
            [](Services& s) {
              draw_day_background(s);
              draw_pilot_flag(s, {30, 190});
            },
            Window::quiz, flag_crop, 4},
           day("cone down",
               [](Services& s) {
                 draw_sailing_outline(s, 0);
                 s.paint({140, 125}, 15, 6);
                 s.paint({175, 125}, 15, 6);
                 draw_cone_down(s);
               }),
           {"lights, lantern, small lights",
            [](Services& s) {
              draw_light(s, {60, 170}, 1);
              draw_light(s, {80, 170}, 2);
              draw_light(s, {100, 170}, 3);
              draw_light(s, {120, 170}, 6);
              draw_combined_lantern(s, {146, 125});
              draw_small_light(s, {60, 130}, 3);
              draw_small_light(s, {80, 130}, 1);
              draw_tow_tug(s, reveal_blue);
              draw_tow_lights(s, 3, 3, 3, 1);
            }},
           {"Look: arc and all-round lights",
            [](Services& s) {
              // Look's night sky is attribute 1; its lights keep the usual colours.
              s.filled_box({7, 90}, {143, 200}, 1);
              const std::array look_colours = {4, 2, 14, 15};
              for (std::size_t i = 0; i < look_colours.size(); ++i) {
                const double x = 20.0 + (15.0 * static_cast<double>(i));
                draw_sectored_light(s, {x, 170}, look_colours.at(i));
                draw_all_round_light(s, {x + 2, 130}, look_colours.at(i));
              }
            },
            Window::look}}};
}

Sheet light_codes_sheet() {
  return {"light_codes.png",
          {lights_then_reveal("power-driven, starboard", "0000000000000000203000000300", 1),
           lights_then_reveal("power-driven, ahead", "0003000300000000210000000000", 3),
           lights_then_reveal("not under command, port", "0000000000000110010000000000", 2),
           lights_then_reveal("trawling, starboard", "0003000000000000200000002300", 1),
           lights_then_reveal("hampered tow, quarter", "0000000000131000000006300000", 5),
           {"fog code on a grey panel",
            [](Services& s) {
              s.filled_box({15, 90}, {285, 200}, 8);
              tolvane::draw_light_code(s, "8883188888888888888888888888");
              tolvane::draw_outline(s, 3, 0);
            }},
           {"every slot lit white",
            [](Services& s) { tolvane::draw_light_code(s, std::string(28, '3')); }}}};
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path directory = argc > 1 ? argv[1] : "docs/screens/pictures";
  if (!tolvane::sheet::create_output_directory(directory)) return 1;
  bool written = true;
  for (const Sheet& sheet :
       {outlines_sheet(), day_scenes_sheet(), shapes_sheet(), light_codes_sheet()}) {
    written = write_sheet(sheet, directory) && written;
  }
  return written ? 0 : 1;
}
