// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the categories with toggles of their own, as their records hand them to Look's
// main loop: each switches its signal in the loop state, its lights on the three views and its
// option menu line, white when on and green when off. Any other key does nothing.
#pragma once

namespace tolvane {

class Services;
struct LookLoopState;

// The fishing vessel: "J" purse seining, whose lights then flash while the loop waits, and "K"
// the light toward gear extending more than 150 m.
void fishing_keys(Services& services, LookLoopState& state, char key);

// The towing vessel: "K" hampered by her tow, red-white-red beside each mast.
void towing_keys(Services& services, LookLoopState& state, char key);

}  // namespace tolvane
