// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_picture.hpp"

#include <variant>

#include "quiz/question_pool.hpp"
#include "quiz_run.hpp"

namespace tolvane::sheet {

// Looks the key up in the question pool, then takes a fog item's screen from the last pause of a
// quiz shot at its position, and a vessel's from vessel_picture.
std::optional<Framebuffer> entry_screen(std::string_view key) {
  const std::optional<PoolItem> item = pool_item_for_key(key);
  if (!item) return std::nullopt;
  if (std::holds_alternative<char>(*item)) {
    return shoot_quiz(group_one_position(*item), QuizLevel::one).last_pause;
  }
  return vessel_picture(std::get<int>(*item));
}

}  // namespace tolvane::sheet
