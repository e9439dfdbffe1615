// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/sound_captions.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace tolvane {

namespace {

std::string joined(const std::vector<std::string>& pieces, std::string_view joiner) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Empty pieces are passed over, so the joiner stands only between two pieces with text: "",
    // "a", "b" gives "a", the joiner, "b".
    if (piece.empty()) continue;
    if (!text.empty()) text += joiner;
    text += piece;
  }
  return text;
}

// The runs of like blasts of one group, counted and named and joined by "and".
std::string group_caption(std::string_view group) {
  std::vector<std::string> runs;
  std::size_t count = 0;
  char last = ' ';
  const auto close_run = [&] {
    const std::optional<BlastWords> words = blast_words_for(last);
    // A run is left out when its count is 0 or beyond the table of count words, or when its blast
    // has no words. A run of 1 reads entry 0.
    if (count > 0 && count <= count_words.size() && words) {
      runs.push_back(std::string(count_words.at(count - 1)) + " " +
                     std::string(count == 1 ? words->one : words->several));
    }
  };
  for (const char c : group) {
    // A single space is a pause inside a group and does not end a run, so two like blasts with a
    // space between them count as 2.
    if (c == ' ') continue;
    if (c != last) {
      close_run();
      count = 0;
      last = c;
    }
    ++count;
  }
  // The loop closes a run when a different blast follows, so the last one is closed here.
  close_run();
  return joined(runs, blast_run_joiner);
}

// Each group of a pattern in words, in order; groups are set apart by two spaces or more.
std::vector<std::string> group_captions(std::string_view pattern) {
  const std::string gap(group_gap_spaces, ' ');
  std::vector<std::string> groups;
  while (!pattern.empty()) {
    // Without a gap, find returns npos, which min cuts to the length, so the last group is the
    // whole rest. For "a  b" with a gap of 2, end is 1 and "b" remains for the next round.
    const std::size_t end = std::min(pattern.find(gap), pattern.size());
    groups.push_back(group_caption(pattern.substr(0, end)));
    pattern.remove_prefix(end);
    while (!pattern.empty() && pattern.front() == ' ') pattern.remove_prefix(1);
  }
  return groups;
}

// The groups in words, each after the words of the vessel that gives it, where there are any.
std::string owned_pattern_caption(std::string_view pattern,
                                  const std::array<std::string_view, 2>& owners) {
  std::vector<std::string> groups = group_captions(pattern);
  for (std::size_t i = 0; i < groups.size() && i < owners.size(); ++i) {
    // Owners go by the group's position, and groups past the second get none. An empty group stays
    // empty, so joined drops it instead of naming a vessel with no signal.
    if (!groups[i].empty()) groups[i] = std::string(owners.at(i)) + groups[i];
  }
  return joined(groups, sequence_joiner);
}

}  // namespace

std::string blast_pattern_caption(std::string_view pattern) {
  return joined(group_captions(pattern), sequence_joiner);
}

std::string fog_signal_caption(int signal, int length_class, PlayerVariant variant) {
  const FogSignal* found = fog_signal_numbered(signal);
  if (found == nullptr) return {};
  // Look says whose each group is; the quiz, which asks what the signal is, does not.
  const std::optional<FogLineWords> line_words =
      variant == PlayerVariant::look ? fog_line_words_for(found->line) : std::nullopt;
  const std::array<std::string_view, 2> owners =
      line_words ? line_words->group_owners : std::array<std::string_view, 2>{};
  std::vector<std::string> parts;
  for (const FogPart& part : found->parts) {
    if (!part_sounds(part, length_class)) continue;
    if (part.kind == FogPartKind::pattern) {
      parts.push_back(owned_pattern_caption(pattern_for(part, variant), owners));
    } else if (const std::optional<FogPartWords> words = part_words_for(part.kind)) {
      // The following form is used once an earlier part has been added; parts skipped for the
      // length class do not count.
      parts.emplace_back(parts.empty() ? words->first : words->following);
    }
  }
  std::string caption = joined(parts, sequence_joiner);
  if (!line_words) return caption;
  return std::string(line_words->before) + caption + std::string(line_words->after);
}

std::string_view named_sound_caption(NamedSound sound) {
  const auto found =
      std::find_if(named_sound_words.begin(), named_sound_words.end(),
                   [sound](const NamedSoundWords& words) { return words.sound == sound; });
  return found != named_sound_words.end() ? found->words : std::string_view{};
}

std::string whistle_signal_caption(const WhistleSignal& signal) {
  // One blast without words rejects the whole pattern, since group_caption would drop that run
  // silently and the caption would describe a different signal.
  const bool every_blast_has_words =
      std::all_of(signal.pattern.begin(), signal.pattern.end(),
                  [](char c) { return c == ' ' || blast_words_for(c).has_value(); });
  const std::string blasts = every_blast_has_words ? blast_pattern_caption(signal.pattern) : "";
  // A pattern that is empty or all pauses passes the test above yet gives no text, so the meaning
  // stands alone without a leading colon.
  if (blasts.empty()) return std::string(signal.meaning);
  return blasts + ": " + std::string(signal.meaning);
}

}  // namespace tolvane
