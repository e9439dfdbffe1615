// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The horn that sounds over the start-up picture.
#pragma once

#include <array>

namespace tolvane {

// The horn tune: one long blast and two short ones, each sounding on while the next waits.
struct HornNote {
  double duration_ticks;
  double delay_after_s;
};

constexpr double horn_hz = 200;
// clang-format off
constexpr std::array<HornNote, 3> horn_tune = {{
    // ticks  then wait
    {60,      4},    // about 3.3 s
    {15,      2},    // about 0.8 s
    {15,      0},    // still sounding when the prompt is shown
}};
// clang-format on

}  // namespace tolvane
