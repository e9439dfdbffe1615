// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_picture.hpp"

#include <variant>

#include "data/question_pool_tables.hpp"
#include "quiz/question_pool.hpp"
#include "quiz_run.hpp"

namespace tolvane::sheet {

int fog_item_position(char letter) {
  return static_cast<int>(group_one_size) - fog_item_count + 1 + (letter - 'A');
}

std::optional<Framebuffer> entry_screen(std::string_view key) {
  const std::optional<PoolItem> item = pool_item_for_key(key);
  if (!item) return std::nullopt;
  if (const char* letter = std::get_if<char>(&*item)) {
    return shoot_quiz(fog_item_position(*letter), QuizLevel::one).last_pause;
  }
  return vessel_picture(std::get<int>(*item));
}

}  // namespace tolvane::sheet
