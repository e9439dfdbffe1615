// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/png.hpp"

#include <png.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/file_output.hpp"
#include "platform/framebuffer.hpp"

namespace tolvane {

namespace {

// The screen as rows of 8-bit RGB triples, each pixel through the palette in force.
std::vector<std::uint8_t> rgb_rows(const Framebuffer& screen) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(Framebuffer::width) * Framebuffer::height * 3);
  for (int y = 0; y < Framebuffer::height; ++y) {
    for (int x = 0; x < Framebuffer::width; ++x) {
      const Rgb colour = screen.rgb_at(x, y);
      rgb.push_back(colour.r);
      rgb.push_back(colour.g);
      rgb.push_back(colour.b);
    }
  }
  return rgb;
}

}  // namespace

std::vector<std::uint8_t> png_bytes(const Framebuffer& screen) {
  const std::vector<std::uint8_t> rgb = rgb_rows(screen);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = Framebuffer::width;
  image.height = Framebuffer::height;
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  const auto write_to = [&](void* memory) {
    return png_image_write_to_memory(&image, memory, &size, 0, rgb.data(), Framebuffer::width * 3,
                                     nullptr) != 0;
  };
  // The first call measures the file, the second writes it.
  std::vector<std::uint8_t> bytes;
  if (write_to(nullptr)) {
    bytes.resize(size);
    bytes.resize(write_to(bytes.data()) ? size : 0);
  }
  png_image_free(&image);
  return bytes;
}

bool write_png(const std::string& path, const Framebuffer& screen) {
  const std::vector<std::uint8_t> png = png_bytes(screen);
  // A PNG file is bytes, which the stream takes as chars.
  return !png.empty() &&
         write_file(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

}  // namespace tolvane
