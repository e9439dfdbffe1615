// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The least an SDL2 program can do that looks like the program at a prompt: a 1280 x 960 window
// surface (no renderer, framebuffer acceleration off), a blue screen, one 16 x 28 rectangle
// blinking at 5 Hz, and a sound device open that plays silence. run_idle_bench.sh runs it
// beside the real program, so that each figure of the program is a ratio to this one.
//   tolvane_reference_window [TITLE [paused]]
// With "paused" the sound device is opened and left paused, to show what pausing saves.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int window_width = 1280;
constexpr int window_height = 960;
constexpr SDL_Rect marker{400, 600, 16, 28};
// 0.1 s shown and 0.1 s blank, as the prompt marker blinks.
constexpr Uint32 blink_half_period_ms = 100;

void SDLCALL play_silence(void* /*userdata*/, Uint8* stream, int length) {
  std::memset(stream, 0, static_cast<std::size_t>(length));
}

SDL_AudioDeviceID open_silent_device(bool paused) {
  SDL_AudioSpec wanted{};
  wanted.freq = 48'000;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  wanted.callback = play_silence;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device != 0 && !paused) SDL_PauseAudioDevice(device, 0);
  return device;
}

void paint(SDL_Window* window, const SDL_Rect* area, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return;
  SDL_FillRect(surface, area, SDL_MapRGB(surface->format, r, g, b));
  if (area == nullptr) {
    SDL_UpdateWindowSurface(window);
  } else {
    SDL_UpdateWindowSurfaceRects(window, area, 1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* title = argc > 1 ? argv[1] : "Tolvane reference";
  const bool paused = argc > 2 && std::strcmp(argv[2], "paused") == 0;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "reference: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        window_width, window_height, 0);
  if (window == nullptr) {
    std::fprintf(stderr, "reference: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  paint(window, nullptr, 0, 0, 0xAA);
  SDL_AudioDeviceID audio = 0;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) audio = open_silent_device(paused);

  bool shown = false;
  Uint32 next_blink = SDL_GetTicks() + blink_half_period_ms;
  for (;;) {
    const Uint32 now = SDL_GetTicks();
    const int wait_ms =
        static_cast<int>(std::max<Sint32>(0, static_cast<Sint32>(next_blink - now)));
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, wait_ms) != 0) {
      if (event.type == SDL_QUIT) break;
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        paint(window, nullptr, 0, 0, 0xAA);
      }
      continue;
    }
    shown = !shown;
    paint(window, &marker, 0, shown ? 0xAA : 0, 0);
    next_blink += blink_half_period_ms;
  }
  if (audio != 0) SDL_CloseAudioDevice(audio);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
