// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look mode: the Look screen, the vessel list, the chosen vessel's entry picture and option
// menu, and its main loop.
#pragma once

#include "screen_parts/screen.hpp"

namespace tolvane {

class Services;

// One visit to Look, from a fresh screen. Returns Look again for another ship ("S"), the main
// menu ("Q"), or the getting-started pages (the space bar in the vessel list).
Screen look_start(Services& services);

}  // namespace tolvane
