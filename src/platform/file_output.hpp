// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a whole file so that a failure is never taken for success.
#pragma once

#include <string>
#include <string_view>

namespace tolvane {

// Writes the content to the file, replacing what it held. Checks the stream after writing and
// again after flushing and closing, so that a full disk or device is never taken for a written
// file. It never removes the file on failure: the name may be a device, or a file that was
// there before.
bool write_file(const std::string& path, std::string_view content);

}  // namespace tolvane
