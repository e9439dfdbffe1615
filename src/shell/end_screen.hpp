// The closing screen, held for five seconds before the program ends.
#pragma once

namespace tolvane {

class Services;

inline constexpr double end_screen_hold_s = 5;

// Shows the end screen and returns once it has been held; keys are not read meanwhile.
void end_screen(Services& io);

}  // namespace tolvane
