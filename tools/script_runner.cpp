// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// tolvane-script: runs Tolvane on the headless backend under a script of keys, waits and
// captures, so that tests and other programs can drive it and look at what it shows.
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "platform/command_line.hpp"
#include "platform/services.hpp"
#include "record/record_choice.hpp"
#include "script/script.hpp"
#include "shell/program.hpp"

namespace {

constexpr std::string_view program_name = "tolvane-script";
constexpr std::size_t mebibyte = std::size_t{1024} * 1024;

std::string usage() {
  return "Usage: tolvane-script [OPTION]... [--] [FILE]\n"
         "Runs Tolvane from its start on the headless backend (a virtual clock, no window, no\n"
         "sound) and carries out the script in FILE, or on standard input when FILE is absent\n"
         "or \"-\", one command a line:\n"
         "\n"
         "  type TEXT     queue each character of TEXT (printable, no blanks) as a key\n"
         "  key NAME      queue one named key: space enter escape backspace tab up down left\n"
         "                right home end pgup pgdn insert delete f1 ... f12\n"
         "  run           run until the program polls and finds no key waiting, or ends\n"
         "  wait SECONDS  run for that many seconds of the virtual clock, a day at most\n"
         "  shot FILE     write the screen as a 640 x 350 RGB PNG\n"
         "  text FILE     write the text read back from the screen: 25 lines of 80 characters\n"
         "  tones FILE    write every tone queued so far as CSV (start_s,frequency_hz,ticks)\n"
         "  end           run until the program ends\n"
         "\n"
         "Blank lines and lines starting with # are skipped. After each line it carries out\n"
         "the runner writes \"ok N\", N the line's number. A FILE is checked whole before it\n"
         "runs (a FILE that is a pipe, as far as " +
         std::to_string(tolvane::script_checked_ahead_bytes / mebibyte) +
         " MiB of commands ahead); standard input is\n"
         "checked and carried out line by line. At most " +
         std::to_string(tolvane::HeadlessSession::most_keys_waiting) +
         " keys wait for the program to\n"
         "read them: a line that would queue more is refused.\n"
         "\n"
         "Options, before FILE (\"--\" ends them, for a FILE whose name starts with \"-\"):\n" +
         tolvane::option_lines(tolvane::CommandLineOf::script_runner) +
         "\n"
         "Exit status: 0 the script ran to its end, or end saw the program end; 1 a capture\n"
         "could not be written, the script could not be read, or the program failed; 2 a bad\n"
         "line (or one that would queue too many keys) or command line; 3 end found the program\n"
         "waiting for a key with none queued.\n";
}

// The enumerators' own values reach the shell, so renumbering ScriptExit changes the statuses that
// usage() promises.
int exit_code(tolvane::ScriptExit exit) {
  return static_cast<int>(exit);
}

// The whole program, its seedings made repeatable when a seed was given, keeping its answers
// in the record.
tolvane::Program program_for(const tolvane::ProgramOptions& options, tolvane::Record& record) {
  const tolvane::ProgramSetup setup = {
      .record = record,
      .range_at_start =
          options.review ? tolvane::RangeAtStart::review : tolvane::RangeAtStart::default_range};
  // Seed and setup are captured by value because setup is a local that is gone by the time the
  // callable runs. The record still belongs to the caller and must outlive the callable.
  return [seed = options.seed, setup](tolvane::Services& services) {
    // Fixed before the program starts, so that its first seeding is already repeatable. The test
    // is whether a seed was given, so a seed of 0 counts.
    if (seed) services.fix_seed(*seed);
    tolvane::run_program_with(services, setup);
  };
}

int run_script_file(const std::string& path, const tolvane::Program& program) {
  std::error_code error;
  // Some standard libraries open a directory as a stream without complaint and fail only on
  // reading, so it is refused by name here. With the error_code overload a missing path yields
  // false instead of throwing, and the open below reports it.
  if (std::filesystem::is_directory(std::filesystem::path(path), error)) {
    std::cerr << program_name << ": cannot read " << path << ": it is a directory\n";
    return exit_code(tolvane::ScriptExit::failed);
  }
  std::ifstream file(path);
  if (!file) {
    std::cerr << program_name << ": cannot read " << path << '\n';
    return exit_code(tolvane::ScriptExit::failed);
  }
  return exit_code(
      tolvane::run_script(file, tolvane::ScriptSource::whole_file, program, std::cout, std::cerr));
}

volatile std::sig_atomic_t signal_received = 0;

// Notes the signal and closes standard input, so that a script read from it ends at its next
// line, or at once when the runner is waiting for one: the program is then ended as at the end
// of its input, and what its record holds up is written before the runner ends.
extern "C" void end_at_next_line(int signal_number) {
  signal_received = signal_number;
  ::close(STDIN_FILENO);
}

// SIGTERM, SIGINT and SIGHUP end the run through its shut-down; a read they break off is not
// taken up again.
void end_runs_on_signals() {
  struct sigaction action {};
  action.sa_handler = end_at_next_line;
  sigemptyset(&action.sa_mask);
  for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
    sigaction(signal_number, &action, nullptr);
  }
}

// Runs the script named, or the one on standard input, under the options.
int run_with(const tolvane::ProgramOptions& options) {
  end_runs_on_signals();
  tolvane::OpenedRecord opened =
      tolvane::record_for(options, tolvane::RecordByDefault::none, program_name);
  if (const auto* refusal = std::get_if<tolvane::RecordRefusal>(&opened)) {
    std::cerr << program_name << ": " << refusal->message << '\n';
    return exit_code(tolvane::ScriptExit::bad_script);
  }
  tolvane::Record& record = *std::get<std::unique_ptr<tolvane::Record>>(opened);
  const tolvane::Program program = program_for(options, record);
  const std::string script = options.operand.value_or("-");
  const int status = script == "-"
                         ? exit_code(tolvane::run_script(std::cin, tolvane::ScriptSource::live,
                                                         program, std::cout, std::cerr))
                         : run_script_file(script, program);
  // What another program's lock still holds up is written before the runner ends.
  record.keep_waiting_answers_at_exit();
  // A signal that ended the run gives the status shells expect, 128 + its number.
  return signal_received != 0 ? 128 + static_cast<int>(signal_received) : status;
}

}  // namespace

int main(int argc, char** argv) {
  return tolvane::run_command_line({argv, static_cast<std::size_t>(argc)},
                                   tolvane::CommandLineOf::script_runner, usage(), run_with);
}
