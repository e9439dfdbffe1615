// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's whistle-signals page: a power-driven vessel of 50 m to under 100 m making way by
// night, fitted with the optional manoeuvring light, and a menu of the whistle signals of
// Rule 34 and the distress signals by sound, each heard on its own key while its blast marks
// appear, the light flashes where the signal has light flashes and the information bar names
// it; the space bar's further-information pages; "S" another vessel, "Q" the vessel list.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "data/whistle_signal_tables.hpp"
#include "screen_parts/screen.hpp"

namespace tolvane {

class Services;

// Clears the menu area and prints the page's menu.
void whistle_menu(Services& services);

// Draws the page: the information bar, the vessel on the black night views with her lights and
// the manoeuvring light dark, the menu and the bar's texts.
void open_whistle_page(Services& services);

// Whether the page takes the key (already in capitals): a signal's key, the space bar, "S" or
// "Q".
[[nodiscard]] bool whistle_page_accepts(std::string_view key);

// Where a key leaves the page.
enum class WhistlePageStep : std::uint8_t {
  stay,         // the page waits for the next key
  vessel_list,  // "Q": back to the vessel list
  look_afresh,  // "S": a fresh Look start
};

// Acts on one accepted key: a signal's key names the signal in the bar and sounds it; the space
// bar shows the further-information pages and then the menu again.
WhistlePageStep act_on_whistle_key(Services& services, char key);

// The further-information pages one after another, each until the space bar, then the menu.
void show_whistle_information(Services& services);

// Opens the page and answers keys until "S" (Look afresh) or "Q" (nothing: the vessel list).
std::optional<Screen> whistle_signals_page(Services& services);

}  // namespace tolvane
