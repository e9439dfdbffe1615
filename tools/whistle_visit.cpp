// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "whistle_visit.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "data/geometry.hpp"
#include "data/look_menus.hpp"
#include "data/sound_caption_words.hpp"
#include "look_visit.hpp"

namespace tolvane::sheet {

namespace {

// The page's key in the vessel list, which opens it.
constexpr std::string_view whistle_page_keys(&whistle_signals_key, 1);

}  // namespace

// Like the other captures here, this starts a visit of its own, so no screen depends on what an
// earlier one pressed.
Framebuffer whistle_page_screen() {
  LookVisit visit(whistle_page_keys);
  visit.wait(0.05);
  return visit.screen();
}

Framebuffer mid_last_blast_screen(const WhistleSignal& signal) {
  // The pattern must hold at least one blast, since size() - 1 wraps round on an empty one.
  const std::size_t last = signal.pattern.size() - 1;
  LookVisit visit(whistle_page_keys);
  // The wait counts from the key press: a last blast starting at 6 s and lasting 1 s would be
  // caught at 6.5 s.
  visit.press_and_wait(signal.key,
                       blast_start_s(signal, last) + (blast_length_s(signal.pattern[last]) / 2));
  return visit.screen();
}

Framebuffer after_signal_screen(const WhistleSignal& signal) {
  LookVisit visit(whistle_page_keys);
  visit.press(signal.key);
  return visit.screen();
}

std::vector<Framebuffer> whistle_information_screens() {
  // One visit serves the whole loop, because each space moves on from the page before. Pressing
  // comes before capturing, so the opening page is not in the result.
  LookVisit visit(whistle_page_keys);
  std::vector<Framebuffer> screens;
  for (std::size_t page = 0; page < whistle_information_pages.size(); ++page) {
    visit.press(' ');
    screens.push_back(visit.screen());
  }
  return screens;
}

Crop whistle_marks_crop() {
  Framebuffer screen;
  // Mode and window are set before to_pixel is called, as the conversion depends on them; nothing
  // is drawn on this framebuffer.
  screen.set_mode();
  screen.set_window(look_window);
  const PixelPoint top_left = screen.to_pixel({horn_body_corner_1.x - 2.0, 249});
  const PixelPoint bottom_right = screen.to_pixel({319, whistle_mark_band.from.y + 1.0});
  return {top_left.x, top_left.y, bottom_right.x, bottom_right.y};
}

namespace {

std::string_view blast_name(char character) {
  switch (character) {
    case '.':
      return "short";
    case '-':
      return "prolonged";
    case '=':
      return "dash";
    // '~' gets its name here, along with any character not listed above.
    default:
      return "continuous sounding";
  }
}

}  // namespace

std::string pattern_words(const WhistleSignal& signal) {
  const std::string_view pattern = signal.pattern;
  if (pattern.find('=') != std::string_view::npos) {
    // Morse: a dot is a short blast, a dash three of them long; a blank between the letters.
    std::string morse;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      // A blank goes in wherever the symbol changes, which parts the letters only because S and O
      // each repeat a single symbol: "...===..." becomes "... --- ...".
      if (i > 0 && pattern[i] != pattern[i - 1]) morse += ' ';
      morse += pattern[i] == '=' ? '-' : '.';
    }
    return "SOS in Morse, " + morse + ", sent as one group";
  }
  // Returned early, since the run code below would put a count in front: "one continuous
  // sounding".
  if (pattern == "~") return std::string(blast_name('~'));
  // Runs of one kind of blast: "two prolonged, one short"; blasts that alternate one by one
  // are named one by one, "prolonged, short, prolonged, short".
  std::vector<std::pair<char, std::size_t>> runs;
  // "--." gives the runs ('-', 2) and ('.', 1), hence "two prolonged, one short".
  for (const char c : pattern) {
    if (!runs.empty() && runs.back().first == c) {
      ++runs.back().second;
    } else {
      runs.emplace_back(c, 1);
    }
  }
  // "-.-." has four runs of one and drops the counts; the size test keeps a lone "." as "one
  // short".
  const bool one_by_one =
      runs.size() > 1 && std::ranges::all_of(runs, [](const auto& run) { return run.second == 1; });
  std::string words;
  for (const auto& [c, count] : runs) {
    if (!words.empty()) words += ", ";
    // A run's count starts at 1, so index 0 holds the word for one. A run longer than the table
    // makes at() throw.
    if (!one_by_one) words += std::string(count_words.at(count - 1)) + " ";
    words += blast_name(c);
  }
  return words;
}

// Leading blanks are cut from the rule so that one space follows the key. A rule of blanks alone
// would make substr throw.
std::string whistle_signal_label(const WhistleSignal& signal) {
  return std::string(1, signal.key) + " " +
         std::string(signal.rule.substr(signal.rule.find_first_not_of(' '))) + " " +
         pattern_words(signal);
}

}  // namespace tolvane::sheet
