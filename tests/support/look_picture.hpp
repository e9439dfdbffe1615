// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for Look's picture strip: the sky, the sea band in 12 and, in the silhouettes'
// colours, blocks and lines where the three views carry lights: superstructures, the bridge,
// masts, yards and the hulls above the sea band. Lights that lie on the sky keep clear of them.
// At night the silhouettes are black on the blue sky; by day the hulls are grey and the
// superstructures white on the light blue sky.
#pragma once

#include <array>
#include <cstdint>

#include "data/geometry.hpp"
#include "platform/services.hpp"
#include "support/colours.hpp"

namespace tolvane::test {

enum class LookSky : std::uint8_t { night, day };

using colours::day_sky;
using colours::look_sea;
using colours::night_sky;

inline constexpr int night_silhouette = 0;
inline constexpr int day_hull = 7;
inline constexpr int day_superstructure = 15;

enum class Part : std::uint8_t { hull, superstructure };

struct Block {
  Box box;
  Part part;
};

// clang-format off
inline constexpr std::array<Block, 10> look_silhouette_blocks = {{
    {{{ 20, 156}, { 50, 167}}, Part::hull},            // astern
    {{{ 25, 168}, { 45, 186}}, Part::superstructure},
    {{{ 20, 180}, { 50, 183}}, Part::superstructure},
    {{{ 85, 156}, {220, 164}}, Part::hull},            // beam
    {{{ 91, 164}, {125, 166}}, Part::hull},
    {{{205, 164}, {210, 173}}, Part::hull},
    {{{ 90, 166}, {125, 183}}, Part::superstructure},  //   bridge block
    {{{272, 156}, {298, 167}}, Part::hull},            // ahead
    {{{275, 167}, {295, 185}}, Part::superstructure},
    {{{270, 180}, {300, 183}}, Part::superstructure},
}};

// Masts and yards, in the superstructure colour.
inline constexpr std::array<Segment, 8> look_silhouette_lines = {{
    {{ 35, 185}, { 35, 215}},  // astern: mast
    {{ 27, 205}, { 43, 205}},  //         yard
    {{118, 180}, {118, 215}},  // beam:   mainmast
    {{110, 205}, {122, 205}},  //         yard
    {{210, 174}, {210, 205}},  //         foremast
    {{285, 185}, {285, 215}},  // ahead:  mast
    {{277, 205}, {293, 205}},  //         yards
    {{277, 198}, {293, 198}},
}};
// clang-format on

// Look's night palette, the sky and sea band, and the silhouette blocks.
inline void draw_look_picture(Services& services, LookSky sky) {
  const bool night = sky == LookSky::night;
  const int hull = night ? night_silhouette : day_hull;
  const int superstructure = night ? night_silhouette : day_superstructure;
  services.screen().set_palette(1, 1);
  services.screen().set_palette(12, 72);
  services.screen().filled_box({0, 141}, {320, 250}, night ? night_sky : day_sky);
  services.screen().filled_box({0, 141}, {320, 155}, look_sea);
  for (const Block& block : look_silhouette_blocks) {
    services.screen().filled_box(block.box.from, block.box.to,
                                 block.part == Part::hull ? hull : superstructure);
  }
  for (const Segment& line : look_silhouette_lines) {
    services.screen().line(line.from, line.to, superstructure);
  }
}

}  // namespace tolvane::test
