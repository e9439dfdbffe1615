// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a sound sequence plays, in words, from the tables the players use: a blast pattern, a
// fog signal, or a sequence with a name of its own. A new pattern needs no words of its own;
// a new named sequence is a row of its table.
#pragma once

#include <string>
#include <string_view>

#include "data/fog_signals.hpp"
#include "data/sound_caption_words.hpp"
#include "data/whistle_signal_tables.hpp"

namespace tolvane {

// "one prolonged blast and two short blasts"; groups set apart by two spaces or more follow
// each other: "two prolonged blasts, then four short blasts". "" for a pattern of pauses.
[[nodiscard]] std::string blast_pattern_caption(std::string_view pattern);

// Signal n as the player sounds it for the length class, each part after the other; Look
// adds its interval: "one prolonged blast, every 2 minutes". "" for a number the table lacks.
[[nodiscard]] std::string fog_signal_caption(int signal, int length_class, PlayerVariant variant);

[[nodiscard]] std::string_view named_sound_caption(NamedSound sound);

// A whistle signal's blasts and its meaning: "two short blasts: I am altering my course to
// port". A signal written with blasts that have no words of their own (the distress signals'
// continuous sounding and Morse dashes) is captioned by its meaning alone, which names them.
[[nodiscard]] std::string whistle_signal_caption(const WhistleSignal& signal);

}  // namespace tolvane
