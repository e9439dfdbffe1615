// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/question_pages.hpp"

#include "platform/framebuffer.hpp"
#include "platform/services.hpp"

namespace tolvane {

namespace {

constexpr int page_colour = 15;
// Green, as the menus give their entries: the page's prompt reads with its choice lines.
constexpr int page_prompt_colour = 2;

void print_line(Services& services, int row, int column, std::string_view text) {
  services.screen().locate(row, column);
  services.screen().print_text(text, Framebuffer::Newline::yes);
}

}  // namespace

void show_question_page(Services& services, QuestionPage page) {
  const QuestionPageText& text = question_page_text(page);
  services.screen().set_colour(page_colour);
  print_line(services, page_title_row, page_title_column, text.title);
  for (const PageLine& line : text.lines)
    print_line(services, line.row, page_line_column, line.text);
  services.screen().set_colour(page_prompt_colour);
  print_line(services, page_prompt_row, page_prompt_column, text.prompt);
}

}  // namespace tolvane
