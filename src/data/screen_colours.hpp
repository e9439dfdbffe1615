// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours that the menus, the quiz and Look give the same kinds of text, named once.
#pragma once

namespace tolvane {

// Green: menu entries, choices and the frames around them.
inline constexpr int entry_colour = 2;
// Yellow: the line that asks for a key, and titles that stand alone.
inline constexpr int key_prompt_colour = 14;
// Magenta: the ways out ("Q. To Quit.", "5. To END program").
inline constexpr int quit_colour = 5;
// Red: the headings over a group of entries ("LENGTH:", "SIGNALS:").
inline constexpr int heading_colour = 4;
// White: what has been chosen or is in force (the quiz range, a typed answer, a toggle on).
inline constexpr int chosen_colour = 15;

}  // namespace tolvane
