// The Tolvane program: the whole teaching program in an SDL2 window.
#include <cstdio>
#include <cstdlib>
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

constexpr std::string_view no_display_hint =
    "tolvane: no display was found. Start Tolvane from a desktop session, or set DISPLAY to a\n"
    "running X server (for example DISPLAY=:0) or WAYLAND_DISPLAY to a Wayland one.\n";

bool has_display() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

int run_window() {
  tolvane::Framebuffer screen;
  try {
    tolvane::SdlBackend backend(screen);
    tolvane::Services services(screen, backend);
    try {
      tolvane::run_program(services);
    } catch (const tolvane::QuitRequested&) {
      // The window was closed or a signal arrived: a normal end.
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tolvane: %s\n", error.what());
    if (!has_display()) std::fwrite(no_display_hint.data(), 1, no_display_hint.size(), stderr);
    return 1;
  }
  return 0;
}

// Names what was not understood, then the usage; status 2.
int refuse(std::string_view argument) {
  const bool option = argument.size() > 1 && argument.front() == '-';
  std::fprintf(stderr, "tolvane: %s \"%.*s\"\n", option ? "unknown option" : "unexpected argument",
               static_cast<int>(argument.size()), argument.data());
  std::fwrite(usage.data(), 1, usage.size(), stderr);
  return 2;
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
    const bool first_understood =
        std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "--version";
    return refuse(argv[first_understood ? 2 : 1]);
  }
  return run_window();
}
