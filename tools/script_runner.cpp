// tolvane-script: runs Tolvane on the headless backend under a script of keys, waits and
// captures, so that tests and other programs can drive it and look at what it shows.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/script.hpp"
#include "shell/program.hpp"

namespace {

constexpr std::string_view usage =
    "Usage: tolvane-script [FILE]\n"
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
    "runs; standard input is checked and carried out line by line.\n"
    "\n"
    "Exit status: 0 the script ran to its end, or end saw the program end; 1 a capture\n"
    "could not be written, the script could not be read, or the program failed; 2 a bad\n"
    "line or command line; 3 end found the program waiting for a key with none queued.\n";

int exit_code(tolvane::ScriptExit exit) {
  return static_cast<int>(exit);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view argument = argc > 1 ? std::string_view(argv[1]) : std::string_view("-");
  if (argument == "--help") {
    std::cout << usage;
    return 0;
  }
  if (argc > 2 || (argument.size() > 1 && argument.front() == '-')) {
    std::cerr << usage;
    return exit_code(tolvane::ScriptExit::bad_script);
  }
  if (argument == "-") {
    return exit_code(tolvane::run_script(std::cin, tolvane::ScriptSource::live,
                                         tolvane::run_program, std::cout, std::cerr));
  }
  std::error_code error;
  if (std::filesystem::is_directory(std::filesystem::path(argument), error)) {
    std::cerr << "tolvane-script: cannot read " << argument << ": it is a directory\n";
    return exit_code(tolvane::ScriptExit::failed);
  }
  std::ifstream file{std::string(argument)};
  if (!file) {
    std::cerr << "tolvane-script: cannot read " << argument << '\n';
    return exit_code(tolvane::ScriptExit::failed);
  }
  return exit_code(tolvane::run_script(file, tolvane::ScriptSource::whole_file,
                                       tolvane::run_program, std::cout, std::cerr));
}
