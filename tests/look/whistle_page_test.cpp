// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's whistle-signals page: every signal's tones on the virtual clock (how many, how long,
// the silences between them, the pitch) against the blasts the rules give it; the manoeuvring
// light read off the screen during and between the blasts, with the marks appearing blast by
// blast; the bar naming the signal; the page as it opens; its keys and ways out, through Look
// itself; and the further-information pages in turn.
#include "look/whistle_page.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/fog_signals.hpp"
#include "drawing/blast_pattern.hpp"
#include "look/look_screen.hpp"
#include "platform/backend.hpp"
#include "platform/headless.hpp"
#include "platform/services.hpp"
#include "support/colours.hpp"
#include "support/drawing_canvas.hpp"
#include "support/look_visit.hpp"
#include "support/shell_checks.hpp"
#include "support/world_pixels.hpp"

namespace tolvane {
namespace {

using test::attribute_at;
using test::glyph_colour;
using test::text_at;
using test::trimmed;
using test::us;
using namespace test::colours;
using Stop = HeadlessSession::Stop;

// The blasts of Rule 32 as the fog signals sound them, the Morse dash three dots long, and the
// continuous sounding of ten seconds, in clock ticks.
constexpr double short_blast = 20;
constexpr double prolonged_blast = 80;
constexpr double morse_dash = 3 * short_blast;
constexpr double continuous = 10 * ticks_per_second;
// The silence between two blasts: about a second, and half a second between the "short and
// rapid" blasts of Rule 34(d), no more.
constexpr double usual_gap_s = 1.0;
constexpr double rapid_gap_s = 0.5;

struct SignalCase {
  char key;
  std::vector<double> blasts;  // tone ticks, in order
  bool flashes;                // the manoeuvring light flashes with the blasts
  double gap_s = usual_gap_s;  // the silence between two blasts
};

const std::vector<SignalCase>& signal_cases() {
  constexpr double S = short_blast;
  constexpr double P = prolonged_blast;
  constexpr double D = morse_dash;
  static const std::vector<SignalCase> cases = {
      {'A', {S}, true},                           // 34(a) altering to starboard
      {'B', {S, S}, true},                        // 34(a) altering to port
      {'C', {S, S, S}, true},                     // 34(a) operating astern propulsion
      {'D', {P, P, S}, false},                    // 34(c) overtaking on the starboard side
      {'E', {P, P, S, S}, false},                 // 34(c) overtaking on the port side
      {'F', {P, S, P, S}, false},                 // 34(c) agreeing to be overtaken
      {'G', {S, S, S, S, S}, true, rapid_gap_s},  // 34(d) at least five short and rapid
      {'H', {P}, false},                          // 34(e) nearing a bend
      {'I', {continuous}, false},                 // distress: continuous sounding
      {'J', {S, S, S, D, D, D, S, S, S}, false},  // distress: SOS as one group
      {'K', {S, P, S}, false},                    // 35(g) at anchor in fog, with her bell
  };
  return cases;
}

// The page opened on Look's screen, as the vessel list's "M" opens it.
void open_page(Services& services) {
  services.screen().set_mode();
  draw_look_screen(services);
  open_whistle_page(services);
}

// The page opened on Look's screen, then the key acted on as the page's wait would.
Program page_then_key(char key) {
  return [key](Services& services) {
    open_page(services);
    EXPECT_EQ(act_on_whistle_key(services, key), WhistlePageStep::stay);
  };
}

std::string key_name(char key) {
  return std::string("key ") + key;
}

// When each blast of the case starts, counted from the first.
std::vector<std::int64_t> expected_starts_us(const SignalCase& c) {
  std::vector<std::int64_t> starts;
  std::int64_t at = 0;
  for (const double ticks : c.blasts) {
    starts.push_back(at);
    at += tone_duration_us(ticks) + us(c.gap_s);
  }
  return starts;
}

// What the captions say while each signal sounds: its blasts in words and its meaning, given
// as the first blast starts and cleared once the last has sounded.
TEST(WhistlePage, EachSignalIsCaptionedWhileItSounds) {
  struct CaptionCase {
    char key;
    std::string_view words;
  };
  const std::vector<CaptionCase> cases = {
      {'A', "one short blast: I am altering my course to starboard"},
      {'B', "two short blasts: I am altering my course to port"},
      {'C', "three short blasts: I am operating astern propulsion"},
      {'D',
       "two prolonged blasts and one short blast: I intend to overtake you on your "
       "starboard side"},
      {'E',
       "two prolonged blasts and two short blasts: I intend to overtake you on your port "
       "side"},
      {'F',
       "one prolonged blast and one short blast and one prolonged blast and one short "
       "blast: I agree to be overtaken"},
      {'G',
       "five short blasts: I fail to understand your intentions or doubt that you are "
       "taking sufficient action"},
      {'H',
       "one prolonged blast: I am nearing a bend or an area where other vessels may be "
       "obscured by an obstruction"},
      {'I',
       "I am in distress and need assistance: a continuous sounding of the "
       "fog-signalling apparatus"},
      {'J', "I am in distress and need assistance: SOS in Morse, sent as one group"},
      {'K',
       "one short blast and one prolonged blast and one short blast: I am at anchor: warning "
       "of my position and of the possibility of collision to an approaching vessel"},
  };
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(key_name(c.key));
    HeadlessSession session(page_then_key(c.key));
    ASSERT_EQ(session.finish(), Stop::ended);
    const std::vector<CaptionRecord>& captions = session.captions();
    ASSERT_EQ(captions.size(), 2U);
    EXPECT_EQ(captions[0].words, c.words);
    EXPECT_EQ(captions[1].words, "");
    ASSERT_FALSE(session.tones().empty());
    EXPECT_EQ(captions[0].at_us, session.tones().front().start_us);
    const ToneRecord& last = session.tones().back();
    EXPECT_EQ(captions[1].at_us, last.start_us + tone_duration_us(last.duration_ticks));
  }
}

// Every signal sounds its blasts, no more, at the whistle of the 50 m class, with a second's
// silence between two blasts (half a second for the rapid blasts of 34(d)), and the page takes
// the next key as soon as the last has ended.
TEST(WhistlePage, EverySignalSoundsItsBlastsWithItsSilenceBetweenThem) {
  const double pitch_hz = whistle_pitch_hz(50);
  // Annex III: from 75 m to under 200 m 130 to 350 Hz, under 75 m 250 to 700 Hz; a vessel of
  // 50 m to under 100 m may be either.
  EXPECT_GE(pitch_hz, 250);
  EXPECT_LE(pitch_hz, 350);
  for (const SignalCase& c : signal_cases()) {
    HeadlessSession session(page_then_key(c.key));
    ASSERT_EQ(session.finish(), Stop::ended) << key_name(c.key);
    const std::vector<ToneRecord>& tones = session.tones();
    ASSERT_EQ(tones.size(), c.blasts.size()) << key_name(c.key);
    const std::vector<std::int64_t> starts = expected_starts_us(c);
    for (std::size_t i = 0; i < tones.size(); ++i) {
      EXPECT_EQ(tones[i].duration_ticks, c.blasts[i]) << key_name(c.key) << " blast " << i;
      EXPECT_EQ(tones[i].frequency_hz, pitch_hz) << key_name(c.key) << " blast " << i;
      EXPECT_EQ(tones[i].start_us - tones[0].start_us, starts[i])
          << key_name(c.key) << " blast " << i;
    }
    EXPECT_EQ(session.now_us(), tones.back().start_us + tone_duration_us(c.blasts.back()))
        << key_name(c.key);
  }
}

// Rule 34(d), "at least five short and rapid blasts", measured from the tone log: each blast
// short (about 1 s, Rule 32(b)), and the silences between them at least 0.2 s, so that the
// blasts stay distinct, and no more than half a second.
TEST(WhistlePage, TheBlastsOf34dAreShortAndRapid) {
  HeadlessSession session(page_then_key('G'));
  ASSERT_EQ(session.finish(), Stop::ended);
  const std::vector<ToneRecord>& tones = session.tones();
  ASSERT_GE(tones.size(), 5U);
  for (std::size_t i = 0; i < tones.size(); ++i) {
    const std::int64_t length_us = tone_duration_us(tones[i].duration_ticks);
    EXPECT_GE(length_us, us(0.9)) << i;
    EXPECT_LE(length_us, us(1.2)) << i;
    if (i == 0) continue;
    const std::int64_t silence_us =
        tones[i].start_us - tones[i - 1].start_us - tone_duration_us(tones[i - 1].duration_ticks);
    EXPECT_GE(silence_us, us(0.2)) << i;
    EXPECT_LE(silence_us, us(0.5)) << i;
  }
}

// The manoeuvring light at its three places: astern, abeam and ahead.
int lights_lit(const Framebuffer& screen) {
  int lit = 0;
  for (const ManoeuvringLightPlace& place : manoeuvring_light_places) {
    lit += attribute_at(screen, place.centre) == white;
  }
  return lit;
}

// The blast marks on the line from the first mark's left edge: the runs of black pixels.
int marks_drawn(const Framebuffer& screen) {
  const PixelPoint from = screen.to_pixel({first_mark_left_x.look, 243});
  return static_cast<int>(
      test::runs_of(screen, black, from.y, from.x, Framebuffer::width - 1).size());
}

// Read off the screen half-way through each blast and half-way through each silence after it:
// the light is lit on all three views while each blast of 34(a) and 34(d) sounds and dark
// between them, never lit for the other signals, and each blast's mark is there as it sounds.
TEST(WhistlePage, TheManoeuvringLightFlashesWithEachBlastOf34aAnd34d) {
  for (const SignalCase& c : signal_cases()) {
    HeadlessSession session(page_then_key(c.key));
    ASSERT_EQ(session.wait(0.001), Stop::time) << key_name(c.key);
    ASSERT_FALSE(session.tones().empty()) << key_name(c.key);
    const std::int64_t first_us = session.tones().front().start_us;
    const auto run_to = [&](std::int64_t at_us) {
      ASSERT_GT(at_us, session.now_us());
      ASSERT_EQ(session.wait(static_cast<double>(at_us - session.now_us()) / 1e6), Stop::time);
    };
    const std::vector<std::int64_t> starts = expected_starts_us(c);
    for (std::size_t i = 0; i < c.blasts.size(); ++i) {
      const std::int64_t length_us = tone_duration_us(c.blasts[i]);
      run_to(first_us + starts[i] + (length_us / 2));
      EXPECT_EQ(lights_lit(session.screen()), c.flashes ? 3 : 0)
          << key_name(c.key) << " during blast " << i;
      EXPECT_EQ(marks_drawn(session.screen()), static_cast<int>(i) + 1)
          << key_name(c.key) << " during blast " << i;
      if (i + 1 < c.blasts.size()) {
        run_to(first_us + starts[i] + length_us + (us(c.gap_s) / 2));
        EXPECT_EQ(lights_lit(session.screen()), 0) << key_name(c.key) << " after blast " << i;
      }
    }
    ASSERT_EQ(session.finish(), Stop::ended) << key_name(c.key);
    EXPECT_EQ(lights_lit(session.screen()), 0) << key_name(c.key) << " at the end";
    EXPECT_EQ(marks_drawn(session.screen()), static_cast<int>(c.blasts.size()))
        << key_name(c.key) << " at the end";
  }
}

// A light put out leaves the sky and the masts it stood on as they were before it was lit.
TEST(WhistlePage, TheLightGoesOutWithoutAMark) {
  Framebuffer opened;
  Framebuffer after;
  HeadlessSession session([&](Services& services) {
    open_page(services);
    opened = services.screen();
    act_on_whistle_key(services, 'G');
    after = services.screen();
  });
  ASSERT_EQ(session.finish(), Stop::ended);
  // Compare the three views below the mark line, where the horn and marks now stand.
  const PixelPoint mark_line = opened.to_pixel({0, whistle_mark_band.from.y});
  const PixelPoint bar = opened.to_pixel({0, 141});
  for (int y = mark_line.y + 1; y <= bar.y; ++y) {
    for (int x = 0; x < Framebuffer::width; ++x) {
      ASSERT_EQ(after.attribute_at(x, y), opened.attribute_at(x, y)) << "pixel " << x << ", " << y;
    }
  }
}

// The warning of a vessel at anchor is sounded by the page's vessel at anchor: her two anchor
// lights lit, masthead lights and sidelights out, no wake, the bar's speed box at anchor; once
// it has sounded she is making way again, every light and the wake as the page opened.
TEST(WhistlePage, TheWarningOfAVesselAtAnchorIsSoundedAtAnchor) {
  Framebuffer opened;
  Framebuffer after;
  HeadlessSession session([&](Services& services) {
    open_page(services);
    opened = services.screen();
    act_on_whistle_key(services, 'K');
    after = services.screen();
  });
  ASSERT_EQ(session.wait(0.5), Stop::time);
  const Framebuffer& sounding = session.screen();
  EXPECT_EQ(attribute_at(sounding, {87.5, 173.5}), white);       // beam view, after anchor light
  EXPECT_EQ(attribute_at(sounding, {215.5, 188.5}), white);      // beam view, forward anchor light
  EXPECT_EQ(attribute_at(sounding, {212.5, 192.5}), night_sky);  // forward masthead light out
  EXPECT_EQ(attribute_at(sounding, {108.5, 179.5}), black);      // starboard sidelight out
  EXPECT_EQ(trimmed(text_at(sounding, {13, 56}, 12)), " At Anchor");
  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(trimmed(text_at(after, {13, 56}, 12)), " Making way");
  const PixelPoint mark_line = opened.to_pixel({0, whistle_mark_band.from.y});
  const PixelPoint bar = opened.to_pixel({0, 141});
  for (int y = mark_line.y + 1; y <= bar.y; ++y) {
    for (int x = 0; x < Framebuffer::width; ++x) {
      ASSERT_EQ(after.attribute_at(x, y), opened.attribute_at(x, y)) << "pixel " << x << ", " << y;
    }
  }
}

// While a signal sounds the vessel box names it under the vessel and the rule box gives its
// rule; before any signal the box names the light and the rule is 34.
TEST(WhistlePage, TheBarNamesTheSignalWhileItSounds) {
  HeadlessSession opening([](Services& services) { open_page(services); });
  ASSERT_EQ(opening.finish(), Stop::ended);
  EXPECT_EQ(text_at(opening.screen(), {12, 10}, 29), test::padded("Power Driven", 29));
  EXPECT_EQ(text_at(opening.screen(), {13, 10}, 29), test::padded("with manoeuvring light", 29));
  EXPECT_EQ(trimmed(text_at(opening.screen(), {13, 71}, 9)), " 34");

  struct Named {
    char key;
    std::string_view name;
    std::string_view rule;
  };
  for (const Named& named :
       {Named{'B', "34(a)  Altering to port", "34(a)"},
        Named{'F', "34(c)  Agree to be overtaken", "34(c)"},
        Named{'H', "34(e)  Nearing a bend", "34(e)"}, Named{'J', "37  DISTRESS, SOS", " 37"},
        Named{'K', "35(g)  With the anchor bell", "35(g)"}}) {
    HeadlessSession session(page_then_key(named.key));
    ASSERT_EQ(session.wait(0.5), Stop::time);
    const Framebuffer& screen = session.screen();
    // The second line is blanked to its end: nothing of the longer text before it is left.
    EXPECT_EQ(text_at(screen, {13, 10}, 29), test::padded(named.name, 29)) << key_name(named.key);
    EXPECT_EQ(text_at(screen, {12, 10}, 12), "Power Driven") << key_name(named.key);
    EXPECT_EQ(trimmed(text_at(screen, {13, 71}, 9)), named.rule) << key_name(named.key);
    EXPECT_EQ(glyph_colour(screen, {13, 10}, named.name.size()), 14) << key_name(named.key);
  }
}

// The page opens on a power-driven vessel making way: both masthead lights, the sidelights and
// the sternlight lit, the manoeuvring light dark, the bar's length and speed, and the menu.
TEST(WhistlePage, OpensOnAPowerDrivenVesselMakingWayWithTheLightDark) {
  HeadlessSession session([](Services& services) { open_page(services); });
  ASSERT_EQ(session.finish(), Stop::ended);
  const Framebuffer& screen = session.screen();
  const std::vector<std::pair<WorldPoint, int>> lights = {
      {{212.5, 192.5}, white},  // beam, forward masthead light
      {{120.5, 208.5}, white},  // beam, after masthead light
      {{285.5, 192.5}, white},  // ahead, lower
      {{285.5, 208.5}, white},  // ahead, upper
      {{34.5, 168.5}, white},   // sternlight
      {{108.5, 179.5}, green},  // beam, starboard sidelight
      {{271.5, 181.5}, green},  // ahead, starboard on the left
      {{298.5, 181.5}, red},    // ahead, port on the right
  };
  for (const auto& [at, colour] : lights) {
    EXPECT_EQ(attribute_at(screen, at), colour) << at.x << ", " << at.y;
  }
  EXPECT_EQ(lights_lit(screen), 0);
  EXPECT_EQ(trimmed(text_at(screen, {13, 44}, 6)), ">=50m");
  EXPECT_EQ(trimmed(text_at(screen, {13, 56}, 12)), " Making way");
  EXPECT_EQ(text_at(screen, {15, 1}, 21), "IN SIGHT, Rule 34(a):");
  EXPECT_EQ(text_at(screen, {21, 28}, 23), "I. Continuous sounding.");
  EXPECT_EQ(glyph_colour(screen, {20, 27}, 18), 4);  // "DISTRESS, Rule 37:"
  // The warning of a vessel at anchor, on the row left free beside the prompt, says that it
  // goes with her bell in fog.
  EXPECT_EQ(text_at(screen, {23, 1}, 52), "AT ANCHOR IN FOG, 35(g): K. Short, prolonged, short.");
  EXPECT_EQ(glyph_colour(screen, {23, 1}, 24), 4);
  EXPECT_EQ(text_at(screen, {23, 57}, 17), "Enter your choice");
  // The mark line is clear until a signal sounds.
  EXPECT_EQ(marks_drawn(screen), 0);
}

// The page's wait takes the signals' keys in either case, the space bar, "S" and "Q", and
// nothing else.
TEST(WhistlePage, TakesTheSignalKeysTheSpaceBarSAndQ) {
  for (const char key : std::string_view("ABCDEFGHIJK SQ")) {
    EXPECT_TRUE(whistle_page_accepts(std::string(1, key))) << key_name(key);
  }
  for (const std::string_view key : {"L", "M", "R", "Z", "1", "", "\r", "AB"}) {
    EXPECT_FALSE(whistle_page_accepts(key)) << "key \"" << key << '"';
  }
  for (const auto& [typed, expected] :
       {std::pair{"lq", std::optional<Screen>{}}, std::pair{"mxs", std::optional{Screen::look}}}) {
    std::optional<Screen> next = Screen::main_menu;
    HeadlessSession session([&next](Services& services) {
      services.screen().set_mode();
      draw_look_screen(services);
      next = whistle_signals_page(services);
    });
    session.type(typed);
    ASSERT_EQ(session.finish(), Stop::ended) << typed;
    EXPECT_EQ(next, expected) << typed;
    // The ignored keys sounded nothing.
    EXPECT_TRUE(session.tones().empty()) << typed;
  }
}

// From Look's start: "m" opens the page, a signal sounds, and "Q" leads back to the vessel list
// on the Look screen as it starts, from which "S" on the page again starts Look afresh.
TEST(WhistlePage, QGoesBackToTheVesselListAndSStartsLookAfresh) {
  test::LookSession fresh;
  ASSERT_EQ(fresh.session.run(), Stop::idle);
  const Framebuffer list = fresh.session.screen();

  test::LookSession look;
  HeadlessSession& session = look.session;
  ASSERT_EQ(session.run(), Stop::idle);
  session.type("m");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(text_at(session.screen(), {23, 57}, 17), "Enter your choice");
  session.type("a");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(session.tones().size(), 1U);
  session.type("q");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(session.screen().attributes(), list.attributes());
  session.type("Ms");
  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(look.next, Screen::look);
}

// The space bar shows the four pages one after another, each until the space bar, and then the
// menu again; between them they say what the rules leave open and what the program chose.
TEST(WhistlePage, TheSpaceBarShowsTheInformationPagesInTurn) {
  std::vector<std::string> pages;
  HeadlessSession session([](Services& services) {
    open_page(services);
    act_on_whistle_key(services, ' ');
  });
  for (std::size_t page = 0; page < whistle_information_pages.size(); ++page) {
    ASSERT_EQ(session.run(), Stop::idle) << "page " << page;
    EXPECT_EQ(text_at(session.screen(), {23, 25}, 33), "   PRESS <SPACEBAR> TO CONTINUE  ")
        << "page " << page;
    std::string text;
    for (int row = 15; row <= 21; ++row)
      text += trimmed(test::row_text(session.screen(), row)) + " ";
    pages.push_back(text);
    // Any other key is dropped.
    session.type("A");
    ASSERT_EQ(session.run(), Stop::idle);
    EXPECT_TRUE(session.tones().empty());
    session.type(" ");
  }
  ASSERT_EQ(session.finish(), Stop::ended);
  EXPECT_EQ(text_at(session.screen(), {15, 1}, 21), "IN SIGHT, Rule 34(a):");

  // The pages as one text, each run of blanks made one, so that a phrase may run on from one
  // line to the next.
  std::string all;
  for (const std::string& page : pages) {
    for (const char c : page) {
      if (c != ' ' || (!all.empty() && all.back() != ' ')) all += c;
    }
  }
  for (const std::string_view said :
       {"successive signals at least 10 s", "The light is optional.",
        "Its pauses between blasts are this program's choice, not a rule",
        "half a second between the rapid blasts of", "Rule 34(e), not \"in sight\"",
        "DISTRESS, Rule 37 and Annex IV 1, not Rule 34",
        // Annex IV 1(a), which the tone generator cannot sound, named with the sounded ones.
        "(a) a gun or other explosive signal fired at intervals of about a minute (not sounded)",
        "(b) a continuous sounding of any fog-signalling apparatus", "(d) SOS in Morse",
        "repeated as the manoeuvre goes on"}) {
    EXPECT_NE(all.find(said), std::string::npos) << said;
  }
}

}  // namespace
}  // namespace tolvane
