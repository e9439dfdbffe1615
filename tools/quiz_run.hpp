// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A quiz run on the headless backend over a single list position of group 1, answered by a
// program instead of a learner, and the screens kept from it.
#pragma once

#include <string_view>

#include "contact_sheet.hpp"
#include "platform/framebuffer.hpp"
#include "quiz/quiz_driver.hpp"

namespace tolvane::sheet {

// The quiz's picture area (15, 90)-(285, 200) on the screen.
inline constexpr Crop quiz_picture_area = {15, 69, 285, 223};

// The entry's picture as the quiz draws it: on a cleared screen in the quiz window and
// palette, without the question pages around it.
Framebuffer vessel_picture(int entry);

// The moments kept of one quiz on a single list position.
struct QuizShots {
  Framebuffer first_question;
  Framebuffer last_pause;
};

// Runs the quiz answering "O" (never right) at every attempt and the space bar at every pause,
// and keeps the screen at its first question and at its last pause.
QuizShots shoot_quiz(int position, QuizLevel level);

// Runs a quiz under a list of keys, and keeps the screen 0.05 s after the last stop, while the
// prompt marker shows.
Framebuffer shoot_after_keys(int position, QuizLevel level, std::string_view keys);

}  // namespace tolvane::sheet
