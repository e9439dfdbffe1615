// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stored vessels the quiz asks about: 53 vessel entries, each with its picture and its
// answer block, 10 fog items, and the three group lists that arrange them into quiz ranges.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "data/pool_records.hpp"

namespace tolvane {

class Services;

// What a list position of a group holds: a vessel entry number (1 to 53) or a fog item letter.
using PoolItem = std::variant<int, char>;

// The item at a list position of group 1, 2 or 3. A group or position outside the lists
// throws std::out_of_range.
PoolItem look_up_position(int group, int position);
// How many positions the group's list has (63, 26 and 53); 0 for any other group.
int group_size(int group);

// The key the learner's record knows an item by: a vessel entry's number ("17") or a fog item's
// letter ("A"), and the item a key names; nothing for a key that names none.
std::string pool_item_key(const PoolItem& item);
std::optional<PoolItem> pool_item_for_key(std::string_view key);
// The item's name as the record keeps it: the vessel's name, or "Fog signal A".
std::string pool_item_name(const PoolItem& item);
// The item's position in group 1, whose list holds every item once.
int group_one_position(const PoolItem& item);

// Draws the entry's picture in the quiz window and palette on a cleared screen. A number that
// is no vessel entry draws nothing.
void draw_vessel_picture(Services& services, int entry);
// What a fog question reveals once it has been answered, drawn over the grey panel: the item's
// lights, any deck lights, and its outline in black.
void draw_fog_reveal(Services& services, const FogItem& item);
// Both throw std::out_of_range for an entry or letter the pool does not hold.
const AnswerBlock& answer_block(int entry);
const FogItem& fog_item(char letter);

}  // namespace tolvane
