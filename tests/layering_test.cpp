// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which parts of the program may include which: the platform at the bottom, then the tables,
// the drawing, the parts every screen is made of (screen_parts), the Look pictures, the two
// activities and the shell's screens, and the screen loop on top. The script runner and its PNG
// writer stand beside them over the platform alone: only the tools and the tests use them. The
// learner's record stands over the platform alone too, and the quiz and the screen loop keep
// answers in it. Only the platform layer may talk to SDL or emscripten, and only the platform
// and the record to SQLite. Each layer is a folder under src/; the
// shell's loop (program) is the one file that stands above its folder's screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Layer {
  platform,
  data,
  drawing,
  screen_parts,
  look_pictures,
  quiz,
  look,
  shell_screens,
  screen_loop,
  script,
  record,
};

std::optional<Layer> layer_of(const fs::path& relative_to_src) {
  const std::string folder = relative_to_src.begin()->string();
  const std::string stem = relative_to_src.stem().string();
  if (folder == "platform") return Layer::platform;
  if (folder == "data") return Layer::data;
  if (folder == "drawing") return Layer::drawing;
  if (folder == "look_pictures") return Layer::look_pictures;
  if (folder == "quiz") return Layer::quiz;
  if (folder == "look") return Layer::look;
  if (folder == "script") return Layer::script;
  if (folder == "record") return Layer::record;
  if (folder == "screen_parts") return Layer::screen_parts;
  // The shell is its screens and, on top of them, the loop that hands over between them.
  if (folder == "shell") return stem == "program" ? Layer::screen_loop : Layer::shell_screens;
  return std::nullopt;
}

// What each layer may include besides its own files.
std::set<Layer> allowed_below(Layer layer) {
  using enum Layer;
  switch (layer) {
    case platform:
      return {};
    case data:
    case script:
    case record:
      return {platform};
    case drawing:
    case screen_parts:
      return {platform, data};
    case look_pictures:
      return {platform, data, drawing, screen_parts};
    case quiz:
      return {platform, data, drawing, screen_parts, look_pictures, record};
    case look:
    case shell_screens:
      return {platform, data, drawing, screen_parts, look_pictures};
    case screen_loop:
      return {platform, data, drawing,       screen_parts, look_pictures,
              quiz,     look, shell_screens, record};
  }
  return {};
}

bool is_source(const fs::path& path) {
  const auto extension = path.extension();
  return extension == ".cpp" || extension == ".hpp" || extension == ".h" || extension == ".inc";
}

struct Include {
  std::string file;  // relative to the repository
  int line = 0;
  std::string target;
};

std::vector<Include> includes_under(const fs::path& root, const std::string& top,
                                    const std::regex& pattern) {
  std::vector<Include> found;
  if (!fs::exists(root / top)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
    if (!entry.is_regular_file() || !is_source(entry.path())) continue;
    std::ifstream in(entry.path());
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::smatch match;
      if (std::regex_search(line, match, pattern)) {
        found.push_back({entry.path().lexically_relative(root).string(), number, match[1]});
      }
    }
  }
  return found;
}

std::string describe(const Include& include) {
  return include.file + ":" + std::to_string(include.line) + " includes " + include.target;
}

