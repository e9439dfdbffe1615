// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's sailing page: the page as it opens and its menu; every length and mode at night after
// every other, at the light positions and against the same state reached straight from the
// opening; the labels and rule texts; the red-over-green lights and what keeps or takes them;
// the fog signal of every length and mode; the day picture of every mode; and the keys the page
// takes, through its own wait.
#include "look/sailing_page.hpp"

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

#include "drawing/fog_signal.hpp"
#include "look/look_screen.hpp"
#include "platform/headless.hpp"
#include "platform/services.hpp"
#include "support/colours.hpp"
#include "support/look_visit.hpp"
#include "support/shell_checks.hpp"
#include "support/world_pixels.hpp"

namespace tolvane {
namespace {

using test::attribute_at;
using test::glyph_colour;
using test::has_colour_in;
using test::text_at;

using namespace test::colours;
constexpr int sky = night_sky;

// ---------------------------------------------------------------------------------------------
// Driving the page: Look's screen, the page opened on it, then keys acted on one by one.

using KeyCheck = std::function<void(std::size_t key_index, const Framebuffer& screen)>;

struct Walk {
  std::vector<ToneRecord> tones;
  std::vector<std::optional<Screen>> results;
  SailingPageState state;
  Framebuffer opened;  // after opening, before the keys
  Framebuffer last;    // after the last key
};

// Runs the keys; `check` sees the screen after each of them.
Walk walk(std::string_view keys, const KeyCheck& check = {},
          const std::function<void(Services&)>& before_keys = {}) {
  Walk result;
  HeadlessSession session([&](Services& services) {
    services.screen().set_mode();
    draw_look_screen(services);
    result.state = open_sailing_page(services);
    result.opened = services.screen();
    if (before_keys) before_keys(services);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      result.results.push_back(act_on_sailing_key(services, result.state, keys[i]));
      if (check) check(i, services.screen());
    }
    result.last = services.screen();
  });
  // Each space bar opens the further-information page, which a space bar closes again.
  session.type(std::string(static_cast<std::size_t>(std::ranges::count(keys, ' ')), ' '));
  EXPECT_EQ(session.finish(), HeadlessSession::Stop::ended);
  result.tones = session.tones();
  return result;
}

// Every screen: after opening, then after each key.
std::vector<Framebuffer> screens_of(std::string_view keys) {
  std::vector<Framebuffer> screens;
  const Walk w =
      walk(keys, [&](std::size_t, const Framebuffer& screen) { screens.push_back(screen); });
  screens.insert(screens.begin(), w.opened);
  return screens;
}

Framebuffer after(std::string_view keys) {
  return walk(keys).last;
}

// ---------------------------------------------------------------------------------------------
// What the night picture shows, read at the light positions: how many lights of each group are
// lit, so that a group half lit shows as such.

struct NightSeen {
  int sternlight = 0;       // of 1
  int hull_sidelights = 0;  // of 3: beam green, ahead green and red
  int tricolour = 0;        // of 3: beam green, ahead green and red (the astern white one lies
                            // under the white all-round light of a small vessel's masthead)
  int bow_lantern = 0;      // of 3: beam green, ahead green and red
  int masthead_lights = 0;  // of 4: forward and after, beam and ahead
  int red_over_green = 0;   // of 3 mastheads
  int white_all_round = 0;  // of 3 mastheads
  int anchor_forward = 0;   // of 3
  int anchor_after = 0;     // of 2: ahead and beam (the astern one lies on the sternlight)
  int sails_set = 0;        // of 3 views
  bool large_rig = false;
  friend bool operator==(const NightSeen&, const NightSeen&) = default;
};

void PrintTo(const NightSeen& s, std::ostream* out) {
  *out << "{stern " << s.sternlight << ", sidelights " << s.hull_sidelights << ", tricolour "
       << s.tricolour << ", bow lantern " << s.bow_lantern << ", masthead " << s.masthead_lights
       << ", red/green " << s.red_over_green << ", all-round " << s.white_all_round << ", anchor "
       << s.anchor_forward << "+" << s.anchor_after << ", sails set " << s.sails_set << ", large "
       << s.large_rig << "}";
}

struct Light {
  WorldPoint at;
  int colour;
};

int lit(const Framebuffer& screen, std::initializer_list<Light> lights) {
  int count = 0;
  for (const Light& light : lights) count += attribute_at(screen, light.at) == light.colour;
  return count;
}

int pairs_lit(const Framebuffer& screen, int top, int bottom) {
  int count = 0;
  for (const double x : {31.5, 181.5, 291.5}) {
    count += attribute_at(screen, {x, 236}) == top && attribute_at(screen, {x, 228}) == bottom;
  }
  return count;
}

NightSeen night_seen(const Framebuffer& screen) {
  NightSeen seen;
  seen.sternlight = lit(screen, {{{29.5, 159.5}, white}});
  seen.hull_sidelights =
      lit(screen, {{{176.5, 166.5}, green}, {{277.5, 166.5}, green}, {{301.5, 166.5}, red}});
  seen.tricolour =
      lit(screen, {{{179.5, 226.5}, green}, {{288.5, 226.5}, green}, {{294, 226.5}, red}});
  seen.bow_lantern =
      lit(screen, {{{212.5, 163.5}, green}, {{288, 163.5}, green}, {{291.5, 163.5}, red}});
  seen.masthead_lights = lit(screen, {{{182.5, 221.5}, white},
                                      {{291.5, 221.5}, white},
                                      {{162.5, 241.5}, white},
                                      {{291.5, 241.5}, white}});
  seen.red_over_green = pairs_lit(screen, red, green);
  seen.white_all_round = pairs_lit(screen, sky, white);
  seen.anchor_forward =
      lit(screen, {{{31.5, 190}, white}, {{191.5, 190}, white}, {{291.5, 190}, white}});
  seen.anchor_after = lit(screen, {{{290, 158.5}, white}, {{135, 160}, white}});
  seen.sails_set = lit(screen, {{{35, 180}, black}, {{168, 200}, black}, {{285, 180}, black}});
  seen.large_rig = attribute_at(screen, {160, 243}) == black;
  return seen;
}

constexpr std::string_view length_keys = "ABCDEF";
constexpr std::array<int, 6> lengths = {100, 50, 49, 20, 12, 7};
constexpr std::string_view mode_keys = "JKLM";

int length_of(char key) {
  return lengths.at(length_keys.find(key));
}

// What the night picture shows for each length and mode: under sail the sidelights and
// sternlight over 20 m and the tricolour lantern for 20 m or less; using the engine the lights
// of a power-driven vessel of the length; at anchor the forward light, and the after lights too
// from 50 m. The sails are set in the modes that carry sail.
NightSeen expected_night(char length_key, char mode_key) {
  const int length = length_of(length_key);
  NightSeen seen;
  seen.large_rig = length >= 50;
  seen.sails_set = mode_key == 'J' || mode_key == 'K' ? 3 : 0;
  switch (mode_key) {
    case 'J':
      if (length > 20) {
        seen.sternlight = 1;
        seen.hull_sidelights = 3;
      } else {
        seen.tricolour = 3;
      }
      break;
    case 'K':
    case 'L':
      if (length >= 50) {
        seen.masthead_lights = 4;
        seen.sternlight = 1;
        seen.hull_sidelights = 3;
      } else if (length == 49) {
        seen.masthead_lights = 2;
        seen.sternlight = 1;
        seen.hull_sidelights = 3;
      } else if (length == 20) {
        seen.masthead_lights = 2;
        seen.sternlight = 1;
        seen.bow_lantern = 3;
      } else {
        seen.white_all_round = 3;
        seen.bow_lantern = 3;
      }
      break;
    default:
      seen.anchor_forward = 3;
      seen.anchor_after = length >= 50 ? 2 : 0;
      break;
  }
  return seen;
}

// ---------------------------------------------------------------------------------------------
// Comparing a state with the same state reached straight from the opening picture.

// The spots where the colours the lights are put out in leave black or sky by what came before:
// the masts above the rigging's tops, which putting out the masthead pair draws up to y 239 and
// a freshly drawn vessel only to y 230; the ahead bow lantern, put out in black; the beam bow
// lantern, put out in the sky colour over the large headsail's tip; the after anchor lights, put
// out in black half above the hulls; the beam yard where a set sail lowered takes it with its
// fill; and the forward masthead square over the small headsail's head.
// clang-format off
constexpr std::array<Box, 9> history_spots = {{
    {{ 29, 230}, { 31, 239}},
    {{179, 230}, {181, 239}},
    {{289, 230}, {291, 239}},
    {{287, 162}, {293, 165}},
    {{211, 162}, {214, 165}},
    {{ 27, 157}, { 33, 163}},
    {{287, 157}, {293, 163}},
    {{177, 200}, {184, 200}},
    {{181, 220}, {184, 223}},
}};
// clang-format on

bool in_history_spot(const Framebuffer& screen, int x, int y) {
  for (const Box& spot : history_spots) {
    const test::PixelRect rect = test::pixel_rect(screen, spot.from, spot.to);
    if (x >= rect.left - 1 && x <= rect.right + 1 && y >= rect.top - 1 && y <= rect.bottom + 1) {
      return true;
    }
  }
  return false;
}

// The pixels where the screen differs from the fresh one, as "(x, y) screen/fresh", but for
// black against sky in the history spots. Every lit colour must be the same everywhere.
std::vector<std::string> remains(const Framebuffer& screen, const Framebuffer& fresh) {
  std::vector<std::string> found;
  for (int y = 0; y < Framebuffer::height; ++y) {
    for (int x = 0; x < Framebuffer::width; ++x) {
      const int a = screen.attribute_at(x, y);
      const int b = fresh.attribute_at(x, y);
      if (a == b) continue;
      const bool black_or_sky = (a == black || a == sky) && (b == black || b == sky);
      if (black_or_sky && in_history_spot(screen, x, y)) continue;
      if (found.size() < 8) {
        found.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ") " +
                        std::to_string(a) + "/" + std::to_string(b));
      }
    }
  }
  return found;
}

