// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys typed and not yet read, oldest first. Like the keyboard buffer the program was made
// for it holds at most 15 keys; keys typed into a full queue are dropped.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/backend.hpp"

namespace tolvane {

class KeyQueue {
 public:
  static constexpr std::size_t capacity = 15;

  enum class Pushed : std::uint8_t { queued, dropped };

  // Adds a key behind the others; an empty key or a full queue drops it.
  Pushed push(Key key);
  // Takes the oldest key, or returns "" when none waits.
  Key pop();

  [[nodiscard]] std::size_t size() const { return count_; }
  [[nodiscard]] bool empty() const { return count_ == 0; }

 private:
  std::array<Key, capacity> keys_{};
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

}  // namespace tolvane
