// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Screen captures: the picture as it shows, through the palette in force, as an RGB PNG.
#include "script/png.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "platform/framebuffer.hpp"
#include "support/tool_run.hpp"

namespace tolvane {
namespace {

// Draws on a framebuffer, has write_png save it, then decodes the file with libpng's simplified
// API and compares each pixel with rgb_at. ReadImage also carries the size and format found in the
// file. A read that fails leaves rgb empty, which the size assertion catches before any pixel is
// indexed.
struct ReadImage {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  png_uint_32 format = 0;
  std::vector<std::uint8_t> rgb;
};

ReadImage read_png(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ReadImage read;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return read;
  read.width = image.width;
  read.height = image.height;
  // Taken before the next line overwrites it with the requested output format; otherwise the
  // format check would pass for any file.
  read.format = image.format;
  image.format = PNG_FORMAT_RGB;
  // PNG_IMAGE_SIZE depends on image.format, so it must follow the assignment: 640 x 350 x 3 =
  // 672000 bytes.
  read.rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, read.rgb.data(), 0, nullptr) == 0) read.rgb.clear();
  png_image_free(&image);
  return read;
}

TEST(WritePng, WritesEveryPixelThroughThePaletteInForce) {
  Framebuffer screen;
  screen.set_mode();
  screen.filled_box({0, 0}, {319, 349}, 1);
  screen.filled_box({100, 50}, {199, 149}, 4);
  screen.set_pixel({639, 349}, 14);
  // Changed after drawing, so the box keeps attribute 4 and only its displayed colour differs.
  screen.set_palette(4, 63);  // red now shows as white
  screen.set_palette(0, 6);   // and the background as dark yellow

  const test::TempDir dir;
  const auto path = dir / "palette.png";
  ASSERT_TRUE(write_png(path.string(), screen));
  const ReadImage image = read_png(path.string());

  EXPECT_EQ(image.width, 640U);
  EXPECT_EQ(image.height, 350U);
  EXPECT_EQ(image.format, static_cast<png_uint_32>(PNG_FORMAT_RGB));
  ASSERT_EQ(image.rgb.size(), 640U * 350U * 3U);
  // Counted, so a wrong palette gives one failure instead of thousands.
  int mismatches = 0;
  for (int y = 0; y < Framebuffer::height; ++y) {
    for (int x = 0; x < Framebuffer::width; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * Framebuffer::width + x) * 3;
      const Rgb expected = screen.rgb_at(x, y);
      if (Rgb{image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]} != expected) ++mismatches;
    }
  }
  EXPECT_EQ(mismatches, 0);
  const auto pixel = [&](int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * Framebuffer::width + x) * 3;
    return Rgb{image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
  };
  // Literal colours catch a mistake that rgb_at and write_png might share.
  EXPECT_EQ(pixel(150, 100), (Rgb{255, 255, 255}));
  EXPECT_EQ(pixel(10, 10), (Rgb{0, 0, 0xAA}));
  EXPECT_EQ(pixel(500, 10), (Rgb{0xAA, 0xAA, 0}));
  EXPECT_EQ(pixel(639, 349), (Rgb{255, 255, 0x55}));
}

TEST(WritePng, ReportsAFileThatCannotBeWritten) {
  const Framebuffer screen;
  EXPECT_FALSE(write_png("/nonexistent-directory/shot.png", screen));
}

}  // namespace
}  // namespace tolvane