struct StateCase {
  char length_key;
  char mode_key;
};

std::string keys_of(const StateCase& c) {
  return {c.length_key, c.mode_key};
}

void PrintTo(const StateCase& c, std::ostream* out) {
  *out << keys_of(c);
}

std::vector<StateCase> every_state() {
  std::vector<StateCase> states;
  for (const char length : length_keys) {
    for (const char mode : mode_keys) states.push_back({length, mode});
  }
  return states;
}

class EverySailingState : public ::testing::TestWithParam<StateCase> {};

// One walk through every state followed by this one: each time the picture shows this state's
// lights, sails and rig, and nothing of the state before.
TEST_P(EverySailingState, LooksTheSameAfterEveryOtherState) {
  const StateCase& to = GetParam();
  const Framebuffer fresh = after(keys_of(to));
  ASSERT_EQ(night_seen(fresh), expected_night(to.length_key, to.mode_key));

  const std::vector<StateCase> states = every_state();
  std::string keys;
  for (const StateCase& from : states) keys += keys_of(from) + keys_of(to);
  walk(keys, [&](std::size_t i, const Framebuffer& screen) {
    if (i % 4 != 3) return;
    const std::string from = keys_of(states[i / 4]);
    EXPECT_EQ(night_seen(screen), expected_night(to.length_key, to.mode_key)) << "after " << from;
    EXPECT_EQ(remains(screen, fresh), std::vector<std::string>{}) << "after " << from;
  });
}

