// The Tolvane program: the whole teaching program in an SDL2 window.
#include <cstdio>
#include <exception>
#include <string_view>

#include "platform/backend.hpp"
#include "platform/framebuffer.hpp"
#include "platform/sdl_backend.hpp"
#include "platform/services.hpp"
#include "shell/program.hpp"

namespace {

constexpr std::string_view usage =
    "Usage: tolvane [--help | --version]\n"
    "Learn the lights, day shapes and fog signals of the International Regulations\n"
    "for Preventing Collisions at Sea (1972): look at any vessel, or take a quiz.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Alt+Enter or F11 toggles full screen; closing the window ends the program.\n";

int run_window() {
  tolvane::Framebuffer screen;
  try {
    tolvane::SdlBackend backend(screen);
    tolvane::Services io(screen, backend);
    try {
      tolvane::run_program(io);
    } catch (const tolvane::QuitRequested&) {
      // The window was closed or a signal arrived: a normal end.
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tolvane: %s\n", error.what());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::fwrite(usage.data(), 1, usage.size(), stdout);
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::printf("tolvane %s\n", TOLVANE_VERSION);
    return 0;
  }
  if (argc > 1) {
    std::fwrite(usage.data(), 1, usage.size(), stderr);
    return 2;
  }
  return run_window();
}
