// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The towing vessel's night picture for one tow: its labels, wake, sidelights and masthead
// lights, after the extra masthead lights and towing light of the tow.
#pragma once

namespace tolvane {

class Services;

// The length and tow labels, the wake (as for a vessel making way), the sidelights and the
// masthead lights; tow code 7 alongside, 8 over 200 m, 9 200 m or less.
void towing_redraw(Services& services, int masthead_code, int side_light_code, int length_class,
                   int tow_code);

}  // namespace tolvane
