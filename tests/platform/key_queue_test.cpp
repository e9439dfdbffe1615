// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard queue between the window's events and poll_key.
#include "platform/key_queue.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.hpp"

namespace tolvane {
namespace {

// These tests check that the queue returns keys in the order typed, holds a limited number,
// refuses those beyond it and refuses an empty key. Popping an empty queue gives an empty key, and
// drain relies on that as its end mark. An empty key held among the others would therefore end a
// drain early.
std::vector<Key> drain(KeyQueue& queue) {
  std::vector<Key> keys;
  for (Key key = queue.pop(); !key.empty(); key = queue.pop()) keys.push_back(key);
  return keys;
}

TEST(KeyQueue, GivesKeysBackInTheOrderTyped) {
  KeyQueue queue;
  const std::vector<Key> typed = {"a", "B",  extended_key(ExtendedKey::up),
                                  " ", "\r", extended_key(ExtendedKey::f12)};
  for (const Key& key : typed) EXPECT_EQ(queue.push(key), KeyQueue::Pushed::queued);
  EXPECT_EQ(drain(queue), typed);
  EXPECT_EQ(queue.pop(), "");
}

TEST(KeyQueue, HoldsFifteenKeysAndDropsTheRest) {
  KeyQueue queue;
  std::vector<Key> kept;
  for (char c = 'a'; c < 'a' + 20; ++c) {
    // Taken before the push, so the keys a to o, fifteen of them, are expected in and p to t are
    // expected dropped.
    const bool fits = kept.size() < KeyQueue::capacity;
    EXPECT_EQ(queue.push(Key(1, c)), fits ? KeyQueue::Pushed::queued : KeyQueue::Pushed::dropped)
        << c;
    if (fits) kept.emplace_back(1, c);
  }
  EXPECT_EQ(queue.size(), 15U);
  EXPECT_EQ(drain(queue), kept);
}

TEST(KeyQueue, MakesRoomAsKeysAreReadAndKeepsOrderAcrossTheWrap) {
  KeyQueue queue;
  int next_typed = 0;
  int next_read = 0;
  // Read two, type three, many times over, so the ring wraps round repeatedly.
  for (int round = 0; round < 40; ++round) {
    for (int i = 0; i < 3; ++i) {
      // A dropped number is not counted, so it is tried again. The queue gains one key a round
      // until round 13, when the third push first finds it full.
      if (queue.push(std::to_string(next_typed)) == KeyQueue::Pushed::queued) ++next_typed;
    }
    for (int i = 0; i < 2; ++i) {
      const Key key = queue.pop();
      ASSERT_EQ(key, std::to_string(next_read)) << "round " << round;
      ++next_read;
    }
  }
  EXPECT_EQ(queue.size(), static_cast<std::size_t>(next_typed - next_read));
  EXPECT_LE(queue.size(), KeyQueue::capacity);
}

TEST(KeyQueue, IgnoresAnEmptyKey) {
  KeyQueue queue;
  EXPECT_EQ(queue.push(""), KeyQueue::Pushed::dropped);
  EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace tolvane
