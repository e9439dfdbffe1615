// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Another program holding a learner's record: a connection of its own that takes the record's
// write lock, or every lock, when it is made and holds it until it is freed.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace tolvane::test {

enum class LockKind : std::uint8_t {
  write,      // BEGIN IMMEDIATE: others may read, none may write
  exclusive,  // BEGIN EXCLUSIVE: none may read or write
};

class OutsideLock {
 public:
  explicit OutsideLock(const std::filesystem::path& path, LockKind kind = LockKind::write) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    database_.reset(raw);
    const char* begin = kind == LockKind::write ? "BEGIN IMMEDIATE" : "BEGIN EXCLUSIVE";
    EXPECT_EQ(sqlite3_exec(database_.get(), begin, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database_.get());
  }
  // Closes the connection, which lets the lock go.
  void free() { database_.reset(); }

 private:
  struct Closer {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
  };
  std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace tolvane::test
