// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's key for a browser keyboard event, by the event's `key` value ("a", "Enter",
// "ArrowUp", "F5" ...). Plain C++, so that the table is tested natively as well.
#pragma once

#include <optional>
#include <string_view>

#include "platform/backend.hpp"

namespace tolvane {

// Printable ASCII characters as typed, space, Enter, Escape, Backspace, Tab, and the cursor,
// editing and function keys as extended keys. F11 is left out: it toggles full screen. Every
// other key ("Shift", "Dead", "é" ...) gives nothing.
std::optional<Key> browser_key(std::string_view key_value);

}  // namespace tolvane
