// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the picture is stretched, letterboxed and repainted in the window.
#include "platform/picture_view.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

#include "platform/framebuffer.hpp"

namespace tolvane {
namespace {

// These tests check how the 640 by 350 picture is scaled into a window, which parts of the window
// a paint reports and writes, and when a paint must cover everything again. Each paint test fills
// a TestWindow with the sentinel, paints a patterned screen through a PictureView, and has
// expect_window compare each window pixel with a colour worked out separately. The view remembers
// what it painted last, so the order of paints matters: a first paint covers the whole window, and
// later ones depend on what changed since.
struct LetterboxCase {
  int width;
  int height;
  WindowRect area;
};

void PrintTo(const LetterboxCase& test, std::ostream* out) {
  *out << test.width << " x " << test.height;
}

class Letterbox : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(Letterbox, PutsTheLargestFourByThreeAreaInTheMiddle) {
  const auto& [width, height, area] = GetParam();
  EXPECT_EQ(letterbox(width, height), area);
}

// The shorter fit decides the size and fractions are cut off. For 1000 by 500, 500 * 4 / 3 gives
// 666, and half of the 334 left over puts the area at x 167. For 321 by 241 the width decides, 321
// * 3 / 4 gives 240, and the one spare row goes below.
INSTANTIATE_TEST_SUITE_P(WindowShapes, Letterbox,
                         ::testing::Values(LetterboxCase{1280, 960, {0, 0, 1280, 960}},
                                           LetterboxCase{640, 480, {0, 0, 640, 480}},
                                           LetterboxCase{1920, 1080, {240, 0, 1440, 1080}},
                                           LetterboxCase{1000, 500, {167, 0, 666, 500}},
                                           LetterboxCase{800, 1000, {0, 200, 800, 600}},
                                           LetterboxCase{321, 241, {0, 0, 321, 240}},
                                           LetterboxCase{0, 0, {0, 0, 0, 0}}));

// A window's pixels with a value for each display colour that no other colour or the sentinel
// can be mistaken for.
struct TestWindow {
  static constexpr std::uint32_t sentinel = 0xDEADBEEF;
  int width;
  int height;
  std::vector<std::uint32_t> pixels;

  TestWindow(int w, int h)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}
  // The view refers to this window's own pixels, so a paint through it is seen by at(). The last
  // value is the pitch, equal to the width here because the rows are stored without a gap.
  WindowPixels view() { return {pixels, width, height, width}; }
  [[nodiscard]] std::uint32_t at(int x, int y) const {
    return pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width)) +
                  static_cast<std::size_t>(x)];
  }
  void fill_with_sentinel() { std::fill(pixels.begin(), pixels.end(), sentinel); }
};

DisplayPixels distinct_pixels() {
  DisplayPixels pixels{};
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // The top byte is 0xFF in each entry and 0xDE in the sentinel, so the two cannot be equal.
    // Entry 2, for example, is 0xFF020417.
    pixels.at(i) = 0xFF000000U | static_cast<std::uint32_t>((i * 0x010203U) + 0x11);
  }
  return pixels;
}

// What a window pixel should show: black in the bars, else the picture pixel under its centre.
std::uint32_t expected_pixel(const Framebuffer& screen, const WindowRect& area,
                             const DisplayPixels& pixels, int x, int y) {
  if (x < area.x || x >= area.x + area.width || y < area.y || y >= area.y + area.height) {
    return pixels[0];
  }
  // The half takes the centre of the window pixel, which also keeps the result below 640 at the
  // right edge. In an area 321 wide, x 0 gives 0.997 and so column 0, while x 1 gives 2.99 and so
  // column 2: column 1 is not shown.
  const auto source_x = static_cast<int>(std::floor((x - area.x + 0.5) * 640.0 / area.width));
  const auto source_y = static_cast<int>(std::floor((y - area.y + 0.5) * 350.0 / area.height));
  // The pixel's attribute picks a palette entry, and that entry picks the display colour, so a
  // palette change alters what is expected even though no attribute has changed.
  return pixels.at(screen.palette().at(screen.attribute_at(source_x, source_y)));
}

