// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark figure for tolvane-report: the class report of 30 records of 10,000 answers
// each (100 quizzes of 100 answers over the 63 entries), the page, its pictures and the CSV,
// timed as the instructor runs it. The files go to TOLVANE_BENCH_DIR, or the system's temporary
// folder.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <variant>

#include "record/record.hpp"
#include "record/record_file.hpp"
#include "record_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using tolvane::bench::open_record;
using tolvane::bench::random_answer;

constexpr int learners = 30;
constexpr std::int64_t quizzes = 100;
constexpr std::int64_t answers_per_quiz = 100;

// One learner's record, kept as the quiz keeps it; the others are copies under their own names.
void keep_record(const fs::path& path) {
  const std::unique_ptr<tolvane::Record> record = open_record(path);
  std::mt19937 random(5);
  for (int quiz = 0; quiz < quizzes; ++quiz) {
    record->begin_quiz({1 + (quiz % 2), "2"});
    for (std::int64_t i = 0; i < answers_per_quiz; ++i) record->keep_answer(random_answer(random));
    record->end_quiz({quiz % 101, 100, quiz % 101, tolvane::QuizEnding::results_page});
  }
}

void BM_ClassReport(benchmark::State& state) {
  const fs::path dir = tolvane::bench::bench_dir("tolvane-report-bench");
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
