// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing RGB pictures as PNG files: the screen as it shows, palette applied, at 640 x 350,
// or any picture given as rows of RGB triples.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tolvane {

class Framebuffer;

// Write the PNG file, of a picture given as rows of 8-bit RGB triples or of the screen; each
// returns false when the file cannot be written, and never removes it.
bool write_png(const std::string& path, std::span<const std::uint8_t> rgb, int width, int height);
bool write_png(const std::string& path, const Framebuffer& screen);

}  // namespace tolvane
