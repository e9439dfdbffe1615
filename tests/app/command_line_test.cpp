// The program's command line: --help and --version answer and exit; anything else is named and
// refused with the usage on standard error. None of these needs a display.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

std::string slurp(const std::string& path) {
  std::string text;
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return text;
  std::array<char, 4096> buffer{};
  for (std::size_t n = 0; (n = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0;) {
    text.append(buffer.data(), n);
  }
  return text;
}

Outcome run_with(const std::string& arguments, const std::string& environment = "") {
  // CTest runs each test in a process of its own, in parallel: the files carry its number.
  const std::string stem = ::testing::TempDir() + "tolvane_cli_" + std::to_string(::getpid());
  const std::string out = stem + ".out";
  const std::string err = stem + ".err";
  // No display for the program, so that it could not open a window even if it tried.
  // A time limit, so that a program that did find a screen to open fails instead of hanging.
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + environment + " timeout 20 " +
                              TOLVANE_BIN + " " + arguments + " >" + out + " 2>" + err;
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
  const Outcome help = run_with("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: tolvane"), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");

  const Outcome version = run_with("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("tolvane ") + TOLVANE_VERSION + "\n");
  EXPECT_EQ(version.err, "");
}

TEST(CommandLine, AnyOtherArgumentIsNamedThenTheUsageOnStandardErrorAndStatus2) {
  struct Case {
    const char* arguments;
    const char* first_line;
  };
  for (const Case& c : {Case{"--hepl", "tolvane: unknown option \"--hepl\"\n"},
                        Case{"quiz", "tolvane: unexpected argument \"quiz\"\n"},
                        Case{"--help --version", "tolvane: unknown option \"--version\"\n"},
                        Case{"--version now", "tolvane: unexpected argument \"now\"\n"},
                        Case{"-", "tolvane: unexpected argument \"-\"\n"}}) {
    const Outcome outcome = run_with(c.arguments);
    EXPECT_EQ(outcome.status, 2) << c.arguments;
    EXPECT_EQ(outcome.out, "") << c.arguments;
    EXPECT_EQ(outcome.err.rfind(c.first_line, 0), 0U) << c.arguments << " gave: " << outcome.err;
    EXPECT_NE(outcome.err.find("Usage: tolvane"), std::string::npos) << c.arguments;
  }
}

// Without any display the program says what it needs, not only which drivers it tried.
TEST(CommandLine, WithNoDisplayTheMessageSaysWhatToDo) {
  // Only the X11 driver, so that no other kind of screen (a console's KMS) is tried.
  const Outcome outcome = run_with("", "SDL_VIDEODRIVER=x11");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.err.find("tolvane: cannot open a window"), std::string::npos) << outcome.err;
  EXPECT_NE(outcome.err.find("set DISPLAY"), std::string::npos) << outcome.err;
}

}  // namespace
