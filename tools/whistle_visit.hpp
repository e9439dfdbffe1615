// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whistle-signals page driven key by key on the headless backend, from Look's vessel list,
// for the sheet tool and the book: the page as it opens, each signal half-way through its last
// blast and after it, the information pages, and the cut of the screen the blast marks stand in.
#pragma once

#include <string>
#include <vector>

#include "contact_sheet.hpp"
#include "data/whistle_signal_tables.hpp"
#include "platform/framebuffer.hpp"

namespace tolvane::sheet {

// The page as it opens, with the prompt marker showing.
Framebuffer whistle_page_screen();

// Half-way through the signal's last blast: every mark drawn, the light lit when it flashes,
// the bar naming the signal.
Framebuffer mid_last_blast_screen(const WhistleSignal& signal);

// Once the signal has ended and the page waits for the next key.
Framebuffer after_signal_screen(const WhistleSignal& signal);

// Each further-information page in turn, from the space bar.
std::vector<Framebuffer> whistle_information_screens();

// The top of the picture strip from the horn to the end of the longest signal's marks.
Crop whistle_marks_crop();

// "A 34(a) one short": the key, the rule and the blasts.
std::string whistle_signal_label(const WhistleSignal& signal);

// The blasts in words: "two prolonged, one short"; the Morse signal by its dots and dashes,
// "... --- ...".
std::string pattern_words(const WhistleSignal& signal);

}  // namespace tolvane::sheet
