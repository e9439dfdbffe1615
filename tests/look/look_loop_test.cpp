// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's main loop at night: for every category, length and speed, the lights on the three
// views, the labels and the fog signal; switching states leaving nothing behind; the fishing
// and towing toggles; and "S" and "Q" handing over without drawing.
#include "look/look_loop.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/look_entries.hpp"
#include "drawing/blast_pattern.hpp"
#include "drawing/fog_signal.hpp"
#include "look/look_screen.hpp"
#include "look/vessel_list.hpp"
#include "look_pictures/entry_pictures.hpp"
#include "platform/headless.hpp"
#include "platform/services.hpp"
#include "support/colours.hpp"
#include "support/look_visit.hpp"
#include "support/shell_checks.hpp"
#include "support/world_pixels.hpp"
#include "support/world_points.hpp"

namespace tolvane {
namespace {

using test::attribute_at;
using test::glyph_colour;
using test::square;
using test::text_at;

using namespace test::colours;
constexpr int sky = night_sky;

// ---------------------------------------------------------------------------------------------
// Running keys through the loop, as look_start leaves it: the Look screen, the entry picture
// of the category and its option menu.

struct Visit {
  std::vector<Framebuffer> screens;  // after the entry picture, then after each key
  std::vector<ToneRecord> tones;
  std::vector<std::optional<Screen>> results;
  LookLoopState state;
};

Visit visit(char category, std::string_view keys) {
  Visit result;
  HeadlessSession session([&](Services& services) {
    const std::optional<LookLoopState> start = test::enter_category(services, category);
    ASSERT_TRUE(start.has_value());
    result.state = *start;
    result.screens.push_back(services.screen());
    for (const char key : keys) {
      result.results.push_back(act_on_look_key(services, result.state, key));
      result.screens.push_back(services.screen());
    }
  });
  EXPECT_EQ(session.finish(), HeadlessSession::Stop::ended);
  result.tones = session.tones();
  return result;
}

Framebuffer after(char category, std::string_view keys) {
  return visit(category, keys).screens.back();
}

int colour_at(const Framebuffer& screen, WorldPoint p) {
  return attribute_at(screen, p);
}

// ---------------------------------------------------------------------------------------------
// What the lights on the screen say, read at the light positions.

enum class Sidelights : std::uint8_t { none, lantern, separate, mixed };

struct SeenLights {
  int masthead_lights = 0;  // white squares on the beam view's foremast and mainmast
  Sidelights sidelights = Sidelights::mixed;
  int anchor_lights = 0;  // white discs at the astern view's stern and beside the foremast
  bool deck_lights = false;
  friend bool operator==(const SeenLights&, const SeenLights&) = default;
};

void PrintTo(const SeenLights& lights, std::ostream* out) {
  *out << "{masthead " << lights.masthead_lights << ", sidelights "
       << static_cast<int>(lights.sidelights) << ", anchor " << lights.anchor_lights << ", deck "
       << lights.deck_lights << "}";
}

Sidelights sidelights_seen(const Framebuffer& screen) {
  const int stern = colour_at(screen, square(33, 167));
  const int beam = colour_at(screen, square(107, 178));
  const int left = colour_at(screen, square(270, 180));
  const int right = colour_at(screen, square(297, 180));
  const int lantern = colour_at(screen, square(211, 181));
  const int ahead_lantern_left = colour_at(screen, {282.5, 182.5});
  const int ahead_lantern_right = colour_at(screen, {287, 182.5});
  if (stern == black && beam == black && left == black && right == black && lantern == sky) {
    return Sidelights::none;
  }
  if (stern == white && beam == black && left == black && right == black && lantern == green &&
      ahead_lantern_left == green && ahead_lantern_right == red) {
    return Sidelights::lantern;
  }
  if (stern == white && beam == green && left == green && right == red && lantern == sky) {
    return Sidelights::separate;
  }
  return Sidelights::mixed;
}

SeenLights lights_seen(const Framebuffer& screen) {
  SeenLights seen;
  // The ahead view's masthead squares must agree with the beam view's.
  const bool forward = colour_at(screen, square(211, 191)) == white;
  const bool after = colour_at(screen, square(119, 207)) == white;
  EXPECT_EQ(colour_at(screen, square(284, 191)) == white, forward);
  EXPECT_EQ(colour_at(screen, square(284, 207)) == white, after);
  seen.masthead_lights = (forward ? 1 : 0) + (after ? 1 : 0);
  seen.sidelights = sidelights_seen(screen);
  const bool astern = colour_at(screen, {34, 173}) == white;
  const bool forward_anchor = colour_at(screen, {215, 188}) == white;
  EXPECT_EQ(colour_at(screen, {285, 188}) == white, forward_anchor);
  EXPECT_EQ(colour_at(screen, {87, 173}) == white, astern);
  seen.anchor_lights = (astern ? 1 : 0) + (forward_anchor ? 1 : 0);
  seen.deck_lights = test::has_colour_in(screen, {158.5, 173.5}, {161.5, 176.5}, yellow);
  return seen;
}

// What the codes of a Look table mean on the screen.
SeenLights lights_of(int masthead_code, int side_light_code, int anchor_code) {
  SeenLights lights;
  lights.masthead_lights = masthead_code == 0 ? 0 : masthead_code == 1 ? 1 : 2;
  lights.sidelights = side_light_code == 0   ? Sidelights::none
                      : side_light_code == 1 ? Sidelights::lantern
                                             : Sidelights::separate;
  lights.anchor_lights = anchor_code == 0 ? 0 : anchor_code <= 2 ? 1 : 2;
  lights.deck_lights = anchor_code == 4;
  return lights;
}

// ---------------------------------------------------------------------------------------------
// Every category, length and speed: the lights the table gives, the labels and the fog signal.

constexpr std::string_view look_categories = "ACDEFGHIJKL";
constexpr std::string_view length_keys = "ABCD";
constexpr std::string_view speed_keys = "EFG";

struct StateCase {
  char category;
  char length_key;
  char speed_key;
};

std::string case_name(const StateCase& c) {
  return std::string{c.category, '_', c.length_key, c.speed_key};
}

void PrintTo(const StateCase& c, std::ostream* out) {
  *out << case_name(c);
}

std::vector<StateCase> every_state() {
  std::vector<StateCase> cases;
  for (const char category : look_categories) {
    for (const char length : length_keys) {
      for (const char speed : speed_keys) cases.push_back({category, length, speed});
    }
  }
  return cases;
}

LookTable table_of(char category) {
  return look_table_for(category_for_key(category).value()).value();
}

int length_of(char length_key) {
  return look_length_classes.at(static_cast<std::size_t>(length_key - 'A'));
}

// The lights the table gives for the state: the under-way codes making way, the stopped codes
// stopped, the anchor code alone at anchor. The vessel aground always shows her anchor lights;
// the towing vessel always shows the under-way codes and never anchor lights.
SeenLights expected_lights(const StateCase& c) {
  const LightCodes codes = light_codes_for(table_of(c.category), length_of(c.length_key));
  if (c.category == 'G') return lights_of(0, 0, codes.anchor);
  if (c.category == 'L') return lights_of(codes.masthead_under_way, codes.side_lights_under_way, 0);
  switch (c.speed_key) {
    case 'E':
      return lights_of(codes.masthead_under_way, codes.side_lights_under_way, 0);
    case 'F':
      return lights_of(codes.masthead_stopped, codes.side_lights_stopped, 0);
    default:
      return lights_of(0, 0, codes.anchor);
  }
}

std::string expected_length_label(char length_key) {
  switch (length_key) {
    case 'A':
      return ">=100m";
    case 'B':
      return ">=50m ";
    case 'C':
      return "< 50m ";
    default:
      return "< 20m ";
  }
}

std::string expected_mode_label(const StateCase& c) {
  if (c.category == 'G') return "           ";  // the entry's empty box stays
  if (c.category == 'L') {
    return c.speed_key == 'E' ? "<=200m     " : c.speed_key == 'F' ? " >200m     " : "Alongside  ";
  }
  return c.speed_key == 'E' ? " Making way" : c.speed_key == 'F' ? " Stopped   " : " At Anchor ";
}

// The rule box, by category: under way (making way or stopped; the vessel aground and the
// towing vessel in every state), then at anchor. At anchor the power-driven vessel, the
// vessel constrained by her draught and the vessel not under command show only the anchor
// signals of Rule 30; the others' own rules give their signals at anchor.
struct RuleCase {
  char category;
  std::string_view under_way;
  std::string_view at_anchor;
};

// clang-format off
constexpr std::array<RuleCase, 11> rules = {{
    {'A', " 23  ",  " 30  "},
    {'C', " 26c ",  " 26c "},
    {'D', " 26b ",  " 26b "},
    {'E', "27f  ",  "27f  "},
    {'F', " 29  ",  " 29  "},
    {'G', " 30d ",  " 30d "},
    {'H', " 28  ",  " 30  "},
    {'I', " 27  ",  " 27  "},
    {'J', "   27",  "   27"},
    {'K', "   27",  " 30  "},
    {'L', "   24",  "   24"},
}};
// clang-format on

std::string_view expected_rule(char category, char speed_key) {
  const auto* row = std::find_if(rules.begin(), rules.end(),
                                 [category](const RuleCase& r) { return r.category == category; });
  EXPECT_NE(row, rules.end()) << category;
  if (row == rules.end()) return {};
  return speed_key == 'G' ? row->at_anchor : row->under_way;
}

int expected_fog_signal(const StateCase& c) {
  const FogNumbers fog = fog_numbers_for(table_of(c.category), length_of(c.length_key));
  if (c.category == 'L') return c.speed_key == 'G' ? 15 : 6;
  if (c.category == 'G') return fog.making_way;
  return c.speed_key == 'E' ? fog.making_way : c.speed_key == 'F' ? fog.stopped : fog.at_anchor;
}

// The towing vessel's line says that the tow's group is given only by a manned vessel towed.
std::string expected_fog_line(const StateCase& c) {
  if (c.category == 'L') {
    return c.speed_key == 'G' ? "FOG: tug; alongside if manned; <=2 min."
                              : "FOG: tug; last of tow if manned; <=2 min.";
  }
  return std::string("FOG SIGNAL - Interval: ") +
         (expected_fog_signal(c) < 7 ? " <= 2 minutes." : " <= 1 minute.");
}

class EveryState : public ::testing::TestWithParam<StateCase> {};

TEST_P(EveryState, ShowsTheTablesLightsAndLabels) {
  const StateCase& c = GetParam();
  const Framebuffer screen = after(c.category, std::string{c.length_key, c.speed_key});
  EXPECT_EQ(lights_seen(screen), expected_lights(c));
  EXPECT_EQ(text_at(screen, {13, 44}, 6), expected_length_label(c.length_key));
  EXPECT_EQ(text_at(screen, {13, 56}, 11), expected_mode_label(c));
  EXPECT_EQ(text_at(screen, {13, 71}, 5), expected_rule(c.category, c.speed_key));
}

// The fog signal "I" sounds is the one a fresh player sounds for the state's signal and
// length, tone for tone, with the interval line and the fog palette while it sounds.
TEST_P(EveryState, FogKeySoundsTheStatesSignal) {
  const StateCase& c = GetParam();
  const Visit look = visit(c.category, std::string{c.length_key, c.speed_key, 'I'});
  EXPECT_EQ(look.state.fog_code, expected_fog_signal(c));

  std::vector<ToneRecord> player_tones;
  std::int64_t start_us = 0;
  HeadlessSession player([&](Services& services) {
    services.screen().set_mode();
    services.screen().set_window(look_window);
    // The loop's keys before "I" took no time: the player starts where it did.
    start_us = services.micro_timer_us();
    play_fog_signal(services, expected_fog_signal(c), length_of(c.length_key), PlayerVariant::look);
  });
  ASSERT_EQ(player.finish(), HeadlessSession::Stop::ended);
  player_tones = player.tones();
  ASSERT_FALSE(look.tones.empty());
  EXPECT_EQ(look.tones, player_tones);
  EXPECT_EQ(start_us, 0);

  // The interval line stays at the top of the strip; the night palette is back.
  const Framebuffer& screen = look.screens.back();
  const std::string line = expected_fog_line(c);
  EXPECT_EQ(text_at(screen, {1, 1}, line.size()), line);
  EXPECT_EQ(screen.palette().at(1), 1);
  EXPECT_EQ(screen.palette().at(12), 72 & 63);
}

INSTANTIATE_TEST_SUITE_P(Look, EveryState, ::testing::ValuesIn(every_state()),
                         [](const auto& info) { return case_name(info.param); });

// ---------------------------------------------------------------------------------------------
// Switching states back and forth leaves nothing behind: every state looks the same whatever
// state came before it.

// The pixels where two screens differ, as "(x, y) a/b", for a failure message.
std::vector<std::string> differing_pixels(const Framebuffer& a, const Framebuffer& b) {
  std::vector<std::string> found;
  for (int y = 0; y < Framebuffer::height; ++y) {
    for (int x = 0; x < Framebuffer::width; ++x) {
      if (a.attribute_at(x, y) == b.attribute_at(x, y)) continue;
      if (found.size() < 8) {
        found.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ") " +
                        std::to_string(a.attribute_at(x, y)) + "/" +
                        std::to_string(b.attribute_at(x, y)));
      }
    }
  }
  return found;
}

std::vector<std::string> states_of_one_category() {
  std::vector<std::string> states;
  for (const char length : length_keys) {
    for (const char speed : speed_keys) states.push_back(std::string{length, speed});
  }
  return states;
}

class EveryCategory : public ::testing::TestWithParam<char> {};

TEST_P(EveryCategory, EachStateLooksTheSameAfterEveryOtherState) {
  const char category = GetParam();
  const std::vector<std::string> states = states_of_one_category();
  std::vector<Framebuffer> fresh;
  fresh.reserve(states.size());
  for (const std::string& state : states) fresh.push_back(after(category, state));

  // One visit through every pair of states: each state after each other one.
  std::string keys;
  std::vector<std::size_t> reached;
  for (std::size_t to = 0; to < states.size(); ++to) {
    for (std::size_t from = 0; from < states.size(); ++from) {
      keys += states[from] + states[to];
      reached.push_back(to);
    }
  }
  const Visit look = visit(category, keys);
  for (std::size_t pair = 0; pair < reached.size(); ++pair) {
    const std::size_t to = reached[pair];
    const Framebuffer& screen = look.screens.at(4 * (pair + 1));
    ASSERT_EQ(differing_pixels(screen, fresh[to]), std::vector<std::string>{})
        << category << ": " << states[to] << " after " << states[pair % states.size()];
  }
}

// The entry picture is the loop's starting state, 50 m or more making way (aground for "G"),
// but for one pixel the loop's redraw changes and the entry never touches: the ahead mast's
// repair at (285, 211) bites the foot of the fishing vessel's and the trawler's upper light,
// which the loop draws before the masthead lights. The bar's headings stay whole.
TEST_P(EveryCategory, TheEntryPictureIsTheStartingStateDrawnByTheLoop) {
  const char category = GetParam();
  const Visit look = visit(category, "BE");
  std::vector<std::string> expected;
  if (category == 'C') expected.emplace_back("(571, 53) 4/0");
  if (category == 'D') expected.emplace_back("(571, 53) 2/0");
  EXPECT_EQ(differing_pixels(look.screens.front(), look.screens.back()), expected);
}

INSTANTIATE_TEST_SUITE_P(Look, EveryCategory,
                         ::testing::ValuesIn(std::vector<char>(look_categories.begin(),
                                                               look_categories.end())),
                         [](const auto& info) { return std::string(1, info.param); });

// Leaving the anchorage brings back the vessel's own rule, whichever way she gets under way.
TEST(RuleBox, FollowsTheSpeedStateToAndFromTheAnchorage) {
  constexpr std::string_view keys = "GEGFAG";
  for (const char category : std::string_view("AHKFJ")) {
    SCOPED_TRACE(std::string(1, category));
    const Visit look = visit(category, keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // A length key keeps the speed state of the key before it.
      const char speed = keys[i] == 'A' ? keys[i - 1] : keys[i];
      EXPECT_EQ(text_at(look.screens.at(i + 1), {13, 71}, 5), expected_rule(category, speed))
          << "after " << keys.substr(0, i + 1);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// "S" and "Q" hand over without drawing anything.

TEST(LookLoopKeys, SAndQHandOverWithoutDrawing) {
  for (const char key : {'S', 'Q'}) {
    const Visit look = visit('C', std::string{'D', 'F', 'J', key});
    EXPECT_EQ(look.results.back(), key == 'S' ? Screen::look : Screen::main_menu);
    EXPECT_EQ(look.screens[look.screens.size() - 2].attributes(), look.screens.back().attributes())
        << key;
    for (std::size_t i = 0; i + 1 < look.results.size(); ++i) {
      EXPECT_EQ(look.results[i], std::nullopt);
    }
  }
}

TEST(LookLoopKeys, AcceptsAToKTheSpaceBarSAndQ) {
  LookLoopState state =
      start_look_loop(Category::power_driven, look_table_for(Category::power_driven).value());
  for (char key = ' '; key <= '~'; ++key) {
    const bool expected = (key >= 'A' && key <= 'K') || key == ' ' || key == 'S' || key == 'Q';
    EXPECT_EQ(look_loop_accepts(state, key), expected) << key;
  }
  // The trawler's additional-signals page takes only the lengths, "H" and "K".
  state = start_look_loop(Category::trawler, look_table_for(Category::trawler).value());
  state.trawler_page_open = true;
  for (char key = ' '; key <= '~'; ++key) {
    const bool expected = (key >= 'A' && key <= 'D') || key == 'H' || key == 'K';
    EXPECT_EQ(look_loop_accepts(state, key), expected) << key;
  }
}

// ---------------------------------------------------------------------------------------------
// The fishing vessel's toggles and the towing vessel's hampered tow.

constexpr WorldPoint gear_light_ahead = {275, 195};
constexpr WorldPoint purse_upper_astern = {27, 200};
constexpr WorldPoint purse_lower_astern = {27, 190};
constexpr WorldPoint ram_middle_beam = {110, 196};

TEST(FishingToggles, LinesTurnWhiteWhenOnAndTheLightsSurviveLengthAndSpeedChanges) {
  const Visit look = visit('C', "KJCFEJK");
  const auto& screens = look.screens;
  // "K": the gear light on, its line white with "MORE".
  EXPECT_EQ(colour_at(screens[1], gear_light_ahead), white);
  EXPECT_EQ(text_at(screens[1], {22, 1}, 34), " K. Gear extending MORE than 150m.");
  EXPECT_EQ(glyph_colour(screens[1], {22, 2}, 33), white);
  // "J": purse seining on, its line white.
  EXPECT_EQ(glyph_colour(screens[2], {21, 2}, 17), white);
  // A length and a speed later the gear light still shows, and the stopped lights are the
  // table's own: a fishing vessel not making way shows no sidelights.
  EXPECT_EQ(colour_at(screens[4], gear_light_ahead), white);
  EXPECT_EQ(lights_seen(screens[4]), lights_seen(after('C', "CF")));
  EXPECT_EQ(lights_seen(screens[4]), lights_of(0, 0, 0));
  // "J" again: the purse-seine lights out, the line green; "K": the gear light out, green.
  EXPECT_EQ(glyph_colour(screens[6], {21, 2}, 17), green);
  EXPECT_EQ(colour_at(screens[6], purse_upper_astern), sky);
  EXPECT_EQ(colour_at(screens[6], purse_lower_astern), sky);
  EXPECT_EQ(colour_at(screens[7], gear_light_ahead), sky);
  EXPECT_EQ(glyph_colour(screens[7], {22, 2}, 33), green);
  EXPECT_EQ(look.state.purse_seining, PurseSeining::off);
  EXPECT_FALSE(look.state.gear_shown);
}

TEST(FishingToggles, JAndKOnlyRedrawForOtherCategories) {
  const Visit look = visit('A', "EJK");
  EXPECT_EQ(look.state.purse_seining, PurseSeining::off);
  EXPECT_FALSE(look.state.gear_shown);
  EXPECT_EQ(look.screens[1].attributes(), look.screens[2].attributes());
  EXPECT_EQ(look.screens[1].attributes(), look.screens[3].attributes());
}

TEST(HamperedTow, KShowsAndPutsOutRedWhiteRedAndRecoloursItsLine) {
  const Visit look = visit('L', "KFK");
  EXPECT_EQ(colour_at(look.screens[1], ram_middle_beam), white);
  EXPECT_EQ(colour_at(look.screens[1], {110, 202}), red);
  EXPECT_EQ(text_at(look.screens[1], {21, 2}, 19), "K. Hampered by Tow.");
  EXPECT_EQ(glyph_colour(look.screens[1], {21, 2}, 19), white);
  // The lights stay through a change of tow, and go out with the next "K".
  EXPECT_EQ(colour_at(look.screens[2], ram_middle_beam), white);
  EXPECT_EQ(colour_at(look.screens[3], ram_middle_beam), sky);
  EXPECT_EQ(colour_at(look.screens[3], {110, 202}), sky);
  EXPECT_EQ(glyph_colour(look.screens[3], {21, 2}, 19), green);
}

// ---------------------------------------------------------------------------------------------
// The towing vessel's extra masthead lights for each tow and length.

// With the forward masthead light, F1 makes the two lights of a short tow or of a vessel
// alongside; F1 and F2 make three on the foremast of a vessel under 50 m with a long tow; A1
// and A2 three on the mainmast of a larger one.
struct TowCase {
  char length_key;
  char tow_key;
  bool f1;
  bool f2;
  bool mainmast_pair;
  int towing_light;
};

class TowingState : public ::testing::TestWithParam<TowCase> {};

TEST_P(TowingState, ShowsTheMastheadLightsInAVerticalLineForTheTow) {
  const TowCase& c = GetParam();
  const Framebuffer screen = after('L', std::string{c.length_key, c.tow_key});
  EXPECT_EQ(colour_at(screen, square(211, 197)) == white, c.f1);
  EXPECT_EQ(colour_at(screen, square(284, 197)) == white, c.f1);
  EXPECT_EQ(colour_at(screen, square(211, 202)) == white, c.f2);
  EXPECT_EQ(colour_at(screen, square(119, 215)) == white, c.mainmast_pair);
  EXPECT_EQ(colour_at(screen, square(119, 223)) == white, c.mainmast_pair);
  EXPECT_EQ(colour_at(screen, square(284, 223)) == white, c.mainmast_pair);
  EXPECT_EQ(colour_at(screen, square(33, 172)), c.towing_light);
}

INSTANTIATE_TEST_SUITE_P(Tows, TowingState,
                         ::testing::Values(TowCase{'A', 'E', true, false, false, yellow},
                                           TowCase{'B', 'E', true, false, false, yellow},
                                           TowCase{'C', 'E', true, false, false, yellow},
                                           TowCase{'D', 'E', true, false, false, yellow},
                                           TowCase{'A', 'F', false, false, true, yellow},
                                           TowCase{'B', 'F', false, false, true, yellow},
                                           TowCase{'C', 'F', true, true, false, yellow},
                                           TowCase{'D', 'F', true, true, false, yellow},
                                           TowCase{'A', 'G', true, false, false, black},
                                           TowCase{'D', 'G', true, false, false, black}),
                         [](const auto& info) {
                           std::string name(1, info.param.length_key);
                           name += info.param.tow_key;
                           return name;
                         });

// ---------------------------------------------------------------------------------------------
// The whole loop on the virtual clock: the purse-seine lights flashing while it waits, and the
// fog signal in its fog colours.

using Stop = HeadlessSession::Stop;
using test::us;

using test::LookSession;

// Annex II 3: the two yellow lights flash alternately every second, with equal light and dark.
// Sampled every 50 ms from `from_us` for `for_s`: the lower light lit in the even seconds counted
// from `first_change_us`, the upper one in the odd seconds, never both.
void expect_purse_seine_seconds(LookSession& look, std::int64_t first_change_us,
                                std::int64_t from_us, double for_s) {
  const Framebuffer& screen = look.session.screen();
  ASSERT_EQ(look.session.wait(static_cast<double>(from_us - look.session.now_us()) / 1e6),
            Stop::time);
  for (int sample = 0; sample * 0.05 < for_s; ++sample) {
    if (sample > 0) {
      ASSERT_EQ(look.session.wait(0.05), Stop::time);
    }
    const std::int64_t second = (look.session.now_us() - first_change_us) / us(1);
    const bool lower_lit = second % 2 == 0;
    SCOPED_TRACE(testing::Message()
                 << static_cast<double>(look.session.now_us() - first_change_us) / 1e6
                 << " s after the first change");
    ASSERT_EQ(colour_at(screen, purse_lower_astern), lower_lit ? yellow : sky);
    ASSERT_EQ(colour_at(screen, purse_upper_astern), lower_lit ? sky : yellow);
  }
}

// Each pass of the wait is half a second, a blink and then the flash tick: the lights change
// over on every second pass, each lit for one second and dark for the next.
TEST(PurseSeining, TheLightsFlashAlternatelyEverySecondWhileTheLoopWaits) {
  LookSession look('C');
  look.session.type("J");
  ASSERT_EQ(look.session.run(), Stop::idle);
  // Stopped at the first poll after "J": a blink has passed since.
  const std::int64_t poll_us = look.session.now_us();
  const Framebuffer& screen = look.session.screen();

  // The first tick ends 0.3 s after the poll: lower lights yellow, upper ones out.
  ASSERT_EQ(look.session.wait(0.299), Stop::time);
  EXPECT_NE(colour_at(screen, purse_lower_astern), yellow);
  expect_purse_seine_seconds(look, poll_us + us(0.3), poll_us + us(0.325), 6);
  EXPECT_EQ(colour_at(screen, {125, 200}), colour_at(screen, purse_upper_astern));
  EXPECT_EQ(colour_at(screen, {293, 200}), colour_at(screen, purse_upper_astern));

  // Every pass takes half a second. A key typed after an empty poll waits for that pass's tick
  // and the next blink, and is answered only after the tick of the pass that fetches it: 0.8 s.
  ASSERT_EQ(look.session.run(), Stop::idle);
  EXPECT_EQ((look.session.now_us() - poll_us) % us(0.5), 0);
  look.session.type("F");
  ASSERT_EQ(look.session.wait(0.799), Stop::time);
  EXPECT_EQ(text_at(screen, {13, 56}, 11), " Making way");
  ASSERT_EQ(look.session.wait(0.002), Stop::time);
  EXPECT_EQ(text_at(screen, {13, 56}, 8), " Stopped");
}

// The fog signal's waits keep the passes' half second, so the lights flash on at the same rate
// through the signal and after it.
TEST(PurseSeining, TheLightsKeepFlashingEverySecondWhileTheFogSignalSounds) {
  LookSession look('C');
  look.session.type("J");
  ASSERT_EQ(look.session.run(), Stop::idle);
  const std::int64_t poll_us = look.session.now_us();
  look.session.type("I");
  // Answered 0.8 s later (a tick, a blink, the tick of the pass that fetched it); then the
  // signal, three blasts for a fishing vessel, "- . .", 10.5 s.
  ASSERT_EQ(look.session.wait(0.81), Stop::time);
  const Framebuffer& screen = look.session.screen();
  EXPECT_EQ(screen.palette().at(1), 56);
  EXPECT_EQ(screen.palette().at(12), 56);
  ASSERT_FALSE(look.session.tones().empty());
  EXPECT_EQ(look.session.tones().front().start_us, poll_us + us(0.8));
  expect_purse_seine_seconds(look, poll_us + us(0.3), poll_us + us(0.825), 13);
  EXPECT_EQ(look.session.tones().size(), 3U);
  EXPECT_EQ(screen.palette().at(1), 1);
}

TEST(FogSignal, TheFirstKeyAfterTheEntrySoundsTheMakingWaySignalOfA50mVessel) {
  LookSession look('A');
  const std::int64_t start_us = look.session.now_us();
  look.session.type("I");
  ASSERT_EQ(look.session.wait(0.3), Stop::time);
  // The fog colours while it sounds: sky and sea in the grey of fog.
  const Framebuffer& screen = look.session.screen();
  EXPECT_EQ(screen.palette().at(1), 56);
  EXPECT_EQ(screen.palette().at(12), 56);
  EXPECT_EQ(text_at(screen, {1, 1}, 37), "FOG SIGNAL - Interval:  <= 2 minutes.");
  ASSERT_EQ(look.session.run(), Stop::idle);
  // Signal 1, one prolonged blast, at the pitch of a vessel of 50 m or more.
  ASSERT_FALSE(look.session.tones().empty());
  EXPECT_GT(look.session.tones().front().start_us, start_us);
  EXPECT_EQ(look.session.tones().front().frequency_hz, whistle_pitch_hz(50));
  EXPECT_EQ(screen.palette().at(1), 1);
  EXPECT_EQ(screen.palette().at(12), 72 & 63);
}

// The towing vessel's signal, then the vessel towed's group, at the pitch of the towing vessel
// and 100 Hz above it; the caption says whose each group is, and that the tow's is given only
// if she is manned (Rule 35(e)); alongside or pushing, what a vessel pushed ahead and a
// composite unit sound instead.
TEST(FogSignal, TheTowingVesselsCaptionSaysWhoseEachGroupIs) {
  struct TowCaption {
    std::string_view keys;
    std::string_view caption;
  };
  const std::string_view groups =
      "towing vessel: one prolonged blast and two short blasts, then vessel towed (the last of "
      "the tow), only if manned, immediately after: one prolonged blast and three short blasts";
  const std::string up_to_200m = std::string(groups) + ", every 2 minutes";
  const TowCaption cases[] = {
      {"BEI", up_to_200m},
      {"BFI", up_to_200m},
      {"BGI",
       "towing or pushing vessel: one prolonged blast and two short blasts, then a vessel towed "
       "alongside, only if manned: one prolonged blast and three short blasts, every 2 minutes; "
       "a vessel pushed ahead sounds nothing of her own, and a rigidly connected composite unit "
       "sounds as a power-driven vessel, one prolonged blast making way or two making no way"},
  };
  for (const TowCaption& c : cases) {
    LookSession look('L');
    look.session.type(std::string(c.keys));
    ASSERT_EQ(look.session.run(), Stop::idle) << c.keys;
    const std::vector<CaptionRecord>& captions = look.session.captions();
    ASSERT_EQ(captions.size(), 2U) << c.keys;
    EXPECT_EQ(captions[0].words, c.caption) << c.keys;
    std::vector<double> pitches;
    for (const ToneRecord& tone : look.session.tones()) pitches.push_back(tone.frequency_hz);
    const double tug_hz = whistle_pitch_hz(50);
    const std::vector<double> expected = {tug_hz,       tug_hz,       tug_hz,      tug_hz + 100,
                                          tug_hz + 100, tug_hz + 100, tug_hz + 100};
    EXPECT_EQ(pitches, expected) << c.keys;
  }
}

// ---------------------------------------------------------------------------------------------
// The space bar's further information, and the menu that comes back after it.

TEST(FurtherInformation, TheSpaceBarShowsThePageAndBringsBackTheMenuWithTheTogglesThatAreOn) {
  LookSession look('C');
  look.session.type("JK ");
  ASSERT_EQ(look.session.run(), Stop::idle);
  const Framebuffer& screen = look.session.screen();
  EXPECT_EQ(text_at(screen, {15, 25}, 37), "Fishing vessel other than  a  trawler");
  EXPECT_EQ(text_at(screen, {23, 25}, 36), "   PRESS <SPACEBAR> TO CONTINUE  ...");
  // The lights go on flashing while the page waits: a blink, then a tick, half a second.
  const int lower_before = colour_at(screen, purse_lower_astern);
  ASSERT_EQ(look.session.wait(0.71), Stop::time);
  EXPECT_NE(colour_at(screen, purse_lower_astern), lower_before);

  look.session.type(" ");
  ASSERT_EQ(look.session.run(), Stop::idle);
  EXPECT_EQ(text_at(screen, {15, 1}, 7), "LENGTH:");
  EXPECT_EQ(glyph_colour(screen, {21, 2}, 17), white);
  EXPECT_EQ(text_at(screen, {22, 1}, 34), " K. Gear extending MORE than 150m.");
  EXPECT_EQ(glyph_colour(screen, {22, 2}, 33), white);
  EXPECT_FALSE(look.session.ended());
}

TEST(FurtherInformation, TheHamperedTowLineComesBackGreenWhileTheFlagIsSet) {
  LookSession look('L');
  look.session.type("K  ");
  ASSERT_EQ(look.session.run(), Stop::idle);
  const Framebuffer& screen = look.session.screen();
  EXPECT_EQ(text_at(screen, {21, 1}, 20), " K. Hampered by Tow.");
  EXPECT_EQ(glyph_colour(screen, {21, 2}, 19), green);
  // The lights of the hampered tow stay.
  EXPECT_EQ(colour_at(screen, ram_middle_beam), white);
}

// ---------------------------------------------------------------------------------------------
// "H" and the trawler's page, through the loop's own key steps.

TEST(DayViewKey, HShowsTheDayViewAndTheNextRedrawBringsTheNightBack) {
  const Visit look = visit('A', "GHE");
  // By day: the sky light blue, the masthead lights gone.
  EXPECT_EQ(colour_at(look.screens[2], {160, 240}), day_sky);
  EXPECT_EQ(look.screens[2].palette(), look.screens[1].palette());
  // "E" after the day view: the night sky and the lights of a vessel making way, exactly as
  // drawn without the day view between.
  EXPECT_EQ(colour_at(look.screens[3], {160, 240}), sky);
  EXPECT_EQ(differing_pixels(look.screens[3], after('A', "GE")), std::vector<std::string>{});
}

TEST(DayViewKey, ThePurseSeineLightsPauseInTheDayViewAndFlashAgainAfterTheNextKey) {
  LookSession look('C');
  look.session.type("JH");
  ASSERT_EQ(look.session.run(), Stop::idle);
  const Framebuffer& screen = look.session.screen();
  // No flash tick while the day view is shown: the passes are blinks only.
  const std::vector<Attribute> day = screen.attributes();
  const std::int64_t poll_us = look.session.now_us();
  ASSERT_EQ(look.session.run(), Stop::idle);
  ASSERT_EQ(look.session.wait(2.0), Stop::time);
  EXPECT_EQ(screen.attributes(), day);
  look.session.type("E");
  ASSERT_EQ(look.session.run(), Stop::idle);
  EXPECT_EQ(colour_at(screen, {160, 240}), sky);
  // Flashing again: the night redraw left both lights out, and the next tick lights one.
  EXPECT_EQ(colour_at(screen, purse_lower_astern), sky);
  EXPECT_EQ(colour_at(screen, purse_upper_astern), sky);
  ASSERT_EQ(look.session.wait(0.71), Stop::time);
  EXPECT_TRUE(colour_at(screen, purse_lower_astern) == yellow ||
              colour_at(screen, purse_upper_astern) == yellow);
  EXPECT_GT(look.session.now_us(), poll_us);
}

TEST(TrawlerPageKeys, TheOpenPageTakesTheLengthKeysForItsSignalsAndIgnoresSAndQ) {
  LookSession look('D');
  look.session.type("K");
  ASSERT_EQ(look.session.run(), Stop::idle);
  const Framebuffer& screen = look.session.screen();
  const std::string heading = "ADDITIONAL SIGNALS FOR TRAWLERS TRAWLING IN CLOSE PROXIMITY";
  EXPECT_EQ(text_at(screen, {15, 10}, heading.size()), heading);
  // "A": shooting nets, two white lights beside each mast; the length is unchanged.
  look.session.type("A");
  ASSERT_EQ(look.session.run(), Stop::idle);
  EXPECT_EQ(colour_at(screen, {42, 202}), white);
  EXPECT_EQ(colour_at(screen, {42, 196}), white);
  EXPECT_EQ(text_at(screen, {13, 44}, 5), ">=50m");
  // "S", "Q" and the other keys the page does not take change nothing and end nothing.
  const std::vector<Attribute> page = screen.attributes();
  look.session.type("SQEFGIJ ");
  ASSERT_EQ(look.session.run(), Stop::idle);
  EXPECT_EQ(screen.attributes(), page);
  EXPECT_FALSE(look.session.ended());

  // "D": the pair-trawling picture at night; "H" by day; "B" back to the night trawler with
  // hauling nets' white over red.
  look.session.type("D");
  ASSERT_EQ(look.session.run(), Stop::idle);
  EXPECT_EQ(colour_at(screen, {145, 153}), yellow);  // inside the first searchlight beam
  look.session.type("H");
  ASSERT_EQ(look.session.run(), Stop::idle);
  EXPECT_EQ(colour_at(screen, {160, 240}), day_sky);
  look.session.type("B");
  ASSERT_EQ(look.session.run(), Stop::idle);
  EXPECT_EQ(colour_at(screen, {160, 240}), sky);
  EXPECT_EQ(colour_at(screen, {42, 202}), white);
  EXPECT_EQ(colour_at(screen, {42, 196}), red);

  // "K" closes the page: the option menu back, and "Q" works again.
  look.session.type("K");
  ASSERT_EQ(look.session.run(), Stop::idle);
  EXPECT_EQ(text_at(screen, {22, 28}, 22), "K. Additional Signals.");
  EXPECT_EQ(colour_at(screen, {42, 202}), sky);
  look.session.type("Q");
  ASSERT_EQ(look.session.finish(), Stop::ended);
  EXPECT_EQ(look.next, Screen::main_menu);
}

}  // namespace
}  // namespace tolvane
