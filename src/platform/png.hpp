// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the screen as it shows, palette applied, to a 640 x 350 RGB PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane {

class Framebuffer;

// Returns false when the file cannot be written; libpng then removes the file.
bool write_png(const std::string& path, const Framebuffer& screen);

// The same picture as the bytes of a PNG file (none if it cannot be made), for a caller that
// writes the file itself and must never remove it (a device or a file named in a script).
std::vector<std::uint8_t> png_bytes(const Framebuffer& screen);

}  // namespace tolvane