// Every include under the tree's src/ that goes against the layering, as "file:line includes
// target"; a folder the layering does not know counts as an offence too.
std::vector<std::string> layering_offenders(const fs::path& root, int& checked) {
  const std::regex our_include(R"re(^\s*#\s*include\s*"([a-z_]+/[^"]+)")re");
  std::vector<std::string> offenders;
  for (const Include& include : includes_under(root, "src", our_include)) {
    const auto from = layer_of(fs::path(include.file).lexically_relative("src"));
    const auto to = layer_of(include.target);
    ++checked;
    if (!from || !to) {
      offenders.push_back(describe(include) + " (a folder outside the layering)");
    } else if (*from != *to && !allowed_below(*from).contains(*to)) {
      offenders.push_back(describe(include));
    }
  }
  return offenders;
}

TEST(Layering, EveryIncludeGoesInAnAllowedDirection) {
  int checked = 0;
  EXPECT_EQ(layering_offenders(TOLVANE_SOURCE_DIR, checked), std::vector<std::string>{});
  EXPECT_GT(checked, 100) << "the includes under src/ were not read";
}

// A small tree with one include of each kind shows that breaches are found and named.
TEST(Layering, NamesTheFileAndLineOfEachBreach) {
  const fs::path root =
      fs::temp_directory_path() /
      ("tolvane-layering-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(root);
  const auto write = [&](const std::string& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
  };
  write("src/data/tables.hpp",
        "#pragma once\n#include \"platform/framebuffer.hpp\"\n"
        "  #  include \"drawing/polyline.hpp\"\n");
  write("src/quiz/driver.cpp",
        "#include \"screen_parts/key_waits.hpp\"\n#include \"look/look_loop.hpp\"\n");
  write("src/shell/main_menu.cpp", "#include \"quiz/quiz_driver.hpp\"\n");
  write("src/shell/program.cpp", "#include \"quiz/quiz_driver.hpp\"\n#include \"look/look.hpp\"\n");
  write("src/look/look.cpp", "#include \"extras/thing.hpp\"\n");

  int checked = 0;
  std::vector<std::string> offenders = layering_offenders(root, checked);
  std::ranges::sort(offenders);
  fs::remove_all(root);
  EXPECT_EQ(checked, 8);
  EXPECT_EQ(offenders, (std::vector<std::string>{
                           "src/data/tables.hpp:3 includes drawing/polyline.hpp",
                           "src/look/look.cpp:1 includes extras/thing.hpp (a folder outside the "
                           "layering)",
                           "src/quiz/driver.cpp:2 includes look/look_loop.hpp",
                           "src/shell/main_menu.cpp:1 includes quiz/quiz_driver.hpp",
                       }));
}

// Every file name under the tree's src/ that stands in more than one folder, with its places,
// as "name: folder/name folder/name"; `counted` counts the files.
std::vector<std::string> shared_file_names(const fs::path& root, int& counted) {
  std::map<std::string, std::set<std::string>> places;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    if (!entry.is_regular_file()) continue;
    ++counted;
    places[entry.path().filename().string()].insert(
        entry.path().lexically_relative(root / "src").string());
  }
  std::vector<std::string> shared;
  for (const auto& [name, paths] : places) {
    if (paths.size() < 2) continue;
    std::string line = name + ":";
    for (const std::string& path : paths) line += " " + path;
    shared.push_back(line);
  }
  return shared;
}

// A file's name says what it holds and is unique in the tree, so that an include, a search or
// a message names one file.
TEST(FileNames, NoNameUnderSrcStandsInTwoFolders) {
  int counted = 0;
  EXPECT_EQ(shared_file_names(TOLVANE_SOURCE_DIR, counted), std::vector<std::string>{});
  EXPECT_GT(counted, 100) << "the files under src/ were not read";

  // A small tree with one name in two folders and one in one folder twice over.
  const fs::path root =
      fs::temp_directory_path() /
      ("tolvane-names-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(root);
  for (const char* file : {"src/data/tables.hpp", "src/look/tables.hpp", "src/look/look.cpp"}) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << "\n";
  }
  int small_counted = 0;
  const std::vector<std::string> shared = shared_file_names(root, small_counted);
  fs::remove_all(root);
  EXPECT_EQ(small_counted, 3);
  EXPECT_EQ(shared, std::vector<std::string>{"tables.hpp: data/tables.hpp look/tables.hpp"});
}

// Every include of the whole tree that the pattern matches and the file may not make; `found`
// counts the matches.
std::vector<std::string> includes_outside(const std::regex& pattern,
                                          const std::function<bool(const Include&)>& allowed,
                                          int& found) {
  const fs::path root = TOLVANE_SOURCE_DIR;
  std::vector<std::string> offenders;
  for (const char* top : {"src", "app", "tools", "tests", "bench"}) {
    for (const Include& include : includes_under(root, top, pattern)) {
      ++found;
      if (!allowed(include)) offenders.push_back(describe(include));
    }
  }
  return offenders;
}

TEST(Layering, OnlyThePlatformLayerIncludesSdlOrEmscripten) {
  const std::regex sdl_include(R"(^\s*#\s*include\s*[<"]((SDL|emscripten)[^>"]*)[>"])");
  const std::string reference_program = "bench/reference_window.cpp";
  int found = 0;
  // The benchmarks' reference window is a separate SDL program, none of the layers.
  EXPECT_EQ(includes_outside(
                sdl_include,
                [&](const Include& include) {
                  return include.file.starts_with("src/platform/") ||
                         include.file == reference_program;
                },
                found),
            std::vector<std::string>{});
}

// The record's tests open files with SQLite as another program would, to make a database that
// is not a record and to look at what was kept; nothing else outside the two layers may.
TEST(Layering, OnlyThePlatformAndTheRecordIncludeSqlite) {
  const std::regex sqlite_include(R"(^\s*#\s*include\s*[<"](sqlite3[^>"]*)[>"])");
  int found = 0;
  EXPECT_EQ(includes_outside(
                sqlite_include,
                [](const Include& include) {
                  return include.file.starts_with("src/platform/") ||
                         include.file.starts_with("src/record/") ||
                         include.file.starts_with("tests/record/");
                },
                found),
            std::vector<std::string>{});
  EXPECT_GT(found, 0) << "the record's include of sqlite3.h was not found";
}

}  // namespace
