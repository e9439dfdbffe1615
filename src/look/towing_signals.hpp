// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The towing vessel's night picture for one tow: its labels, wake, sidelights and masthead
// lights, after the extra masthead lights and towing light of the tow.
#pragma once

#include "data/look_label_texts.hpp"

namespace tolvane {

class Services;

// The length and tow labels, the wake (as for a vessel making way), the sidelights and the
// masthead lights; the tow's mode is alongside, over 200 m or 200 m or less.
void towing_redraw(Services& services, int masthead_code, int side_light_code, int length_class,
                   LookMode tow_mode);

}  // namespace tolvane
