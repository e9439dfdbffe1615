// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven fog signals: whistle patterns through the blast-pattern player, and the bell and
// the gong rung with small animated symbols on the picture.
#pragma once

#include <cstdint>

#include "data/fog_signals.hpp"
#include "drawing/blast_pattern.hpp"

namespace tolvane {

class Services;

enum class RingingKind : std::uint8_t { bell, gong };

// Sounds signal 1-11 once for a vessel of the length class (100, 50, 49 or 20) and returns when
// it has finished; any other number sounds nothing. Look writes the interval line first and puts
// the night palette back at the end. The flash step is passed on to the whistle patterns.
void play_fog_signal(Services& services, int signal, int length_class, PlayerVariant variant,
                     const FlashStep& flash_step = {});

// Quick strokes of the bell or the gong and a longer last one, about 5 s in all, then both
// symbols erased and about a second of silence.
void rapid_ringing(Services& services, RingingKind kind, PlayerVariant variant);
// Three separate strokes of the bell, 3.27 s apart, and about a second of silence after them.
void three_strokes(Services& services, PlayerVariant variant);

void draw_bell(Services& services, int colour, PlayerVariant variant);
void draw_gong(Services& services, int colour, PlayerVariant variant);
// One swing of the bell's clapper, 0.27 s.
void swing_clapper(Services& services, PlayerVariant variant);
// One swing of the gong's striker, 0.27 s.
void swing_striker(Services& services, PlayerVariant variant);

}  // namespace tolvane
