// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trawler's additional-signals page: it takes the place of the option menu while open and
// shows the chosen signal's lights beside each view's mast.
#pragma once

namespace tolvane {

class Services;
struct LookLoopState;

// Handles one key of the page (already in capitals). "K" opens the page when it is closed and
// closes it when open, putting its lights out and bringing the option menu back. While it is
// open "A" shooting nets, "B" hauling nets and "C" nets fast show their lights, and "D" pair
// trawling shows none, as the pair-trawling picture covers the strip. Sets the state's
// trawler_page_open and trawler_signal; any other key does nothing.
void trawler_signals_page(Services& services, LookLoopState& state, char key);

}  // namespace tolvane
