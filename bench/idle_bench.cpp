// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the SDL2 window that the program's own benchmarks cannot give:
//   tolvane_bench_idle first-frame      opens the real backend in this process and times the
//                                       window's first frame and the cost of later frames
//   tolvane_bench_idle wait PID SECONDS the share of one core a running process uses, how often
//                                       its threads wake and its resident memory
//   tolvane_bench_idle onset FILE       sounds strokes through the real backend and finds each
//                                       one's start in FILE, SDL's disk audio output
// run_idle_bench.sh runs them under Xvfb, the second on the real program and the reference.
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/sdl_backend.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double thread_cpu_ms() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return (static_cast<double>(now.tv_sec) * 1e3) + (static_cast<double>(now.tv_nsec) / 1e6);
}

// The CPU time of this thread one frame costs: the backend shows a changed screen inside
// delay, at most 60 times a second.
template <typename Change>
double frame_cost_ms(tolvane::SdlBackend& backend, int frames, Change change) {
  double cpu = 0;
  for (int frame = 0; frame < frames; ++frame) {
    change(frame);
    const double before = thread_cpu_ms();
    backend.delay(1.0 / 50);
    cpu += thread_cpu_ms() - before;
  }
  return cpu / frames;
}

int first_frame() {
  const auto start = Clock::now();
  tolvane::Framebuffer screen;
  tolvane::SdlBackend backend(screen);
  // The constructor shows the first frame before it opens the sound device.
  std::printf("window open, first frame shown, sound device opened: %.1f ms\n",
              milliseconds_since(start));

  screen.set_mode();
  const double full = frame_cost_ms(backend, 60, [&screen](int frame) {
    screen.filled_box({0, 0}, {639, 349}, 1 + (frame % 2));
  });
  std::printf("frame with every pixel changed: %.3f ms CPU\n", full);

  const double cell = frame_cost_ms(backend, 60, [&screen](int frame) {
    screen.locate(10, 10);
    screen.set_colour(14);
    screen.print_text(frame % 2 == 0 ? ">" : " ");
  });
  std::printf("frame with one text cell changed: %.3f ms CPU\n", cell);

  const double idle = frame_cost_ms(backend, 60, [](int) {});
  std::printf("20 ms wait with nothing changed: %.3f ms CPU\n", idle);
  return 0;
}

// Samples in the disk audio device's file so far.
std::uintmax_t written_samples(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(file, error);
  return error ? 0 : bytes / sizeof(float);
}

