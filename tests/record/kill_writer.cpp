// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kills tolvane-script with SIGKILL at random moments while it takes quiz after quiz into one
// record, and checks after every kill that the file is sound and that no answer the runner had
// finished was lost: it may lose only the answer being written. Then kills it at moments spread
// over the making of a new record, and checks after each that the next start leaves no file of
// the making behind, and leaves alone those of a live process.
// Usage: tolvane_record_kills PATH_TO_TOLVANE_SCRIPT KILLS [QUIZZES]
// With QUIZZES it goes on past KILLS until the record holds that many quizzes.
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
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

// No process number reaches this, the most a system can give (PID_MAX_LIMIT).
constexpr pid_t never_a_process = 4'194'304;

// The files of a record's making in the folder, "record.sqlite3.new-PID" and SQLite's files
// beside it, leaving out the decoys.
std::vector<std::string> files_of_making(const fs::path& dir,
                                         const std::vector<std::string>& decoys) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("record.sqlite3.new-") &&
        std::find(decoys.begin(), decoys.end(), name) == decoys.end()) {
      found.push_back(name);
    }
  }
  return found;
}

void remove_record(const fs::path& record) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    fs::remove(fs::path(record.string() + suffix));
  }
}

// Kills a start that makes the record at moments spread evenly over the time such a start
// takes, and after each lets a start run to its end: it must leave no file of the making, and
// leave the decoys, a live process's file with its journal and a file whose maker's lock is
// held, where they are. Returns the number of failures.
int kill_during_making(const std::string& runner, const fs::path& dir, int kills) {
  const fs::path record = dir / "record.sqlite3";
  const fs::path no_keys = dir / "no-keys.script";
  std::ofstream(no_keys).flush();
  const std::string live = "record.sqlite3.new-" + std::to_string(::getpid());
  const std::string locked = "record.sqlite3.new-" + std::to_string(never_a_process);
  const std::vector<std::string> decoys = {live, live + "-journal", locked};
  for (const std::string& decoy : decoys) std::ofstream(dir / decoy).flush();
  const int lock = ::open((dir / locked).c_str(), O_RDONLY | O_CLOEXEC);
  if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
    std::fprintf(stderr, "cannot lock the decoy %s\n", locked.c_str());
    return 1;
  }
  const auto start = [&](const fs::path& out) {
    return std::make_unique<tolvane::test::Process>(
        std::vector<std::string>{runner, "--record", record.string()}, no_keys, out,
        dir / "err.txt");
  };
  // How long a start that makes the record takes, from its launch to its end.
  constexpr int timed_starts = 5;
  const auto timing = std::chrono::steady_clock::now();
  for (int i = 0; i < timed_starts; ++i) {
    remove_record(record);
    start(dir / "out.txt")->wait();
  }
  const auto whole_start = (std::chrono::steady_clock::now() - timing) / timed_starts;
  int failures = 0;
  int left_by_kill = 0;
  for (int round = 0; round < kills; ++round) {
    remove_record(record);
    {
      const auto run = start(dir / "out.txt");
      std::this_thread::sleep_for(whole_start * round / kills);
      run->kill_now();
      run->wait();
    }
    const std::vector<std::string> left = files_of_making(dir, decoys);
    left_by_kill += left.empty() ? 0 : 1;
    const int status = start(dir / "next.txt")->wait_at_most(std::chrono::seconds(60)).value_or(-2);
    const std::vector<std::string> after = files_of_making(dir, decoys);
    const bool decoys_kept = std::all_of(decoys.begin(), decoys.end(),
                                         [&](const std::string& d) { return fs::exists(dir / d); });
    const std::string integrity = tolvane::record_integrity(record);
    if (status != 0 || !after.empty() || !decoys_kept || integrity != "ok") {
      ++failures;
      std::fprintf(stderr,
                   "making, kill %d: the next start ended %d, left %zu files of the making (the "
                   "first %s), kept the decoys: %s; integrity_check says \"%s\"\n",
                   round + 1, status, after.size(), after.empty() ? "-" : after.front().c_str(),
                   decoys_kept ? "yes" : "no", integrity.c_str());
    }
  }
  ::close(lock);
  std::printf(
      "%d kills spread over a start that makes the record (%.1f ms): %d left files of the "
      "making; the next start removed them all and left a live process's files: %s\n",
      kills, std::chrono::duration<double, std::milli>(whole_start).count(), left_by_kill,
      failures == 0 ? "yes" : "no");
  return failures;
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
  // As many kills during the making as the kills above, and never fewer than 300.
  failures += kill_during_making(runner, dir, std::max(kills, 300));
  return failures == 0 ? 0 : 1;
}
