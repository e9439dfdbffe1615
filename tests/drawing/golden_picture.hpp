// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Golden pictures: the screen's 16 attributes compared exactly with a reference stored as a
// palette PNG under tests/drawing/golden/, which keeps each pixel's attribute as its index and
// shows the picture in the palette it was drawn with. A missing reference is written and the
// check fails, so a person looks at it before it is kept; a mismatch writes NAME-ACTUAL.png
// beside the reference.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/framebuffer.hpp"

namespace tolvane::test {

// The path points into the source tree through the TOLVANE_SOURCE_DIR macro, so a newly written
// reference lands beside the sources whatever directory the test runs in. The name "bell" gives
// tests/drawing/golden/bell.png.
inline std::filesystem::path golden_path(const std::string& name) {
  return std::filesystem::path(TOLVANE_SOURCE_DIR) / "tests" / "drawing" / "golden" /
         (name + ".png");
}

inline bool write_attribute_png(const std::filesystem::path& path, const Framebuffer& screen) {
  constexpr std::size_t attributes = 16;
  // Three bytes per entry, placed so that an entry's index equals its attribute: attribute 14
  // fills bytes 42 to 44. This is what lets the pixels be stored without translation.
  std::array<std::uint8_t, attributes * 3> colour_map{};
  for (std::size_t a = 0; a < attributes; ++a) {
    const Rgb rgb = display_rgb(screen.palette().at(a));
    colour_map.at(a * 3) = rgb.r;
    colour_map.at((a * 3) + 1) = rgb.g;
    colour_map.at((a * 3) + 2) = rgb.b;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = Framebuffer::width;
  image.height = Framebuffer::height;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 16;
  // The row stride of Framebuffer::width means one byte per pixel with no padding between rows.
  const int written = png_image_write_to_file(&image, path.c_str(), 0, screen.attributes().data(),
                                              Framebuffer::width, colour_map.data());
  png_image_free(&image);
  return written != 0;
}

inline std::optional<std::vector<Attribute>> read_attribute_png(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return std::nullopt;
  // The size check lets matches_golden index the screen with positions from this picture. A
  // picture without a colour map is refused because its pixels are colours, not attributes.
  // Leaving here needs the explicit free, since the begin call has already allocated the reader's
  // state.
  if (image.width != Framebuffer::width || image.height != Framebuffer::height ||
      (image.format & PNG_FORMAT_FLAG_COLORMAP) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  // Set before the two size macros below, which work out the buffer sizes from it.
  image.format = PNG_FORMAT_RGB_COLORMAP;
  std::vector<Attribute> pixels(PNG_IMAGE_SIZE(image));
  std::vector<std::uint8_t> colour_map(PNG_IMAGE_COLORMAP_SIZE(image));
  // This call releases the image itself, whether it succeeds or fails, so no png_image_free
  // follows.
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, colour_map.data()) == 0) {
    return std::nullopt;
  }
  // The colour map is dropped, so a change of palette alone does not make a comparison fail.
  return pixels;
}

inline ::testing::AssertionResult matches_golden(const Framebuffer& screen,
                                                 const std::string& name) {
  const std::filesystem::path reference = golden_path(name);
  const std::filesystem::path actual = reference.parent_path() / (name + "-ACTUAL.png");
  if (!std::filesystem::exists(reference)) {
    write_attribute_png(reference, screen);
    return ::testing::AssertionFailure()
           << "no reference picture; wrote " << reference << ": look at it, then run again";
  }
  const std::optional<std::vector<Attribute>> expected = read_attribute_png(reference);
  if (!expected) return ::testing::AssertionFailure() << "cannot read " << reference;
  int differing = 0;
  std::optional<std::size_t> first;
  for (std::size_t i = 0; i < expected->size(); ++i) {
    if ((*expected)[i] == screen.attributes()[i]) continue;
    ++differing;
    if (!first) first = i;
  }
  if (differing == 0) {
    // Clears away the picture left by an earlier mismatch; nothing happens if there is none.
    std::filesystem::remove(actual);
    return ::testing::AssertionSuccess();
  }
  write_attribute_png(actual, screen);
  // Pixels are stored row by row, so index width + 3 is the point (3, 1). A nonzero count
  // guarantees that first is set.
  const auto x = static_cast<int>(*first % Framebuffer::width);
  const auto y = static_cast<int>(*first / Framebuffer::width);
  return ::testing::AssertionFailure()
         << differing << " pixels differ from " << reference << ", the first at (" << x << ", " << y
         << "): " << int{(*expected)[*first]} << " expected, " << int{screen.attributes()[*first]}
         << " drawn; wrote " << actual;
}

}  // namespace tolvane::test
