// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's whistle-signals page: the manoeuvring and warning signals of Rule 34 and the distress
// signals by sound, each on its own key, with its rule, meaning, blast pattern and light
// flashes; the blasts they are made of; where the optional manoeuvring light stands on the three
// views; the page's menu by row and column; and its further-information pages.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "data/fog_signals.hpp"
#include "data/further_information_pages.hpp"
#include "data/geometry.hpp"
#include "data/look_entries.hpp"
#include "data/look_light_tables.hpp"
#include "data/look_screen_geometry.hpp"
#include "data/look_tables.hpp"
#include "data/screen_colours.hpp"
#include "data/text_layout.hpp"
#include "platform/backend.hpp"
#include "platform/framebuffer.hpp"

namespace tolvane {

// Whether the manoeuvring light flashes with the blasts. Rule 34(b) gives light signals to the
// manoeuvring signals of 34(a), and 34(d) lets the doubt signal add as many flashes.
enum class LightFlashes : std::uint8_t { none, with_each_blast };

// The signals of Rule 34; the distress signals of Rule 37 and Annex IV, which are not; and the
// warning a vessel at anchor may add to her bell in restricted visibility (Rule 35(g)), a fog
// signal and not a signal in sight.
enum class SignalKind : std::uint8_t { rule_34, distress, at_anchor_in_fog };

// ---------------------------------------------------------------------------------------------
// The blasts a pattern is written in, one character a blast. A short blast lasts about 1 s and
// a prolonged one 4 to 6 s (Rule 32); they sound as long as the fog signals' do. The Morse dash
// is three dots long. The marks are drawn with the fog player's sizes in Look's units.

struct BlastKind {
  char character = '.';
  double tone_ticks = 0;
  double mark_width = 0;
};

// The fog player's tone length for a pattern character.
[[nodiscard]] constexpr double fog_tone_ticks(char character) {
  const std::optional<CharacterTiming> timing = character_timing(character);
  return timing ? timing->tone_ticks : 0;
}

inline constexpr double short_blast_ticks = fog_tone_ticks('.');
inline constexpr double prolonged_blast_ticks = fog_tone_ticks('-');
// A continuous sounding: ten seconds, then the page is ready for the next key.
inline constexpr double continuous_sounding_ticks = 10 * ticks_per_second;
inline constexpr double continuous_mark_width = 60;

// clang-format off
inline constexpr auto blast_kinds = std::to_array<BlastKind>({
    // character  tone ticks                   mark width
    {'.',         short_blast_ticks,           short_mark_width.look},       // short blast, Morse dot
    {'-',         prolonged_blast_ticks,       prolonged_mark_width.look},   // prolonged blast
    {'=',         3 * short_blast_ticks,       3 * short_mark_width.look},   // Morse dash
    {'~',         continuous_sounding_ticks,   continuous_mark_width},       // continuous sounding
});
// clang-format on

// The blast a pattern's character stands for, or nothing for a character that is no blast.
[[nodiscard]] constexpr std::optional<BlastKind> blast_kind(char character) {
  const auto* found =
      std::find_if(blast_kinds.begin(), blast_kinds.end(),
                   [character](const BlastKind& kind) { return kind.character == character; });
  if (found == blast_kinds.end()) return std::nullopt;
  return *found;
}

[[nodiscard]] constexpr double blast_length_s(char character) {
  const std::optional<BlastKind> kind = blast_kind(character);
  return kind ? kind->tone_ticks / ticks_per_second : 0;
}

// The silence between two blasts of a signal: about a second. The rules fix no such pause for
// the whistle; this is the program's choice, and the light's interval between flashes of Rule
// 34(b) is about a second too. SOS is sent as one group, so its letters are spaced alike.
inline constexpr double between_blasts_s = 1.0;
// Rule 34(d)'s blasts are "short and rapid": the rules give "rapid" no number, so the program
// leaves half a second between them, no more, and at least 0.2 s so that they stay distinct.
inline constexpr double between_rapid_blasts_s = 0.5;
static_assert(between_rapid_blasts_s >= 0.2 && between_rapid_blasts_s <= 0.5);

// How quickly a signal's blasts follow one another.
enum class BlastPace : std::uint8_t { about_a_second, rapid };
// The gap between two marks on the mark line, as the fog player leaves for a pause.
inline constexpr double between_marks = pause_advance.look;

// The page sounds the whistle of its vessel, 50 m to under 100 m: the fog signals' pitch for
// the 50 m class.
inline constexpr int whistle_signal_length_class = 50;
// While she sounds the warning of a vessel at anchor she lies at anchor, with the anchor lights
// of a power-driven vessel of her length.
inline constexpr int whistle_anchor_code =
    light_codes_for(look_table_named("power-driven").value(), whistle_signal_length_class).anchor;

// ---------------------------------------------------------------------------------------------
// The signals, each on its own key. The rule is written as the bar's rule box shows it; the
// pattern has one character a blast, as blast_kinds reads them; the bar text names the signal in
// the vessel box while it sounds; the meaning is the signal's own words, for the book and the
// browser's captions.

struct WhistleSignal {
  char key = 'A';
  std::string_view rule;
  std::string_view pattern;
  LightFlashes light = LightFlashes::none;
  SignalKind kind = SignalKind::rule_34;
  std::string_view bar_text;
  std::string_view meaning;
  // Who gives it, and when.
  std::string_view given_by;
  BlastPace pace = BlastPace::about_a_second;
};

// clang-format off
inline constexpr auto whistle_signals = std::to_array<WhistleSignal>({
    // key  rule     pattern       light                           kind
    {'A',   "34(a)", ".",          LightFlashes::with_each_blast,  SignalKind::rule_34,
     "34(a)  Altering to starboard",
     "I am altering my course to starboard",
     "A power-driven vessel under way, in sight of another vessel, when manoeuvring."},
    {'B',   "34(a)", "..",         LightFlashes::with_each_blast,  SignalKind::rule_34,
     "34(a)  Altering to port",
     "I am altering my course to port",
     "A power-driven vessel under way, in sight of another vessel, when manoeuvring."},
    {'C',   "34(a)", "...",        LightFlashes::with_each_blast,  SignalKind::rule_34,
     "34(a)  Operating astern",
     "I am operating astern propulsion",
     "A power-driven vessel under way, in sight of another vessel, when manoeuvring."},
    {'D',   "34(c)", "--.",        LightFlashes::none,             SignalKind::rule_34,
     "34(c)  Overtaking: starboard",
     "I intend to overtake you on your starboard side",
     "A vessel intending to overtake another in a narrow channel or fairway, in sight."},
    {'E',   "34(c)", "--..",       LightFlashes::none,             SignalKind::rule_34,
     "34(c)  Overtaking: port",
     "I intend to overtake you on your port side",
     "A vessel intending to overtake another in a narrow channel or fairway, in sight."},
    {'F',   "34(c)", "-.-.",       LightFlashes::none,             SignalKind::rule_34,
     "34(c)  Agree to be overtaken",
     "I agree to be overtaken",
     "The vessel about to be overtaken in a narrow channel or fairway, agreeing."},
    {'G',   "34(d)", ".....",      LightFlashes::with_each_blast,  SignalKind::rule_34,
     "34(d)  Fail to understand",
     "I fail to understand your intentions or doubt that you are taking sufficient action",
     "A vessel in sight of another and approaching her, in doubt; at least five blasts.",
     BlastPace::rapid},
    {'H',   "34(e)", "-",          LightFlashes::none,             SignalKind::rule_34,
     "34(e)  Nearing a bend",
     "I am nearing a bend or an area where other vessels may be obscured by an obstruction",
     "A vessel nearing a bend or an obstruction, not in sight of the vessels behind it; "
     "any approaching vessel within hearing answers with a prolonged blast."},
    {'I',   " 37",   "~",          LightFlashes::none,             SignalKind::distress,
     "37  DISTRESS, continuous",
     "I am in distress and need assistance: a continuous sounding of the fog-signalling "
     "apparatus",
     "A vessel in distress and needing assistance (Annex IV); not a signal of Rule 34."},
    {'J',   " 37",   "...===...",  LightFlashes::none,             SignalKind::distress,
     "37  DISTRESS, SOS",
     "I am in distress and need assistance: SOS in Morse, sent as one group",
     "A vessel in distress and needing assistance (Annex IV); not a signal of Rule 34."},
    {'K',   "35(g)", ".-.",        LightFlashes::none,             SignalKind::at_anchor_in_fog,
     "35(g)  With the anchor bell",
     "I am at anchor: warning of my position and of the possibility of collision to an "
     "approaching vessel",
     "A vessel at anchor in restricted visibility, in addition to the ringing of her bell "
     "(Rule 35(g)): she may sound it to an approaching vessel; not a signal in sight."},
});
// clang-format on

// What the page's vessel is doing while she sounds the signal: at anchor for the warning of a
// vessel at anchor, making way for every other.
[[nodiscard]] constexpr VesselMotion whistle_vessel_motion(const WhistleSignal& signal) {
  return signal.kind == SignalKind::at_anchor_in_fog ? VesselMotion::at_anchor
                                                     : VesselMotion::making_way;
}

[[nodiscard]] constexpr const WhistleSignal* whistle_signal_for(char key) {
  const auto* found =
      std::find_if(whistle_signals.begin(), whistle_signals.end(),
                   [key](const WhistleSignal& signal) { return signal.key == key; });
  return found == whistle_signals.end() ? nullptr : found;
}

// The silence the signal leaves between two of its blasts.
[[nodiscard]] constexpr double pause_between_blasts_s(const WhistleSignal& signal) {
  return signal.pace == BlastPace::rapid ? between_rapid_blasts_s : between_blasts_s;
}

// When blast `index` of the signal starts, counted from the start of its first blast.
[[nodiscard]] constexpr double blast_start_s(const WhistleSignal& signal, std::size_t index) {
  double start = 0;
  for (std::size_t i = 0; i < index && i < signal.pattern.size(); ++i) {
    start += blast_length_s(signal.pattern[i]) + pause_between_blasts_s(signal);
  }
  return start;
}

// ---------------------------------------------------------------------------------------------
// The page's vessel: a power-driven vessel of 50 m to under 100 m making way, on the black
// night views, with the bar's texts. While a signal sounds the second name line gives way to
// the signal's bar text and the rule box shows its rule.

inline constexpr std::string_view whistle_info_bar_label = "Speed";
inline constexpr std::string_view whistle_vessel_name = "Power Driven";
inline constexpr std::string_view whistle_vessel_name_2 = "with manoeuvring light";
inline constexpr std::string_view whistle_page_rule = " 34";
// The vessel box, blanked before a new signal's name: the bar's black box under it.
inline constexpr Box whistle_vessel_box = look_screen_geometry::bar_black_boxes[1];

// Where the horn and the blast marks stand: the strip wiped before each signal.
inline constexpr Box whistle_mark_band = look_screen_geometry::signal_strip;

// ---------------------------------------------------------------------------------------------
// The manoeuvring light of Rule 34(b): an all-round white light, a disc, the same light seen
// on the three views. Annex I 12 puts it in the fore-and-aft vertical plane of the masthead
// lights, where practicable at least 2 m above the forward masthead light, and never less than
// 2 m above or below the after masthead light. Here it stands on the foremast between the two:
// in the beam view above the forward masthead light, in the astern and ahead views on the mast,
// between the ahead view's yards. Where the disc lies on a mast, the mast is mended in black when
// the light goes out.

struct ManoeuvringLightPlace {
  Point centre;
  std::optional<Segment> mast_repair;
};

inline constexpr int manoeuvring_light_lit = 15;
inline constexpr int manoeuvring_light_dark = look_screen_geometry::night_sky_colour;

// clang-format off
inline constexpr auto manoeuvring_light_places = std::to_array<ManoeuvringLightPlace>({
    // centre       mast repaired when dark
    {{ 35, 201},    Segment{{ 35, 198}, { 35, 204}}},  // astern, on the mast
    {{213, 201},    std::nullopt},                     // beam, above the forward masthead light
    {{285, 201},    Segment{{285, 198}, {285, 204}}},  // ahead, on the mast between the yards
});
// clang-format on

// ---------------------------------------------------------------------------------------------
// The page's menu, in the area under the information bar, in the order printed.

inline constexpr Box whistle_menu_area = option_menu_area;

// clang-format off
inline constexpr auto whistle_menu_texts = std::to_array<TextEntry>({
    // row  column  colour  text
    {15,    1,      4,      "IN SIGHT, Rule 34(a):"},
    {16,    1,      2,      " A. One short."},
    {17,    1,      2,      " B. Two short."},
    {18,    1,      2,      " C. Three short."},
    {20,    1,      4,      "Rule 34(d) and (e):"},
    {21,    1,      2,      " G. Five short & rapid."},
    {22,    1,      2,      " H. One prolonged."},
    {15,    27,     4,      "NARROW CHANNEL, Rule 34(c):"},
    {16,    28,     2,      "D. Two prolonged, one short."},
    {17,    28,     2,      "E. Two prolonged, two short."},
    {18,    28,     2,      "F. Prolonged, short,"},
    {19,    28,     2,      "   prolonged, short."},
    {20,    27,     4,      "DISTRESS, Rule 37:"},
    {21,    28,     2,      "I. Continuous sounding."},
    {22,    28,     2,      "J. SOS in Morse."},
    {23,    1,      4,      "AT ANCHOR IN FOG, 35(g):"},
    {23,    26,     2,      "K. Short, prolonged, short."},
    {15,    57,     4,      "FURTHER INFORMATION:"},
    {16,    57,     2,      "Press <SPACEBAR>."},
    {18,    57,     14,     "S. Reselect vessel."},
    {20,    57,     5,      "Q. To vessel list."},
    {23,    57,     14,     "Enter your choice..... "},
});
// clang-format on

// On the first dot of "Enter your choice.....".
inline constexpr TextCell whistle_menu_marker = {23, 74};

// ---------------------------------------------------------------------------------------------
// The further-information pages, one after another on the space bar, each in the style of the
// categories' page: seven lines from row 15 under the picture, the same prompt and marker.

inline constexpr int whistle_information_column = long_line_column;

using InformationPage = std::array<std::string_view, further_information_line_count>;

// clang-format off
inline constexpr auto whistle_information_pages = std::to_array<InformationPage>({
    {
        "IN SIGHT, Rule 34(a): a power-driven vessel under way shows her",
        "manoeuvre on her whistle. One short blast: I am altering my",
        "course to starboard; two short: to port; three short: I am",
        "operating astern propulsion. Rule 34(b): any vessel MAY add light",
        "signals on an all-round white light, one flash with each blast,",
        "about 1 s each and 1 s apart; successive signals at least 10 s",
        "apart, repeated as the manoeuvre goes on. The light is optional.",
    },
    {
        "IN SIGHT in a narrow channel or fairway, Rule 34(c): a vessel",
        "intending to overtake sounds two prolonged and one short (on your",
        "starboard side) or two prolonged and two short (on your port",
        "side); the vessel about to be overtaken agrees with prolonged,",
        "short, prolonged, short. Rule 34(d): a vessel in sight of another",
        "that fails to understand her or doubts her action sounds at least",
        "five short and rapid blasts, and may add as many rapid flashes.",
    },
    {
        "Rule 34(e), not \"in sight\": nearing a bend or an area where other",
        "vessels may be obscured by an obstruction, one prolonged blast,",
        "answered by a prolonged blast from any vessel approaching within",
        "hearing. DISTRESS, Rule 37 and Annex IV 1, not Rule 34: (a) a gun",
        "or other explosive signal fired at intervals of about a minute",
        "(not sounded); (b) a continuous sounding of any fog-signalling",
        "apparatus; (d) SOS in Morse (... --- ...), a dash three dots long.",
    },
    {
        "Rule 32: a short blast lasts about 1 s, a prolonged blast from 4",
        "to 6 s; this program sounds them for 1.1 s and 4.4 s, as its fog",
        "signals. Its pauses between blasts are this program's choice, not",
        "a rule: about 1 s, and half a second between the rapid blasts of",
        "34(d). The whistle sounds at the pitch of a vessel of 50 m to",
        "under 100 m. The manoeuvring light flashes with each blast of",
        "34(a) and 34(d); the other signals are sound alone.",
    },
});
// clang-format on

// ---------------------------------------------------------------------------------------------
// Checks on the tables.

namespace whistle_signal_checks {

constexpr bool patterns_are_blasts() {
  for (const WhistleSignal& signal : whistle_signals) {
    if (signal.pattern.empty()) return false;
    for (const char c : signal.pattern) {
      if (!blast_kind(c)) return false;
    }
  }
  return true;
}

constexpr bool keys_distinct_and_free() {
  for (std::size_t i = 0; i < whistle_signals.size(); ++i) {
    const char key = whistle_signals[i].key;
    // The page's own keys: "S" another vessel, "Q" the vessel list, the space bar information.
    if (key < 'A' || key > 'Z' || key == 'S' || key == 'Q') return false;
    for (std::size_t j = i + 1; j < whistle_signals.size(); ++j) {
      if (whistle_signals[j].key == key) return false;
    }
  }
  return true;
}

// Each signal has its menu line, led by its key.
constexpr bool every_signal_on_the_menu() {
  for (const WhistleSignal& signal : whistle_signals) {
    bool found = false;
    for (const TextEntry& entry : whistle_menu_texts) {
      const std::string_view text = entry.text.substr(entry.text.find_first_not_of(' '));
      found = found || (text.size() > 2 && text[0] == signal.key && text[1] == '.');
    }
    if (!found) return false;
  }
  return true;
}

// The blast marks of the longest signal stay on the screen, right of the horn.
constexpr bool marks_fit_the_strip() {
  for (const WhistleSignal& signal : whistle_signals) {
    double x = first_mark_left_x.look;
    for (const char c : signal.pattern) x += blast_kind(c)->mark_width + between_marks;
    if (x - between_marks > 319) return false;
  }
  return true;
}

constexpr bool texts_fit_their_boxes() {
  for (const WhistleSignal& signal : whistle_signals) {
    if (signal.bar_text.size() > name_line_width || signal.rule.size() > rule_width) {
      return false;
    }
  }
  return whistle_vessel_name.size() <= name_line_width &&
         whistle_vessel_name_2.size() <= name_line_width;
}

constexpr bool information_fits() {
  for (const InformationPage& page : whistle_information_pages) {
    for (const std::string_view line : page) {
      if (whistle_information_column + static_cast<int>(line.size()) - 1 >
          Framebuffer::text_columns) {
        return false;
      }
    }
  }
  return true;
}

// Annex I 12, checked against the masthead lights of the Look views. A square is given by its
// lower left corner and is three units across; its centre is 1.5 units in.
namespace lights = look_light_tables;
namespace views = look_screen_geometry;

inline constexpr double square_half = 1.5;
inline constexpr Point beam_forward_masthead = lights::masthead_squares[0];
inline constexpr Point beam_after_masthead = lights::masthead_squares[1];
inline constexpr Point ahead_lower_masthead = lights::masthead_squares[2];
inline constexpr Point ahead_upper_masthead = lights::masthead_squares[3];

// The beam view's hull, bow to stern, holds the vessel's length. The shortest vessel of the
// class (50 m) has the most units to a metre, so 2 m there is 2 m or more for all of it. Upward
// a unit is shown a little shorter than across: the 320 units span 640 pixels, the 250 units
// 350 rows that the 4:3 display shows 480 tall.
inline constexpr double shortest_length_m = 50;
inline constexpr double shown_width_per_unit = 640.0 / 320;
inline constexpr double shown_height_per_unit = 480.0 / 250;
constexpr double beam_hull_units() {
  const auto& hull = std::get<Polygon<5, views::Role>>(views::beam_view[0]);
  int low = hull.corners[0].x;
  int high = low;
  for (const Point p : hull.corners) {
    low = std::min(low, p.x);
    high = std::max(high, p.x);
  }
  return high - low;
}
inline constexpr double units_per_metre = beam_hull_units() / shortest_length_m;
inline constexpr double two_metres =
    2 * units_per_metre * shown_width_per_unit / shown_height_per_unit;

constexpr double centre_y(Point square) {
  return square.y + square_half;
}
constexpr double distance(double a, double b) {
  return a > b ? a - b : b - a;
}

inline constexpr ManoeuvringLightPlace astern_place = manoeuvring_light_places[0];
inline constexpr ManoeuvringLightPlace beam_place = manoeuvring_light_places[1];
inline constexpr ManoeuvringLightPlace ahead_place = manoeuvring_light_places[2];

// One light: the same height in every view.
static_assert(astern_place.centre.y == beam_place.centre.y &&
              beam_place.centre.y == ahead_place.centre.y);
// In the fore-and-aft plane: on the centre line seen from astern and from ahead, the line the
// masthead lights stand on; seen abeam, above the forward masthead light.
static_assert(astern_place.centre.x ==
              std::get<views::RoleLine>(views::astern_view[3]).line.from.x);
static_assert(ahead_place.centre.x == lights::ahead_mast_x &&
              distance(ahead_place.centre.x, ahead_lower_masthead.x + square_half) <= square_half);
static_assert(distance(beam_place.centre.x, beam_forward_masthead.x + square_half) <= square_half);
// At least 2 m above the forward masthead light, and at least 2 m from the after one, in both
// views that show them.
static_assert(beam_place.centre.y - centre_y(beam_forward_masthead) >= two_metres);
static_assert(distance(beam_place.centre.y, centre_y(beam_after_masthead)) >= two_metres);
static_assert(ahead_place.centre.y - centre_y(ahead_lower_masthead) >= two_metres);
static_assert(distance(ahead_place.centre.y, centre_y(ahead_upper_masthead)) >= two_metres);
// Every mast repair lies on its view's mast, through the disc (radius 2).
static_assert([] {
  for (const ManoeuvringLightPlace& place : manoeuvring_light_places) {
    if (!place.mast_repair) continue;
    const Segment& r = *place.mast_repair;
    if (r.from.x != place.centre.x || r.to.x != place.centre.x || r.from.y > place.centre.y - 2 ||
        r.to.y < place.centre.y + 2) {
      return false;
    }
  }
  return true;
}());

}  // namespace whistle_signal_checks

static_assert(whistle_signals.size() == 11);
static_assert(whistle_signal_checks::patterns_are_blasts());
static_assert(whistle_signal_checks::keys_distinct_and_free());
static_assert(whistle_signal_checks::every_signal_on_the_menu());
static_assert(whistle_signal_checks::marks_fit_the_strip());
static_assert(whistle_signal_checks::texts_fit_their_boxes());
static_assert(whistle_signal_checks::information_fits());
static_assert(fits_text_grid(whistle_menu_texts));
static_assert(whistle_menu_texts.front().row == option_menu_first_row);
// The Morse dash is three dots long, as heard and as drawn.
static_assert(blast_kind('=')->tone_ticks == 3 * blast_kind('.')->tone_ticks &&
              blast_kind('=')->mark_width == 3 * blast_kind('.')->mark_width);
// Rule 32: a short blast about 1 s, a prolonged one 4 to 6 s.
static_assert(blast_length_s('.') > 0.9 && blast_length_s('.') < 1.2);
static_assert(blast_length_s('-') >= 4 && blast_length_s('-') <= 6);
// The page's whistle is one of the fog signals' length classes.
static_assert(std::any_of(whistle_pitches.begin(), whistle_pitches.end(), [](const auto& pitch) {
  return pitch.length_class == whistle_signal_length_class;
}));

}  // namespace tolvane
