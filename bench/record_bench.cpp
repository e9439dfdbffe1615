// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark figures for the learner's record: one answer's commit, each timed on its
// own for the median and the 99th percentile, and opening a record of 100,000 answers and
// choosing the review, in its file and as the web page's record reads the same answers from the
// page. The files go to TOLVANE_BENCH_DIR, or the system's temporary folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "record/browser_record.hpp"
#include "record/record.hpp"
#include "record/record_file.hpp"
#include "record_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using tolvane::bench::open_record;
using tolvane::bench::random_answer;

double percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  return values.at(index);
}

// Each answer in its own transaction, synced to the disk, as a quiz gives it.
void BM_AnswerCommit(benchmark::State& state) {
  const fs::path dir = tolvane::bench::bench_dir("tolvane-record-bench");
  {
    const std::unique_ptr<tolvane::Record> record = open_record(dir / "commit.sqlite3");
    record->begin_quiz({2, "2"});
    std::mt19937 random(7);
    std::vector<double> commits_us;
    while (state.KeepRunning()) {
      const tolvane::AnswerGiven given = random_answer(random);
      const auto start = std::chrono::steady_clock::now();
      record->keep_answer(given);
      commits_us.push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
              .count());
    }
    state.counters["median_us"] = percentile(commits_us, 0.5);
    state.counters["p99_us"] = percentile(commits_us, 0.99);
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_AnswerCommit)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// A record of 100,000 answers: 1,000 quizzes of 100 answers each over the 63 entries.
void BM_OpenRecordAndChooseReview(benchmark::State& state) {
  const fs::path dir = tolvane::bench::bench_dir("tolvane-record-bench");
  const fs::path path = dir / "full.sqlite3";
  {
    const std::unique_ptr<tolvane::Record> record = open_record(path);
    std::mt19937 random(11);
    for (int quiz = 0; quiz < 1000; ++quiz) {
      record->begin_quiz({1, "2"});
      for (int i = 0; i < 100; ++i) record->keep_answer(random_answer(random));
      record->end_quiz({100, 200, 50, tolvane::QuizEnding::results_page});
    }
  }
  if (tolvane::record_counts(path).answers != 100'000) std::abort();
  std::size_t reviewed = 0;
  while (state.KeepRunning()) {
    const std::unique_ptr<tolvane::Record> record = open_record(path);
    const std::vector<std::string> review = record->entries_to_review();
    reviewed = review.size();
    benchmark::DoNotOptimize(reviewed);
  }
  state.counters["entries_to_review"] = static_cast<double>(reviewed);
  fs::remove_all(dir);
}
BENCHMARK(BM_OpenRecordAndChooseReview)->Unit(benchmark::kMillisecond);

// The page's side of the same choice: the 100,000 answers as the page hands them over, read
// and the review chosen. The browser's own reading of its storage is measured in the page.
void BM_BrowserRecordChoosesReview(benchmark::State& state) {
  std::mt19937 random(11);
  std::string kept;
  for (int quiz = 1; quiz <= 1000; ++quiz) {
    for (int i = 0; i < 100; ++i) {
      const tolvane::AnswerGiven given = random_answer(random);
      kept +=
          std::to_string(quiz) + "\t" + given.entry + "\t" + (given.first_right ? "1" : "0") + "\n";
    }
  }
  std::size_t reviewed = 0;
  while (state.KeepRunning()) {
    tolvane::BrowserRecord record({}, kept, [] { return std::int64_t{0}; });
    reviewed = record.entries_to_review().size();
    benchmark::DoNotOptimize(reviewed);
  }
  state.counters["entries_to_review"] = static_cast<double>(reviewed);
}
BENCHMARK(BM_BrowserRecordChoosesReview)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
