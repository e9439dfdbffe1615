// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// tolvane --key-log FILE: a key log that cannot be written is refused at once, before the
// window, in one line and with status 2; a FIFO does not hold the program up.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/tool_run.hpp"

namespace tolvane {
namespace {

using test::TempDir;

TEST(KeyLogOption, ALogThatCannotBeWrittenIsRefusedAtOnce) {
  const TempDir dir;
  const std::string fifo = (dir / "pipe").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = (dir / "folder").string();
  std::filesystem::create_directory(folder);
  const std::string missing = (dir / "none" / "keys.script").string();
  struct Case {
    std::string path;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {fifo, "not a regular file"},
      {folder, "Is a directory"},
      {missing, "No such file or directory"},
  };
  for (const Case& c : cases) {
    // No display and a time limit: a program that went on to open a window fails, not hangs.
    const test::ToolRun run =
        test::run_tool("env", dir,
                       {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "timeout", "20", TOLVANE_BIN,
                        "--no-record", "--key-log", c.path});
    EXPECT_EQ(run.status, 2) << c.path;
    EXPECT_EQ(run.err, "tolvane: the key log " + c.path + ": " + c.reason + "\n");
    EXPECT_EQ(run.out, "");
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_FALSE(std::filesystem::exists(dir / "none"));
}

}  // namespace
}  // namespace tolvane
