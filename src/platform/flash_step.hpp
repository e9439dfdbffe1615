// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A step that a wait or a sound player runs on every pass: Look's purse-seine lights flash this
// way while Look waits for a key and while it sounds a fog signal.
#pragma once

#include <functional>

namespace tolvane {

// One tick; it takes flash_step_s of its own. Empty when nothing is to run.
using FlashStep = std::function<void()>;

// Every pass that runs a flash step lasts flash_pass_s: a key wait's blink of the prompt and
// then the step, or one of Look's fog-signal waits, shortened by the step's time, and then the
// step. So the steps come every half second, whether Look waits for a key or sounds.
inline constexpr double flash_pass_s = 0.5;
inline constexpr double flash_step_s = 0.3;

}  // namespace tolvane
