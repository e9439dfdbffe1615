// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Tolvane program: the whole teaching program in an SDL2 window.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/backend.hpp"
#include "platform/command_line.hpp"
#include "platform/framebuffer.hpp"
#include "platform/sdl_backend.hpp"
#include "platform/services.hpp"
#include "shell/program.hpp"

namespace {

constexpr std::string_view program_name = "tolvane";

std::string usage() {
  return "Usage: tolvane [OPTION]...\n"
         "Learn the lights, day shapes and fog signals of the International Regulations\n"
         "for Preventing Collisions at Sea (1972): look at any vessel, or take a quiz.\n"
         "\n" +
         tolvane::option_lines(tolvane::CommandLineOf::window_program) +
         "\n"
         "Alt+Enter or F11 toggles full screen; closing the window ends the program.\n";
}

constexpr std::string_view no_display_hint =
    "tolvane: no display was found. Start Tolvane from a desktop session, or set DISPLAY to a\n"
    "running X server (for example DISPLAY=:0) or WAYLAND_DISPLAY to a Wayland one.\n";

using RunOptions = tolvane::ProgramOptions;

// A display variable that names no running server is as good as none: both get the hint.
bool has_display() {
  return tolvane::display_server_answers();
}

// Runs the program; a signal that ended it gives the status shells expect, 128 + its number,
// after the same shut-down as closing the window.
int run_window(const RunOptions& options) {
  tolvane::Framebuffer screen;
  try {
    tolvane::SdlBackend backend(screen, options.settings);
    tolvane::Services services(screen, backend);
    if (options.seed) services.fix_seed(*options.seed);
    try {
      tolvane::run_program(services);
    } catch (const tolvane::QuitRequested& quit) {
      if (quit.signal_number() != 0) return 128 + quit.signal_number();
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tolvane: %s\n", error.what());
    if (!has_display()) std::fwrite(no_display_hint.data(), 1, no_display_hint.size(), stderr);
    return 1;
  }
  return 0;
}

// Names what was not understood, then the usage; status 2.
int refuse(const tolvane::CommandLineRefusal& refusal) {
  std::fprintf(stderr, "tolvane: %s\n", refusal.message.c_str());
  const std::string text = usage();
  std::fwrite(text.data(), 1, text.size(), stderr);
  return 2;
}

int answer(tolvane::Request question) {
  const std::string text = question == tolvane::Request::version
                               ? std::string("tolvane ") + TOLVANE_VERSION + "\n"
                               : usage();
  return tolvane::answer_on_standard_output(program_name, text);
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<char* const> arguments(argv, static_cast<std::size_t>(argc));
  const tolvane::ParsedCommandLine parsed =
      tolvane::parse_command_line(arguments.subspan(1), tolvane::CommandLineOf::window_program);
  if (const auto* refusal = std::get_if<tolvane::CommandLineRefusal>(&parsed)) {
    return refuse(*refusal);
  }
  const auto& options = std::get<RunOptions>(parsed);
  if (options.request != tolvane::Request::run) return answer(options.request);
  return run_window(options);
}
