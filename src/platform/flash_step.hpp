// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A step that a wait or a sound player runs on every pass: Look's purse-seine lights flash this
// way while Look waits for a key and while it sounds a fog signal.
#pragma once

#include <functional>

namespace tolvane {

// One tick; it takes its own time (the purse-seine flash takes half a second). Empty when
// nothing is to run.
using FlashStep = std::function<void()>;

}  // namespace tolvane
