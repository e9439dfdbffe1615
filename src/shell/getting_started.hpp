// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The getting-started pages: four help pages on Look, shown under Look's picture strip and
// turned with the space bar, after which Look starts afresh.
#pragma once

#include "screen_parts/screen.hpp"

namespace tolvane {

class Services;

// Shows the four pages in turn, each until the space bar is pressed (other keys are read and
// dropped), on the Look screen as the vessel list leaves it. Returns Look.
Screen getting_started(Services& services);

}  // namespace tolvane
