// Figures of the SDL2 window that the program's own benchmarks cannot give:
//   tolvane_bench_idle first-frame      opens the real backend in this process and times the
//                                       window's first frame and the cost of later frames
//   tolvane_bench_idle wait PID SECONDS the share of one core a running process uses, how often
//                                       its threads wake and its resident memory
// run_idle_bench.sh runs both under Xvfb, the second on the real program and the reference.
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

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
  std::fprintf(stderr, "usage: tolvane_bench_idle first-frame | wait PID SECONDS\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 2 && std::string_view(argv[1]) == "first-frame") return first_frame();
    if (argc == 4 && std::string_view(argv[1]) == "wait") {
      return cpu_share(std::stol(argv[2]), std::stod(argv[3]));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tolvane_bench_idle: %s\n", error.what());
    return 1;
  }
  return usage();
}
