// Only the platform layer may talk to SDL: every other source file must stay free of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Reads the C++ sources under the listed top directories line by line and returns those outside
// src/platform that include an SDL header, as paths relative to the root. The test expects none,
// so a failure names the offending files.
std::vector<std::string> files_including_sdl_outside_platform() {
  const fs::path root = TOLVANE_SOURCE_DIR;
  const fs::path platform = root / "src" / "platform";
  const std::regex include_sdl(R"(^\s*#\s*include\s*[<"]SDL)");
  std::vector<std::string> offenders;
  for (const char* top : {"src", "app", "tools", "tests", "bench"}) {
    // The directory iterator throws on a path that does not exist.
    if (!fs::exists(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const auto extension = entry.path().extension();
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".hpp" &&
                                       extension != ".h" && extension != ".inc")) {
        continue;
      }
      const auto relative = entry.path().lexically_relative(platform);
      // A file in src/platform has a relative path without a leading "..", while src/a.cpp gives
      // "../a.cpp" and is searched. So is tests/platform, which lies outside that directory.
      if (!relative.empty() && *relative.begin() != "..") continue;
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, include_sdl)) {
          offenders.push_back(entry.path().lexically_relative(root).string());
          break;
        }
      }
    }
  }
  return offenders;
}

TEST(SdlConfinement, OnlyThePlatformLayerIncludesSdl) {
  EXPECT_EQ(files_including_sdl_outside_platform(), std::vector<std::string>{});
}

}  // namespace
