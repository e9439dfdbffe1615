// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every tool's command line: --help and -h answer on standard output, an unknown option or a
// second operand is named in one line on standard error with status 2, and none of them writes
// a file or folder. Each run starts in an empty folder of its own, which must stay empty.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/tool_run.hpp"

namespace tolvane {
namespace {

namespace fs = std::filesystem;
using test::quoted;
using test::read_file;
using test::TempDir;
using test::tool_path;
using test::ToolRun;

// The tools sit beside each other in the build.
const std::vector<std::string> tool_names = {
    "tolvane-book",       "tolvane-look-sheet", "tolvane-fog-sheet", "tolvane-picture-sheet",
    "tolvane-pool-sheet", "tolvane-quiz-sheet", "tolvane-report",    "tolvane-script",
};

// Runs the tool inside `dir`/work, its output caught beside that folder; standard output goes
// to `output` when given.
ToolRun run_in_empty_folder(const std::string& name, const TempDir& dir,
                            const std::vector<std::string>& arguments,
                            const std::string& output = "") {
  const fs::path work = dir / "work";
  fs::create_directories(work);
  std::string command = "cd " + quoted(work.string()) + " && " + quoted(tool_path(name).string());
  for (const std::string& argument : arguments) command += " " + quoted(argument);
  command += " < /dev/null > " + quoted(output.empty() ? (dir / "stdout.txt").string() : output);
  command += " 2> " + quoted((dir / "stderr.txt").string());
  const int raw = std::system(command.c_str());
  ToolRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = output.empty() ? read_file(dir / "stdout.txt") : "";
  run.err = read_file(dir / "stderr.txt");
  return run;
}

bool is_empty_folder(const fs::path& folder) {
  return fs::is_directory(folder) && fs::directory_iterator(folder) == fs::directory_iterator();
}

std::string first_line(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

TEST(ToolOptions, HelpAnswersAndABadCommandLineIsRefusedWithoutWritingAnything) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string says;  // the start of standard output for help, else the first error line
  };
  for (const std::string& name : tool_names) {
    const std::vector<Case> cases = {
        {{"--help"}, 0, "Usage: " + name + " "},
        {{"-h"}, 0, "Usage: " + name + " "},
        {{"--bogus"}, 2, name + ": unknown option \"--bogus\""},
        {{"--help", "--bogus"}, 2, name + ": unknown option \"--bogus\""},
        {{"-x"}, 2, name + ": unknown option \"-x\""},
        // The report takes many files, but not without the folder it writes into.
        {{"a", "b"},
         2,
         name + (name == "tolvane-report" ? ": no -o DIR given" : ": unexpected argument \"b\"")},
    };
    for (const Case& c : cases) {
      const TempDir dir;
      const ToolRun run = run_in_empty_folder(name, dir, c.arguments);
      const std::string what = name + " " + c.arguments.front() + " ...";
      EXPECT_EQ(run.status, c.status) << what << '\n' << run.err;
      if (c.status == 0) {
        EXPECT_TRUE(run.out.starts_with(c.says)) << what << '\n' << run.out;
        EXPECT_NE(run.out.find("\n  -h, --help "), std::string::npos) << what << '\n' << run.out;
        EXPECT_EQ(run.err, "") << what;
      } else {
        EXPECT_EQ(first_line(run.err), c.says) << what;
        EXPECT_NE(run.err.find("\nUsage: " + name + " "), std::string::npos) << what;
        EXPECT_EQ(run.out, "") << what;
      }
      EXPECT_TRUE(is_empty_folder(dir / "work")) << what << " wrote into its folder";
    }
  }
}

TEST(ToolOptions, HelpThatCannotBeWrittenIsOneLineAndStatus1) {
  for (const std::string& name : tool_names) {
    const TempDir dir;
    const ToolRun run = run_in_empty_folder(name, dir, {"--help"}, "/dev/full");
    EXPECT_EQ(run.status, 1) << name;
    EXPECT_TRUE(run.err.starts_with(name + ": cannot write to standard output: ")) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << name << " wrote more than one line";
    EXPECT_TRUE(is_empty_folder(dir / "work")) << name;
  }
}

TEST(ToolOptions, TheFolderIsCheckedAndOptionsAfterItStillCount) {
  struct Case {
    std::string name;
    std::vector<std::string> arguments;
    int status;
    std::string error;  // the first line on standard error, empty when none
  };
  const std::vector<Case> cases = {
      {"tolvane-book", {}, 2, "tolvane-book: no DIR given"},
      {"tolvane-book", {""}, 2, "tolvane-book: the DIR given is empty"},
      {"tolvane-report", {}, 2, "tolvane-report: no FILE given"},
      {"tolvane-report", {"-o", "out"}, 2, "tolvane-report: no FILE given"},
      {"tolvane-report", {"a.sqlite3"}, 2, "tolvane-report: no -o DIR given"},
      {"tolvane-report", {"a.sqlite3", "-o", ""}, 2, "tolvane-report: option \"-o\" needs a DIR"},
      {"tolvane-report", {"", "-o", "out"}, 2, "tolvane-report: a FILE given is empty"},
      {"tolvane-pool-sheet", {""}, 2, "tolvane-pool-sheet: the DIR given is empty"},
      // Help wins over a folder given before it, and over the book's missing DIR.
      {"tolvane-pool-sheet", {"out", "--help"}, 0, ""},
      {"tolvane-book", {"out", "-h"}, 0, ""},
      {"tolvane-look-sheet",
       {"out", "--bogus"},
       2,
       "tolvane-look-sheet: unknown option \"--bogus\""},
      // After "--" nothing is an option, so "-h" is a second folder.
      {"tolvane-fog-sheet",
       {"out", "--", "-h"},
       2,
       "tolvane-fog-sheet: unexpected argument \"-h\""},
  };
  for (const Case& c : cases) {
    const TempDir dir;
    const ToolRun run = run_in_empty_folder(c.name, dir, c.arguments);
    EXPECT_EQ(run.status, c.status) << c.name << '\n' << run.err;
    EXPECT_EQ(first_line(run.err), c.error) << c.name;
    EXPECT_TRUE(is_empty_folder(dir / "work")) << c.name;
  }
}

TEST(ToolOptions, AFolderNamedLikeAnOptionIsWrittenAfterTheDoubleDash) {
  const TempDir dir;
  const ToolRun run = run_in_empty_folder("tolvane-pool-sheet", dir, {"--", "-pictures"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::exists(dir / "work" / "-pictures" / "entry_01.png")) << run.out;
}

}  // namespace
}  // namespace tolvane
