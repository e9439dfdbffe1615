// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The question pool: the group lists behind the quiz ranges, the answer blocks against the
// question pages, the fog items, and the vessel pictures as they come out on the screen.
#include "quiz/question_pool.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/light_slots.hpp"
#include "data/question_page_texts.hpp"
#include "data/quiz_ranges.hpp"
#include "platform/framebuffer.hpp"
#include "platform/services.hpp"
#include "support/colours.hpp"
#include "support/drawing_canvas.hpp"

namespace tolvane {
namespace {

using test::colours::quiz_grey;
using test::colours::quiz_sea;
using test::colours::quiz_sky;

using test::attribute_at;
using test::pixel_rect;
using test::PixelRect;
using test::render_quiz;

constexpr int last_day_entry = 20;

// The answer letters a page offers: the capital that starts a choice line, followed by "," (or
// "." on the fog-signal page), in the order of the lines.
std::string letters_of(QuestionPage page) {
  std::string letters;
  for (const PageLine& line : question_page_text(page).lines) {
    const std::string_view text = line.text;
    if (text.size() >= 2 && text[0] >= 'A' && text[0] <= 'Z' && (text[1] == ',' || text[1] == '.'))
      letters += text[0];
  }
  return letters;
}

// Whether the page offers every accepted letter of the answer.
bool offers(QuestionPage page, std::string_view answer) {
  const std::string letters = letters_of(page);
  return !answer.empty() && std::ranges::all_of(answer, [&](char letter) {
    return letters.find(letter) != std::string::npos;
  });
}

int entry_at(int group, int position) {
  return std::get<int>(look_up_position(group, position));
}

// Each picture as the quiz shows it, drawn once for all the tests.
const Framebuffer& picture_of(int entry) {
  static const std::vector<Framebuffer> pictures = [] {
    std::vector<Framebuffer> drawn;
    for (int e = 1; e <= vessel_entry_count; ++e) {
      drawn.push_back(render_quiz([e](Services& services) { draw_vessel_picture(services, e); }));
    }
    return drawn;
  }();
  return pictures.at(static_cast<std::size_t>(entry - 1));
}

PixelRect picture_area(const Framebuffer& screen) {
  return pixel_rect(screen, {15, 90}, {285, 200});
}

PixelRect slot_box(const Framebuffer& screen, std::size_t slot_index) {
  const Point corner = light_slots.at(slot_index);
  return pixel_rect(screen, {static_cast<double>(corner.x), static_cast<double>(corner.y)},
                    {corner.x + 6.0, corner.y + 3.0});
}

int count_in(const Framebuffer& screen, const PixelRect& rect, Attribute attribute) {
  int count = 0;
  for (int y = rect.top; y <= rect.bottom; ++y) {
    for (int x = rect.left; x <= rect.right; ++x) count += screen.attribute_at(x, y) == attribute;
  }
  return count;
}

int pixels_in(const PixelRect& rect) {
  return (rect.right - rect.left + 1) * (rect.bottom - rect.top + 1);
}

// ---------------------------------------------------------------------------------------------
// Group lists and quiz ranges

TEST(PoolGroups, SizesOfTheThreeLists) {
  EXPECT_EQ(group_size(1), 63);
  EXPECT_EQ(group_size(2), 26);
  EXPECT_EQ(group_size(3), 53);
  EXPECT_EQ(group_size(0), 0);
  EXPECT_EQ(group_size(4), 0);
}

TEST(PoolGroups, GroupOneHoldsTheEntriesAtTheirOwnPositionsThenTheFogItems) {
  for (int position = 1; position <= vessel_entry_count; ++position) {
    EXPECT_EQ(look_up_position(1, position), PoolItem{position}) << "position " << position;
  }
  for (int position = 54; position <= 63; ++position) {
    const PoolItem item = look_up_position(1, position);
    ASSERT_TRUE(std::holds_alternative<char>(item)) << "position " << position;
    const char letter = std::get<char>(item);
    EXPECT_EQ(letter, static_cast<char>('A' + position - 54)) << "position " << position;
    EXPECT_EQ(fog_item(letter).letter, letter);
  }
}

TEST(PoolGroups, GroupTwoHasEntry26TwiceAndEveryOtherEntryOnce) {
  EXPECT_EQ(entry_at(2, 1), 26);
  EXPECT_EQ(entry_at(2, 12), 26);
  std::multiset<int> entries;
  for (int position = 1; position <= group_size(2); ++position) {
    const int entry = entry_at(2, position);
    EXPECT_GE(entry, 1);
    EXPECT_LE(entry, vessel_entry_count);
    entries.insert(entry);
  }
  for (const int entry : entries) EXPECT_EQ(entries.count(entry), entry == 26 ? 2U : 1U) << entry;
}

TEST(PoolGroups, GroupThreeHoldsEveryVesselEntryOnce) {
  std::multiset<int> entries;
  for (int position = 1; position <= group_size(3); ++position) {
    entries.insert(entry_at(3, position));
  }
  std::multiset<int> every_entry;
  for (int entry = 1; entry <= vessel_entry_count; ++entry) every_entry.insert(entry);
  EXPECT_EQ(entries, every_entry);
}

// The quiz draws positions first_item to last_item of the range's group: each must be there.
TEST(QuizRanges, EveryRangeLiesInsideItsGroup) {
  for (const QuizRange& range : quiz_ranges) {
    SCOPED_TRACE(range.range_text);
    EXPECT_GE(range.first, 1);
    EXPECT_LE(range.last, group_size(range.group));
    for (int position = range.first; position <= range.last; ++position) {
      EXPECT_NO_THROW(static_cast<void>(look_up_position(range.group, position))) << position;
    }
  }
}

// The ranges over group 3 are named by category; the type answers of their entries say which
// category each vessel is.
TEST(QuizRanges, GroupThreeRangesHoldTheVesselsTheirTextsName) {
  struct Category {
    char key;
    std::string_view types;
  };
  const std::vector<Category> categories = {
      {'6', "FGHJ"},   // pilot and fishing vessels
      {'7', "AIMPL"},  // power-driven, sailing, at anchor, aground (and two constrained)
      {'8', "ENKDL"},  // restricted, dredging, mine clearance, not under command, constrained
      {'9', "BC"},     // towing
  };
  for (const Category& category : categories) {
    const QuizRange& range = quiz_range_for_key(category.key);
    ASSERT_EQ(range.group, 3);
    for (int position = range.first; position <= range.last; ++position) {
      const int entry = entry_at(3, position);
      const std::string_view type = answer_block(entry).type_answer;
      EXPECT_NE(category.types.find(type), std::string_view::npos)
          << range.range_text << ": position " << position << ", entry " << entry << " is " << type;
    }
  }
}

TEST(QuizRanges, DayLightAndFogRangesHoldOnlyTheirKindOfQuestion) {
  for (int position = quiz_range_for_key('3').first; position <= quiz_range_for_key('3').last;
       ++position) {
    EXPECT_LE(entry_at(1, position), last_day_entry) << position;
  }
  for (int position = quiz_range_for_key('4').first; position <= quiz_range_for_key('4').last;
       ++position) {
    EXPECT_GT(entry_at(1, position), last_day_entry) << position;
  }
  for (int position = quiz_range_for_key('5').first; position <= quiz_range_for_key('5').last;
       ++position) {
    EXPECT_TRUE(std::holds_alternative<char>(look_up_position(1, position))) << position;
  }
}

// ---------------------------------------------------------------------------------------------
// Answer blocks and fog items

// Every accepted letter must be one its page offers, or the question could never be answered.
// "R" is on the type page but refused at the second attempt, "Q" quits at the first and "O"
// is on no page, so no type answer uses them.
TEST(AnswerBlocks, EveryAnswerIsALetterOfItsPage) {
  for (int entry = 1; entry <= vessel_entry_count; ++entry) {
    SCOPED_TRACE("entry " + std::to_string(entry));
    const AnswerBlock& block = answer_block(entry);
    EXPECT_TRUE(offers(QuestionPage::type, block.type_answer)) << block.type_answer;
    EXPECT_EQ(block.type_answer.find_first_of("OQR"), std::string_view::npos) << block.type_answer;
    EXPECT_TRUE(offers(QuestionPage::fog, block.fog_answer)) << '"' << block.fog_answer << '"';
    if (!block.length_answer.empty()) {
      EXPECT_TRUE(offers(QuestionPage::length, block.length_answer)) << block.length_answer;
    }
    if (!block.aspect_answer.empty()) {
      EXPECT_TRUE(offers(QuestionPage::aspect, block.aspect_answer)) << block.aspect_answer;
    } else {
      EXPECT_EQ(block.outline_number, 0) << "an outline is revealed only after the aspect";
    }
    if (!block.speed_answer.empty()) {
      EXPECT_TRUE(offers(QuestionPage::doing, block.speed_answer)) << block.speed_answer;
    }
    if (block.extra_kind == ExtraKind::fishing) {
      EXPECT_TRUE(offers(QuestionPage::fishing, block.occupation_answer))
          << block.occupation_answer;
    } else if (block.extra_kind == ExtraKind::towing) {
      EXPECT_TRUE(offers(QuestionPage::towing, block.occupation_answer)) << block.occupation_answer;
    } else {
      EXPECT_EQ(block.occupation_answer, "") << "no occupation page is shown to answer it";
    }
  }
}

// The right answer of a fog item is its own letter, and the fog-signal page lists the ten
// signals in the order of the items.
TEST(FogItems, StandOnTheFogSignalPageInTheirOrder) {
  std::string item_letters;
  for (char letter = 'A'; letter <= 'J'; ++letter) item_letters += fog_item(letter).letter;
  EXPECT_EQ(item_letters, "ABCDEFGHIJ");
  EXPECT_EQ(letters_of(QuestionPage::fog_signal), item_letters);
}

TEST(QuestionPool, LookUpsOutsideThePoolThrow) {
  EXPECT_THROW(static_cast<void>(look_up_position(1, 0)), std::out_of_range);
  EXPECT_THROW(static_cast<void>(look_up_position(1, 64)), std::out_of_range);
  EXPECT_THROW(static_cast<void>(look_up_position(2, 27)), std::out_of_range);
  EXPECT_THROW(static_cast<void>(look_up_position(3, 54)), std::out_of_range);
  EXPECT_THROW(static_cast<void>(look_up_position(4, 1)), std::out_of_range);
  EXPECT_THROW(static_cast<void>(answer_block(0)), std::out_of_range);
  EXPECT_THROW(static_cast<void>(answer_block(54)), std::out_of_range);
  EXPECT_THROW(static_cast<void>(fog_item('K')), std::out_of_range);
  EXPECT_THROW(static_cast<void>(fog_item('@')), std::out_of_range);

  const Framebuffer blank = render_quiz([](Services&) {});
  for (const int entry : {0, 54, -1}) {
    const Framebuffer screen =
        render_quiz([entry](Services& services) { draw_vessel_picture(services, entry); });
    EXPECT_EQ(screen.attributes(), blank.attributes()) << "entry " << entry;
  }
}

// ---------------------------------------------------------------------------------------------
// Pictures

// Day entries show sea and sky and ask no aspect; night entries are lights on black and always
// ask one.
TEST(VesselPictures, DayEntriesDrawTheDayBackgroundAndNightEntriesStayBlack) {
  for (int entry = 1; entry <= vessel_entry_count; ++entry) {
    SCOPED_TRACE("entry " + std::to_string(entry));
    const Framebuffer& screen = picture_of(entry);
    const bool day = entry <= last_day_entry;
    EXPECT_EQ(answer_block(entry).aspect_answer.empty(), day);
    if (day) {
      EXPECT_EQ(attribute_at(screen, {16, 199}), quiz_sky);
      EXPECT_EQ(attribute_at(screen, {284, 199}), quiz_sky);
      EXPECT_EQ(attribute_at(screen, {16, 91}), quiz_sea);
      EXPECT_EQ(attribute_at(screen, {284, 91}), quiz_sea);
      EXPECT_GT(count_in(screen, picture_area(screen), 0), 0) << "no black vessel";
      continue;
    }
    const PixelRect area = picture_area(screen);
    std::set<int> colours;
    for (int y = 0; y < Framebuffer::height; ++y) {
      for (int x = 0; x < Framebuffer::width; ++x) {
        const int attribute = screen.attribute_at(x, y);
        if (attribute == 0) continue;
        EXPECT_TRUE(area.contains(x, y)) << "lit outside the picture at (" << x << ", " << y << ")";
        colours.insert(attribute);
      }
    }
    const std::set<int> light_colours = {1, 2, 3, 6, 14, 15};
    EXPECT_FALSE(colours.empty()) << "no lights";
    EXPECT_TRUE(std::ranges::includes(light_colours, colours));
    EXPECT_GT(count_in(screen, area, 0), pixels_in(area) * 9 / 10) << "not a night picture";
  }
}

// A picture made of a light code alone shows nothing outside the 28 slot boxes.
TEST(VesselPictures, LightCodeEntriesLightOnlyTheirSlots) {
  const std::set<int> with_drawings_of_their_own = {21, 23, 24, 25, 34, 35, 37, 44, 45, 46, 51};
  for (int entry = last_day_entry + 1; entry <= vessel_entry_count; ++entry) {
    if (with_drawings_of_their_own.contains(entry)) continue;
    const Framebuffer& screen = picture_of(entry);
    int lit_outside = 0;
    for (int y = 0; y < Framebuffer::height; ++y) {
      for (int x = 0; x < Framebuffer::width; ++x) {
        if (screen.attribute_at(x, y) == 0) continue;
        bool in_a_slot = false;
        for (std::size_t slot = 0; slot < light_slots.size(); ++slot) {
          in_a_slot = in_a_slot || slot_box(screen, slot).contains(x, y);
        }
        lit_outside += in_a_slot ? 0 : 1;
      }
    }
    EXPECT_EQ(lit_outside, 0) << "entry " << entry;
  }
}

// Drawn over a grey panel, a light code shows by blanking every slot box; the entries that
// draw their lights one by one leave the slots as they were.
TEST(VesselPictures, OnlyLightCodeEntriesPaintTheSlots) {
  const std::set<int> without_light_code = {23, 24, 44, 45, 46};
  for (int entry = last_day_entry + 1; entry <= vessel_entry_count; ++entry) {
    const Framebuffer screen = render_quiz([entry](Services& services) {
      services.screen().filled_box({0, 0}, {639, 249}, quiz_grey);
      draw_vessel_picture(services, entry);
    });
    int grey_in_slots = 0;
    int slot_pixels = 0;
    for (std::size_t slot = 0; slot < light_slots.size(); ++slot) {
      grey_in_slots += count_in(screen, slot_box(screen, slot), quiz_grey);
      slot_pixels += pixels_in(slot_box(screen, slot));
    }
    EXPECT_EQ(grey_in_slots, without_light_code.contains(entry) ? slot_pixels : 0)
        << "entry " << entry;
  }
}

TEST(VesselPictures, Group2Positions1And12ShowTheSameVessel) {
  const int first = entry_at(2, 1);
  const int second = entry_at(2, 12);
  EXPECT_EQ(&answer_block(first), &answer_block(second));
  EXPECT_EQ(picture_of(first).attributes(), picture_of(second).attributes());
}

// The fills of the white sails and the yellow beam stay inside their outlines.
TEST(VesselPictures, FilledShapesAreFilledAndNoMore) {
  const Framebuffer& sailing = picture_of(3);
  EXPECT_EQ(attribute_at(sailing, {140, 125}), 15);
  EXPECT_EQ(attribute_at(sailing, {175, 125}), 15);
  EXPECT_EQ(attribute_at(sailing, {100, 150}), quiz_sky);
  EXPECT_EQ(attribute_at(sailing, {200, 160}), quiz_sky);

  const Framebuffer& trawler = picture_of(35);
  EXPECT_EQ(attribute_at(trawler, {225, 105}), 14);
  EXPECT_EQ(attribute_at(trawler, {250, 104}), 14);
  EXPECT_EQ(attribute_at(trawler, {200, 120}), 0);
  EXPECT_EQ(attribute_at(trawler, {270, 110}), 0);
}

// A fishing vessel of any length shows two cones points together; entry 7 adds the cone point
// upward towards her outlying gear, and shows no basket right of the mast.
TEST(VesselPictures, Entry7ShowsTheFishingConesAndTheGearCone) {
  const Framebuffer& screen = picture_of(7);
  for (const WorldPoint inside_a_cone :
       {WorldPoint{140, 148}, WorldPoint{140, 142}, WorldPoint{140, 145}, WorldPoint{225, 119}}) {
    EXPECT_EQ(attribute_at(screen, inside_a_cone), 0)
        << "(" << inside_a_cone.x << ", " << inside_a_cone.y << ")";
  }
  EXPECT_EQ(attribute_at(screen, {136, 145}), quiz_sky) << "beside the cones' meeting points";
  EXPECT_FALSE(test::has_colour_in(screen, {155, 140}, {170, 150}, 0)) << "a basket";
}

// The flags fly from the right end of the bridge yard with their hoist against it: the pilot
// flag white there and red at the fly, the hauling flag's six stripes yellow there and blue at
// the fly.
TEST(VesselPictures, FlagsHangFromTheYardsEndWithTheHoistThere) {
  struct Case {
    int entry;
    Point yard_end;
    double row_y;              // a row through the flag
    std::vector<int> colours;  // across the flag, from the yard's end
  };
  const std::vector<Case> cases = {
      {12, {165, 152}, 149, {15, 15, 15, 15, 15, 15, 15, 15, 15, 12, 12, 12, 12, 12, 12, 12, 12}},
      {8, {165, 154}, 150, {14, 14, 11, 11, 14, 14, 11, 11, 14, 14, 11, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("entry " + std::to_string(c.entry));
    const Framebuffer& screen = picture_of(c.entry);
    EXPECT_EQ(attribute_at(screen, {c.yard_end.x - 1.0, static_cast<double>(c.yard_end.y)}), 0)
        << "the yard";
    std::vector<int> across;
    for (std::size_t i = 0; i < c.colours.size(); ++i) {
      across.push_back(attribute_at(screen, {c.yard_end.x + static_cast<double>(i), c.row_y}));
    }
    EXPECT_EQ(across, c.colours);
    EXPECT_EQ(attribute_at(screen, {c.yard_end.x - 1.0, c.row_y}), quiz_sky) << "before the hoist";
    EXPECT_EQ(attribute_at(screen, {c.yard_end.x + static_cast<double>(c.colours.size()), c.row_y}),
              quiz_sky)
        << "after the fly";
  }
}

constexpr int deck_yellow = test::colours::yellow;

// How many of the band's pixel columns show some yellow.
int yellow_columns(const Framebuffer& screen, const PixelRect& band) {
  int lit_columns = 0;
  for (int x = band.left; x <= band.right; ++x) {
    int lit = 0;
    for (int y = band.top; y <= band.bottom; ++y) lit += screen.attribute_at(x, y) == deck_yellow;
    lit_columns += lit > 0 ? 1 : 0;
  }
  return lit_columns;
}

// A deck line dotted with the pattern 0AAA lights six pixels of sixteen along the band.
void expect_dotted_along(const Framebuffer& screen, const PixelRect& band) {
  const int columns = band.right - band.left + 1;
  const int lit_columns = yellow_columns(screen, band);
  EXPECT_GT(lit_columns, columns * 3 / 10);
  EXPECT_LT(lit_columns, columns * 45 / 100);
}

// The lower of entry 25's deck lines is dotted with the pattern 0AAA: six pixels of sixteen.
TEST(VesselPictures, DeckLightsAreDotted) {
  const Framebuffer& screen = picture_of(25);
  expect_dotted_along(screen, pixel_rect(screen, {85, 111}, {220, 116}));
}

// ---------------------------------------------------------------------------------------------
// What the fog questions reveal

Framebuffer fog_reveal_of(char letter) {
  return render_quiz([letter](Services& services) {
    services.screen().filled_box({15, 90}, {285, 200}, quiz_grey);
    draw_fog_reveal(services, fog_item(letter));
  });
}

struct RevealCase {
  char letter;
  std::map<std::size_t, int> lit;  // slot number (from 1) and its colour
  bool deck_lights = false;
};

// Lit slots read back from the screen: the red, green or white a slot's box shows. Every red,
// green or white pixel of the panel lies in a lit slot, so nothing else (a combined lantern, a
// stray light) is drawn.
TEST(FogReveals, LightTheSlotsTheirVesselsShow) {
  constexpr int red = 1;
  constexpr int green = 2;
  constexpr int white = 3;
  const std::vector<RevealCase> cases = {
      // At anchor, 50 m, starboard side, heading right: the forward light in the right column
      // higher than the after one in the left.
      {'E', {{26, white}, {22, white}}, false},
      // At anchor, 100 m or more, port side, heading left: the forward light in the left column
      // higher, and her decks lit.
      {'F', {{21, white}, {27, white}}, true},
      // Pilot vessel under way, 50 m, from ahead: white over red and separate sidelights, green
      // on the observer's left.
      {'I', {{4, white}, {5, red}, {17, green}, {18, red}}, false},
  };
  const auto is_light = [](int a) { return a == red || a == green || a == white; };
  for (const RevealCase& c : cases) {
    SCOPED_TRACE(std::string("fog item ") + c.letter);
    const Framebuffer screen = fog_reveal_of(c.letter);
    std::map<std::size_t, int> lit;
    for (std::size_t slot = 0; slot < light_slots.size(); ++slot) {
      const PixelRect box = slot_box(screen, slot);
      for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
          if (is_light(screen.attribute_at(x, y))) lit[slot + 1] = screen.attribute_at(x, y);
        }
      }
    }
    EXPECT_EQ(lit, c.lit);
    const PixelRect panel = picture_area(screen);
    int stray = 0;
    for (int y = panel.top; y <= panel.bottom; ++y) {
      for (int x = panel.left; x <= panel.right; ++x) {
        if (!is_light(screen.attribute_at(x, y))) continue;
        bool in_lit_slot = false;
        for (const auto& [slot, colour] : c.lit) {
          in_lit_slot = in_lit_slot || slot_box(screen, slot - 1).contains(x, y);
        }
        stray += in_lit_slot ? 0 : 1;
      }
    }
    EXPECT_EQ(stray, 0);
    const int yellow = yellow_columns(screen, panel);
    if (!c.deck_lights) {
      EXPECT_EQ(yellow, 0);
      continue;
    }
    // Along the main deck and under the roofs of the bridge and the after deckhouse.
    expect_dotted_along(screen, pixel_rect(screen, {85, 116}, {225, 121}));
    expect_dotted_along(screen, pixel_rect(screen, {136, 122}, {184, 127}));
  }
}

// The fog-signal page says which items are of 100 m or more and which are less; each item's
// length class, which the signal is played for, agrees.
TEST(FogItems, LengthClassesAgreeWithTheFogSignalPage) {
  std::string of_100m_or_more;
  std::string under_100m;
  for (const PageLine& line : question_page_text(QuestionPage::fog_signal).lines) {
    const std::string_view text = line.text;
    if (text.size() < 2 || text[1] != '.') continue;
    if (text.find("100m or more") != std::string_view::npos) of_100m_or_more += text[0];
    if (text.find("LESS") != std::string_view::npos ||
        text.find("< 100m") != std::string_view::npos) {
      under_100m += text[0];
    }
  }
  EXPECT_EQ(of_100m_or_more, "FH");
  EXPECT_EQ(under_100m, "EGJ");
  for (const char letter : of_100m_or_more) EXPECT_EQ(fog_item(letter).length_class, 100) << letter;
  for (const char letter : under_100m) EXPECT_LT(fog_item(letter).length_class, 100) << letter;
}

}  // namespace
}  // namespace tolvane
