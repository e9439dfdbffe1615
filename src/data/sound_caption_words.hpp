// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The words that say what a sound sequence plays, for captions: the blasts of a pattern, the
// bell, gong and strokes of a fog signal, the intervals Look gives, and the sequences that have
// a name of their own.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/fog_signals.hpp"

namespace tolvane {

// ---------------------------------------------------------------------------------------------
// Blast patterns: each run of like blasts is counted and named, "two short blasts"; the runs of
// a group are joined by "and", and groups set apart by two spaces or more follow each other.

struct BlastWords {
  char character;
  std::string_view one;
  std::string_view several;
};

// clang-format off
inline constexpr std::array blast_words = {
    //         character  one                several
    BlastWords{'-',       "prolonged blast", "prolonged blasts"},
    BlastWords{'.',       "short blast",     "short blasts"},
};
// clang-format on

// The count of a run of blasts, from one.
inline constexpr std::array<std::string_view, 9> count_words = {
    "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
};

inline constexpr std::string_view blast_run_joiner = " and ";
inline constexpr std::size_t group_gap_spaces = 2;
// Between the groups of a pattern and between the parts of a fog signal.
inline constexpr std::string_view sequence_joiner = ", then ";

// ---------------------------------------------------------------------------------------------
// The parts of a fog signal that are not whistle patterns, as the first part and after another
// part: a gong after the bell is rung as the bell was.

struct FogPartWords {
  FogPartKind kind;
  std::string_view first;
  std::string_view following;
};

// clang-format off
inline constexpr std::array fog_part_words = {
    //           part                        first                                 after another part
    FogPartWords{FogPartKind::bell,          "bell rung rapidly for 5 seconds",    "bell rung rapidly for 5 seconds"},
    FogPartWords{FogPartKind::gong,          "gong rung rapidly for 5 seconds",    "gong"},
    FogPartWords{FogPartKind::gong_if_100m,  "gong rung rapidly for 5 seconds",    "gong"},
    FogPartWords{FogPartKind::three_strokes, "three separate strokes on the bell", "three separate strokes on the bell"},
};
// clang-format on

// The words of a blast character, and of a part that is not a pattern; none where the tables
// have none.
[[nodiscard]] constexpr std::optional<BlastWords> blast_words_for(char character) {
  for (const BlastWords& words : blast_words) {
    if (words.character == character) return words;
  }
  return std::nullopt;
}

[[nodiscard]] constexpr std::optional<FogPartWords> part_words_for(FogPartKind kind) {
  for (const FogPartWords& words : fog_part_words) {
    if (words.kind == kind) return words;
  }
  return std::nullopt;
}

// Look says what the signal stands for and its interval, as its fog line does: before the
// sounds, and after them; where a pattern's groups are given by two vessels, whose each group
// is, before it.
struct FogLineWords {
  FogLine line;
  std::string_view before;
  std::string_view after;
  std::array<std::string_view, 2> group_owners = {};
};

// clang-format off
inline constexpr std::array fog_line_words = {
    //           line                              before the sounds                   after them
    FogLineWords{FogLine::two_minutes,             "",                                 ", every 2 minutes"},
    FogLineWords{FogLine::one_minute,              "",                                 ", every minute"},
    FogLineWords{FogLine::other_efficient_signal,  "",                                 ", every 2 minutes, or some other efficient sound signal at intervals of not more than 2 minutes"},
    FogLineWords{FogLine::bell_or_other_efficient, "",                                 ", every minute, or some other efficient sound signal at intervals of not more than 2 minutes"},
    FogLineWords{FogLine::towing_vessel_only,      "only the towing vessel sounds: ",  ", every 2 minutes"},
    // Rule 35(e): the vessel towed, the last if more than one, sounds only if manned, and
    // immediately after the towing vessel when practicable.
    FogLineWords{FogLine::tow_if_manned,           "",                                 ", every 2 minutes",
                 {"towing vessel: ", "vessel towed (the last of the tow), only if manned, immediately after: "}},
    // A vessel towed alongside is a vessel towed; a vessel pushed ahead sounds nothing of her
    // own, and a rigidly connected composite unit is a power-driven vessel (Rules 24(b), 35(f)).
    FogLineWords{FogLine::alongside_if_manned,     "",                                 ", every 2 minutes; a vessel pushed ahead sounds nothing of her own, and a rigidly connected composite unit sounds as a power-driven vessel, one prolonged blast making way or two making no way",
                 {"towing or pushing vessel: ", "a vessel towed alongside, only if manned: "}},
};
// clang-format on

// The words around a signal's sounds for its fog line; none for a line the table lacks.
[[nodiscard]] constexpr std::optional<FogLineWords> fog_line_words_for(FogLine line) {
  for (const FogLineWords& words : fog_line_words) {
    if (words.line == line) return words;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Sound sequences captioned by a name of their own.

enum class NamedSound : std::uint8_t { horn_tune };

struct NamedSoundWords {
  NamedSound sound;
  std::string_view words;
};

// clang-format off
inline constexpr std::array named_sound_words = {
    //              sound                  words
    NamedSoundWords{NamedSound::horn_tune, "horn tune"},
};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Checks on the tables.

namespace caption_word_checks {

// The longest run of one blast character in a pattern.
constexpr std::size_t longest_run(std::string_view pattern) {
  std::size_t longest = 0;
  std::size_t run = 0;
  char last = ' ';
  for (const char c : pattern) {
    if (c == ' ') continue;
    run = c == last ? run + 1 : 1;
    last = c;
    longest = std::max(longest, run);
  }
  return longest;
}

// Every part the fog signals play has words, and every run of blasts a count.
constexpr bool every_fog_part_has_words() {
  return std::all_of(fog_signals.begin(), fog_signals.end(), [](const FogSignal& signal) {
    return std::all_of(signal.parts.begin(), signal.parts.end(), [](const FogPart& part) {
      if (part.kind == FogPartKind::none) return true;
      if (part.kind != FogPartKind::pattern) return part_words_for(part.kind).has_value();
      for (const std::string_view pattern : {part.quiz_pattern, part.look_pattern}) {
        if (longest_run(pattern) > count_words.size()) return false;
        for (const char c : pattern) {
          if (c != ' ' && !blast_words_for(c)) return false;
        }
      }
      return true;
    });
  });
}

constexpr bool every_fog_line_has_words() {
  return std::all_of(fog_signals.begin(), fog_signals.end(), [](const FogSignal& signal) {
    return fog_line_words_for(signal.line).has_value();
  });
}

}  // namespace caption_word_checks

static_assert(caption_word_checks::every_fog_part_has_words());
static_assert(caption_word_checks::every_fog_line_has_words());
static_assert(character_timings.size() == blast_words.size() + 1,
              "every blast character but the pause has words");

}  // namespace tolvane
