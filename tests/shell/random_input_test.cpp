// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random keys of every kind, in bursts, through every screen the program has: no crash, no
// sanitizer report, and memory that stays flat however long it runs.
#include <gtest/gtest.h>

#include <malloc.h>

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "platform/font.hpp"
#include "platform/headless.hpp"
#include "platform/keys.hpp"
#include "shell/program.hpp"
#include "support/colours.hpp"

namespace {

using tolvane::test::colours::day_sky;

using tolvane::HeadlessSession;
using tolvane::Key;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool heap_is_measurable = false;  // freed memory sits in the sanitizer's quarantine
#else
constexpr bool heap_is_measurable = true;
#endif

class RandomKeys {
 public:
  explicit RandomKeys(std::uint32_t seed) : engine_(seed) {}

  Key next() {
    const int kind = pick(0, 19);
    if (kind < 14) return single(static_cast<char>(pick(32, 126)));
    if (kind < 17) return extended[static_cast<std::size_t>(pick(0, extended.size() - 1))];
    return single(controls[static_cast<std::size_t>(pick(0, controls.size() - 1))]);
  }

  // A key that Look's screens take, or that leads to Look from the menu, more often than the
  // rest: random keys alone seldom stay in Look long enough to switch its toggles.
  Key next_for_look() {
    static constexpr std::string_view look_keys =
        "ABCDEFGHIJKLMNSQ abcdefghijklmnsq IJK JK JK NNn 0Yy";
    if (pick(0, 9) < 2) return next();
    return single(look_keys[static_cast<std::size_t>(pick(0, look_keys.size() - 1))]);
  }

  // Mostly single keys, sometimes a burst far longer than any keyboard queue holds.
  int burst_length() { return pick(0, 9) < 7 ? 1 : pick(2, 40); }

 private:
  static Key single(char character) { return Key(1, character); }  // NOLINT: braces change it

  int pick(int low, std::size_t high) {
    return std::uniform_int_distribution<int>(low, static_cast<int>(high))(engine_);
  }

