// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's day view: the picture strip in daylight with the day shapes and signals the vessel
// shows in its current state in place of its lights.
#pragma once

namespace tolvane {

class Services;
struct LookLoopState;

// Repaints the picture strip for the day (the trawler's pair-trawling picture instead, while
// that is her signal) and draws the category's shapes and flags for the state, the wake of a
// vessel making way or towing and the anchor cables of a vessel at anchor. The tow label the
// night picture last showed tells a tow over 200 m. For the power-driven, mine-clearance and pilot
// vessels the anchor ball clears the state's anchor-lights-shown flag; the other categories keep
// it.
void day_view(Services& services, LookLoopState& state);

}  // namespace tolvane
