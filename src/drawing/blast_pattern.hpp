// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whistle part of a fog signal: a blast pattern of dashes, dots and pauses sounded at a
// pitch set by the vessel's length while each blast is drawn as a black mark on one line.
#pragma once

#include <string_view>

#include "data/fog_signals.hpp"
#include "platform/flash_step.hpp"

namespace tolvane {

class Services;

// The pitch of the whistle for a length class (100, 50, 49 or 20); any other class sounds as
// the smallest vessels do.
[[nodiscard]] double whistle_pitch_hz(int length_class);

// Look's horn symbol, in black at the top of the picture strip.
void draw_horn_symbol(Services& services);

// One blast's mark on the variant's mark line: a black box from x, as wide as the blast.
void draw_blast_mark(Services& services, PlayerVariant variant, double left_x, double width);

// Draws the marks and sounds the blasts of the pattern, and returns after the waits of its last
// character. Look first draws the horn symbol, and runs the flash step between its waits when
// one is supplied; the quiz never flashes.
void play_blast_pattern(Services& services, std::string_view pattern, int length_class,
                        PlayerVariant variant, const FlashStep& flash_step = {});

}  // namespace tolvane
