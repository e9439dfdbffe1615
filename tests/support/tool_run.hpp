// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Running a built tool from a test: a fresh folder of its own for each test, and the tool run
// by the shell with its standard output and error caught in files of that folder.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::test {

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder named for the running test, made empty when it starts and removed when it ends.
// A parameterised test's names hold slashes ("Files/RefusedFile", "Name/0"): they become
// dashes, so that the folder is one level and goes whole.
class TempDir {
 public:
  TempDir() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        test != nullptr ? std::string(test->test_suite_name()) + "-" + test->name() : "suite";
    // A parameterised test's names hold slashes; the folder is one level all the same, so that
    // removing it leaves nothing.
    std::replace(name.begin(), name.end(), '/', '-');
    path_ = std::filesystem::temp_directory_path() /
            ("tolvane-test-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  TempDir(TempDir&&) = delete;
  TempDir& operator=(TempDir&&) = delete;
  ~TempDir() { std::filesystem::remove_all(path_); }
  [[nodiscard]] std::filesystem::path operator/(const std::string& name) const {
    return path_ / name;
  }
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

// A word the shell takes as it is, whatever quotes it holds.
inline std::string quoted(const std::string& word) {
  std::string quoted_word = "'";
  for (const char c : word) quoted_word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted_word + "'";
}

// A tool built beside the picture book.
inline std::filesystem::path tool_path(const std::string& name) {
  return std::filesystem::path(TOLVANE_BOOK_BIN).parent_path() / name;
}

// What a command run by std::system gave: its exit status (-1 when a signal ended it) and what
// it wrote in stdout.txt and stderr.txt of the folder.
inline ToolRun caught_run(int raw_status, const TempDir& dir) {
  ToolRun run;
  run.status = WIFEXITED(raw_status) ? WEXITSTATUS(raw_status) : -1;
  run.out = read_file(dir / "stdout.txt");
  run.err = read_file(dir / "stderr.txt");
  return run;
}

// Runs the tool with its output in files of the folder; standard input comes from the text
// when given, else from /dev/null.
inline ToolRun run_tool(const std::string& tool, const TempDir& dir,
                        const std::vector<std::string>& arguments,
                        const std::optional<std::string>& standard_input = std::nullopt) {
  std::string command = quoted(tool);
  for (const std::string& argument : arguments) command += " " + quoted(argument);
  if (standard_input) {
    std::ofstream(dir / "stdin.txt", std::ios::binary) << *standard_input;
    command += " < " + quoted((dir / "stdin.txt").string());
  } else {
    command += " < /dev/null";
  }
  command += " > " + quoted((dir / "stdout.txt").string());
  command += " 2> " + quoted((dir / "stderr.txt").string());
  return caught_run(std::system(command.c_str()), dir);
}

// Runs a shell command line in the directory with standard input from /dev/null, and catches
// what it writes on standard output and error in files there unless it sends them elsewhere.
inline ToolRun run_shell(const TempDir& dir, const std::string& command_line) {
  const std::string command = "cd " + quoted(dir.path().string()) + " && { " + command_line +
                              " ; } < /dev/null > stdout.txt 2> stderr.txt";
  return caught_run(std::system(command.c_str()), dir);
}

}  // namespace tolvane::test
