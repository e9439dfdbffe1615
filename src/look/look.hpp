// Look mode: the Look screen, the vessel list, the chosen vessel's entry picture and option
// menu, and its main loop.
#pragma once

#include "shell/screen.hpp"

namespace tolvane {

class Services;

// One visit to Look, from a fresh screen. Returns Look again for another ship ("S") or the
// main menu ("Q").
Screen look_start(Services& services);

}  // namespace tolvane
