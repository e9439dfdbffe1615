// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whistle-signals page's picture and sound: the power-driven vessel's lights with the
// optional manoeuvring light on the three night views, and each signal sounded on her whistle
// with the fog player's horn and blast marks, the light flashing with the blasts where the
// signal has light flashes.
#pragma once

#include <cstdint>

#include "data/whistle_signal_tables.hpp"

namespace tolvane {

class Services;

enum class LightState : std::uint8_t { dark, lit };

// The manoeuvring light on all three views, lit white or dark: the night sky, with the masts
// it stands on mended.
void set_manoeuvring_light(Services& services, LightState state);

// On the black night views: the lights of a power-driven vessel of 50 m or more making way, her
// wake, and the manoeuvring light dark.
void draw_whistle_vessel_lights(Services& services);

// Wipes the mark line, draws the horn and sounds the signal's blasts at the page's pitch, each
// blast's mark drawn as it starts and the light lit while it sounds when the signal flashes.
// Returns when the last blast has ended.
void play_whistle_signal(Services& services, const WhistleSignal& signal);

}  // namespace tolvane
