// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Running tolvane-script with its arguments as given, no shell between, so that file names with
// blanks, quotes or any letters reach it whole; its standard input, output and error are files.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
