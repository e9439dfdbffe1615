// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark figures for the framebuffer's heavy operations, beside a plain memset of the
// whole screen for scale.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/look_categories.hpp"
#include "data/look_tables.hpp"
#include "look/look_loop.hpp"
#include "look/look_screen.hpp"
#include "look/vessel_list.hpp"
#include "look_pictures/entry_pictures.hpp"
#include "platform/backend.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"

namespace {

using tolvane::Framebuffer;

Framebuffer selected_screen() {
  Framebuffer fb;
  fb.set_mode();
  return fb;
}

void memset_screen(benchmark::State& state) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(Framebuffer::width) *
                                    Framebuffer::height);
  int value = 0;
  while (state.KeepRunning()) {
    std::memset(pixels.data(), value++ & 15, pixels.size());
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(memset_screen);

void filled_box_full_screen(benchmark::State& state) {
  Framebuffer fb = selected_screen();
  int colour = 0;
  while (state.KeepRunning()) {
    fb.filled_box({0, 0}, {639, 349}, colour++ & 15);
    benchmark::DoNotOptimize(fb.attributes().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(filled_box_full_screen);

// A fill of the whole empty screen; each round fills in a new colour, so all of it is redone.
void paint_full_screen(benchmark::State& state) {
  Framebuffer fb = selected_screen();
  int colour = 1;
  while (state.KeepRunning()) {
    fb.paint({320, 175}, colour, 15);
    colour = colour % 14 + 1;
    benchmark::DoNotOptimize(fb.attributes().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(paint_full_screen);

void circle_radius_100(benchmark::State& state) {
  Framebuffer fb = selected_screen();
  int colour = 0;
  while (state.KeepRunning()) {
    fb.circle({320, 175}, 100, colour++ & 15);
    benchmark::DoNotOptimize(fb.attributes().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(circle_radius_100);

void row_of_80_characters(benchmark::State& state) {
  Framebuffer fb = selected_screen();
  std::string text;
  for (int i = 0; i < Framebuffer::text_columns; ++i) text.push_back(static_cast<char>(33 + i));
  int colour = 0;
  while (state.KeepRunning()) {
    fb.set_colour(colour++ & 15);
    fb.locate(12, 1);
    fb.print_text(text);
    benchmark::DoNotOptimize(fb.attributes().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(row_of_80_characters);

// A backend that answers at once: no keys, no waits, no sound. Look's redraws wait for
// nothing but the fog signal, which these figures leave out.
class StillBackend final : public tolvane::Backend {
 public:
  tolvane::Key poll_key() override { return {}; }
  void delay(double /*seconds*/) override {}
  void tone(double /*frequency_hz*/, double /*duration_ticks*/) override {}
  std::int64_t micros_us() override { return ++now_us_; }

 private:
  std::int64_t now_us_ = 0;
};

// The Look screen of a category after its entry picture and option menu, ready for keys.
struct LookScreen {
  explicit LookScreen(tolvane::Category category) : services(screen, backend) {
    services.screen().set_mode();
    tolvane::draw_look_screen(services);
    const auto table = tolvane::draw_entry_picture(services, category);
    tolvane::option_menu(services, category);
    state = tolvane::start_look_loop(category, table.value());
  }
  Framebuffer screen;
  StillBackend backend;
  tolvane::Services services;
  tolvane::LookLoopState state;
};

// A key's whole redraw: category lights, labels, wake, side, masthead and anchor lights. The
// two keys alternate so each round changes the picture.
void look_keys(benchmark::State& state, char category, char first, char second) {
  LookScreen look(tolvane::category_for_key(category).value());
  bool flip = false;
  while (state.KeepRunning()) {
    tolvane::act_on_look_key(look.services, look.state, flip ? first : second);
    flip = !flip;
    benchmark::DoNotOptimize(look.screen.attributes().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(look_keys, length_key_power_driven, 'A', 'A', 'D');
BENCHMARK_CAPTURE(look_keys, speed_key_power_driven, 'A', 'E', 'G');
BENCHMARK_CAPTURE(look_keys, speed_key_dredger, 'I', 'E', 'G');
BENCHMARK_CAPTURE(look_keys, tow_key_towing, 'L', 'E', 'F');

// "S" draws nothing itself; what it costs is the fresh Look screen it hands over to, with the
// next vessel's entry picture and option menu.
void look_another_ship(benchmark::State& state) {
  LookScreen look(tolvane::Category::power_driven);
  while (state.KeepRunning()) {
    tolvane::draw_look_screen(look.services);
    benchmark::DoNotOptimize(
        tolvane::draw_entry_picture(look.services, tolvane::Category::fishing));
    tolvane::option_menu(look.services, tolvane::Category::fishing);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(look_another_ship);

}  // namespace

BENCHMARK_MAIN();
