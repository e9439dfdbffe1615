// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the record's benchmarks share: their folder under TOLVANE_BENCH_DIR (or the system's
// temporary folder), a record file opened or the run stopped, and a random answer over the 63
// entries, right at the first attempt four times in five.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <variant>

#include "quiz/question_pool.hpp"
#include "record/record.hpp"
#include "record/record_file.hpp"

namespace tolvane::bench {

// The benchmark's own folder, made if missing.
inline std::filesystem::path bench_dir(std::string_view name) {
  const char* const dir = std::getenv("TOLVANE_BENCH_DIR");
  const std::filesystem::path base = dir != nullptr && *dir != '\0'
                                         ? std::filesystem::path(dir)
                                         : std::filesystem::temp_directory_path();
  std::filesystem::path folder = base / (std::string(name) + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder;
}

inline std::unique_ptr<Record> open_record(const std::filesystem::path& path) {
  OpenedRecord opened = open_record_file(path, {});
  auto* record = std::get_if<std::unique_ptr<Record>>(&opened);
  if (record == nullptr) std::abort();
  return std::move(*record);
}

inline AnswerGiven random_answer(std::mt19937& random) {
  std::uniform_int_distribution<int> entry(1, group_size(1));
  std::bernoulli_distribution right(0.8);
  const int number = entry(random);
  AnswerGiven given;
  given.list_group = 1;
  given.list_position = number;
  given.entry = pool_item_key(look_up_position(1, number));
  given.entry_name = "Vessel " + given.entry;
  given.question = RecordedQuestion::type;
  given.first_right = right(random);
  given.first_key = given.first_right ? "A" : "B";
  if (!given.first_right) {
    given.second_key = "A";
    given.second_right = true;
  }
  return given;
}

}  // namespace tolvane::bench
