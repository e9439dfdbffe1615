// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Running tolvane-script with its arguments as given, no shell between, so that file names with
// blanks, quotes or any letters reach it whole; its standard input, output and error are files.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tolvane::test {

class Process {
 public:
  Process(const std::vector<std::string>& command, const std::filesystem::path& input,
          const std::filesystem::path& output, const std::filesystem::path& errors,
          const std::vector<std::string>& environment = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
      variables.emplace_back(*variable);
    }
    for (const std::string& setting : environment) variables.push_back(setting);
    std::vector<char*> environment_pointers;
    environment_pointers.reserve(variables.size() + 1);
    for (std::string& variable : variables) environment_pointers.push_back(variable.data());
    environment_pointers.push_back(nullptr);
    if (posix_spawn(&pid_, arguments.front(), &actions, nullptr, arguments.data(),
                    environment_pointers.data()) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  Process(Process&&) = delete;
  Process& operator=(Process&&) = delete;
  ~Process() {
    if (pid_ > 0 && !waited_) {
      ::kill(pid_, SIGKILL);
      wait();
    }
  }

  void kill_now() const {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
  }

  // The exit status, -1 when a signal ended it, or nothing when it was still running after the
  // time given and was killed: a guard that keeps a test of a hang from hanging the suite.
  std::optional<int> wait_at_most(std::chrono::seconds limit) {
    if (pid_ <= 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      int raw = 0;
      const pid_t ended = ::waitpid(pid_, &raw, WNOHANG);
      if (ended == pid_) {
        waited_ = true;
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
      }
      if (ended < 0 && errno != EINTR) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill_now();
    wait();
    return std::nullopt;
  }

  // The exit status, or -1 when a signal ended it.
  int wait() {
    if (pid_ <= 0) return -1;
    int raw = 0;
    while (::waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
    }
    waited_ = true;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

 private:
  pid_t pid_ = -1;
  bool waited_ = false;
};

// tolvane-script driven one line at a time through a pipe, as its "ok N" replies allow, so that
// a test can act at a chosen point of a run: its standard error goes to a file.
class DrivenRunner {
 public:
  DrivenRunner(const std::vector<std::string>& arguments, const std::filesystem::path& errors) {
    std::array<int, 2> to_runner{-1, -1};
    std::array<int, 2> from_runner{-1, -1};
    if (::pipe(to_runner.data()) != 0 || ::pipe(from_runner.data()) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_runner[0], 0);
    posix_spawn_file_actions_adddup2(&actions, from_runner[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    for (const int end : {to_runner[0], to_runner[1], from_runner[0], from_runner[1]}) {
      posix_spawn_file_actions_addclose(&actions, end);
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& word : arguments) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv.front(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(to_runner[0]);
    ::close(from_runner[1]);
    input_ = to_runner[1];
    output_ = from_runner[0];
  }
  DrivenRunner(const DrivenRunner&) = delete;
  DrivenRunner& operator=(const DrivenRunner&) = delete;
  DrivenRunner(DrivenRunner&&) = delete;
  DrivenRunner& operator=(DrivenRunner&&) = delete;
  ~DrivenRunner() {
    close_input();
    if (output_ >= 0) ::close(output_);
    if (pid_ > 0 && !waited_) {
      ::kill(pid_, SIGKILL);
      wait();
    }
  }

  // Sends the lines and waits for the runner's "ok" of the last; false when it ends first, or
  // gives no answer in a minute (a guard, so that a hang fails the test instead of the suite).
  bool carry_out(const std::string& lines) {
    for (const char character : lines) lines_sent_ += character == '\n' ? 1 : 0;
    if (::write(input_, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) {
      return false;
    }
    const std::string awaited = "ok " + std::to_string(lines_sent_) + "\n";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (said_.find(awaited) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::array<char, 4096> bytes{};
      const ssize_t got = ::read(output_, bytes.data(), bytes.size());
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      said_.append(bytes.data(), static_cast<std::size_t>(got));
    }
    return true;
  }

  void close_input() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }
  void send_signal(int signal_number) const {
    if (pid_ > 0) ::kill(pid_, signal_number);
  }
  // The exit status, or 128 + the signal's number when a signal ended it.
  int wait() {
    if (pid_ <= 0) return -1;
    int raw = 0;
    while (::waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
    }
    waited_ = true;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  }

 private:
  pid_t pid_ = -1;
  bool waited_ = false;
  int input_ = -1;
  int output_ = -1;
  int lines_sent_ = 0;
  std::string said_;
};

// The script of a run that selects range 5, the ten fog signals, and takes quizzes at level 1
// answering each signal wrong twice, one answer to a "run" line; then leaves by the end screen.
inline std::string fog_quizzes_script(int quizzes) {
  std::string script = "type Y\nrun\ntype 4Y5Y\nrun\n";
  for (int quiz = 0; quiz < quizzes; ++quiz) {
    script += "type 1Y\nrun\n";
    for (int signal = 0; signal < 10; ++signal) script += "type OO\nkey space\nrun\n";
    script += "key space\nrun\n";
  }
  return script + "type 5Y\nend\n";
}

}  // namespace tolvane::test
