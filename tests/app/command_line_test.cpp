// The program's command line: --help and --version answer and exit; anything else is refused
// with the usage on standard error. None of these needs a display.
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

Outcome run_with(const std::string& arguments) {
  // CTest runs each test in a process of its own, in parallel: the files carry its number.
  const std::string stem = ::testing::TempDir() + "tolvane_cli_" + std::to_string(::getpid());
  const std::string out = stem + ".out";
  const std::string err = stem + ".err";
  // No display for the program, so that it could not open a window even if it tried.
  const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + TOLVANE_BIN +
                              " " + arguments + " >" + out + " 2>" + err;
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

TEST(CommandLine, AnyOtherArgumentGivesTheUsageOnStandardErrorAndStatus2) {
  for (const char* arguments : {"--hepl", "quiz", "--help --version", "-"}) {
    const Outcome outcome = run_with(arguments);
    EXPECT_EQ(outcome.status, 2) << arguments;
    EXPECT_EQ(outcome.out, "") << arguments;
    EXPECT_NE(outcome.err.find("Usage: tolvane"), std::string::npos) << arguments;
  }
}

}  // namespace
