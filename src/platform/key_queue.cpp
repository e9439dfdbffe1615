// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/key_queue.hpp"

#include <utility>

namespace tolvane {

// Keeps waiting keys in a ring of count_ slots from first_ on, wrapping at capacity: with first_
// 13 and count_ 4, the next key lands in slot 2.
KeyQueue::Pushed KeyQueue::push(Key key) {
  if (key.empty() || count_ == capacity) return Pushed::dropped;
  keys_.at((first_ + count_) % capacity) = std::move(key);
  ++count_;
  return Pushed::queued;
}

Key KeyQueue::pop() {
  if (count_ == 0) return {};
  Key key = std::move(keys_.at(first_));
  first_ = (first_ + 1) % capacity;
  --count_;
  return key;
}

}  // namespace tolvane
