// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_pictures/entry_pictures.hpp"

#include "data/look_entries.hpp"
#include "drawing/look_labels.hpp"
#include "look_pictures/category_records.hpp"

namespace tolvane {

std::optional<LookTable> draw_entry_picture(Services& services, Category category) {
  const std::optional<LookEntry> entry = look_entry_for(category);
  // Leaving before the first label keeps the picture and information bar untouched when the
  // category has no entry.
  if (!entry) return std::nullopt;
  show_vessel_name(services, entry->name_line_1, entry->name_line_2);
  show_length_label(services, entry_length_class);
  show_mode_label(services, entry->mode);
  show_rule_label(services, entry->rule);
  // Only the record is tested, not its hook, so every record must hold an entry-lights function.
  if (const CategoryRecord* record = category_record(category)) record->draw_entry_lights(services);
  return look_table_for(category);
}

}  // namespace tolvane