std::string expected_length_label(char length_key) {
  constexpr std::array<std::string_view, 6> labels = {">=100m", ">=50m ", "< 50m ",
                                                      "< 20m ", "< 12m ", "<  7m "};
  return std::string(labels.at(length_keys.find(length_key)));
}

TEST_P(EverySailingState, ShowsTheLengthModeAndRule) {
  const StateCase& c = GetParam();
  constexpr std::array<std::string_view, 4> modes = {"Sailing      ", "Motor sailing",
                                                     "Motor        ", " At Anchor   "};
  constexpr std::array<std::string_view, 4> rules = {"25,3c ", "25e,23", "25,23 ", "30    "};
  const std::size_t mode = mode_keys.find(c.mode_key);
  // The mode key last, and the length key after it.
  for (const std::string& keys : {keys_of(c), std::string{c.mode_key, c.length_key}}) {
    SCOPED_TRACE(keys);
    const Framebuffer screen = after(keys);
    EXPECT_EQ(text_at(screen, {13, 44}, 6), expected_length_label(c.length_key));
    EXPECT_EQ(text_at(screen, {13, 56}, 13), modes.at(mode));
    EXPECT_EQ(text_at(screen, {13, 71}, 6), rules.at(mode));
    EXPECT_EQ(glyph_colour(screen, {13, 71}, 2), 14);
  }
}

// "H" sounds the signal of the mode, for 20 m in place of 12 m and 7 m: one prolonged and two
// short blasts under sail, one prolonged blast using the engine, and at anchor the bell, with
// the gong after it from 100 m. Tone for tone as the player sounds it in a session of its own.
TEST_P(EverySailingState, FogSignalIsThePlayersSignalForTheModeAndLength) {
  const StateCase& c = GetParam();
  const int length = length_of(c.length_key);
  const int signal = c.mode_key == 'J' ? 3 : c.mode_key != 'M' ? 1 : length == 100 ? 8 : 7;
  const int player_length = length < 20 ? 20 : length;
  const Walk page = walk(keys_of(c) + "H");
  EXPECT_EQ(page.state.fog_code, signal);
  EXPECT_TRUE(page.state.fog_played);

  HeadlessSession player([&](Services& services) {
    services.screen().set_mode();
    services.screen().set_window(look_window);
    play_fog_signal(services, signal, player_length, PlayerVariant::look);
  });
  ASSERT_EQ(player.finish(), HeadlessSession::Stop::ended);
  ASSERT_FALSE(page.tones.empty());
  EXPECT_EQ(page.tones, player.tones());
}

