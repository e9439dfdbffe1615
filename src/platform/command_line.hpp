// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command lines of tolvane, tolvane-script and the sheet and book tools: one table of
// options, each row saying which programs take it, one row for each program saying what
// arguments it takes besides them, and one wording for every refusal, so that every program
// names a mistake alike.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/sdl_backend.hpp"

namespace tolvane {

// The program whose command line is read; it decides which options and arguments are taken.
enum class CommandLineOf : std::uint8_t {
  window_program,  // tolvane: the window, the sound and the run
  script_runner,   // tolvane-script: headless, so only what shapes the run itself
  picture_sheet,   // tolvane-picture-sheet [DIR]
  fog_sheet,       // tolvane-fog-sheet [DIR]
  pool_sheet,      // tolvane-pool-sheet [DIR]
  quiz_sheet,      // tolvane-quiz-sheet [DIR]
  look_sheet,      // tolvane-look-sheet [DIR]
  book,            // tolvane-book DIR
  report,          // tolvane-report FILE... -o DIR
};

enum class Request : std::uint8_t { run, help, version };

// What a command line asks for once every argument is read.
struct ProgramOptions {
  Request request = Request::run;  // the first of --help and --version wins
  SdlSettings settings;
  bool muted = false;  // --mute, which wins over --volume whatever their order
  std::optional<std::uint64_t> seed;
  std::optional<std::string> record_file;  // --record FILE
  bool no_record = false;                  // --no-record, which wins over --record
  bool review = false;                     // --review
  std::optional<std::string> key_log;      // --key-log FILE
  std::optional<std::string> operand;      // the runner's FILE or a tool's DIR, when given
  std::vector<std::string> operands;       // every FILE of a tool that takes many
  std::optional<std::string> output;       // -o DIR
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

// The program's name, as its messages begin.
std::string_view program_name(CommandLineOf program);

// Writes an answer to --help or --version on standard output. Returns the exit status: 0, or 1
// after one line on standard error, naming the program, when it could not all be written.
int answer_on_standard_output(std::string_view program_name, std::string_view text);

// Reads a program's or a tool's whole command line, its name first, and runs it with the
// options, returning the status `run` gives. A refusal is named on standard error in one line,
// the usage after it, for status 2; --help writes the usage on standard output and --version
// the program's name and version. Either way `run` is not called, so a program writes nothing
// before its arguments are checked.
int run_command_line(std::span<char* const> command_line, CommandLineOf program,
                     std::string_view usage, const std::function<int(const ProgramOptions&)>& run);

}  // namespace tolvane
