// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help and --version answer and exit, the options are taken, and
// anything else is named and refused with the usage on standard error. None needs a display.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/tool_run.hpp"

namespace {

using tolvane::test::quoted;
using tolvane::test::read_file;
using tolvane::test::TempDir;

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// The program's standard output and error go to files of the test's folder (standard output
// where `output` says, when it says), and the learner's record is looked for in that folder.
Outcome run_with(const TempDir& dir, const std::string& arguments,
                 const std::string& environment = "", const std::string& output = "") {
  const std::string out = (dir / "out.txt").string();
  const std::string err = (dir / "err.txt").string();
  // No display for the program, so that it could not open a window even if it tried.
  // A time limit, so that a program that did find a screen to open fails instead of hanging.
  const std::string command =
      "env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" + quoted((dir / "data").string()) + " " +
      environment + " timeout 20 " + TOLVANE_BIN + " " + arguments + " >" +
      (output.empty() ? quoted(out) : output) + " 2>" + quoted(err);
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(out), read_file(err)};
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
  const TempDir dir;
  for (const char* arguments : {"--help", "-h", "--help --version", "--mute -h"}) {
    const Outcome help = run_with(dir, arguments);
    EXPECT_EQ(help.status, 0) << arguments;
    EXPECT_EQ(help.out.rfind("Usage: tolvane", 0), 0U) << arguments << " gave: " << help.out;
    for (const char* option : {"--fullscreen", "--window", "--mute", "--volume N", "--seed N"}) {
      EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(help.err, "") << arguments;
  }

  const Outcome version = run_with(dir, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("tolvane ") + TOLVANE_VERSION + "\n");
  EXPECT_EQ(version.err, "");
}

// An answer that could not be written is a failure, said in one line where it can be seen.
TEST(CommandLine, HelpAndVersionFailOnAFullOutput) {
  const TempDir dir;
  for (const char* arguments : {"--help", "-h", "--version"}) {
    const Outcome full = run_with(dir, arguments, "", "/dev/full");
    EXPECT_EQ(full.status, 1) << arguments;
    EXPECT_EQ(full.err, "tolvane: cannot write to standard output: No space left on device\n")
        << arguments;
  }
}

// Every argument is checked, even after --help or --version, and the first mistake is named.
TEST(CommandLine, ABadOptionOrValueIsNamedThenTheUsageOnStandardErrorAndStatus2) {
  const TempDir dir;
  struct Case {
    const char* arguments;
    const char* first_line;
  };
  for (const Case& c : {
           Case{"--hepl", "tolvane: unknown option \"--hepl\"\n"},
           Case{"quiz", "tolvane: unexpected argument \"quiz\"\n"},
           Case{"--version now", "tolvane: unexpected argument \"now\"\n"},
           Case{"--help --bogus", "tolvane: unknown option \"--bogus\"\n"},
           Case{"-", "tolvane: unexpected argument \"-\"\n"},
           // "--" ends the options, and the program takes nothing after them.
           Case{"-- --help", "tolvane: unexpected argument \"--help\"\n"},
           Case{"--mute -- quiz", "tolvane: unexpected argument \"quiz\"\n"},
           Case{"-- --", "tolvane: unexpected argument \"--\"\n"},
           Case{"--mute=yes", "tolvane: option \"--mute\" takes no value\n"},
           Case{"--volume", "tolvane: option \"--volume\" needs a value\n"},
           Case{"--record", "tolvane: option \"--record\" needs a value\n"},
           Case{"--record=", "tolvane: option \"--record\" needs a FILE\n"},
           Case{"--no-record=yes", "tolvane: option \"--no-record\" takes no value\n"},
           Case{"--review=all", "tolvane: option \"--review\" takes no value\n"},
           Case{"--seed=",
                "tolvane: --seed needs a whole number from 0 to 18446744073709551615, "
                "not \"\"\n"},
           Case{"--volume 101",
                "tolvane: --volume needs a whole number from 0 to 100, not \"101\"\n"},
           Case{"--volume=-5",
                "tolvane: --volume needs a whole number from 0 to 100, not \"-5\"\n"},
           Case{"--volume 50%",
                "tolvane: --volume needs a whole number from 0 to 100, not \"50%\"\n"},
           Case{"--volume ' 5'",
                "tolvane: --volume needs a whole number from 0 to 100, not \" 5\"\n"},
           Case{"--seed 18446744073709551616",
                "tolvane: --seed needs a whole number from 0 to 18446744073709551615, not "
                "\"18446744073709551616\"\n"},
           Case{
               "--seed -1",
               "tolvane: --seed needs a whole number from 0 to 18446744073709551615, not \"-1\"\n"},
       }) {
    const Outcome outcome = run_with(dir, c.arguments);
    EXPECT_EQ(outcome.status, 2) << c.arguments;
    EXPECT_EQ(outcome.out, "") << c.arguments;
    EXPECT_EQ(outcome.err.rfind(c.first_line, 0), 0U) << c.arguments << " gave: " << outcome.err;
    EXPECT_NE(outcome.err.find("Usage: tolvane"), std::string::npos) << c.arguments;
  }
}

// Good options get as far as looking for a display, which there is none of here.
TEST(CommandLine, GoodOptionsAreTakenAndTheProgramStarts) {
  const TempDir dir;
  for (const char* arguments :
       {"--fullscreen", "--window --mute", "--volume 0", "--volume=100", "--volume 007",
        "--seed 18446744073709551615", "--seed=0 --fullscreen --window --volume 35", "--",
        "--mute --", "--no-record", "--review", "--record=/dev/null --no-record"}) {
    const Outcome outcome = run_with(dir, arguments, "SDL_VIDEODRIVER=x11");
    EXPECT_EQ(outcome.status, 1) << arguments;
    EXPECT_EQ(outcome.err.rfind("tolvane: cannot open a window", 0), 0U)
        << arguments << " gave: " << outcome.err;
  }
}

// A file that is not a record is refused in one line, before any window is looked for.
TEST(CommandLine, AFileThatIsNoRecordIsRefusedWithStatus2) {
  const TempDir dir;
  const std::string file = (dir / "not a record.txt").string();
  std::ofstream(file) << "my notes\n";
  const Outcome outcome = run_with(dir, "--record " + quoted(file), "SDL_VIDEODRIVER=x11");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.err, "tolvane: \"" + file + "\" is not a Tolvane record\n");
  EXPECT_EQ(read_file(file), "my notes\n");
}

// Without any display the program says what it needs, not only which drivers it tried.
TEST(CommandLine, WithNoDisplayTheMessageSaysWhatToDo) {
  const TempDir dir;
  // Only the X11 driver, so that no other kind of screen (a console's KMS) is tried.
  const Outcome outcome = run_with(dir, "", "SDL_VIDEODRIVER=x11");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.err.find("tolvane: cannot open a window"), std::string::npos) << outcome.err;
  EXPECT_NE(outcome.err.find("set DISPLAY"), std::string::npos) << outcome.err;
}

}  // namespace