INSTANTIATE_TEST_SUITE_P(SailingPage, EverySailingState, ::testing::ValuesIn(every_state()),
                         [](const auto& info) { return keys_of(info.param); });

// ---------------------------------------------------------------------------------------------
// The page as it opens, and its menu.

std::string at_column(std::string row, std::size_t column, std::string_view text) {
  row.resize(column - 1, ' ');
  return row + std::string(text);
}

TEST(SailingPageOpening, OpensAsIfCHadBeenPressed) {
  const Walk page = walk("");
  const Framebuffer& opened = page.opened;
  EXPECT_EQ(night_seen(opened), expected_night('C', 'J'));
  EXPECT_EQ(text_at(opened, {13, 44}, 6), "< 50m ");
  EXPECT_EQ(text_at(opened, {13, 56}, 7), "Sailing");
  EXPECT_EQ(text_at(opened, {13, 71}, 5), "25,3c");
  EXPECT_EQ(text_at(opened, {12, 10}, 14), "Sailing Vessel");
  EXPECT_EQ(text_at(opened, {12, 54}, 6), "Mode: ");
  // "C" again shows the same, but for the head of the headsail, which the forward masthead
  // light put out at the opening took and setting the sails gives back.
  EXPECT_EQ(remains(after("C"), opened), std::vector<std::string>{});

  const SailingPageState& state = page.state;
  EXPECT_EQ(state.picture.length, 49);
  EXPECT_EQ(state.picture.mode, SailingMode::sailing);
  EXPECT_EQ(state.previous_mode, SailingMode::sailing);
  EXPECT_EQ(state.fog_code, 3);
  EXPECT_EQ(state.last_mode_key, 'J');
  EXPECT_FALSE(state.large_vessel_shown);
  EXPECT_FALSE(state.picture.day_signal_shown);
  EXPECT_FALSE(state.picture.additional_lights);
}

// Blanking the length, mode and rule boxes leaves the headings above them whole, the
// descender of "Length:" in the bottom pixel row of its cells included.
TEST(SailingPageOpening, TheBarsHeadingsStayWholeOverTheValues) {
  Framebuffer bar_alone;
  HeadlessSession bar([&](Services& services) {
    services.screen().set_mode();
    draw_look_screen(services);
    draw_info_bar(services, "Mode");
    bar_alone = services.screen();
  });
  ASSERT_EQ(bar.finish(), HeadlessSession::Stop::ended);
  constexpr int top = 11 * Framebuffer::cell_height;
  constexpr int bottom = top + Framebuffer::cell_height - 1;
  constexpr int first_x = (40 - 1) * Framebuffer::cell_width;  // "Length:" to the frame
  int descender = 0;
  for (int x = (43 - 1) * Framebuffer::cell_width; x < 43 * Framebuffer::cell_width; ++x) {
    descender += bar_alone.attribute_at(x, bottom) != 0 ? 1 : 0;
  }
  EXPECT_GT(descender, 0) << "the g of Length:";
  const std::vector<Framebuffer> screens = screens_of("AJKLMDH");
  for (std::size_t i = 0; i < screens.size(); ++i) {
    for (int y = top; y <= bottom; ++y) {
      for (int x = first_x; x < Framebuffer::width; ++x) {
        ASSERT_EQ(screens[i].attribute_at(x, y), bar_alone.attribute_at(x, y))
            << "after " << i << " keys, at " << x << ", " << y;
      }
    }
  }
}

