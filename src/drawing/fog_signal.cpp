// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/fog_signal.hpp"

#include <string_view>

#include "drawing/sound_captions.hpp"
#include "platform/services.hpp"

namespace tolvane {

namespace {

// A number that matches no signal still gets a line, with the text for two minutes. The label is
// printed without a line end, so the value follows it on the same row in its own colour.
void write_interval_line(Services& services, int signal) {
  const FogSignal* found = fog_signal_numbered(signal);
  const FogLineText& text = fog_line_text(found != nullptr ? found->line : FogLine::two_minutes);
  services.screen().set_colour(interval_label_colour);
  services.screen().locate(interval_row, interval_column);
  services.screen().print_text(text.label);
  services.screen().set_colour(interval_value_colour);
  services.screen().print_text(text.value, Framebuffer::Newline::yes);
}

// Sets both pixels in one call, so a single call can show one side and put out the other; passing
// the background twice removes the pair.
void set_clappers(Services& services, int left_colour, int right_colour, PlayerVariant variant) {
  services.screen().set_pixel(left_clapper[variant], left_colour);
  services.screen().set_pixel(right_clapper[variant], right_colour);
}

// Both striker lines start at the same pivot, so whichever is drawn last decides that pixel's
// colour.
void draw_striker_across(Services& services, int colour, PlayerVariant variant) {
  services.screen().line(striker_pivot[variant], striker_across_end[variant], colour);
}

void draw_striker_upright(Services& services, int colour, PlayerVariant variant) {
  services.screen().line(striker_pivot[variant], striker_upright_end[variant], colour);
}

// The length class is tested once, by part_sounds, before the kind is looked at. That is why
// gong_if_100m can share the plain gong's case below without a test of its own.
void play_part(Services& services, const FogPart& part, int length_class, PlayerVariant variant,
               const FlashStep& flash_step) {
  if (!part_sounds(part, length_class)) return;
  switch (part.kind) {
    case FogPartKind::none:
      return;
    case FogPartKind::pattern:
      play_blast_pattern(services, pattern_for(part, variant), length_class, variant, flash_step);
      return;
    case FogPartKind::bell:
      rapid_ringing(services, RingingKind::bell, variant);
      return;
    case FogPartKind::gong:
    case FogPartKind::gong_if_100m:
      rapid_ringing(services, RingingKind::gong, variant);
      return;
    case FogPartKind::three_strokes:
      three_strokes(services, variant);
      return;
  }
}

}  // namespace

// The lookup guards only the caption and the parts: for an unknown number Look still writes its
// interval line and resets the palette.
void play_fog_signal(Services& services, int signal, int length_class, PlayerVariant variant,
                     const FlashStep& flash_step) {
  if (variant == PlayerVariant::look) write_interval_line(services, signal);
  if (const FogSignal* found = fog_signal_numbered(signal)) {
    services.sound_caption(fog_signal_caption(signal, length_class, variant));
    for (const FogPart& part : found->parts) {
      play_part(services, part, length_class, variant, flash_step);
    }
    // Each part returns only after its own waits, so the caption stays up through the silence that
    // ends the last one.
    services.sound_caption({});
  }
  // Must follow the parts, because in Look each swing of the striker changes a palette entry and
  // leaves it changed.
  if (variant == PlayerVariant::look) services.screen().set_palette(night_palette_after_fog);
}

// The symbol is drawn once, before the loop; the strokes then animate only the clapper or the
// striker.
void rapid_ringing(Services& services, RingingKind kind, PlayerVariant variant) {
  const bool bell = kind == RingingKind::bell;
  if (bell) {
    draw_bell(services, active_symbol_colour, variant);
  } else {
    draw_gong(services, active_symbol_colour, variant);
  }
  const double pitch_hz = bell ? bell_freq_hz : gong_freq_hz;
  for (int stroke = 0; stroke < ringing_stroke_count; ++stroke) {
    services.tone(pitch_hz, ringing_stroke_ticks);
    if (bell) {
      swing_clapper(services, variant);
    } else {
      swing_striker(services, variant);
    }
  }
  // The closing tone has no swing, so the clapper or striker stays as the last stroke left it
  // until the erasing below.
  services.tone(pitch_hz, ringing_closing_ticks);
  // Both symbols go, whichever was rung, so nothing is left on the picture.
  const int background = symbol_background[variant];
  draw_bell(services, background, variant);
  draw_gong(services, background, variant);
  // The clapper pixels and the striker are drawn separately from the bell and the gong, so they
  // need erasing separately.
  set_clappers(services, background, background, variant);
  draw_striker_across(services, background, variant);
  services.delay(ringing_after_wait_s);
}

void three_strokes(Services& services, PlayerVariant variant) {
  draw_bell(services, active_symbol_colour, variant);
  for (int stroke = 0; stroke < separate_stroke_count; ++stroke) {
    services.tone(bell_freq_hz, separate_stroke_ticks);
    swing_clapper(services, variant);
    // The last stroke takes the closing wait instead of the gap: with three strokes, 0 and 1 are
    // followed by separate_stroke_wait_s and 2 by strokes_after_wait_s.
    services.delay(stroke + 1 < separate_stroke_count ? separate_stroke_wait_s
                                                      : strokes_after_wait_s);
  }
  const int background = symbol_background[variant];
  draw_bell(services, background, variant);
  set_clappers(services, background, background, variant);
}

// The third line returns to the first corner, closing the triangle before the fill, which stops at
// pixels of the outline's colour; a gap would let it spill over the picture. Called with the
// background colour, the same steps erase the bell.
void draw_bell(Services& services, int colour, PlayerVariant variant) {
  const BellOutline& outline = bell_outline[variant];
  services.screen().line(outline[0], outline[1], colour);
  services.screen().line_to(outline[2], colour);
  services.screen().line_to(outline[0], colour);
  services.screen().paint(bell_fill_point[variant], colour, colour);
}

// The circle has to come first, as it bounds the fill that starts from its centre.
void draw_gong(Services& services, int colour, PlayerVariant variant) {
  services.screen().circle(gong_centre[variant], gong_radius[variant], colour);
  services.screen().paint(gong_centre[variant], colour, colour);
}

// Ends with the right clapper still lit. The next swing resets it, but after the last one the
// caller has to blank both pixels, as rapid_ringing and three_strokes do.
void swing_clapper(Services& services, PlayerVariant variant) {
  set_clappers(services, active_symbol_colour, clapper_right_first_colour, variant);
  services.delay(clapper_first_half_s);
  set_clappers(services, left_clapper_back_colour[variant], active_symbol_colour, variant);
  services.delay(clapper_second_half_s);
}

void swing_striker(Services& services, PlayerVariant variant) {
  // The new palette entry outlasts the swing; play_fog_signal resets it once all parts are done.
  if (variant == PlayerVariant::look) {
    services.screen().set_palette(striker_palette_attribute, striker_palette_colour);
  }
  draw_striker_across(services, striker_first_across_colour, variant);
  draw_striker_upright(services, striker_first_upright_colour, variant);
  services.delay(striker_first_half_s);
  draw_striker_across(services, striker_second_across_colour, variant);
  draw_striker_upright(services, striker_second_upright_colour, variant);
  services.delay(striker_second_half_s);
  // No delay follows, so this colour holds through the next stroke's tone, until the next swing
  // redraws the line or rapid_ringing blanks it.
  draw_striker_across(services, striker_rest_colour, variant);
}

}  // namespace tolvane
