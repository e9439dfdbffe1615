// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_pictures/further_information.hpp"

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "data/further_information_pages.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "screen_parts/key_waits.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

namespace {

// Matches a key text of exactly one space; an empty or longer text does not end the wait.
bool is_space(std::string_view key) {
  return key == " ";
}

}  // namespace

void show_information_lines(Services& services, int column, std::span<const std::string_view> lines,
                            const FlashStep& each_pass) {
  // The area is cleared before printing, so a page with shorter lines leaves nothing of the menu
  // or of the page before it.
  services.screen().filled_box(further_information_area.from, further_information_area.to, 0);
  print_lines(services, {further_information_first_row, column}, further_information_colour, lines);
  const TextEntry& prompt = further_information_prompt;
  // The prompt is a single entry, wrapped in an array of one because print_lines takes a list of
  // lines.
  print_lines(services, {prompt.row, prompt.column}, prompt.colour, std::array{prompt.text});
  // The key is fetched before each blink, so a space already waiting ends the page after one.
  wait_for_key(services, KeyWait(is_space)
                             .blinking_at(further_information_marker, BlinkOrder::poll_first)
                             .stepping(each_pass));
}

void further_information(Services& services, Category category, char mode_key,
                         const FlashStep& each_pass) {
  const std::optional<FurtherInformationBlock> block =
      further_information_block(category, mode_key);
  // Without a block nothing is cleared and each_pass never runs, so the menu on the screen stays
  // intact.
  if (block) show_information_lines(services, block->column, block->lines, each_pass);
}

// Goes through the whole table in its order without stopping at the first match. Each matching
// page holds the loop until its own space, so two matches take two presses, and the second page
// clears the first.
void length_information(Services& services, Category category, int length_class,
                        const FlashStep& each_pass) {
  for (const LengthInformationPage& page : length_information_pages) {
    if (shows_length_page(page, category, length_class)) {
      show_information_lines(services, length_information_column, page.lines, each_pass);
    }
  }
}

}  // namespace tolvane
