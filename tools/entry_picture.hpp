// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// An entry's picture as the quiz draws it, for the picture book and the class report: a vessel
// entry by its number, a fog item by its letter with the lights revealed after its signal.
#pragma once

#include <optional>
#include <string_view>

#include "platform/framebuffer.hpp"

namespace tolvane::sheet {

// The quiz's picture area is shown at twice its size.
inline constexpr int entry_zoom = 2;

// The screen whose picture area shows the entry with that key ("1" to "53", or "A" to "J");
// nothing for a key no entry has.
[[nodiscard]] std::optional<Framebuffer> entry_screen(std::string_view key);

}  // namespace tolvane::sheet
