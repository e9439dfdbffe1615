// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark figure for tolvane-report: the class report of 30 records of 10,000 answers
// each (100 quizzes of 100 answers over the 63 entries), the page, its pictures and the CSV,
// timed as the instructor runs it. The files go to TOLVANE_BENCH_DIR, or the system's temporary
// folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <variant>

#include "record/record.hpp"
#include "record/record_file.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int learners = 30;
constexpr std::int64_t quizzes = 100;
constexpr std::int64_t answers_per_quiz = 100;

fs::path bench_dir() {
  const char* const dir = std::getenv("TOLVANE_BENCH_DIR");
  const fs::path base = dir != nullptr && *dir != '\0' ? fs::path(dir) : fs::temp_directory_path();
  return base / ("tolvane-report-bench-" + std::to_string(::getpid()));
}

tolvane::AnswerGiven answer(std::mt19937& random) {
  std::uniform_int_distribution<int> entry(1, 63);
  std::bernoulli_distribution right(0.8);
  const int number = entry(random);
  tolvane::AnswerGiven given;
  given.list_group = 1;
  given.list_position = number;
  given.entry =
      number > 53 ? std::string(1, static_cast<char>('A' + number - 54)) : std::to_string(number);
  given.entry_name = "Vessel " + given.entry;
  given.first_right = right(random);
  given.first_key = given.first_right ? "A" : "B";
  if (!given.first_right) {
    given.second_key = "A";
    given.second_right = true;
  }
  return given;
}

// One learner's record, kept as the quiz keeps it; the others are copies under their own names.
void keep_record(const fs::path& path) {
  tolvane::OpenedRecord opened = tolvane::open_record_file(path, {});
  auto* record = std::get_if<std::unique_ptr<tolvane::Record>>(&opened);
  if (record == nullptr) std::abort();
  std::mt19937 random(5);
  for (int quiz = 0; quiz < quizzes; ++quiz) {
    (*record)->begin_quiz({1 + (quiz % 2), "2"});
    for (std::int64_t i = 0; i < answers_per_quiz; ++i) (*record)->keep_answer(answer(random));
    (*record)->end_quiz({quiz % 101, 100, quiz % 101, tolvane::QuizEnding::results_page});
  }
}

void BM_ClassReport(benchmark::State& state) {
  const fs::path dir = bench_dir();
  fs::create_directories(dir);
  keep_record(dir / "learner-01.sqlite3");
  if (tolvane::record_counts(dir / "learner-01.sqlite3").answers != quizzes * answers_per_quiz) {
    std::abort();
  }
  std::string command = std::string(TOLVANE_REPORT_BIN);
  for (int learner = 1; learner <= learners; ++learner) {
    const std::string name =
        "learner-" + std::string(learner < 10 ? "0" : "") + std::to_string(learner) + ".sqlite3";
    if (learner > 1) fs::copy_file(dir / "learner-01.sqlite3", dir / name);
    command += " '" + (dir / name).string() + "'";
  }
  command += " -o '" + (dir / "report").string() + "' > /dev/null";
  while (state.KeepRunning()) {
    if (std::system(command.c_str()) != 0) std::abort();
  }
  state.counters["csv_MB"] =
      static_cast<double>(fs::file_size(dir / "report" / "answers.csv")) / 1e6;
  fs::remove_all(dir);
}
BENCHMARK(BM_ClassReport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
