// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture each Look category opens with: its name, length, mode and rule in the
// information bar and the night lights of a vessel of 50 m or more making way (aground, for
// the vessel aground) on the black silhouettes.
#pragma once

#include <optional>

#include "data/look_categories.hpp"
#include "data/look_tables.hpp"

namespace tolvane {

class Services;

// Draws the entry picture of the category and returns its Look table, which the main loop
// reads; the sailing vessel, which has a page of its own, draws nothing and returns no table.
std::optional<LookTable> draw_entry_picture(Services& services, Category category);

}  // namespace tolvane
