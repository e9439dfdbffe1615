// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_pictures/whistle_signal_player.hpp"

#include <cstddef>
#include <optional>

#include "drawing/blast_pattern.hpp"
#include "drawing/lights_and_shapes.hpp"
#include "drawing/look_lights.hpp"
#include "drawing/sound_captions.hpp"
#include "platform/backend.hpp"
#include "platform/services.hpp"

namespace tolvane {

namespace {

// Plays a whistle signal blast by blast and keeps light, marks and sound in step by waiting. The
// tone call returns at once, so sound_blast waits out the blast itself: 36.413 ticks at 18.2065 a
// second hold the light for 2 seconds. play_whistle_signal walks the pattern around it, adding the
// pauses, marks and caption.
void sound_blast(Services& services, const BlastKind& blast, double pitch_hz, LightFlashes light) {
  if (light == LightFlashes::with_each_blast) set_manoeuvring_light(services, LightState::lit);
  services.tone(pitch_hz, blast.tone_ticks);
  // The tone plays on its own; the wait holds the light for as long as it sounds.
  services.delay(blast.tone_ticks / ticks_per_second);
  if (light == LightFlashes::with_each_blast) set_manoeuvring_light(services, LightState::dark);
}

}  // namespace

void set_manoeuvring_light(Services& services, LightState state) {
  const bool lit = state == LightState::lit;
  for (const ManoeuvringLightPlace& place : manoeuvring_light_places) {
    draw_all_round_light(services, place.centre,
                         lit ? manoeuvring_light_lit : manoeuvring_light_dark);
    // Must follow the dark disc, which would otherwise cover the mended piece of mast.
    if (!lit && place.mast_repair) {
      services.screen().line(place.mast_repair->from, place.mast_repair->to,
                             look_light_tables::mast_colour);
    }
  }
}

void draw_whistle_vessel_lights(Services& services) {
  show_power_driven_lights(services);
  draw_wake(services, LookMode::making_way);
  set_manoeuvring_light(services, LightState::dark);
}

void play_whistle_signal(Services& services, const WhistleSignal& signal) {
  // Clears the marks of the signal played before, which would otherwise stay beside the new ones.
  services.screen().filled_box(whistle_mark_band.from, whistle_mark_band.to,
                               look_screen_geometry::night_sky_colour);
  draw_horn_symbol(services);
  const double pitch_hz = whistle_pitch_hz(whistle_signal_length_class);
  services.sound_caption(whistle_signal_caption(signal));
  double x = first_mark_left_x.look;
  for (std::size_t i = 0; i < signal.pattern.size(); ++i) {
    const std::optional<BlastKind> blast = blast_kind(signal.pattern[i]);
    // A character with no blast kind is passed over with no pause, mark or sound.
    if (!blast) continue;
    if (i > 0) services.delay(pause_between_blasts_s(signal));
    draw_blast_mark(services, PlayerVariant::look, x, blast->mark_width);
    sound_blast(services, *blast, pitch_hz, signal.light);
    // Moves on by the mark's own width, so the gap is the same after long and short marks.
    x += blast->mark_width + between_marks;
  }
  // Reached only after the last blast's wait, so the caption lasts as long as the sound.
  services.sound_caption({});
}

}  // namespace tolvane
