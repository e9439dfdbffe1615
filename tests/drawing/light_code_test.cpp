// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Painting light codes into the 28 slots of the quiz's night picture.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/light_slots.hpp"
#include "drawing/light_code.hpp"
#include "platform/services.hpp"
#include "support/colours.hpp"
#include "support/drawing_canvas.hpp"

namespace tolvane {
namespace {

using test::colours::quiz_grey;

using test::attribute_at;
using test::pixel_rect;
using test::PixelRect;
using test::render_quiz;

constexpr int backdrop = 7;

// A lit slot: its box runs from (x, y) to (x + 6, y + 3).
struct Light {
  int x = 0;
  int y = 0;
  int colour = 0;
};

PixelRect light_box(const Framebuffer& screen, int x, int y) {
  return pixel_rect(screen, {static_cast<double>(x), static_cast<double>(y)},
                    {static_cast<double>(x) + 6, static_cast<double>(y) + 3});
}

void fill_screen(Services& services, int colour) {
  services.screen().filled_box({0, 0}, {639, 249}, colour);
}

// The colour every pixel should have: that of the light whose box holds it, else the colour
// behind the lights.
void expect_only_these_lights(const Framebuffer& screen, const std::vector<Light>& lights,
                              int behind) {
  std::vector<PixelRect> boxes;
  boxes.reserve(lights.size());
  for (const Light& light : lights) boxes.push_back(light_box(screen, light.x, light.y));
  int wrong = 0;
  for (int y = 0; y < Framebuffer::height; ++y) {
    for (int x = 0; x < Framebuffer::width; ++x) {
      int expected = behind;
      for (std::size_t i = 0; i < lights.size(); ++i) {
        if (boxes[i].contains(x, y)) expected = lights[i].colour;
      }
      if (screen.attribute_at(x, y) != expected && ++wrong <= 5) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << int{screen.attribute_at(x, y)}
                      << ", expected " << expected;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

struct ExampleCode {
  std::string code;
  std::vector<Light> lit;
  friend void PrintTo(const ExampleCode& example, std::ostream* out) { *out << example.code; }
};

class LightCodeExamples : public ::testing::TestWithParam<ExampleCode> {};

// The pool's example codes light exactly the slots named for them, at the places of the slot
// table, and every other slot stays black.
TEST_P(LightCodeExamples, LightExactlyTheirSlots) {
  const ExampleCode& example = GetParam();
  const Framebuffer screen =
      render_quiz([&](Services& services) { draw_light_code(services, example.code); });
  expect_only_these_lights(screen, example.lit, 0);
}

INSTANTIATE_TEST_SUITE_P(
    PoolCodes, LightCodeExamples,
    ::testing::Values(
        // Power-driven, starboard side: 17 green, 19 and 26 white.
        ExampleCode{"0000000000000000203000000300", {{125, 127, 2}, {85, 155, 3}, {210, 145, 3}}},
        // Power-driven, ahead: 4 and 8 white, 17 green, 18 red.
        ExampleCode{"0003000300000000210000000000",
                    {{147, 155, 3}, {147, 135, 3}, {125, 127, 2}, {168, 127, 1}}},
        // Not under command, port side: 14 and 15 red, 18 red.
        ExampleCode{"0000000000000110010000000000", {{160, 150, 1}, {160, 145, 1}, {168, 127, 1}}},
        // Trawling, starboard side: 4 white, 17 green, 25 green over 26 white.
        ExampleCode{"0003000000000000200000002300",
                    {{147, 155, 3}, {125, 127, 2}, {210, 150, 2}, {210, 145, 3}}},
        // Towing, hampered, starboard quarter: 11 red, 12 white, 13 red, 22 yellow, 23 white.
        ExampleCode{"0000000000131000000006300000",
                    {{135, 150, 1}, {135, 145, 3}, {135, 140, 1}, {85, 130, 6}, {85, 120, 3}}},
        // These two codes light the slots the pool's examples leave out, slot 1 (the gear
        // light) among them.
        ExampleCode{"3120063012000000000000000000",
                    {{94, 140, 3},
                     {147, 165, 1},
                     {147, 160, 2},
                     {147, 145, 6},
                     {147, 140, 3},
                     {147, 120, 1},
                     {147, 115, 2}}},
        ExampleCode{"0000000000000001000230060012",
                    {{160, 140, 1},
                     {85, 150, 2},
                     {85, 145, 3},
                     {210, 155, 6},
                     {210, 125, 1},
                     {210, 120, 2}}}));

// On the black quiz picture a grey slot shows as a dark grey box.
TEST(LightCode, GreySlotsShowOnTheBlackPicture) {
  const std::string fog_code = "8883188888888888888888888888";
  const Framebuffer screen =
      render_quiz([&](Services& services) { draw_light_code(services, fog_code); });
  std::vector<Light> lights;
  for (std::size_t i = 0; i < light_slots.size(); ++i) {
    const int colour = fog_code[i] - '0';
    lights.push_back({light_slots[i].x, light_slots[i].y, colour});
  }
  expect_only_these_lights(screen, lights, 0);
  EXPECT_EQ(attribute_at(screen, {150, 156}), 3);  // slot 4
  EXPECT_EQ(attribute_at(screen, {150, 151}), 1);  // slot 5
  EXPECT_EQ(attribute_at(screen, {150, 166}), quiz_grey);
}

// On the fog question's grey panel an "8" slot leaves nothing to see: only the lit slots
// differ from the panel.
TEST(LightCode, GreySlotsVanishIntoTheFogPanel) {
  const Framebuffer screen = render_quiz([](Services& services) {
    fill_screen(services, quiz_grey);
    draw_light_code(services, "8883188888888888888888888888");
  });
  expect_only_these_lights(screen, {{147, 155, 3}, {147, 150, 1}}, quiz_grey);
}

// Every slot is painted, so a code over an earlier picture blanks the boxes it leaves unlit.
TEST(LightCode, AllZerosPaintTheTwentyEightBoxesBlackAndNothingElse) {
  const Framebuffer screen = render_quiz([](Services& services) {
    fill_screen(services, backdrop);
    draw_light_code(services, std::string(28, '0'));
  });
  std::vector<Light> lights;
  lights.reserve(light_slots.size());
  for (const Point slot : light_slots) lights.push_back({slot.x, slot.y, 0});
  expect_only_these_lights(screen, lights, backdrop);
}

TEST(LightCode, ShortCodesAndNonDigitsPaintBlack) {
  const Framebuffer short_code = render_quiz([](Services& services) {
    fill_screen(services, backdrop);
    draw_light_code(services, "33");
  });
  EXPECT_EQ(attribute_at(short_code, {97, 141}), 3);   // slot 1
  EXPECT_EQ(attribute_at(short_code, {150, 166}), 3);  // slot 2
  EXPECT_EQ(attribute_at(short_code, {150, 161}), 0);  // slot 3, the first past the end
  EXPECT_EQ(attribute_at(short_code, {213, 121}), 0);  // slot 28

  const Framebuffer empty_code = render_quiz([](Services& services) {
    fill_screen(services, backdrop);
    draw_light_code(services, "");
  });
  const Framebuffer zeros = render_quiz([](Services& services) {
    fill_screen(services, backdrop);
    draw_light_code(services, std::string(28, '0'));
  });
  EXPECT_EQ(empty_code.attributes(), zeros.attributes());

  const Framebuffer odd_characters = render_quiz([](Services& services) {
    fill_screen(services, backdrop);
    draw_light_code(services, "3x3 3-3/3:300000000000000000");
  });
  const std::vector<int> black_slots = {2, 4, 6, 8, 10};
  for (const int slot : black_slots) {
    const Point p = light_slots.at(static_cast<std::size_t>(slot - 1));
    EXPECT_EQ(attribute_at(odd_characters, {p.x + 3.0, p.y + 1.0}), 0) << "slot " << slot;
  }
  EXPECT_EQ(attribute_at(odd_characters, {97, 141}), 3);   // slot 1
  EXPECT_EQ(attribute_at(odd_characters, {150, 161}), 3);  // slot 3
}

TEST(LightCode, PaintingTwiceEqualsPaintingOnce) {
  const std::string code = "0000000000131000000006300000";
  const Framebuffer once =
      render_quiz([&](Services& services) { draw_light_code(services, code); });
  const Framebuffer twice = render_quiz([&](Services& services) {
    draw_light_code(services, code);
    draw_light_code(services, code);
  });
  EXPECT_EQ(once.attributes(), twice.attributes());
}

// A code drawn over another leaves no trace of the first.
TEST(LightCode, RepaintingReplacesEverySlot) {
  const std::string code = "0003000300000000210000000000";
  const Framebuffer alone =
      render_quiz([&](Services& services) { draw_light_code(services, code); });
  const Framebuffer over_all_white = render_quiz([&](Services& services) {
    draw_light_code(services, std::string(28, '3'));
    draw_light_code(services, code);
  });
  EXPECT_EQ(alone.attributes(), over_all_white.attributes());
}

}  // namespace
}  // namespace tolvane
