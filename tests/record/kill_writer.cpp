// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kills tolvane-script with SIGKILL at random moments while it takes quiz after quiz into one
// record, and checks after every kill that the file is sound and that no answer the runner had
// finished was lost: it may lose only the answer being written.
// Usage: tolvane_record_kills PATH_TO_TOLVANE_SCRIPT KILLS [QUIZZES]
// With QUIZZES it goes on past KILLS until the record holds that many quizzes.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "record/process_run.hpp"
#include "record/record_file.hpp"

namespace {

namespace fs = std::filesystem;

// The run's folder, made empty at the start and removed at the end, however the run ends.
struct WorkFolder {
  explicit WorkFolder(fs::path folder) : path(std::move(folder)) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  WorkFolder(WorkFolder&&) = delete;
  WorkFolder& operator=(WorkFolder&&) = delete;
  ~WorkFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

// The numbers of the script's lines that each carry one answer: the "run" after "key space"
// that follows an answer's keys.
std::vector<int> answer_lines(const std::string& script) {
  std::vector<int> lines;
  std::istringstream in(script);
  std::string previous_two;
  std::string previous;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line == "run" && previous == "key space" && previous_two == "type OO") {
      lines.push_back(number);
    }
    previous_two = previous;
    previous = line;
  }
  return lines;
}

// The last line the runner said it had carried out.
int last_line_done(const fs::path& output) {
  std::ifstream in(output);
  int last = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("ok ")) last = std::stoi(line.substr(3));
  }
  return last;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: tolvane_record_kills PATH_TO_TOLVANE_SCRIPT KILLS [QUIZZES]\n");
    return 2;
  }
  const std::string runner = argv[1];
  const int kills = std::stoi(argv[2]);
  const std::int64_t quizzes_wanted = argc > 3 ? std::stoll(argv[3]) : 0;
  const WorkFolder work(fs::temp_directory_path() /
                        ("tolvane-record-kills-" + std::to_string(::getpid())));
  const fs::path& dir = work.path;
  const fs::path record = dir / "record.sqlite3";
  const std::string script = tolvane::test::fog_quizzes_script(40);
  std::ofstream(dir / "quizzes.script") << script;
  const std::vector<int> answers_at = answer_lines(script);

  // A fixed seed: a failure comes back at the same kill.
  std::mt19937 random(1972);
  std::uniform_int_distribution<int> delay_us(500, 60'000);
  const auto started = std::chrono::steady_clock::now();
  int failures = 0;
  int runs = 0;
  int killed = 0;
  std::int64_t answers_before = 0;
  tolvane::RecordCounts counts{0, 0};
  for (int round = 0; round < kills || counts.quizzes < quizzes_wanted; ++round) {
    ++runs;
    {
      tolvane::test::Process run({runner, "--record", record.string()}, dir / "quizzes.script",
                                 dir / "out.txt", dir / "err.txt");
      std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
      run.kill_now();
      if (run.wait() == -1) ++killed;
    }
    const int done = last_line_done(dir / "out.txt");
    std::int64_t acknowledged = 0;
    for (const int line : answers_at) acknowledged += line <= done ? 1 : 0;
    const std::string integrity = fs::exists(record) ? tolvane::record_integrity(record) : "ok";
    counts = fs::exists(record) ? tolvane::record_counts(record) : tolvane::RecordCounts{0, 0};
    const std::int64_t kept = counts.answers - answers_before;
    if (integrity != "ok" || kept < acknowledged || kept > acknowledged + 1) {
      ++failures;
      std::fprintf(stderr,
                   "kill %d: integrity_check says \"%s\"; %lld answers kept, %lld finished\n",
                   round + 1, integrity.c_str(), static_cast<long long>(kept),
                   static_cast<long long>(acknowledged));
    }
    answers_before = counts.answers;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "%d runs, %d of them killed by SIGKILL mid-run; %lld quizzes and %lld answers "
      "kept; integrity ok and no finished answer lost after every kill: %s; %.1f s\n",
      runs, killed, static_cast<long long>(counts.quizzes), static_cast<long long>(counts.answers),
      failures == 0 ? "yes" : "no", seconds);
  return failures == 0 ? 0 : 1;
}
