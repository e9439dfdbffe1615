// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The second list's vessels in Look: each display's lights by night and shapes by day read
// back from the three views, the lights it must not show, the bar's labels, the fog signal
// heard on "I", and the flashing lights on the virtual clock.
#include "look_pictures/vessel_displays.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/fog_signals.hpp"
#include "data/look_categories.hpp"
#include "data/more_vessel_displays.hpp"
#include "look/look_loop.hpp"
#include "platform/headless.hpp"
#include "platform/services.hpp"
#include "support/colours.hpp"
#include "support/look_visit.hpp"
#include "support/shell_checks.hpp"
#include "support/world_pixels.hpp"
#include "support/world_points.hpp"

namespace tolvane {
namespace {

using namespace test::colours;
using test::attribute_at;
using test::square;
using test::text_at;
using Stop = HeadlessSession::Stop;

struct Seen {
  WorldPoint at;
  int colour;
};

struct DisplayCase {
  Category category;
  char key;
  std::string length;
  std::string mode;
  std::string rule;
  // By night: lights shown, and places where a light of that colour must not be.
  std::vector<Seen> lit;
  std::vector<Seen> not_lit;
  // By day: what the shapes show at their places, and places where there is no shape.
  std::vector<Seen> day;
  std::vector<Seen> not_day;
};

std::string name_of(const DisplayCase& c) {
  return std::string(list_keys(c.category).text()) + "_" + c.key;
}

void PrintTo(const DisplayCase& c, std::ostream* out) {
  *out << name_of(c);
}

// The rules' displays, written out from the rules rather than from the tables.
std::vector<DisplayCase> display_cases() {
  return {
      // 23(d)(i): an all-round white light and sidelights in a combined lantern; no sternlight
      // and no masthead light of 23(a).
      {Category::small_power_driven,
       'A',
       "< 12m",
       " Making way",
       " 23d",
       {{{35, 185}, white},
        {{108, 185}, white},
        {{285, 185}, white},
        {square(222, 167), green},
        {square(282, 168), green},
        {square(285, 168), red}},
       {{square(33, 167), white}, {square(211, 191), white}, {square(119, 207), white}},
       {},
       {{{212, 176}, black}}},
      // 23(d)(ii): under 7 m and 7 knots, the all-round white light alone.
      {Category::small_power_driven,
       'B',
       "<  7m",
       " Making way",
       " 23d",
       {{{108, 185}, white}},
       {{square(222, 167), green}, {square(285, 168), red}},
       {},
       {}},
      // ... and sidelights if practicable.
      {Category::small_power_driven,
       'C',
       "<  7m",
       " Making way",
       " 23d",
       {{{108, 185}, white}, {square(222, 167), green}, {square(285, 168), red}},
       {},
       {},
       {}},
      // 30(b): at anchor under 50 m, an all-round white light; 30(a) a ball by day.
      {Category::small_power_driven,
       'D',
       "< 12m",
       " At Anchor",
       " 30",
       {{{108, 185}, white}},
       {{square(222, 167), green}},
       {{{212, 176}, black}, {{285, 186}, black}},
       {}},
      // 23(b): the power-driven lights and the all-round flashing yellow light.
      {Category::air_cushion,
       'A',
       "< 50m",
       " Making way",
       " 23b",
       {{square(194, 196), white},
        {square(284, 196), white},
        {square(214, 163), green},
        {square(265, 162), green},
        {square(302, 162), red},
        {square(33, 161), white},
        {{41, 181}, yellow},
        {{150, 184}, yellow},
        {{291, 181}, yellow}},
       {},
       {},
       {}},
      {Category::air_cushion,
       'B',
       "< 50m",
       " Making way",
       " 23a",
       {{square(194, 196), white}, {square(214, 163), green}},
       {{{41, 181}, yellow}, {{150, 184}, yellow}, {{291, 181}, yellow}},
       {},
       {}},
      // 23(c): the power-driven lights and the high-intensity all-round flashing red light.
      {Category::wing_in_ground,
       'A',
       "< 50m",
       " Flying",
       " 23c",
       {{square(199, 179), white},
        {square(284, 168), white},
        {square(176, 157), green},
        {square(310, 160), red},
        {square(33, 160), white},
        {{35, 196}, red},
        {{100, 196}, red},
        {{285, 196}, red}},
       {},
       {},
       {}},
      {Category::wing_in_ground,
       'B',
       "< 50m",
       " Making way",
       " 23a",
       {{square(199, 179), white}, {square(310, 160), red}},
       {{{35, 196}, red}, {{100, 196}, red}, {{285, 196}, red}},
       {},
       {}},
      // 24(e): sidelights and a sternlight; a diamond only when the tow exceeds 200 m.
      {Category::towed,
       'A',
       "< 50m",
       "<=200m",
       " 24e",
       {{square(224, 164), green},
        {square(269, 164), green},
        {square(298, 164), red},
        {square(33, 157), white}},
       {},
       {},
       {{{160, 194}, black}, {{35, 194}, black}}},
      {Category::towed,
       'B',
       "< 50m",
       " >200m",
       " 24e",
       {{square(224, 164), green}, {square(33, 157), white}},
       {},
       {{{35, 194}, black}, {{160, 194}, black}, {{285, 194}, black}},
       {}},
      // 24(g)(i): all-round white lights at the forward and after ends; a diamond aft.
      {Category::towed,
       'C',
       "< 50m",
       "<=200m",
       " 24g",
       {{{35, 157}, white}, {{90, 157}, white}, {{232, 157}, white}, {{285, 157}, white}},
       {{{161, 157}, white}, {{24, 157}, white}},
       {{{92, 160}, black}, {{35, 160}, black}},
       {{{230, 160}, black}}},
      // A dracone need show no forward light.
      {Category::towed,
       'D',
       "< 50m",
       "<=200m",
       " 24g",
       {{{90, 157}, white}, {{35, 157}, white}},
       {{{232, 157}, white}},
       {{{92, 160}, black}},
       {{{230, 160}, black}}},
      // 24(g)(ii): 25 m or more broad, two more at the extremities of the breadth.
      {Category::towed,
       'E',
       "< 50m",
       "<=200m",
       " 24g",
       {{{24, 157}, white},
        {{46, 157}, white},
        {{274, 157}, white},
        {{296, 157}, white},
        {{161, 157}, white},
        {{90, 157}, white},
        {{232, 157}, white}},
       {},
       {{{92, 160}, black}},
       {}},
      // 24(g)(iii), (iv): longer than 100 m, lights between; a tow over 200 m, a second
      // diamond as far forward as practicable. Its length "exceeds 100 metres": ">100m", with
      // nothing of the class's ">=100m" left after it.
      {Category::towed,
       'F',
       ">100m ",
       " >200m",
       " 24g",
       {{{90, 157}, white}, {{161, 157}, white}, {{232, 157}, white}},
       {{{24, 157}, white}, {{274, 157}, white}},
       {{{92, 160}, black}, {{230, 160}, black}},
       {}},
      // 27(d): red-white-red over the masts, two reds on the obstructed side, two greens on the
      // passing side; making way also masthead lights, sidelights and sternlight.
      {Category::diving,
       'A',
       ">=50m",
       " Making way",
       " 27d",
       {{{35, 230}, red},
        {{35, 224}, white},
        {{35, 218}, red},
        {{28, 202}, red},
        {{28, 196}, red},
        {{42, 202}, green},
        {{42, 196}, green},
        {square(211, 191), white},
        {square(33, 167), white},
        {square(297, 180), red}},
       {},
       {{{35, 230}, black}, {{35, 224}, black}, {{28, 202}, black}, {{42, 202}, black}},
       {}},
      {Category::diving,
       'B',
       ">=50m",
       " Stopped",
       " 27d",
       {{{117, 230}, red}, {{125, 202}, red}, {{110, 202}, green}},
       {{square(211, 191), white}, {square(33, 167), white}, {square(297, 180), red}},
       {{{117, 230}, black}},
       {}},
      // At anchor, these and not the anchor lights, and by day not the anchor ball.
      {Category::diving,
       'C',
       ">=50m",
       " At Anchor",
       " 27d",
       {{{285, 230}, red}, {{292, 202}, red}, {{278, 202}, green}},
       {{{215, 188}, white}, {{34, 173}, white}, {{87, 173}, white}},
       {{{285, 230}, black}},
       {{{215, 188}, black}}},
      // 27(e): red-white-red where best seen; by day the rigid replica of flag "A", white at
      // the hoist, the blue fly away from the mast.
      {Category::diving,
       'D',
       "< 12m",
       " Stopped",
       " 27e",
       {{{157, 205}, red}, {{157, 199}, white}, {{157, 193}, red}, {{35, 205}, red}},
       {{square(211, 191), white}},
       {{{154, 202}, white}, {{150, 202}, blue}, {{38, 202}, white}, {{42, 202}, blue}},
       {}},
  };
}

class VesselDisplays : public ::testing::TestWithParam<DisplayCase> {};

// Each point shows its colour, or (shown false) does not; the message names the point, after
// the picture's name.
void expect_seen(const Framebuffer& screen, const std::vector<Seen>& points, bool shown,
                 std::string_view picture) {
  for (const Seen& seen : points) {
    if (shown) {
      EXPECT_EQ(attribute_at(screen, seen.at), seen.colour)
          << picture << "(" << seen.at.x << ", " << seen.at.y << ")";
    } else {
      EXPECT_NE(attribute_at(screen, seen.at), seen.colour)
          << picture << "(" << seen.at.x << ", " << seen.at.y << ")";
    }
  }
}

TEST_P(VesselDisplays, ShowTheirLightsByNightAndTheirShapesByDay) {
  const DisplayCase& c = GetParam();
  // From another display first, so that nothing of it may be left behind.
  const char other = c.key == 'A' ? 'B' : 'A';
  const test::VisitEnd night =
      test::look_visit(c.category, [&](Services& services, LookLoopState& state) {
        test::loop_keys(services, state, std::string{other, c.key});
      });
  expect_seen(night.screen, c.lit, true, "");
  expect_seen(night.screen, c.not_lit, false, "");
  EXPECT_EQ(text_at(night.screen, {13, 44}, c.length.size()), c.length);
  EXPECT_EQ(text_at(night.screen, {13, 56}, c.mode.size()), c.mode);
  EXPECT_EQ(text_at(night.screen, {13, 71}, c.rule.size()), c.rule);

  const test::VisitEnd day =
      test::look_visit(c.category, [&](Services& services, LookLoopState& state) {
        test::loop_keys(services, state, std::string{other, c.key, 'H'});
      });
  expect_seen(day.screen, c.day, true, "day ");
  expect_seen(day.screen, c.not_day, false, "day ");
  // No light of the night picture is left by day.
  std::vector<Seen> lights;
  std::copy_if(c.lit.begin(), c.lit.end(), std::back_inserter(lights),
               [](const Seen& seen) { return seen.colour != black && seen.colour != white; });
  expect_seen(day.screen, lights, false, "day ");
}

INSTANTIATE_TEST_SUITE_P(Rules, VesselDisplays, ::testing::ValuesIn(display_cases()),
                         [](const auto& info) { return name_of(info.param); });

// Every display of the table has its case above.
TEST(VesselDisplays, EveryDisplayHasItsCase) {
  EXPECT_EQ(display_cases().size(), vessel_displays.size());
}

// The entry picture is the first display, with its labels, and the loop starts from it: "I"
// first thing sounds its signal at its length.
TEST(VesselDisplays, TheEntryShowsTheFirstDisplay) {
  for (const Category category : all_categories) {
    if (list_of(category) != VesselList::more) continue;
    const test::VisitEnd entry =
        test::look_visit(category, [](Services& /*services*/, LookLoopState& /*state*/) {});
    const test::VisitEnd chosen = test::look_visit(
        category,
        [](Services& services, LookLoopState& state) { test::loop_keys(services, state, "A"); });
    const std::string label(list_keys(category).text());
    EXPECT_EQ(test::pixel_rows_down_to(entry.screen, 119),
              test::pixel_rows_down_to(chosen.screen, 119))
        << label;
    const VesselDisplay* first = vessel_display(category, 'A');
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(entry.state.length, first->length_class) << label;
    EXPECT_EQ(entry.state.fog_code, first->fog_signal) << label;
  }
}

// "I" on a display: the fog line, the caption and the tones of its signal, at the length of the
// vessel whose whistle it is.
struct Heard {
  double frequency_hz;
  double ticks;
  friend bool operator==(const Heard&, const Heard&) = default;
};

void PrintTo(const Heard& heard, std::ostream* out) {
  *out << heard.frequency_hz << " Hz " << heard.ticks << " ticks";
}

struct FogCase {
  Category category;
  char key;
  std::string line;
  std::vector<Heard> tones;
  std::string caption;
};

// One blast pattern at one pitch: "-" prolonged, "." short.
std::vector<Heard> blasts(std::string_view pattern, double frequency_hz) {
  std::vector<Heard> tones;
  for (const char c : pattern) tones.push_back({frequency_hz, c == '-' ? 80.0 : 20.0});
  return tones;
}

std::vector<Heard> joined(std::vector<Heard> first, const std::vector<Heard>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The rapid ringing of the bell, whatever the vessel's length.
std::vector<Heard> bell() {
  std::vector<Heard> tones(static_cast<std::size_t>(ringing_stroke_count),
                           Heard{bell_freq_hz, ringing_stroke_ticks});
  tones.push_back({bell_freq_hz, ringing_closing_ticks});
  return tones;
}

TEST(VesselDisplays, TheFogSignalIsTheDisplaysAtItsLength) {
  const std::string other_signal =
      ", or some other efficient sound signal at intervals of not more than 2 minutes";
  const std::string small_under_way = "FOG: this or other efficient one <=2 min.";
  const std::string small_at_anchor = "FOG: <=1 min, or other efficient <=2 min.";
  const std::string interval = "FOG SIGNAL - Interval:  <= 2 minutes.";
  // The towing vessel sounds as a vessel of less than 50 m behind every tow, and the manned
  // vessel towed's group 100 Hz above her.
  const double tug_hz = 450;
  const std::string tug_group = "one prolonged blast and two short blasts";
  const std::string manned_tow =
      "towing vessel: " + tug_group +
      ", then vessel towed (the last of the tow), only if manned, immediately after: one "
      "prolonged blast and three short blasts, every 2 minutes";
  const std::string unmanned_tow =
      "only the towing vessel sounds: " + tug_group + ", every 2 minutes";
  const std::vector<Heard> tug_and_tow =
      joined(blasts("-..", tug_hz), blasts("-...", tug_hz + 100));
  const std::vector<FogCase> cases = {
      // Rule 35(j): under 12 m the signal of her state, 35(a) under way at the under-20 m pitch
      // and the bell of 35(g) at anchor, or some other efficient signal.
      {Category::small_power_driven, 'A', small_under_way, blasts("-", 600),
       "one prolonged blast, every 2 minutes" + other_signal},
      {Category::small_power_driven, 'B', small_under_way, blasts("-", 600),
       "one prolonged blast, every 2 minutes" + other_signal},
      {Category::small_power_driven, 'C', small_under_way, blasts("-", 600),
       "one prolonged blast, every 2 minutes" + other_signal},
      {Category::small_power_driven, 'D', small_at_anchor, bell(),
       "bell rung rapidly for 5 seconds, every minute" + other_signal},
      // As power-driven making way: one prolonged blast.
      {Category::air_cushion, 'A', interval, blasts("-", 450),
       "one prolonged blast, every 2 minutes"},
      {Category::wing_in_ground, 'B', interval, blasts("-", 450),
       "one prolonged blast, every 2 minutes"},
      // 35(e): the towing vessel's signal, then a manned vessel towed's one prolonged and three
      // short; an unmanned object: the towing vessel alone. Her pitch is her own, not the tow's.
      {Category::towed, 'A', "FOG: tug; last of tow if manned; <=2 min.", tug_and_tow, manned_tow},
      {Category::towed, 'B', "FOG: tug; last of tow if manned; <=2 min.", tug_and_tow, manned_tow},
      {Category::towed, 'C', "FOG: only the towing vessel sounds.", blasts("-..", tug_hz),
       unmanned_tow},
      {Category::towed, 'D', "FOG: only the towing vessel sounds.", blasts("-..", tug_hz),
       unmanned_tow},
      {Category::towed, 'E', "FOG: only the towing vessel sounds.", blasts("-..", tug_hz),
       unmanned_tow},
      {Category::towed, 'F', "FOG: only the towing vessel sounds.", blasts("-..", tug_hz),
       unmanned_tow},
      // 35(c): one prolonged and two short, at anchor too.
      {Category::diving, 'C', interval, blasts("-..", 300), tug_group + ", every 2 minutes"},
      {Category::diving, 'D', interval, blasts("-..", 600), tug_group + ", every 2 minutes"},
  };
  for (const FogCase& c : cases) {
    const std::string label = std::string(list_keys(c.category).text()) + " " + c.key;
    test::LookSession look(c.category);
    look.session.type(std::string(1, c.key));
    ASSERT_EQ(look.session.run(), Stop::idle) << label;
    look.session.type("I");
    ASSERT_EQ(look.session.run(), Stop::idle) << label;
    std::vector<Heard> tones;
    for (const ToneRecord& tone : look.session.tones()) {
      tones.push_back({tone.frequency_hz, tone.duration_ticks});
    }
    EXPECT_EQ(tones, c.tones) << label;
    EXPECT_EQ(text_at(look.session.screen(), {1, 1}, c.line.size()), c.line) << label;
    ASSERT_FALSE(look.session.captions().empty()) << label;
    EXPECT_EQ(look.session.captions().front().words, c.caption) << label;
  }
}

// ---------------------------------------------------------------------------------------------
// Flashing lights on the virtual clock.

constexpr WorldPoint yellow_beam = {150, 184};
constexpr WorldPoint red_fin_beam = {100, 196};

int colour_at(const HeadlessSession& session, WorldPoint at) {
  return attribute_at(session.screen(), at);
}

// Each pass of the loop's wait, half a second: the flash step, lit 0.15 s and dark 0.15 s, then
// the prompt's blink (0.2 s, the light dark). One flash every half second, at regular intervals.
TEST(FlashingLights, FlashOnceInEachPassOfTheWait) {
  test::LookSession look(Category::air_cushion);
  // Stopped at the first poll: the light is lit as the entry drew it, and the step starts.
  const std::int64_t poll_us = look.session.now_us();
  struct Sample {
    double after_s;
    int colour;
  };
  const std::vector<Sample> samples = {
      {0.06, yellow},     {0.149, yellow}, {0.151, night_sky}, {0.3, night_sky},
      {0.499, night_sky}, {0.501, yellow}, {0.649, yellow},    {0.651, night_sky},
      {0.999, night_sky}, {1.001, yellow}, {1.2, night_sky},   {1.499, night_sky},
      {1.501, yellow},
  };
  for (const Sample& sample : samples) {
    const double to_go_s =
        sample.after_s - (static_cast<double>(look.session.now_us() - poll_us) / 1e6);
    ASSERT_EQ(look.session.wait(to_go_s), Stop::time) << sample.after_s;
    EXPECT_EQ(colour_at(look.session, yellow_beam), sample.colour) << sample.after_s;
    EXPECT_EQ(colour_at(look.session, {41, 181}), sample.colour) << sample.after_s;
    EXPECT_EQ(colour_at(look.session, {291, 181}), sample.colour) << sample.after_s;
  }
}

// Counted over a minute: the 120 flashes of Rule 21(f), one in every half second.
TEST(FlashingLights, FlashAtLeastOneHundredAndTwentyTimesAMinute) {
  for (const Category category : {Category::air_cushion, Category::wing_in_ground}) {
    test::LookSession look(category);
    const WorldPoint at = category == Category::air_cushion ? yellow_beam : red_fin_beam;
    const int lit = category == Category::air_cushion ? yellow : red;
    // The minute from the flash lit as the wait starts, which the first sample sees.
    int flashes = 0;
    bool was_lit = false;
    for (int sample = 0; sample < 60 * 64; ++sample) {
      ASSERT_EQ(look.session.wait(1.0 / 64), Stop::time);
      const bool now_lit = colour_at(look.session, at) == lit;
      if (now_lit && !was_lit) ++flashes;
      was_lit = now_lit;
    }
    EXPECT_GE(flashes, 120);
    EXPECT_EQ(flashes, 120);
  }
}

// The display without a flashing light does not flash, and its wait is the blink alone; the
// day view stops the flashing and the next night picture starts it again.
TEST(FlashingLights, OnlyTheFlashingDisplayFlashesAndNotByDay) {
  test::LookSession look(Category::air_cushion);
  look.session.type("B");
  ASSERT_EQ(look.session.run(), Stop::idle);
  const std::int64_t poll_us = look.session.now_us();
  look.session.type("A");
  ASSERT_EQ(look.session.run(), Stop::idle);
  // Taken at the next poll, one blink later, and answered with no flash step after it: the
  // loop waits again after one more blink. With a flashing light each pass takes 0.5 s.
  EXPECT_EQ(look.session.now_us() - poll_us, test::us(0.4));

  look.session.type("H");
  ASSERT_EQ(look.session.run(), Stop::idle);
  for (int sample = 0; sample < 16; ++sample) {
    ASSERT_EQ(look.session.wait(0.05), Stop::time);
    EXPECT_EQ(colour_at(look.session, yellow_beam), day_sky) << sample;
  }
  look.session.type("A");
  ASSERT_EQ(look.session.run(), Stop::idle);
  ASSERT_EQ(look.session.wait(0.06), Stop::time);
  EXPECT_EQ(colour_at(look.session, yellow_beam), yellow);
  ASSERT_EQ(look.session.wait(0.125), Stop::time);
  EXPECT_EQ(colour_at(look.session, yellow_beam), night_sky);
}

// While her fog signal sounds, the yellow light goes on flashing in the fog colours, and the
// signal keeps the length it has with the purse-seine lights flashing.
TEST(FlashingLights, FlashWhileTheFogSignalSounds) {
  test::LookSession look(Category::air_cushion);
  look.session.type("I");
  // Answered 0.8 s later: the step, a blink, the step of the pass that fetched it.
  ASSERT_EQ(look.session.wait(1.25), Stop::time);
  EXPECT_EQ(look.session.screen().palette().at(1), 56);
  std::vector<int> colours;
  for (int i = 0; i < 40; ++i) {
    ASSERT_EQ(look.session.wait(1.0 / 16), Stop::time);
    colours.push_back(colour_at(look.session, yellow_beam));
  }
  EXPECT_NE(std::ranges::count(colours, yellow), 0);
  EXPECT_NE(std::ranges::count(colours, night_sky), 0);
  ASSERT_EQ(look.session.tones().size(), 1U);
  EXPECT_EQ(look.session.tones().front().frequency_hz, 450);
}

}  // namespace
}  // namespace tolvane
