// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/blast_pattern.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "platform/services.hpp"

namespace tolvane {

// Turns a pattern string into timed tones and a row of marks. play_blast_pattern walks the string,
// carrying the x of the next mark and the current pitch, and gives each character to
// play_character, which draws the mark, sounds the tone and then lets wait_out spend the
// character's waits. The variant picks sizes, positions and waits throughout, and only Look gets
// the horn and the flashes between waits.
void draw_horn_symbol(Services& services) {
  services.screen().filled_box(horn_body_corner_1, horn_body_corner_2, horn_colour);
  services.screen().line(horn_mouth.front(), horn_mouth[1], horn_colour);
  // The first two points made the opening stroke, so the rest start at index 2, each joined to the
  // end of the stroke before.
  for (std::size_t i = 2; i < horn_mouth.size(); ++i)
    services.screen().line_to(horn_mouth[i], horn_colour);
  for (const Segment& stroke : horn_sound_strokes) {
    services.screen().line(stroke.from, stroke.to, horn_colour);
  }
}

void draw_blast_mark(Services& services, PlayerVariant variant, double left_x, double width) {
  const double bottom_y = marks_bottom_y[variant];
  services.screen().filled_box({left_x, bottom_y},
                               {left_x + width, bottom_y + mark_height[variant]}, mark_colour);
}

namespace {

// The waits that follow a character's tone. While Look's lights flash every wait ends in a
// flash step, which takes the end of the wait as its own time.
void wait_out(Services& services, const CharacterTiming& timing, PlayerVariant variant,
              const FlashStep& flash_step) {
  if (variant == PlayerVariant::quiz) {
    for (int i = 0; i < timing.quiz.count; ++i) services.delay(timing.quiz.wait_s);
    return;
  }
  for (int i = 0; i < timing.look.count; ++i) {
    if (!flash_step) {
      services.delay(timing.look.wait_s);
      continue;
    }
    services.delay(timing.look.wait_s - flash_step_s);
    flash_step();
  }
}

// Draws, sounds and waits out one character; returns how far the mark line moves on.
double play_character(Services& services, char character, double x, double pitch_hz,
                      PlayerVariant variant, const FlashStep& flash_step) {
  const std::optional<CharacterTiming> timing = character_timing(character);
  // A character without timing is neither drawn nor sounded nor waited for, and 0 leaves the mark
  // line where it was.
  if (!timing) return 0;
  double advance = pause_advance[variant];
  if (character == '-') {
    draw_blast_mark(services, variant, x, prolonged_mark_width[variant]);
    advance = prolonged_mark_advance[variant];
  } else if (character == '.') {
    draw_blast_mark(services, variant, x, short_mark_width[variant]);
    advance = short_mark_advance[variant];
  }
  // A character with no tone length stays silent but still takes its waits below.
  if (timing->tone_ticks > 0) services.tone(pitch_hz, timing->tone_ticks);
  wait_out(services, *timing, variant, flash_step);
  return advance;
}

}  // namespace

double whistle_pitch_hz(int length_class) {
  const auto* found = std::find_if(
      whistle_pitches.begin(), whistle_pitches.end(),
      [length_class](const WhistlePitch& pitch) { return pitch.length_class == length_class; });
  return found == whistle_pitches.end() ? whistle_pitches.back().freq_hz : found->freq_hz;
}

void play_blast_pattern(Services& services, std::string_view pattern, int length_class,
                        PlayerVariant variant, const FlashStep& flash_step) {
  const FlashStep no_flash;
  const FlashStep& flash = variant == PlayerVariant::look ? flash_step : no_flash;
  double pitch_hz = whistle_pitch_hz(length_class);
  if (variant == PlayerVariant::look) draw_horn_symbol(services);
  double x = first_mark_left_x[variant];
  // Positions count from 1; characters that are not part of a pattern still take a position.
  for (std::size_t position = 1; position <= pattern.size(); ++position) {
    x += play_character(services, pattern[position - 1], x, pitch_hz, variant, flash);
    if (position == pitch_rise_position && pattern.size() > pitch_rise_after_length) {
      pitch_hz += pitch_rise_hz;
    }
  }
}

}  // namespace tolvane
