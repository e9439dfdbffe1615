// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command lines of tolvane and tolvane-script: one table of options, each row saying which
// of the two programs takes it, and one wording for every refusal, so that both programs name
// a mistake alike.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/sdl_backend.hpp"

namespace tolvane {

// The program whose command line is read; it decides which options are taken.
enum class CommandLineOf : std::uint8_t {
  window_program,  // tolvane: the window, the sound and the run
  script_runner,   // tolvane-script: headless, so only what shapes the run itself
};

enum class Request : std::uint8_t { run, help, version };

// What a command line asks for once every argument is read.
struct ProgramOptions {
  Request request = Request::run;  // the first of --help and --version wins
  SdlSettings settings;
  bool muted = false;  // --mute, which wins over --volume whatever their order
  std::optional<std::uint64_t> seed;
  std::optional<std::string> script;  // the runner's FILE, when given
};

// What was not understood, in one line without the program's name.
struct CommandLineRefusal {
  std::string message;
};

using ParsedCommandLine = std::variant<ProgramOptions, CommandLineRefusal>;

// Reads the arguments after the program's name. Every argument is checked before a question
// is answered, so a mistake is never hidden behind --help; "--" ends the options.
ParsedCommandLine parse_command_line(std::span<char* const> arguments, CommandLineOf program);

// The usage's lines for the options that program takes, two blanks before each name.
std::string option_lines(CommandLineOf program);

// Writes an answer to --help or --version on standard output. Returns the exit status: 0, or 1
// after one line on standard error, naming the program, when it could not all be written.
int answer_on_standard_output(std::string_view program_name, std::string_view text);

}  // namespace tolvane