TEST(SailingPageOpening, TheMenuReplacesTheVesselList) {
  const Framebuffer screen = walk("").opened;
  const std::vector<std::string> rows = {
      at_column("LENGTH:                   MODE:", 55, "FURTHER INFORMATION:"),
      at_column(" A. 100m or  more.         J. Sailing.", 55, "Press <SPACEBAR>."),
      " B. 50m  or  more.         K. Motor sailing.",
      at_column(" C. Less than  50m.        L. Under power only.", 55, "S. Reselect vessel."),
      " D. Less than  20m.        M. At anchor.",
      at_column(at_column(" E. Less than  12m.", 27, "SIGNALS:"), 55, "Q. To quit."),
      " F. Less than   7m.        G. Additional lights.",
      at_column("", 28, "H. Fog signal."),
      at_column(at_column("", 28, "I. Day signal."), 50, "Enter your choice....."),
      "",
      "",
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = 15 + static_cast<int>(i);
    EXPECT_EQ(test::trimmed(test::row_text(screen, row)), rows[i]) << "row " << row;
  }
  struct Colour {
    TextCell cell;
    std::size_t length;
    int colour;
  };
  for (const Colour& c : std::vector<Colour>{{{15, 1}, 7, red},
                                             {{15, 27}, 5, red},
                                             {{15, 55}, 20, red},
                                             {{20, 27}, 8, red},
                                             {{16, 2}, 17, green},
                                             {{21, 28}, 20, green},
                                             {{16, 55}, 17, green},
                                             {{22, 28}, 14, green},
                                             {{18, 55}, 19, 14},
                                             {{23, 50}, 22, 14},
                                             {{20, 55}, 11, 5}}) {
    EXPECT_EQ(glyph_colour(screen, c.cell, c.length), c.colour)
        << "row " << c.cell.row << " column " << c.cell.column;
  }
}

// ---------------------------------------------------------------------------------------------
// The red-over-green lights: only over 20 m while sailing; they stay until a step puts the
// masthead pair out or shows its white light.

TEST(SailingAdditionalLights, GAddsRedOverGreenOnlyOver20mUnderSail) {
  for (const std::string_view keys : {"AJ", "BJ", "CJ"}) {
    SCOPED_TRACE(keys);
    const Walk page = walk(std::string(keys) + "G");
    EXPECT_EQ(night_seen(page.last).red_over_green, 3);
    EXPECT_TRUE(page.state.picture.additional_lights);
  }
  // Anywhere else "G" only redraws, as the letters the menu does not name do.
  for (const std::string_view keys : {"DJ", "EJ", "FJ", "AK", "CK", "AL", "AM", "FM"}) {
    for (const char key : {'G', 'N', 'O', 'P', 'R'}) {
      SCOPED_TRACE(std::string(keys) + key);
      const std::vector<Framebuffer> screens = screens_of(std::string(keys) + key);
      EXPECT_EQ(screens[3].attributes(), screens[2].attributes());
    }
  }
}

