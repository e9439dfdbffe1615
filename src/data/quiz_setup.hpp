// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours a quiz puts in force, and the notes its fog page can carry.
#pragma once

#include <array>
#include <string_view>

#include "data/pool_records.hpp"
#include "platform/framebuffer.hpp"

namespace tolvane {

// clang-format off
// Set in this order when a quiz starts, and left in force after it.
inline constexpr std::array<PaletteSetting, 6> quiz_palette = {{
    // attribute  display colour
    {11,          1},    // blue: the outline revealed over a night picture
    {1,           4},    // red
    {2,           2},    // green
    {3,           15},   // white
    {6,           14},   // yellow
    {12,          12},   // light red
}};

// Set again before every fog-signal question: the lights its reveal draws.
inline constexpr std::array<PaletteSetting, 3> fog_question_palette = {{
    // attribute  display colour
    {3,           15},
    {1,           4},
    {2,           2},
}};
// clang-format on

// The grey of the fog-signal question's panel, over the picture area.
inline constexpr int fog_panel_colour = 8;

struct FogNote {
  ExtraKind extra_kind = ExtraKind::none;
  std::string_view text;
};

// clang-format off
inline constexpr std::array<FogNote, 2> fog_notes = {{
    // extra kind            note
    {ExtraKind::less_note,    "Assume LESS than 100m in length"},
    {ExtraKind::more_note,    "Assume 100m or more in length"},
}};
// clang-format on

}  // namespace tolvane
