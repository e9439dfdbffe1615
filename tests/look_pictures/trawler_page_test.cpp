// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trawler's additional-signals page: opening it over the option menu, each signal's line
// colours and column lights, the pair-trawling signal drawing no column, "K" closing it with
// the lights out and the option menu back, and keys the page does not know.
#include "look_pictures/trawler_page.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "look/look_loop.hpp"
#include "look_pictures/pair_trawling.hpp"
#include "platform/font.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "support/colours.hpp"
#include "support/look_visit.hpp"
#include "support/shell_checks.hpp"
#include "support/world_pixels.hpp"

namespace tolvane {
namespace {

using test::attribute_at;
using test::glyph_colour;
using test::text_at;

using namespace test::colours;
constexpr int sky = night_sky;

// The page's keys, as the loop hands them over: with the page open, "D" first draws the
// pair-trawling picture by night.
void page_keys(Services& services, LookLoopState& state, std::string_view keys) {
  for (const char key : keys) {
    if (key == 'D' && state.trawler_page_open) {
      draw_pair_trawling(services, sky, state.motion, state.length);
    }
    trawler_signals_page(services, state, key);
  }
}

test::VisitEnd trawler_after(std::string_view keys) {
  return test::look_visit(
      'D', [&](Services& services, LookLoopState& state) { page_keys(services, state, keys); });
}

struct Line {
  char key;
  int row;
  std::string_view text;
};

const std::vector<Line> signal_lines = {
    {'A', 17, "A. Shooting Nets"},
    {'B', 18, "B. Hauling Nets."},
    {'C', 19, "C. Nets fast on an obstruction."},
    {'D', 20, "D. Engaged in pair trawling."},
};

// The page's texts, the chosen signal's line in white and the others in green.
void expect_page(const Framebuffer& screen, char chosen) {
  const std::string heading = "ADDITIONAL SIGNALS FOR TRAWLERS TRAWLING IN CLOSE PROXIMITY";
  EXPECT_EQ(text_at(screen, {15, 10}, heading.size()), heading);
  EXPECT_EQ(glyph_colour(screen, {15, 10}, heading.size()), 14);
  for (const Line& line : signal_lines) {
    EXPECT_EQ(text_at(screen, {line.row, 10}, line.text.size()), line.text);
    EXPECT_EQ(glyph_colour(screen, {line.row, 10}, line.text.size()),
              line.key == chosen ? white : green)
        << "line " << line.key;
  }
  EXPECT_EQ(text_at(screen, {17, 50}, 19), "H. To see Dayshape.");
  EXPECT_EQ(glyph_colour(screen, {17, 50}, 19), 3);
  EXPECT_EQ(text_at(screen, {19, 50}, 21), "K. To leave this menu");
  EXPECT_EQ(glyph_colour(screen, {19, 50}, 21), 5);
  // Under the pair-trawling line, the lengths the searchlight is required and optional at
  // (Annex II 2(b), 2(c)); the picture shows it at every length.
  const std::string searchlight = "Searchlight: 20m or more MUST, < 20m MAY.";
  EXPECT_EQ(text_at(screen, {21, 13}, searchlight.size()), searchlight);
  EXPECT_EQ(glyph_colour(screen, {21, 13}, searchlight.size()), 3);
  EXPECT_EQ(text_at(screen, {23, 30}, 25), "Press key to select . . .");
  EXPECT_EQ(glyph_colour(screen, {23, 30}, 25), 14);
}

const std::vector<WorldPoint> column_tops = {{42, 202}, {110, 202}, {278, 202}};

void expect_columns(const Framebuffer& screen, int top, int middle, int bottom) {
  for (const WorldPoint p : column_tops) {
    EXPECT_EQ(attribute_at(screen, p), top) << "top light at x " << p.x;
    EXPECT_EQ(attribute_at(screen, {p.x, p.y - 6}), middle) << "middle light at x " << p.x;
    EXPECT_EQ(attribute_at(screen, {p.x, p.y - 12}), bottom) << "bottom light at x " << p.x;
  }
}

TEST(TrawlerPage, OpensOverTheOptionMenuWithEveryLineGreenAndNoLights) {
  const test::VisitEnd end = trawler_after("K");
  EXPECT_TRUE(end.state.trawler_page_open);
  EXPECT_EQ(end.state.trawler_signal, TrawlerSignal::none);
  expect_page(end.screen, 'K');
  expect_columns(end.screen, sky, sky, sky);
  // The option menu is gone from the cleared menu area.
  EXPECT_EQ(text_at(end.screen, {16, 1}, 9), "         ");
  EXPECT_EQ(text_at(end.screen, {22, 28}, 22), std::string(22, ' '));
  EXPECT_EQ(text_at(end.screen, {21, 54}, 11), std::string(11, ' '));
  EXPECT_EQ(text_at(end.screen, {23, 20}, 10), std::string(10, ' '));
}

struct SignalCase {
  std::string keys;  // after the "K" that opens the page
  TrawlerSignal signal;
  int top;
  int middle;
  int bottom;
  friend void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.keys; }
};

class TrawlerSignals : public ::testing::TestWithParam<SignalCase> {};

TEST_P(TrawlerSignals, TheKeysLineTurnsWhiteAndItsLightsShowBesideEachMast) {
  const SignalCase& c = GetParam();
  const test::VisitEnd end = trawler_after("K" + c.keys);
  EXPECT_TRUE(end.state.trawler_page_open);
  EXPECT_EQ(end.state.trawler_signal, c.signal);
  expect_page(end.screen, c.keys.back());
  expect_columns(end.screen, c.top, c.middle, c.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TrawlerSignals,
    ::testing::Values(SignalCase{"A", TrawlerSignal::shooting_nets, white, white, sky},
                      SignalCase{"B", TrawlerSignal::hauling_nets, white, red, sky},
                      SignalCase{"C", TrawlerSignal::nets_fast, red, red, sky},
                      // A later signal replaces the lights of the one before.
                      SignalCase{"AC", TrawlerSignal::nets_fast, red, red, sky},
                      SignalCase{"CB", TrawlerSignal::hauling_nets, white, red, sky},
                      SignalCase{"BA", TrawlerSignal::shooting_nets, white, white, sky}),
    [](const auto& info) { return info.param.keys; });

// "D" draws no column: the strip is the pair-trawling picture as drawn, with nothing of the
// lights before it and nothing added.
TEST(TrawlerPage, PairTrawlingShowsThePictureAndNoColumnLights) {
  const test::VisitEnd end = trawler_after("KAD");
  EXPECT_EQ(end.state.trawler_signal, TrawlerSignal::pair_trawling);
  expect_page(end.screen, 'D');
  const test::VisitEnd picture_only =
      test::look_visit('D', [](Services& services, LookLoopState& state) {
        page_keys(services, state, "KA");
        draw_pair_trawling(services, sky, state.motion, state.length);
      });
  const test::PixelRect strip = test::pixel_rect(end.screen, {0, 141}, {319, 249});
  for (int y = strip.top; y <= strip.bottom; ++y) {
    for (int x = strip.left; x <= strip.right; ++x) {
      ASSERT_EQ(end.screen.attribute_at(x, y), picture_only.screen.attribute_at(x, y))
          << x << ", " << y;
    }
  }
}

// Closing puts the lights out and brings the option menu back as it was, whichever signal was
// shown.
TEST(TrawlerPage, KClosesItWithTheLightsOutAndTheOptionMenuBack) {
  const test::VisitEnd entry = test::look_visit('D', [](Services&, LookLoopState&) {});
  for (const std::string keys : {"KK", "KAK", "KBK", "KCK"}) {
    SCOPED_TRACE(keys);
    const test::VisitEnd end = trawler_after(keys);
    EXPECT_FALSE(end.state.trawler_page_open);
    EXPECT_EQ(end.state.trawler_signal, TrawlerSignal::none);
    expect_columns(end.screen, sky, sky, sky);
    EXPECT_EQ(read_text_grid(end.screen), read_text_grid(entry.screen));
    EXPECT_EQ(text_at(end.screen, {22, 28}, 22), "K. Additional Signals.");
    EXPECT_EQ(glyph_colour(end.screen, {22, 28}, 22), green);
    // The strip is the entry picture again: every light of the page is out and the yard it
    // stood on is whole.
    const test::PixelRect strip = test::pixel_rect(end.screen, {0, 141}, {319, 249});
    int differences = 0;
    for (int y = strip.top; y <= strip.bottom; ++y) {
      for (int x = strip.left; x <= strip.right; ++x) {
        differences += end.screen.attribute_at(x, y) != entry.screen.attribute_at(x, y) ? 1 : 0;
      }
    }
    EXPECT_EQ(differences, 0);
  }
}

// The loop sends the page only its own keys; anything else leaves screen and state alone, and
// with the page closed only "K" opens it.
TEST(TrawlerPage, OtherKeysDoNothing) {
  struct Case {
    std::string opening;
    std::string ignored;
  };
  for (const Case& c : std::vector<Case>{{"KA", "EFGHIJSQ "}, {"", "ABCDEH"}}) {
    SCOPED_TRACE("after \"" + c.opening + "\": " + c.ignored);
    const test::VisitEnd before = trawler_after(c.opening);
    const test::VisitEnd after = trawler_after(c.opening + c.ignored);
    EXPECT_EQ(after.state.trawler_page_open, before.state.trawler_page_open);
    EXPECT_EQ(after.state.trawler_signal, before.state.trawler_signal);
    EXPECT_EQ(after.screen.attributes(), before.screen.attributes());
  }
}

}  // namespace
}  // namespace tolvane
