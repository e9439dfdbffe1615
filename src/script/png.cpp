// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/png.hpp"

#include <png.h>

#include <cstdint>
#include <span>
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

// The picture as the bytes of a PNG file; none if it cannot be made.
std::vector<std::uint8_t> png_bytes(std::span<const std::uint8_t> rgb, int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  const auto write_to = [&](void* memory) {
    return png_image_write_to_memory(&image, memory, &size, 0, rgb.data(), width * 3, nullptr) != 0;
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

}  // namespace

bool write_png(const std::string& path, std::span<const std::uint8_t> rgb, int width, int height) {
  const std::vector<std::uint8_t> png = png_bytes(rgb, width, height);
  // A PNG file is bytes, which the stream takes as chars.
  return !png.empty() &&
         write_file(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

bool write_png(const std::string& path, const Framebuffer& screen) {
  return write_png(path, rgb_rows(screen), Framebuffer::width, Framebuffer::height);
}

}  // namespace tolvane
