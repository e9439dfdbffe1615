// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the screen as it shows, palette applied, to a 640 x 350 RGB PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane {

class Framebuffer;

// The screen as the bytes of a PNG file (none if it cannot be made).
std::vector<std::uint8_t> png_bytes(const Framebuffer& screen);

// Writes the PNG file; returns false when it cannot be written, and never removes the file.
bool write_png(const std::string& path, const Framebuffer& screen);

}  // namespace tolvane