TEST(SailingAdditionalLights, StayThroughLengthsOver20mTheDayPictureAndFogUntilPutOut) {
  struct Case {
    std::string_view keys;  // after "AJG"
    bool stays;
    // The same state with the pair added last, when the bar reads the same.
    std::string_view added_last;
  };
  const std::vector<Case> cases = {
      {"B", true, "BJG"},   {"C", true, "CJG"}, {"CA", true, "AJG"}, {"N", true, "AJG"},
      {"IA", true, "AJG"},  {"J", true, "AJG"}, {"G", true, "AJG"},  {"H", true, ""},
      {"HC", true, ""},     {"D", false, "DJ"}, {"E", false, "EJ"},  {"F", false, "FJ"},
      {"K", false, "AK"},   {"L", false, "AL"}, {"M", false, "AM"},  {"KJ", false, "AKJ"},
      {"MJ", false, "AMJ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const Walk page = walk("AJG" + std::string(c.keys));
    EXPECT_EQ(page.state.picture.additional_lights, c.stays);
    EXPECT_EQ(night_seen(page.last).red_over_green, c.stays ? 3 : 0);
    if (!c.added_last.empty()) {
      EXPECT_EQ(remains(page.last, after(c.added_last)), std::vector<std::string>{});
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The deck lights of a vessel of 100 m or more at anchor: on with that length at anchor, off
// again with another length or mode, and on again when she comes back to it.

int deck_light_pixels(const Framebuffer& screen) {
  const test::PixelRect hulls = test::pixel_rect(screen, {0, 163}, {319, 149});
  int count = 0;
  for (int y = hulls.top; y <= hulls.bottom; ++y) {
    for (int x = hulls.left; x <= hulls.right; ++x) count += screen.attribute_at(x, y) == 14;
  }
  return count;
}

TEST(SailingDeckLights, LitAt100mAtAnchorAndPutOutByAnyOtherState) {
  struct Case {
    std::string_view keys;
    bool lit;
    std::string_view same_as;  // the state reached straight from the opening, when the same
  };
  const std::vector<Case> cases = {
      {"AM", true, ""},     {"MA", true, ""},   {"AMH", true, ""},    {"AMBA", true, "AM"},
      {"AMIM", true, "AM"}, {"BM", false, ""},  {"AMB", false, "BM"}, {"AMC", false, "CM"},
      {"AMJ", false, ""},   {"AMK", false, ""}, {"AML", false, ""},   {"AMI", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const Framebuffer screen = after(c.keys);
    EXPECT_EQ(deck_light_pixels(screen) > 0, c.lit);
    if (!c.same_as.empty() && c.same_as != c.keys) {
      EXPECT_EQ(remains(screen, after(c.same_as)), std::vector<std::string>{});
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The fog signal's colours, the key after it and the rule it leaves.

TEST(SailingFogSignal, SoundsInTheFogColoursAndTheNextKeyWipesItsLine) {
  test::LookSession look;
  HeadlessSession& session = look.session;
  session.type("B");
  ASSERT_EQ(session.run(), HeadlessSession::Stop::idle);
  const Framebuffer& screen = session.screen();
  session.type("H");
  ASSERT_EQ(session.wait(0.5), HeadlessSession::Stop::time);
  EXPECT_EQ(screen.palette().at(1), 56);
  EXPECT_EQ(screen.palette().at(12), 56);
  EXPECT_EQ(text_at(screen, {1, 1}, 37), "FOG SIGNAL - Interval:  <= 2 minutes.");
  ASSERT_EQ(session.run(), HeadlessSession::Stop::idle);
  EXPECT_EQ(screen.palette().at(1), 1);
  EXPECT_EQ(screen.palette().at(12), 72 & 63);

  // A key that draws the vessel no new sky: the line is wiped to the night sky.
  session.type("D");
  ASSERT_EQ(session.run(), HeadlessSession::Stop::idle);
  const test::PixelRect fog_line = test::pixel_rect(screen, {0, 240}, {319, 249});
  int not_sky = 0;
  for (int y = fog_line.top; y <= fog_line.bottom; ++y) {
    for (int x = fog_line.left; x <= fog_line.right; ++x)
      not_sky += screen.attribute_at(x, y) != sky;
  }
  EXPECT_EQ(not_sky, 0);
  EXPECT_EQ(text_at(screen, {13, 71}, 5), "25   ");
  EXPECT_EQ(night_seen(screen), expected_night('D', 'J'));
}

// The key after a signal leaves the picture strip as the same keys without the signal leave
// it: nothing of the horn, the bell or the gong, nor of the interval line, and nothing of the
// vessel wiped with them (her mast tops and the large rig's sails stand just below the line).
TEST(SailingFogSignal, TheNextKeyLeavesNothingOfTheSignalAndAllOfTheVessel) {
  for (const std::string_view keys :
       {"C", "DJ", "EK", "FL", "AJ", "AK", "AL", "AM", "CM", "AKJ", "AJG", "AMJ", "BL"}) {
    SCOPED_TRACE(keys);
    const Framebuffer with_signal = after(std::string(keys) + "HN");
    const Framebuffer without = after(std::string(keys) + "N");
    const test::PixelRect strip = test::pixel_rect(without, {0, 141}, {319, 249});
    for (int y = strip.top; y <= strip.bottom; ++y) {
      for (int x = 0; x < Framebuffer::width; ++x) {
        ASSERT_EQ(with_signal.attribute_at(x, y), without.attribute_at(x, y)) << x << ", " << y;
      }
    }
  }
}

TEST(SailingFogSignal, HTwiceSoundsTwoSignalsBothInTheFogColours) {
  const Walk page = walk("MHH");
  HeadlessSession player([](Services& services) {
    services.screen().set_mode();
    services.screen().set_window(look_window);
    play_fog_signal(services, 7, 49, PlayerVariant::look);
    play_fog_signal(services, 7, 49, PlayerVariant::look);
  });
  ASSERT_EQ(player.finish(), HeadlessSession::Stop::ended);
  EXPECT_EQ(page.tones, player.tones());
  // Each ringing: 17 quick strokes and a closing one, about 5 s from the first stroke to the end
  // of the last (Rule 35(g)), then a second's silence before the next.
  ASSERT_EQ(page.tones.size(), 36U);
  const auto ends_us = [](const ToneRecord& tone) {
    return tone.start_us + tone_duration_us(tone.duration_ticks);
  };
  const std::int64_t ringing_us = ends_us(page.tones[17]) - page.tones[0].start_us;
  EXPECT_GE(ringing_us, 4'500'000);
  EXPECT_LE(ringing_us, 5'500'000);
  EXPECT_EQ(ends_us(page.tones[35]) - page.tones[18].start_us, ringing_us);
  EXPECT_EQ(page.tones[18].start_us - ends_us(page.tones[17]), 1'000'000);

  // Halfway through each signal of 6.08 s the sky is in the grey of fog; after the second it
  // is night again.
  HeadlessSession session([](Services& services) {
    services.screen().set_mode();
    draw_look_screen(services);
    SailingPageState state = open_sailing_page(services);
    for (const char key : std::string_view("MHH")) act_on_sailing_key(services, state, key);
  });
  std::vector<int> sky_colours;
  for (const double at_s : {3.0, 9.1}) {
    ASSERT_EQ(session.wait(at_s - session.now_s()), HeadlessSession::Stop::time);
    sky_colours.push_back(session.screen().palette().at(1));
  }
  ASSERT_EQ(session.finish(), HeadlessSession::Stop::ended);
  EXPECT_NEAR(session.now_s(), 2 * (4.59 + (9 / ticks_per_second) + 1), 1e-6);
  sky_colours.push_back(session.screen().palette().at(1));
  EXPECT_EQ(sky_colours, (std::vector<int>{56, 56, 1}));
}

// After a fog signal the next key that redraws shows rule "25" in every mode, until a mode key
// shows the mode's own rule again.
TEST(SailingFogSignal, LeavesRule25UntilAModeKey) {
  struct Case {
    std::string_view keys;
    std::string_view rule;
  };
  const std::vector<Case> cases = {
      {"CJHA", "25    "},  {"CKHB", "25    "},  {"CLHD", "25    "},  {"CMHF", "25    "},
      {"CMHNC", "25    "}, {"CJHIC", "25    "}, {"CJH C", "25    "}, {"CJHAK", "25e,23"},
      {"CKHJ", "25,3c "},  {"CJHM", "30    "},  {"CJHAL", "25,23 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text_at(after(c.keys), {13, 71}, 6), c.rule) << c.keys;
  }
}

// ---------------------------------------------------------------------------------------------
// The day picture of every mode, small rig and large.

TEST(SailingDaySignal, EachModeShowsItsDaySignalAndAnyOtherKeyGoesBackToTheNight) {
  for (const char length_key : {'C', 'A'}) {
    for (const char mode_key : mode_keys) {
      const std::string state{length_key, mode_key};
      SCOPED_TRACE(state);
      const Walk page = walk(state + "I");
      EXPECT_TRUE(page.state.picture.day_signal_shown);
      const std::vector<Framebuffer> screens = screens_of(state + "II" + mode_key);
      const Framebuffer& day = screens[3];
      const bool under_way = mode_key != 'M';
      const bool carries_sail = mode_key == 'J' || mode_key == 'K';
      EXPECT_EQ(attribute_at(day, {100, 230}), day_sky);
      EXPECT_EQ(attribute_at(day, {190, 155}), light_green);
      EXPECT_EQ(attribute_at(day, {168, 200}), carries_sail ? white : day_sky);
      EXPECT_EQ(attribute_at(day, {160, 243}), length_key == 'A' ? brown : day_sky);
      for (const WorldPoint cone :
           {WorldPoint{36, 197}, WorldPoint{178, 197}, WorldPoint{288, 197}}) {
        EXPECT_EQ(attribute_at(day, cone) == black, mode_key == 'K') << cone.x;
      }
      const bool wake = has_colour_in(day, {0, 141}, {319, 152}, white);
      EXPECT_EQ(wake, under_way);
      // At anchor the black ball forward and the cables; no lights.
      for (const WorldPoint ball :
           {WorldPoint{31, 190}, WorldPoint{191, 190}, WorldPoint{291, 190}}) {
        EXPECT_EQ(attribute_at(day, ball) == black, !under_way) << ball.x;
      }
      EXPECT_EQ(has_colour_in(day, {219, 154}, {221, 156}, brown), !under_way);
      // No light of the night is left on the day picture.
      for (const int colour : {green, red}) {
        EXPECT_FALSE(has_colour_in(day, {0, 141}, {319, 249}, colour)) << colour;
      }

      // "I" again changes nothing; the mode key after it brings the night picture back.
      EXPECT_EQ(screens[4].attributes(), day.attributes());
      const Framebuffer fresh = after(state);
      EXPECT_EQ(night_seen(screens[5]), expected_night(length_key, mode_key));
      EXPECT_EQ(remains(screens[5], fresh), std::vector<std::string>{});
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The keys the page takes, and the ways out.

TEST(SailingPageKeys, AcceptsAToSAndTheSpaceBar) {
  for (int code = 1; code < 128; ++code) {
    const char key = static_cast<char>(code);
    const bool expected = (key >= 'A' && key <= 'S') || key == ' ';
    EXPECT_EQ(sailing_page_accepts(std::string_view(&key, 1)), expected) << code;
  }
  EXPECT_FALSE(sailing_page_accepts(""));
  EXPECT_FALSE(sailing_page_accepts(std::string_view("\0A", 2)));
}

TEST(SailingPageKeys, TheSpaceBarShowsTheLastModesFurtherInformation) {
  for (const auto& [keys, first_line] :
       {std::pair{std::string_view(""), std::string_view("The term SAILING  VESSEL  means  any")},
        std::pair{std::string_view("AK"), std::string_view("A vessel proceeding under sail  when")},
        std::pair{std::string_view("ML"),
                  std::string_view("A sailing vessel with her sails  down")}}) {
    HeadlessSession session([](Services& services) {
      services.screen().set_mode();
      static_cast<void>(sailing_page(services));
    });
    session.type(std::string(keys) + " ");
    ASSERT_EQ(session.run(), HeadlessSession::Stop::idle);
    EXPECT_EQ(text_at(session.screen(), {15, 25}, first_line.size()), first_line) << keys;
    EXPECT_FALSE(session.ended());
  }
}

TEST(SailingPageKeys, TheSpaceBarDrawsTheMenuAgainAndKeepsTheState) {
  const std::vector<Framebuffer> screens = screens_of("AK ");
  EXPECT_EQ(screens[3].attributes(), screens[2].attributes());
  const Walk page = walk("AK ");
  EXPECT_EQ(page.state.picture.mode, SailingMode::motor_sailing);
  EXPECT_EQ(page.state.previous_mode, SailingMode::motor_sailing);
  EXPECT_EQ(page.state.last_mode_key, 'K');
  // Over a menu area painted over, the menu comes back whole.
  const Walk painted = walk(" ", {}, [](Services& services) {
    services.screen().filled_box({0, 0}, {320, 114}, 5);
  });
  EXPECT_EQ(painted.last.attributes(), painted.opened.attributes());
}

TEST(SailingPageKeys, SAndQHandOverWithoutDrawingSRestoresThePalette) {
  for (const char key : {'S', 'Q'}) {
    SCOPED_TRACE(key);
    std::vector<Framebuffer> screens;
    const Walk page = walk(
        std::string{'A', 'K', key},
        [&](std::size_t, const Framebuffer& screen) { screens.push_back(screen); },
        [](Services& services) { services.screen().set_palette(12, 56); });
    EXPECT_EQ(page.results.back(), key == 'S' ? Screen::look : Screen::main_menu);
    EXPECT_EQ(page.results.front(), std::nullopt);
    EXPECT_EQ(screens[2].attributes(), screens[1].attributes());
    EXPECT_EQ(screens[2].palette().at(12), key == 'S' ? 8 : 56);
  }
}

// Through Look and the page's own wait: "B" in the vessel list opens the page, letters are
// folded to capitals, keys outside the page's set are dropped, and the marker blinks on the
// first dot of the prompt.
TEST(SailingPageKeys, ThePagesWaitFoldsLettersDropsOtherKeysAndBlinksOnThePrompt) {
  for (const std::string_view way_out : {"s", "q"}) {
    SCOPED_TRACE(way_out);
    test::LookSession look;
    HeadlessSession& session = look.session;
    session.type("B");
    ASSERT_EQ(session.run(), HeadlessSession::Stop::idle);
    const Framebuffer& screen = session.screen();
    EXPECT_EQ(text_at(screen, {23, 50}, 17), "Enter your choice");
    ASSERT_EQ(session.wait(0.05), HeadlessSession::Stop::time);
    EXPECT_EQ(text_at(screen, {23, 67}, 1), ">");
    EXPECT_EQ(glyph_colour(screen, {23, 67}), green);

    session.type("a");
    ASSERT_EQ(session.run(), HeadlessSession::Stop::idle);
    EXPECT_EQ(text_at(screen, {13, 44}, 6), ">=100m");
    const std::vector<Attribute> before = screen.attributes();
    session.type("T1Z\r");
    ASSERT_EQ(session.run(), HeadlessSession::Stop::idle);
    EXPECT_EQ(session.keys_waiting(), 0U);
    EXPECT_EQ(screen.attributes(), before);

    session.type(way_out);
    EXPECT_EQ(session.run(), HeadlessSession::Stop::ended);
    EXPECT_EQ(look.next, way_out == "s" ? Screen::look : Screen::main_menu);
  }
}

}  // namespace
}  // namespace tolvane
