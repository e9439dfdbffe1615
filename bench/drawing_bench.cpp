// Google Benchmark figures for the framebuffer's heavy operations, beside a plain memset of the
// whole screen for scale.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/framebuffer.hpp"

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

}  // namespace

BENCHMARK_MAIN();