// Every pixel inside the rectangles shows the picture; every pixel outside them is untouched.
void expect_window(const TestWindow& window, const Framebuffer& screen,
                   const std::vector<WindowRect>& painted) {
  const WindowRect area = letterbox(window.width, window.height);
  const DisplayPixels pixels = distinct_pixels();
  int wrong = 0;
  for (int y = 0; y < window.height; ++y) {
    for (int x = 0; x < window.width; ++x) {
      bool inside = false;
      for (const WindowRect& r : painted) {
        inside = inside || (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height);
      }
      const std::uint32_t expected =
          inside ? expected_pixel(screen, area, pixels, x, y) : TestWindow::sentinel;
      // The count goes up only on a mismatch, and just the first five are reported one by one, so
      // a wholly wrong picture doesn't flood the log.
      if (window.at(x, y) != expected && ++wrong <= 5) {
        ADD_FAILURE() << "window pixel " << x << "," << y << (inside ? " painted" : " untouched");
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// The marks reach the edges and corners of the picture, where a scaling error of one pixel would
// show. The corner dots come last because the box and the row of dots have already coloured those
// places.
Framebuffer patterned_screen() {
  Framebuffer screen;
  screen.set_mode();
  screen.filled_box({0, 0}, {639, 13}, 1);
  screen.filled_box({100, 100}, {300, 200}, 14);
  for (int x = 0; x < 640; x += 7) screen.set_pixel({static_cast<double>(x), 349}, 12);
  screen.set_pixel({639, 0}, 15);
  screen.set_pixel({0, 349}, 15);
  return screen;
}

class PictureViewSizes : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(PictureViewSizes, FirstPaintShowsTheWholePictureBetweenBlackBars) {
  const Framebuffer screen = patterned_screen();
  TestWindow window(GetParam().width, GetParam().height);
  window.fill_with_sentinel();
  PictureView view;
  const auto painted = view.paint(screen, window.view(), distinct_pixels());
  EXPECT_EQ(painted, (std::vector<WindowRect>{{0, 0, window.width, window.height}}));
  expect_window(window, screen, painted);
}

TEST_P(PictureViewSizes, EveryPictureRowAndColumnGetsAnEvenShareOfTheWindow) {
  PictureView view;
  TestWindow window(GetParam().width, GetParam().height);
  // The source tables depend on the window's size, which the view learns from paint, so this comes
  // before they are read.
  static_cast<void>(view.paint(patterned_screen(), window.view(), distinct_pixels()));
  const WindowRect area = GetParam().area;
  const auto check = [](const std::vector<int>& sources, int window_size, int picture_size) {
    ASSERT_EQ(static_cast<int>(sources.size()), window_size);
    std::vector<int> share(static_cast<std::size_t>(picture_size));
    for (std::size_t i = 0; i < sources.size(); ++i) {
      ASSERT_GE(sources[i], 0);
      ASSERT_LT(sources[i], picture_size);
      if (i > 0) {
        ASSERT_GE(sources[i], sources[i - 1]);
      }
      ++share[static_cast<std::size_t>(sources[i])];
    }
    // A 666 wide area over 640 columns gives each column one or two window pixels. At 321 wide the
    // quotient is 0, so columns may be left out but none may appear twice.
    const int fewest = window_size / picture_size;
    for (int count : share) {
      EXPECT_GE(count, fewest);
      EXPECT_LE(count, fewest + 1);
    }
  };
  check(view.column_sources(), area.width, Framebuffer::width);
  check(view.row_sources(), area.height, Framebuffer::height);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, PictureViewSizes,
                         ::testing::Values(LetterboxCase{1280, 960, {0, 0, 1280, 960}},
                                           LetterboxCase{1000, 500, {167, 0, 666, 500}},
                                           LetterboxCase{800, 1000, {0, 200, 800, 600}},
                                           LetterboxCase{321, 241, {0, 0, 321, 240}}));

TEST(PictureView, LaterPaintsTouchOnlyWhatChanged) {
  Framebuffer screen = patterned_screen();
  TestWindow window(1000, 500);
  PictureView view;
  static_cast<void>(view.paint(screen, window.view(), distinct_pixels()));
  window.fill_with_sentinel();

  screen.set_pixel({20, 30}, 9);
  // This pixel and the next touch at a corner and are expected to share one rectangle, which with
  // the lone pixel at 20,30 makes two.
  screen.set_pixel({600, 300}, 10);
  screen.set_pixel({601, 301}, 10);
  const auto painted = view.paint(screen, window.view(), distinct_pixels());
  ASSERT_EQ(painted.size(), 2U);
  expect_window(window, screen, painted);
  for (const WindowRect& rect : painted) {
    // At this size a picture pixel covers at most 2 by 2 window pixels, so the pair needs no more
    // than 16. The limit of 64 leaves some room but rules out a strip across the picture.
    EXPECT_LE(rect.width * rect.height, 4 * 4 * 4) << rect.x << "," << rect.y;
  }

  window.fill_with_sentinel();
  EXPECT_TRUE(view.paint(screen, window.view(), distinct_pixels()).empty());
  expect_window(window, screen, {});
}

TEST(PictureView, PaletteChangeOrLostWindowRepaintsEverything) {
  Framebuffer screen = patterned_screen();
  TestWindow window(1000, 500);
  PictureView view;
  static_cast<void>(view.paint(screen, window.view(), distinct_pixels()));
  const std::vector<WindowRect> whole = {{0, 0, 1000, 500}};

  window.fill_with_sentinel();
  // No pixel's attribute changes here, so comparing attributes alone would miss it.
  screen.set_palette(14, 4);
  EXPECT_EQ(view.paint(screen, window.view(), distinct_pixels()), whole);
  expect_window(window, screen, whole);

  window.fill_with_sentinel();
  // The screen is the same as at the last paint, so without this call the paint would find nothing
  // to do.
  view.repaint_all();
  EXPECT_EQ(view.paint(screen, window.view(), distinct_pixels()), whole);
  expect_window(window, screen, whole);
}

TEST(PictureView, ResizedWindowIsRepaintedWithItsNewLetterbox) {
  const Framebuffer screen = patterned_screen();
  PictureView view;
  TestWindow wide(1000, 500);
  static_cast<void>(view.paint(screen, wide.view(), distinct_pixels()));
  TestWindow tall(500, 800);
  tall.fill_with_sentinel();
  const auto painted = view.paint(screen, tall.view(), distinct_pixels());
  EXPECT_EQ(painted, (std::vector<WindowRect>{{0, 0, 500, 800}}));
  expect_window(tall, screen, painted);
}

// SDL can lend pixels for a window larger than the one the X server shows (full screen that no
// window manager granted): the picture is fitted to the part shown, and nothing past it is
// touched. Shown sizes past the pixels lent are held to them.
TEST(PictureView, PaintsTheShownPartOfLargerWindowPixels) {
  const Framebuffer screen = patterned_screen();
  TestWindow lent(1280, 1024);
  lent.fill_with_sentinel();
  const WindowPixels shown = shown_part(lent.view(), 640, 480);
  ASSERT_EQ(shown.width, 640);
  ASSERT_EQ(shown.height, 480);
  // The pitch stays that of the lent pixels. Stepping by 640 instead would put every second
  // picture row in the right half of a lent row.
  ASSERT_EQ(shown.pitch, 1280);
  PictureView view;
  EXPECT_EQ(view.paint(screen, shown, distinct_pixels()),
            (std::vector<WindowRect>{{0, 0, 640, 480}}));

  TestWindow expected(640, 480);
  expected.fill_with_sentinel();
  // The reference is painted by a new view into a window of exactly the shown size, so its first
  // paint covers all of it.
  static_cast<void>(PictureView().paint(screen, expected.view(), distinct_pixels()));
  int wrong = 0;
  for (int y = 0; y < lent.height; ++y) {
    for (int x = 0; x < lent.width; ++x) {
      const bool inside = x < 640 && y < 480;
      const std::uint32_t want = inside ? expected.at(x, y) : TestWindow::sentinel;
      if (lent.at(x, y) != want && ++wrong <= 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << (inside ? " shown" : " past the part");
      }
    }
  }
  EXPECT_EQ(wrong, 0);

  const WindowPixels held = shown_part(lent.view(), 2000, -5);
  EXPECT_EQ(held.width, 1280);
  EXPECT_EQ(held.height, 0);
}

}  // namespace
}  // namespace tolvane
