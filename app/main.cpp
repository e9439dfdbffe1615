// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Tolvane program: the whole teaching program in an SDL2 window.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/backend.hpp"
#include "platform/command_line.hpp"
#include "platform/framebuffer.hpp"
#include "platform/key_log.hpp"
#include "platform/sdl_backend.hpp"
#include "platform/services.hpp"
#include "record/record_choice.hpp"
#include "shell/program.hpp"

namespace {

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

// Opens the key log for writing, refusing what is not a regular file (a FIFO with no reader
// would hold the program up before its window opened); a reason when it cannot.
std::optional<std::string> open_key_log(const std::string& path, std::ofstream& log) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    return S_ISDIR(status.st_mode) ? std::strerror(EISDIR) : "not a regular file";
  }
  // Opened without waiting, and checked again once open, in case it was swapped meanwhile.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return std::strerror(errno);
  const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  ::close(fd);
  if (!regular) return std::string("not a regular file");
  log.open(path, std::ios::out | std::ios::trunc);
  if (!log) return std::string("cannot be written");
  return std::nullopt;
}

// Runs the program on the backend, through the key log when there is one.
void run_with(tolvane::Backend& backend, tolvane::Framebuffer& screen, std::ofstream* key_log,
              const tolvane::ProgramOptions& options, const tolvane::ProgramSetup& setup) {
  std::optional<tolvane::KeyLog> logged;
  if (key_log != nullptr) logged.emplace(backend, *key_log);
  tolvane::Services services(screen, logged ? static_cast<tolvane::Backend&>(*logged) : backend);
  if (options.seed) services.fix_seed(*options.seed);
  tolvane::run_program_with(services, setup);
}

// Runs the program; a signal that ended it gives the status shells expect, 128 + its number,
// after the same shut-down as closing the window.
int run_window(const tolvane::ProgramOptions& options) {
  std::ofstream key_log;
  if (options.key_log) {
    if (const std::optional<std::string> reason = open_key_log(*options.key_log, key_log)) {
      std::fprintf(stderr, "tolvane: the key log %s: %s\n", options.key_log->c_str(),
                   reason->c_str());
      return 2;
    }
  }
  // A file that is not a record is refused before the window opens.
  tolvane::OpenedRecord opened =
      tolvane::record_for(options, tolvane::RecordByDefault::learners_file, "tolvane");
  if (const auto* refusal = std::get_if<tolvane::RecordRefusal>(&opened)) {
    std::fprintf(stderr, "tolvane: %s\n", refusal->message.c_str());
    return 2;
  }
  tolvane::Record& record = *std::get<std::unique_ptr<tolvane::Record>>(opened);
  const tolvane::RangeAtStart range_at_start =
      options.review ? tolvane::RangeAtStart::review : tolvane::RangeAtStart::default_range;
  tolvane::Framebuffer screen;
  try {
    tolvane::SdlBackend backend(screen, options.settings);
    int status = 0;
    try {
      run_with(backend, screen, options.key_log ? &key_log : nullptr, options,
               {.record = record, .range_at_start = range_at_start});
    } catch (const tolvane::QuitRequested& quit) {
      if (quit.signal_number() != 0) status = 128 + quit.signal_number();
    }
    // Whether it ends by its menu, its window or a signal, the program writes what its record
    // still holds up, while a second signal still only asks it to end.
    record.keep_waiting_answers_at_exit();
    return status;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tolvane: %s\n", error.what());
    // A display variable that names no running server is as good as none: both get the hint.
    if (!tolvane::display_server_answers())
      std::fwrite(no_display_hint.data(), 1, no_display_hint.size(), stderr);
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  return tolvane::run_command_line({argv, static_cast<std::size_t>(argc)},
                                   tolvane::CommandLineOf::window_program, usage(), run_window);
}