  static inline const std::array<Key, 12> extended = {
      tolvane::extended_key(tolvane::ExtendedKey::up),
      tolvane::extended_key(tolvane::ExtendedKey::down),
      tolvane::extended_key(tolvane::ExtendedKey::left),
      tolvane::extended_key(tolvane::ExtendedKey::right),
      tolvane::extended_key(tolvane::ExtendedKey::home),
      tolvane::extended_key(tolvane::ExtendedKey::end),
      tolvane::extended_key(tolvane::ExtendedKey::page_up),
      tolvane::extended_key(tolvane::ExtendedKey::page_down),
      tolvane::extended_key(tolvane::ExtendedKey::insert),
      tolvane::extended_key(tolvane::ExtendedKey::del),
      tolvane::extended_key(tolvane::ExtendedKey::f1),
      tolvane::extended_key(tolvane::ExtendedKey::f12),
  };
  static constexpr std::array<char, 5> controls = {'\r', '\x1b', '\b', '\t', ' '};
  std::mt19937 engine_;
};

std::size_t heap_in_use() {
  return mallinfo2().uordblks;
}

// How often each screen was seen, by a heading or a prompt it shows.
using ScreensSeen = std::map<std::string, int>;

// The headings and prompts looked for: (row, column, text), and the one colour the text must
// be in where that tells a state apart (0: any colour).
struct ScreenMark {
  std::size_t row;
  std::size_t column;
  std::string_view text;
  int colour = 0;
};
constexpr std::array<ScreenMark, 11> screen_marks = {{
    {2, 32, "M E N U"},
    {1, 32, "RANGE SELECTION"},
    {2, 8, "TYPE OF VESSEL"},
    {2, 8, "Vessel's Length"},
    {2, 8, "   ASPECT"},
    {2, 8, "  SPEED"},
    {2, 8, "FOG SIGNALS"},
    {2, 8, "VESSEL OR OBJECT BEING TOWED"},
    {2, 8, "F O G  S I G N A L"},
    {23, 20, "* Press <SPACEBAR> -or-"},
    {2, 25, "H O W    Y O U    S C O R E D"},
}};

// Look: the vessel list, every category's name in the bar, the fog signal's line, the fishing
// vessel's two toggles, the hampered tow switched on, the trawler's page, further information,
// getting started, the sailing vessel's page, the whistle-signals page with a signal named in
// the bar and its first information page, and the second list with each of its vessels and the
// fog line that says what the small vessel or the unmanned tow sounds.
constexpr std::array<ScreenMark, 30> look_marks = {{
    {22, 21, "Enter letter to LOOK at a vessel"},
    {12, 10, "Power Driven"},
    {12, 10, "FISHING other"},
    {12, 10, "  TRAWLER"},
    {12, 10, "Engaged in"},
    {12, 10, "Engaged on"},
    {12, 10, " Vessel Aground"},
    {12, 10, " Constrained by"},
    {12, 10, "Engaged in Dredging"},
    {12, 10, " Restricted in her Ability"},
    {12, 10, "Not Under Command"},
    {12, 10, "Vessel engaged  in"},
    {1, 1, "FOG SIGNAL - Interval:"},
    {21, 1, " J. Purse Seining.", 15},
    {22, 1, " K. Gear extending MORE than 150m.", 15},
    {21, 2, "K. Hampered by Tow.", 15},
    {15, 10, "ADDITIONAL SIGNALS FOR TRAWLERS"},
    {23, 25, "   PRESS <SPACEBAR> TO CONTINUE"},
    {15, 35, "GETTING  STARTED"},
    {23, 50, "Enter your choice", 14},
    {15, 1, "IN SIGHT, Rule 34(a):"},
    {13, 10, "34(", 14},
    {15, 15, "IN SIGHT, Rule 34(a): a power-driven"},
    {21, 60, "MORE VESSELS"},
    {12, 10, "Power Driven, small"},
    {12, 10, "AIR-CUSHION vessel"},
    {12, 10, "WING-IN-GROUND craft"},
    {12, 10, "Vessel or Object"},
    {12, 10, "Engaged in DIVING"},
    {1, 1, "FOG: "},
}};

// The day view shows as the light-blue sky at the top of Look's picture strip.
constexpr std::string_view day_view_seen = "day view";

// Whether the cells show the text, each character's glyph in one colour on black. Cheaper than
// reading back the whole grid, and stops at the first cell that differs.
bool shows_text(const tolvane::Framebuffer& screen, const ScreenMark& mark) {
  using tolvane::Framebuffer;
  for (std::size_t i = 0; i < mark.text.size(); ++i) {
    const tolvane::Glyph& glyph = tolvane::glyph_for(static_cast<unsigned char>(mark.text[i]));
    const int left = static_cast<int>(mark.column - 1 + i) * Framebuffer::cell_width;
    const int top = static_cast<int>(mark.row - 1) * Framebuffer::cell_height;
    int ink = mark.colour;
    for (int r = 0; r < Framebuffer::cell_height; ++r) {
      for (int c = 0; c < Framebuffer::cell_width; ++c) {
        const int attribute = screen.attribute_at(left + c, top + r);
        const bool lit = (glyph.at(static_cast<std::size_t>(r)) & (0x80U >> c)) != 0;
        if (lit != (attribute != 0) || (lit && ink != 0 && attribute != ink)) return false;
        if (lit) ink = attribute;
      }
    }
  }
  return true;
}

void note_marks(const tolvane::Framebuffer& screen, std::span<const ScreenMark> marks,
                ScreensSeen& seen) {
  for (const ScreenMark& mark : marks) {
    if (shows_text(screen, mark)) ++seen[std::string(mark.text)];
  }
}

void note_screen(const tolvane::Framebuffer& screen, ScreensSeen& seen) {
  note_marks(screen, screen_marks, seen);
  note_marks(screen, look_marks, seen);
  if (screen.attribute_at(320, 40) == day_sky) ++seen[std::string(day_view_seen)];
}

// Feeds `count` keys, starting a new run whenever the program ends (choice "5" confirmed), and
// looks at every screen the keys lead to. Returns how many runs it took.
// Which kind of keys to feed.
using KeyKind = Key (RandomKeys::*)();

int feed_random_keys(RandomKeys& keys, KeyKind kind, int count, ScreensSeen& seen) {
  int runs = 0;
  auto session = std::make_unique<HeadlessSession>(tolvane::run_program);
  ++runs;
  for (int fed = 0; fed < count;) {
    const int burst = keys.burst_length();
    for (int i = 0; i < burst; ++i) session->key((keys.*kind)());
    fed += burst;
    if (session->run() == HeadlessSession::Stop::ended) {
      session = std::make_unique<HeadlessSession>(tolvane::run_program);
      ++runs;
    } else {
      note_screen(session->screen(), seen);
    }
  }
  return runs;
}

TEST(RandomInput, HundredThousandKeysThroughEveryScreen) {
  RandomKeys keys(20261222);
  ScreensSeen seen;
  feed_random_keys(keys, &RandomKeys::next, 10'000, seen);
  const std::size_t heap_after_warm_up = heap_in_use();

  const int runs = feed_random_keys(keys, &RandomKeys::next, 100'000, seen);
  RecordProperty("runs", runs);
  // The keys reach every screen: the quizzes at every level, with their pauses, fog signals
  // and results pages, and the range selection.
  for (const ScreenMark& mark : screen_marks) {
    EXPECT_GT(seen[std::string(mark.text)], 0) << "never saw \"" << mark.text << '"';
  }

  if (heap_is_measurable) {
    // Whatever a run leaves behind would grow with the number of keys and runs.
    const auto growth =
        static_cast<long long>(heap_in_use()) - static_cast<long long>(heap_after_warm_up);
    EXPECT_LT(growth, 256 * 1024) << "heap grew by " << growth << " bytes";
  }
}

// Keys weighted toward Look's: every category, the lengths and speeds, the fog signal, the
// toggles, another ship and the way back to the menu, with random keys of every kind among
// them.
TEST(RandomInput, LookKeysThroughEveryLookScreen) {
  RandomKeys keys(20261223);
  ScreensSeen seen;
  feed_random_keys(keys, &RandomKeys::next_for_look, 120'000, seen);
  for (const ScreenMark& mark : look_marks) {
    EXPECT_GT(seen[std::string(mark.text)], 0) << "never saw \"" << mark.text << '"';
  }
  EXPECT_GT(seen[std::string(day_view_seen)], 0) << "never saw the day view";
}

}  // namespace