// When the disk audio device's file grew to each size. The device writes a buffer each time it
// plays one, through a stdio buffer of two of them: the file grows to k buffers at the moment
// buffer k is played, for every other k.
class FileGrowth {
 public:
  explicit FileGrowth(std::filesystem::path file)
      : watcher_([this, file = std::move(file)](const std::stop_token& stop) {
          std::uintmax_t last = 0;
          while (!stop.stop_requested()) {
            const std::uintmax_t now = written_samples(file);
            if (now != last) {
              const std::lock_guard lock(mutex_);
              grown_at_[now] = Clock::now();
              last = now;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
          }
        }) {}

  // When the sample at this position was played, or nothing if the file never showed it.
  std::optional<Clock::time_point> played_at(std::uintmax_t sample, std::uintmax_t buffer) {
    const std::lock_guard lock(mutex_);
    const std::uintmax_t start = sample / buffer * buffer;
    const auto offset = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(sample - start) / 48'000));
    if (const auto found = grown_at_.find(start); found != grown_at_.end()) {
      return found->second + offset;
    }
    const auto before = grown_at_.find(start - buffer);
    const auto after = grown_at_.find(start + buffer);
    if (before == grown_at_.end() || after == grown_at_.end()) return std::nullopt;
    return before->second + ((after->second - before->second) / 2) + offset;
  }

 private:
  std::mutex mutex_;
  std::map<std::uintmax_t, Clock::time_point> grown_at_;
  std::jthread watcher_;
};

// Strokes of 2 ticks (0.11 s) about half a second apart through the real backend with SDL's
// disk audio driver (512-sample buffers at 48 kHz): the time from each call to the moment the
// device played the stroke's first sample.
int onsets(const std::filesystem::path& file) {
  constexpr int strokes = 20;
  constexpr std::uintmax_t buffer = 512;
  std::vector<Clock::time_point> called;
  FileGrowth growth(file);
  {
    tolvane::Framebuffer screen;
    tolvane::SdlBackend backend(screen);
    backend.delay(0.5);
    for (int stroke = 0; stroke < strokes; ++stroke) {
      called.push_back(Clock::now());
      backend.tone(440, 2);
      backend.delay(0.5 + (0.0013 * stroke));
    }
    backend.delay(0.3);
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples;
  for (float sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
    samples.push_back(sample);
  }
  // Strokes are apart by silence: each one's first sample is the first sound after the one
  // before, which lasts 2 ticks and a little more.
  constexpr std::size_t stroke_samples = 6'000;
  std::vector<double> delays_ms;
  std::size_t at = 0;
  for (const Clock::time_point call : called) {
    while (at < samples.size() && std::abs(samples[at]) < 1e-6F) ++at;
    if (at == samples.size()) break;
    if (const auto played = growth.played_at(at, buffer)) {
      delays_ms.push_back(std::chrono::duration<double, std::milli>(*played - call).count());
    }
    at += stroke_samples;
  }
  if (delays_ms.empty()) {
    std::fprintf(stderr, "no stroke found in %s\n", file.c_str());
    return 1;
  }
  std::sort(delays_ms.begin(), delays_ms.end());
  std::printf(
      "%zu strokes: call to first sample played %.1f ms least, %.1f ms median, %.1f ms most\n",
      delays_ms.size(), delays_ms.front(), delays_ms[delays_ms.size() / 2], delays_ms.back());
  return 0;
}

// utime + stime of a process in clock ticks, from /proc/PID/stat.
std::optional<long long> cpu_ticks(long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The command name is in parentheses and may hold blanks: count fields after the last ')'.
  const auto name_end = text.rfind(')');
  if (name_end == std::string::npos) return std::nullopt;
  std::istringstream fields(text.substr(name_end + 2));
  std::string field;
  long long utime = 0;
  long long stime = 0;
  // Fields 3 to 13 come before utime (14) and stime (15).
  for (int index = 3; index <= 13; ++index) fields >> field;
  fields >> utime >> stime;
  if (!fields) return std::nullopt;
  return utime + stime;
}

// Nanoseconds every thread of a process has run, from /proc/PID/task/*/schedstat: finer than
// the clock ticks of utime and stime.
long long run_time_ns(long pid) {
  long long total = 0;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    long long ns = 0;
    if (schedstat >> ns) total += ns;
  }
  return total;
}

// The sum of one "Name: number" field over every thread's /proc/PID/task/*/status.
long long task_status_sum(long pid, std::string_view field) {
  long long total = 0;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
        total += std::stoll(line.substr(field.size() + 1));
      }
    }
  }
  return total;
}

// Every time a thread of the process was switched out: each sleep it wakes from counts once.
long long context_switches(long pid) {
  return task_status_sum(pid, "voluntary_ctxt_switches") +
         task_status_sum(pid, "nonvoluntary_ctxt_switches");
}

double resident_mb(long pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return static_cast<double>(std::stoll(line.substr(6))) / 1024;
  }
  return 0;
}

int cpu_share(long pid, double seconds) {
  const auto before = cpu_ticks(pid);
  const long long before_ns = run_time_ns(pid);
  const long long before_switches = context_switches(pid);
  const auto start = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const auto after = cpu_ticks(pid);
  const long long after_ns = run_time_ns(pid);
  const long long after_switches = context_switches(pid);
  const double elapsed_s = milliseconds_since(start) / 1e3;
  if (!before || !after) {
    std::fprintf(stderr, "cannot read /proc/%ld/stat\n", pid);
    return 1;
  }
  const double cpu_s =
      static_cast<double>(*after - *before) / static_cast<double>(sysconf(_SC_CLK_TCK));
  const double run_s = static_cast<double>(after_ns - before_ns) / 1e9;
  std::printf(
      "utime+stime %.2f s in %.1f s: %.2f %% of one core (threads' run time %.3f s: %.3f %%), "
      "%.1f wake-ups a second, RSS %.1f MB\n",
      cpu_s, elapsed_s, 100.0 * cpu_s / elapsed_s, run_s, 100.0 * run_s / elapsed_s,
      static_cast<double>(after_switches - before_switches) / elapsed_s, resident_mb(pid));
  return 0;
}

int usage() {
  std::fprintf(stderr, "usage: tolvane_bench_idle first-frame | wait PID SECONDS | onset FILE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 2 && std::string_view(argv[1]) == "first-frame") return first_frame();
    if (argc == 3 && std::string_view(argv[1]) == "onset") return onsets(argv[2]);
    if (argc == 4 && std::string_view(argv[1]) == "wait") {
      return cpu_share(std::stol(argv[2]), std::stod(argv[3]));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tolvane_bench_idle: %s\n", error.what());
    return 1;
  }
  return usage();
}
