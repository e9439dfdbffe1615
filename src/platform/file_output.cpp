// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_output.hpp"

#include <fstream>

namespace tolvane {

// Replaces the file's content in binary mode, so newlines go out unchanged, and tests the stream
// after each step, since buffered data may fail only at flush or close.
bool write_file(const std::string& path, std::string_view content) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!file) return false;
  file.flush();
  if (!file) return false;
  file.close();
  return !file.fail();
}

}  // namespace tolvane
