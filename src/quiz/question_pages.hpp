// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing a question page beside the picture: its title, its choice lines and its prompt.
#pragma once

#include "data/question_page_texts.hpp"

namespace tolvane {

class Services;

// Prints the page in white with its prompt in green. Nothing is cleared first: the pauses
// between questions clear the page's regions beforehand.
void show_question_page(Services& services, QuestionPage page);

}  // namespace tolvane
