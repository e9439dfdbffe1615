// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fog signals: whistle pitches, where the blast marks go, how long each character of a
// blast pattern sounds and waits, where the bell and gong symbols stand, and the numbered
// signals. The quiz and Look each have a column of their own.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/geometry.hpp"
#include "platform/backend.hpp"
#include "platform/flash_step.hpp"
#include "platform/framebuffer.hpp"

namespace tolvane {

// The quiz draws in its window (0, 0)-(639, 249), Look in (0, 0)-(319, 249) with units two
// pixels wide, so the two variants differ in coordinates, sizes and timing.
enum class PlayerVariant : std::uint8_t { quiz, look };

// A value with one form for each variant, written side by side as in a two-column table.
template <typename T>
struct ByVariant {
  T quiz;
  T look;
  constexpr const T& operator[](PlayerVariant variant) const {
    return variant == PlayerVariant::quiz ? quiz : look;
  }
};

// ---------------------------------------------------------------------------------------------
// Whistle pitch by length class, chosen when a pattern starts.
//
// The whistle's fundamental must lie within the band that the annex on sound signals gives
// for the vessel's length. Tolvane's length classes straddle the band limits (75 m, 200 m),
// so each class sounds a pitch that is lawful for every length it holds, lower for longer
// vessels.

// A band of lawful fundamentals for lengths from `from_m` up to (not including) `below_m`.
struct WhistleBand {
  double from_m;
  double below_m;
  double lowest_hz;
  double highest_hz;
};

inline constexpr double any_length_m = 1e9;

// clang-format off
inline constexpr std::array whistle_bands = {
    //          length from  below         fundamental from  to
    WhistleBand{200,         any_length_m, 70,               200},
    WhistleBand{75,          200,          130,              350},
    WhistleBand{0,           75,           250,              700},
};
// clang-format on

struct WhistlePitch {
  int length_class;
  // The lengths the class holds: from `from_m` up to (not including) `below_m`.
  double from_m;
  double below_m;
  double freq_hz;
};

// clang-format off
inline constexpr std::array whistle_pitches = {
    //           length class  from  below         pitch
    WhistlePitch{100,          100,  any_length_m, 180},
    WhistlePitch{50,           50,   100,          300},
    WhistlePitch{49,           20,   50,           450},
    WhistlePitch{20,           0,    20,           600},
};
// clang-format on

// A pattern longer than 14 characters sounds 100 Hz higher after its 7th character, so the
// manned tow's group follows the towing vessel's at a higher pitch.
inline constexpr std::size_t pitch_rise_after_length = 14;
inline constexpr std::size_t pitch_rise_position = 7;
inline constexpr double pitch_rise_hz = 100;

// ---------------------------------------------------------------------------------------------
// The line of blast marks, in world coordinates of the variant's window (y upward). A mark is a
// filled box from (x, bottom) to (x + width, bottom + height); x then moves on by the advance.

// clang-format off
//                                                           quiz  look
inline constexpr ByVariant<double> first_mark_left_x        {20,   190};
inline constexpr ByVariant<double> marks_bottom_y           {190,  241};
inline constexpr ByVariant<double> mark_height              {5,    5};
inline constexpr ByVariant<double> prolonged_mark_width     {30,   15};
inline constexpr ByVariant<double> prolonged_mark_advance   {25,   15};
inline constexpr ByVariant<double> short_mark_width         {10,   5};
inline constexpr ByVariant<double> short_mark_advance       {5,    5};
inline constexpr ByVariant<double> pause_advance            {10,   5};
// clang-format on

inline constexpr int mark_colour = 0;

// ---------------------------------------------------------------------------------------------
// Timing of each pattern character. A blast's tone is queued and plays on while the player
// waits; the waits alone pace the signal. Each of Look's waits is one flash pass: while Look's
// lights flash, the wait is shortened by the flash step's time and the step follows it, so a
// signal keeps its length and the lights their rate.
//
// Rule 35(b): the two prolonged blasts come about 2 s apart. A prolonged blast's wait and a
// pause leave 2.1 s (quiz) and 1.6 s (Look) between them, within Tolvane's 1.5 to 2.5 s.

struct WaitRun {
  int count;
  double wait_s;
};

struct CharacterTiming {
  char character;
  double tone_ticks;  // 0: no tone
  WaitRun quiz;
  WaitRun look;
};

// clang-format off
inline constexpr std::array character_timings = {
    //              character  tone ticks  quiz       Look
    CharacterTiming{'-',       80,         {1, 4.5},  {9, flash_pass_s}},
    CharacterTiming{'.',       20,         {1, 2.0},  {3, flash_pass_s}},
    CharacterTiming{' ',       0,          {1, 2.0},  {3, flash_pass_s}},
};
// clang-format on

// The timing of a pattern character; none for a character no pattern uses.
[[nodiscard]] constexpr std::optional<CharacterTiming> character_timing(char character) {
  for (const CharacterTiming& timing : character_timings) {
    if (timing.character == character) return timing;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Look's horn symbol, drawn in black at the start of every pattern.

inline constexpr Point horn_body_corner_1{167, 241};
inline constexpr Point horn_body_corner_2{170, 246};
// The mouth: one run of lines from the first point through the others.
inline constexpr std::array horn_mouth = {
    Point{170, 244},
    Point{180, 246},
    Point{180, 241},
    Point{170, 243},
};
// Four short strokes for the sound.
inline constexpr std::array horn_sound_strokes = {
    Segment{{182, 246}, {187, 248}},
    Segment{{182, 241}, {187, 239}},
    Segment{{184, 245}, {187, 246}},
    Segment{{184, 243}, {187, 242}},
};
inline constexpr int horn_colour = 0;

// ---------------------------------------------------------------------------------------------
// The bell and gong symbols and their places. The background colour erases them: the grey of
// the quiz's fog-question panel, the night sky of Look's picture strip.

using BellOutline = std::array<Point, 3>;  // a closed run of lines

// clang-format off
//                                                          quiz                                    look
inline constexpr ByVariant<BellOutline> bell_outline       {{{{225, 178}, {233, 178}, {229, 184}}}, {{{225, 178}, {229, 178}, {227, 184}}}};
inline constexpr ByVariant<Point> bell_fill_point     {{229, 180},                             {227, 180}};
inline constexpr ByVariant<Point> left_clapper        {{225, 177},                             {225, 177}};
inline constexpr ByVariant<Point> right_clapper       {{229, 177},                             {227, 177}};
inline constexpr ByVariant<Point> gong_centre         {{95, 180},                              {95, 180}};
inline constexpr ByVariant<double> gong_radius             {6,                                      3};
inline constexpr ByVariant<Point> striker_pivot       {{95, 177},                              {95, 177}};
inline constexpr ByVariant<Point> striker_across_end  {{85, 177},                              {90, 177}};
inline constexpr ByVariant<Point> striker_upright_end {{95, 182},                              {95, 182}};
inline constexpr ByVariant<int> symbol_background          {8,                                      1};
// The left clapper pixel's colour in the second half of a swing.
inline constexpr ByVariant<int> left_clapper_back_colour   {7,                                      8};
// clang-format on

inline constexpr int active_symbol_colour = 14;

// The clapper swings in two halves; the right pixel rests in this colour during the first.
inline constexpr int clapper_right_first_colour = 8;
inline constexpr double clapper_first_half_s = 0.13;
inline constexpr double clapper_second_half_s = 0.14;

// The striker swings from lying across to standing upright: (across, upright) colours of the
// two halves, then the colour it lies in at rest.
inline constexpr int striker_first_across_colour = 8;
inline constexpr int striker_first_upright_colour = 6;
inline constexpr int striker_second_across_colour = 6;
inline constexpr int striker_second_upright_colour = active_symbol_colour;
inline constexpr int striker_rest_colour = 8;
inline constexpr double striker_first_half_s = 0.13;
inline constexpr double striker_second_half_s = 0.14;
// Look gives attribute 6 its own display colour before the striker uses it.
inline constexpr int striker_palette_attribute = 6;
inline constexpr int striker_palette_colour = 6;

// ---------------------------------------------------------------------------------------------
// Rapid ringing of the bell or the gong, and the three separate strokes of a vessel aground.
//
// Rule 35(g): the bell is rung rapidly "for about 5 seconds", and so is the gong. A ringing is
// a run of quick strokes, one swing of the clapper or striker apart, and a longer closing
// stroke; from its first stroke to the end of its last it lasts 4.5 to 5.5 s (Tolvane's
// tolerance for "about"). The gong sounds "immediately after" the bell (35(g)) and the strokes
// "immediately before and after" the ringing (35(h)): about a second of silence follows each
// ringing and each run of strokes (Tolvane's choice for "immediately").

inline constexpr double bell_freq_hz = 700;
inline constexpr double gong_freq_hz = 350;
inline constexpr double swing_s = clapper_first_half_s + clapper_second_half_s;
inline constexpr double ringing_stroke_ticks = 3;
inline constexpr double ringing_closing_ticks = 9;
inline constexpr double ringing_closing_s = ringing_closing_ticks / ticks_per_second;
inline constexpr double ringing_about_s = 5;
inline constexpr double ringing_tolerance_s = 0.5;

// A ringing's length from its first stroke to the end of its closing one.
[[nodiscard]] constexpr double ringing_length_with(int quick_strokes) {
  return (quick_strokes * swing_s) + ringing_closing_s;
}

// The quick strokes before the closing one: as many as bring the ringing nearest 5 s.
[[nodiscard]] constexpr int quick_strokes_nearest(double length_s) {
  int count = 0;
  while (ringing_length_with(count + 1) <= length_s) ++count;
  const double short_by_s = length_s - ringing_length_with(count);
  const double over_by_s = ringing_length_with(count + 1) - length_s;
  return over_by_s < short_by_s ? count + 1 : count;
}

inline constexpr int ringing_stroke_count = quick_strokes_nearest(ringing_about_s);
inline constexpr double ringing_length_s = ringing_length_with(ringing_stroke_count);
inline constexpr double silence_after_part_s = 1;
// The closing stroke sounds on through the wait that follows it.
inline constexpr double ringing_after_wait_s = ringing_closing_s + silence_after_part_s;

inline constexpr int separate_stroke_count = 3;
inline constexpr double separate_stroke_ticks = 9;
inline constexpr double separate_stroke_s = separate_stroke_ticks / ticks_per_second;
// Between strokes, after the clapper's swing; the strokes come 3.27 s apart.
inline constexpr double separate_stroke_wait_s = 3;
// After the last stroke's swing, so that the silence after it is silence_after_part_s.
inline constexpr double strokes_after_wait_s = separate_stroke_s + silence_after_part_s - swing_s;

// ---------------------------------------------------------------------------------------------
// The numbered fog signals.

enum class FogPartKind : std::uint8_t {
  none,
  pattern,        // a blast pattern on the whistle
  bell,           // rapid ringing of the bell
  gong,           // rapid ringing of the gong
  gong_if_100m,   // the gong, only for a vessel of 100 m or more
  three_strokes,  // three separate strokes on the bell
};

struct FogPart {
  FogPartKind kind = FogPartKind::none;
  std::string_view quiz_pattern = {};
  std::string_view look_pattern = {};
};

constexpr FogPart pattern_part(std::string_view quiz, std::string_view look) {
  return {FogPartKind::pattern, quiz, look};
}
constexpr FogPart pattern_part(std::string_view both) {
  return pattern_part(both, both);
}
inline constexpr FogPart bell_part{FogPartKind::bell};
inline constexpr FogPart gong_part{FogPartKind::gong};
inline constexpr FogPart gong_if_100m_part{FogPartKind::gong_if_100m};
inline constexpr FogPart three_strokes_part{FogPartKind::three_strokes};

// What Look's fog line says of a signal.
enum class FogLine : std::uint8_t {
  two_minutes,              // the whistle signals: at intervals of not more than 2 minutes
  one_minute,               // the bell, gong and strokes: not more than 1 minute
  other_efficient_signal,   // under 12 m under way: this, or some other efficient signal
  bell_or_other_efficient,  // under 12 m at anchor: the bell, or some other efficient signal
  towing_vessel_only,       // an unmanned tow: only the towing vessel sounds
  tow_if_manned,            // the towing vessel, then the last vessel towed if she is manned
  alongside_if_manned,      // the towing or pushing vessel, then a manned vessel alongside
};

// The manned tow's signal after the towing vessel's (Rule 35(c), 35(e)): its second group is
// the vessel towed's.
inline constexpr std::string_view towing_pattern = "- . .  - . . . ";

struct FogSignal {
  int number;
  std::array<FogPart, 4> parts;  // played in order; unused places are none
  FogLine line = FogLine::two_minutes;
};

// clang-format off
inline constexpr std::array fog_signals = {
    //        n   played as
    FogSignal{1,  {pattern_part("-")}},
    FogSignal{2,  {pattern_part("- -")}},
    FogSignal{3,  {pattern_part("- . .")}},
    FogSignal{4,  {pattern_part("-   . . . . ", "-  . . . . ")}},
    FogSignal{5,  {pattern_part("- -  . . . .")}},
    FogSignal{6,  {pattern_part(towing_pattern)},                                       FogLine::tow_if_manned},
    FogSignal{7,  {bell_part},                                                           FogLine::one_minute},
    FogSignal{8,  {bell_part, gong_part},                                                FogLine::one_minute},
    FogSignal{9,  {bell_part, gong_if_100m_part, pattern_part(". . . . ")},              FogLine::one_minute},
    FogSignal{10, {three_strokes_part, bell_part, three_strokes_part},                   FogLine::one_minute},
    FogSignal{11, {three_strokes_part, bell_part, three_strokes_part, gong_part},        FogLine::one_minute},
    // Look's second list. Under 12 m (Rule 35(j)): the signal of her state, under way 35(a)
    // and at anchor 35(g), or some other efficient sound signal instead. An unmanned object
    // in tow: the towing vessel's signal, and nothing from the object.
    FogSignal{12, {pattern_part("-")},                                                   FogLine::other_efficient_signal},
    FogSignal{13, {pattern_part("- . .")},                                               FogLine::towing_vessel_only},
    FogSignal{14, {bell_part},                                                           FogLine::bell_or_other_efficient},
    // Look's towing vessel with a vessel alongside or pushing: her signal, then a manned
    // vessel towed alongside's.
    FogSignal{15, {pattern_part(towing_pattern)},                                       FogLine::alongside_if_manned},
};
// clang-format on

// Signal n as the table holds it, in order from 1; none for a number it lacks.
[[nodiscard]] constexpr const FogSignal* fog_signal_numbered(int number) {
  if (number < 1 || number > static_cast<int>(fog_signals.size())) return nullptr;
  return &fog_signals[static_cast<std::size_t>(number - 1)];
}

inline constexpr int gong_length_class = 100;

// Whether the part sounds for a vessel of that length class: every part but none, and the
// gong of gong_if_100m only at 100 m or more.
[[nodiscard]] constexpr bool part_sounds(const FogPart& part, int length_class) {
  if (part.kind == FogPartKind::none) return false;
  return part.kind != FogPartKind::gong_if_100m || length_class == gong_length_class;
}

// The blasts a pattern part sounds in the quiz or in Look.
[[nodiscard]] constexpr std::string_view pattern_for(const FogPart& part, PlayerVariant variant) {
  return variant == PlayerVariant::quiz ? part.quiz_pattern : part.look_pattern;
}

// ---------------------------------------------------------------------------------------------
// Look's interval line at row 1, column 1, and the night palette it restores at the end.

inline constexpr int interval_row = 1;
inline constexpr int interval_column = 1;
inline constexpr int interval_label_colour = 2;
inline constexpr int interval_value_colour = 4;
inline constexpr std::string_view interval_label = "FOG SIGNAL - Interval: ";
inline constexpr std::string_view interval_two_minutes = " <= 2 minutes.";
inline constexpr std::string_view interval_one_minute = " <= 1 minute.";

// The fog line's two parts for each kind of line. The line ends before the horn symbol (world
// x 167, column 42).
struct FogLineText {
  FogLine line;
  std::string_view label;
  std::string_view value;
};

// clang-format off
inline constexpr std::array fog_line_texts = {
    //           line                             label (green)            value (red)
    FogLineText{FogLine::two_minutes,             interval_label,          interval_two_minutes},
    FogLineText{FogLine::one_minute,              interval_label,          interval_one_minute},
    FogLineText{FogLine::other_efficient_signal,  "FOG: ",                 "this or other efficient one <=2 min."},
    FogLineText{FogLine::bell_or_other_efficient, "FOG: ",                 "<=1 min, or other efficient <=2 min."},
    FogLineText{FogLine::towing_vessel_only,      "FOG: ",                 "only the towing vessel sounds."},
    FogLineText{FogLine::tow_if_manned,           "FOG: ",                 "tug; last of tow if manned; <=2 min."},
    FogLineText{FogLine::alongside_if_manned,     "FOG: ",                 "tug; alongside if manned; <=2 min."},
};
// clang-format on

inline constexpr std::size_t fog_line_columns = 41;

[[nodiscard]] constexpr const FogLineText& fog_line_text(FogLine line) {
  for (const FogLineText& text : fog_line_texts) {
    if (text.line == line) return text;
  }
  return fog_line_texts.front();
}

inline constexpr std::array night_palette_after_fog = {
    PaletteSetting{1, 1},
    PaletteSetting{12, 72},
};

// ---------------------------------------------------------------------------------------------
// Checks on the tables.

namespace fog_table_checks {

// Every band that overlaps the lengths a class holds must contain the class's pitch.
constexpr bool pitches_lawful_for_every_length() {
  for (const WhistlePitch& pitch : whistle_pitches) {
    for (const WhistleBand& band : whistle_bands) {
      const bool overlaps = pitch.from_m < band.below_m && band.from_m < pitch.below_m;
      if (overlaps && (pitch.freq_hz < band.lowest_hz || pitch.freq_hz > band.highest_hz)) {
        return false;
      }
    }
  }
  return true;
}

// The table runs from the longest class down; each shorter class sounds higher.
constexpr bool pitches_fall_as_length_grows() {
  for (std::size_t i = 1; i < whistle_pitches.size(); ++i) {
    if (whistle_pitches[i].below_m != whistle_pitches[i - 1].from_m ||
        whistle_pitches[i].freq_hz <= whistle_pitches[i - 1].freq_hz) {
      return false;
    }
  }
  return true;
}

constexpr bool is_pattern_text(std::string_view pattern) {
  return std::all_of(pattern.begin(), pattern.end(),
                     [](char c) { return c == '-' || c == '.' || c == ' '; });
}

constexpr bool patterns_are_blast_text() {
  return std::all_of(fog_signals.begin(), fog_signals.end(), [](const FogSignal& signal) {
    return std::all_of(signal.parts.begin(), signal.parts.end(), [](const FogPart& part) {
      return part.kind != FogPartKind::pattern ||
             (is_pattern_text(part.quiz_pattern) && is_pattern_text(part.look_pattern) &&
              !part.quiz_pattern.empty() && !part.look_pattern.empty());
    });
  });
}

constexpr bool signals_numbered_in_order() {
  for (std::size_t i = 0; i < fog_signals.size(); ++i) {
    if (fog_signals[i].number != static_cast<int>(i) + 1) return false;
  }
  return true;
}

// The time a character's waits take in the variant.
constexpr double waits_s(const CharacterTiming& timing, PlayerVariant variant) {
  const WaitRun& run = variant == PlayerVariant::quiz ? timing.quiz : timing.look;
  return run.count * run.wait_s;
}

// Rule 35(b): the silence between the two prolonged blasts of "- -".
constexpr double silence_between_prolonged_blasts_s(PlayerVariant variant) {
  const std::optional<CharacterTiming> prolonged = character_timing('-');
  const std::optional<CharacterTiming> pause = character_timing(' ');
  if (!prolonged || !pause) return 0;
  return waits_s(*prolonged, variant) + waits_s(*pause, variant) -
         (prolonged->tone_ticks / ticks_per_second);
}

constexpr bool prolonged_blasts_about_2_s_apart(PlayerVariant variant) {
  const double silence_s = silence_between_prolonged_blasts_s(variant);
  return silence_s >= 1.5 && silence_s <= 2.5;
}

// Only the towing signals are long enough for the pitch rise.
constexpr bool only_towing_patterns_rise() {
  return std::all_of(fog_signals.begin(), fog_signals.end(), [](const FogSignal& signal) {
    return std::all_of(signal.parts.begin(), signal.parts.end(), [](const FogPart& part) {
      return part.kind != FogPartKind::pattern ||
             ((part.quiz_pattern.size() > pitch_rise_after_length) ==
                  (part.quiz_pattern == towing_pattern) &&
              (part.look_pattern.size() > pitch_rise_after_length) ==
                  (part.look_pattern == towing_pattern));
    });
  });
}

}  // namespace fog_table_checks

static_assert(whistle_pitches.size() == 4);
static_assert(fog_table_checks::pitches_lawful_for_every_length());
static_assert(fog_table_checks::pitches_fall_as_length_grows());
static_assert(character_timings.size() == 3);
static_assert(fog_signals.size() == 15);
// The signals of the bell, gong and strokes, and only they, are sounded at least every minute
// (the small vessel's bell, or her other signal every 2 minutes): the others begin with a
// whistle pattern.
static_assert([] {
  for (const FogSignal& signal : fog_signals) {
    const bool bell_or_gong = signal.parts[0].kind != FogPartKind::pattern;
    const bool minute_line =
        signal.line == FogLine::one_minute || signal.line == FogLine::bell_or_other_efficient;
    if (bell_or_gong != minute_line) return false;
  }
  return true;
}());
static_assert([] {
  for (const FogLineText& text : fog_line_texts) {
    if (text.label.size() + text.value.size() > fog_line_columns) return false;
  }
  return true;
}());
static_assert(fog_table_checks::signals_numbered_in_order());
static_assert(fog_table_checks::patterns_are_blast_text());
static_assert(fog_table_checks::only_towing_patterns_rise());
static_assert(towing_pattern.size() > pitch_rise_after_length);
// Both variants draw marks of about the same size on the screen: 1 quiz unit is 1 pixel
// across, 1 Look unit 2 pixels.
static_assert(prolonged_mark_width.quiz == 2 * prolonged_mark_width.look);
static_assert(short_mark_width.quiz == 2 * short_mark_width.look);
static_assert(gong_radius.quiz == 2 * gong_radius.look);
// The clapper and the striker each take the 0.27 s between two strokes of rapid ringing.
static_assert(swing_s == 0.27);
static_assert(striker_first_half_s + striker_second_half_s == swing_s);
static_assert(fog_table_checks::prolonged_blasts_about_2_s_apart(PlayerVariant::quiz));
static_assert(fog_table_checks::prolonged_blasts_about_2_s_apart(PlayerVariant::look));
// Rule 35(g): about 5 seconds.
static_assert(ringing_length_s >= ringing_about_s - ringing_tolerance_s &&
              ringing_length_s <= ringing_about_s + ringing_tolerance_s);
// Each of Look's waits is one flash pass, so the flashing keeps its rate through a signal.
static_assert(std::all_of(character_timings.begin(), character_timings.end(),
                          [](const CharacterTiming& timing) {
                            return timing.look.wait_s == flash_pass_s;
                          }));

}  // namespace tolvane
