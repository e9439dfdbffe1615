// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The further-information pages of Look: seven lines of text on each category (on each mode
// for the sailing vessel), printed in the menu area from row 15 under the picture strip.
// Doubled and trailing blanks are part of the texts.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "data/geometry.hpp"
#include "data/look_categories.hpp"
#include "data/look_menus.hpp"
#include "data/screen_colours.hpp"
#include "data/text_layout.hpp"
#include "platform/framebuffer.hpp"

namespace tolvane {

// Holds the explanatory texts of Look as compile-time tables, together with the rules for choosing
// among them. A category and a mode key go into further_information_block, which searches the
// block table from the top and falls back to the category's first block, so the order of rows is
// part of the behaviour. The pages on small vessels sit in a second table, and shows_length_page
// tests one of its rows against a category and a length class. Nothing here draws or keeps state:
// the area, column, colour, prompt and marker constants describe the layout for the code that
// prints. The static assertions at the end run the same lookup over the tables, so a misplaced row
// or an overlong line stops the build.
inline constexpr std::size_t further_information_line_count = 7;

// The mode key of the block a category shows by itself.
inline constexpr char no_mode_key = ' ';
// Most blocks start at column 25; the categories with longer lines start at column 15.
inline constexpr int short_line_column = 25;
// Columns count from 1, so a line of n characters ends at column 15 + n - 1. The longest lines
// printed from here have 66 characters and end at column 80; starting at column 25 they would end
// at 90.
inline constexpr int long_line_column = 15;

// A block of text, chosen by the category and, for the sailing vessel and the two
// fishing extras, a mode key.
struct FurtherInformationBlock {
  // Mode keys repeat between categories, so a block is identified by this field and the mode key
  // together: 'J' is sailing under one category and purse seining under another.
  Category category = Category::power_driven;
  // A block keeps the blank key when it is its category's general text. The sailing blocks have no
  // such row, so a blank key reaches their 'J' block through the fallback in
  // further_information_block.
  char mode_key = no_mode_key;
  // Has to be one of the two column constants and the same for all blocks of one category;
  // blocks_fit_their_columns rejects anything else at compile time.
  int column = short_line_column;
  // An empty line prints nothing.
  std::array<std::string_view, further_information_line_count> lines;
};

// The page takes the place of the option menu.
inline constexpr Box further_information_area = option_menu_area;
// Taken from the option menu, so the page moves with it. With one row to a line, seven lines from
// row 15 end on row 21, which leaves row 22 blank above the prompt on row 23.
inline constexpr int further_information_first_row = option_menu_first_row;
// The same colour as the entries of the menu that the page replaces; a change to entry_colour
// changes both.
inline constexpr int further_information_colour = entry_colour;
// The three leading blanks put the first visible letter at column 28. The two blanks before the
// dots fall on columns 56 and 57 and the dots on 58 to 60, so a change to the wording or the start
// column shifts the gap that the marker relies on.
inline constexpr TextEntry further_information_prompt = {23, 25, 14,
                                                         "   PRESS <SPACEBAR> TO CONTINUE  ..."};
// In the gap before the prompt's dots.
inline constexpr TextCell further_information_marker = {23, 57};

// The first block of a category is the one it shows for any mode key it has no block of: the
// sailing text before a mode is chosen, the general fishing text.
// clang-format off
inline constexpr auto further_information_blocks = std::to_array<FurtherInformationBlock>({
    // category                         mode key     column
    {Category::power_driven,            no_mode_key, short_line_column, {
        "The term POWER DRIVEN  VESSEL  means",
        "any vessel propelled by machinery.",
        "An air-cushion vessel when  operating",
        "in the  non-displacement  mode  shall",
        "in addition to the above lights  show",
        "an all round  flashing  yellow  light",
        "(See Rule 23(b)).",
    }},
    // Sailing.
    {Category::sailing,                 'J',         short_line_column, {
        "The term SAILING  VESSEL  means  any",
        "vessel  under  sail  provided   that",
        "propelling machinery, if fitted,  is",
        "NOT being used. Under way she may show,",
        "in addition to her sidelights and sternlight, two",
        "all-round lights, red over green, at or near the top",
        "of the mast; not with the combined lantern of 25(b).",
    }},
    // Motor sailing.
    {Category::sailing,                 'K',         short_line_column, {
        "A vessel proceeding under sail  when",
        "also being  propelled  by  machinery",
        "shall exhibit  forward where it  can",
        "best be seen a  conical  shape, apex",
        "downwards.     (Rule 25e)",
        "At night she shall show  the  lights",
        "for a power driven vessel of her size.",
    }},
    // Under power.
    {Category::sailing,                 'L',         short_line_column, {
        "A sailing vessel with her sails  down",
        "being  propelled  by   machinery   is",
        "considered  a  POWER  DRIVEN   vessel",
        "and shall show the lights for a power",
        "driven vessel of her size.",
        "",
        "",
    }},
    // At anchor.
    {Category::sailing,                 'M',         short_line_column, {
        "A sailing vessel at anchor shall show",
        "the lights for a vessel of  her  size ",
        "at anchor. (Rule 30).",
        "",
        "",
        "",
        "",
    }},
    {Category::fishing,                 no_mode_key, short_line_column, {
        "Fishing vessel other than  a  trawler",
        "fishing  with  nets  or  lines  which",
        "restrict manoeuvrability,",
        "but does not include a vessel fishing",
        "with trolling lines or other  fishing",
        "apparatus  which  does  not  restrict",
        "manoeuvrability.",
    }},
    // Purse seining: the key of the purse-seining toggle.
    {Category::fishing,                 'J',         short_line_column, {
        "        SIGNALS FOR PURSE SEINERS",
        "ANNEX 2 of the Regulations gives  additional",
        "signals for fishing vessels FISHING IN CLOSE",
        "PROXIMITY. Vessels engaged in  fishing  with",
        "purse  seine  gear  MAY  show   the   yellow",
        "flashing lights but only  when  hampered  by",
        "their fishing gear.",
    }},
    // Outlying gear: the key of the gear toggle.
    {Category::fishing,                 'K',         short_line_column, {
        "When there is outlying gear extending more",
        "than  150  metres  horizontally  from   the",
        "vessel, an all-round white light or a  cone",
        "apex upwards  shall  be  exhibited  in  the",
        "direction of the gear.   (See Rule 26c(ii))",
        "Annex 1 (4a) gives the positioning  of  the",
        "above light.",
    }},
    {Category::trawler,                 no_mode_key, short_line_column, {
        "A vessel when engaged in TRAWLING, by",
        "which is meant the dragging through the",
        "water of a dredge net or other apparatus",
        "used as a fishing appliance. (Rule 26b)",
        "",
        "",
        "",
    }},
    {Category::mine_clearance,          no_mode_key, short_line_column, {
        "The lights & shapes  exhibited  by  a",
        "vessel   engaged   in   MINECLEARANCE",
        "indicate  that  it is  dangerous  for",
        "another  vessel  to  approach  within",
        "1000 metres.",
        "",
        "",
    }},
    {Category::pilot,                   no_mode_key, short_line_column, {
        "A vessel engaged on pilotage duty will",
        "show the required  lights -  when  off",
        "duty she shall exhibit the  lights  or",
        "shapes prescribed for a similar vessel",
        "of her length.",
        "In fog when on duty she  may  sound an",
        "identity signal of four short blasts.",
    }},
    {Category::aground,                 no_mode_key, long_line_column, {
        "In addition to the bell (& gong  for  a vessel of",
        "100m or more)  a vessel aground may also sound an",
        "appropriate whistle signal.",
        "Annex 1(2i & 6) gives spacing of lights & shapes.",
        "",
        "",
        "",
    }},
    {Category::constrained_by_draught,  no_mode_key, short_line_column, {
        "A power driven vessel which, because  of",
        "her draught in relation to the available",
        "depth and width of navigable  water,  is",
        "severely restricted in  her  ability  to",
        "deviate from the course she is following.",
        "",
        "",
    }},
    {Category::dredging,                no_mode_key, short_line_column, {
        "A vessel engaged in dredging, surveying",
        "or underwater operations. To  indicate",
        "the side on which  another vessel  may",
        "pass she shows two green lights or two",
        "diamonds, and  two  red lights or  two ",
        "balls on the obstructed side.",
        "",
    }},
    {Category::restricted_in_ability,   no_mode_key, long_line_column, {
        "A vessel RESTRICTED IN  HER  ABILITY  TO  MANOEUVRE",
        "is a vessel which from the nature of  her  work  is",
        "restricted in her ability to manoeuvre as  required",
        "by the Rules and is therefore unable to keep out of",
        "the  way  of  another  vessel.",
        "RULE  3(g)  gives  definition  &  examples. ",
        "Annex 1(2i, 3c & 6) gives spacing of lights & shapes.",
    }},
    {Category::not_under_command,       no_mode_key, long_line_column, {
        "The term VESSEL  NOT  UNDER  COMMAND  means  a  vessel",
        "which through some exceptional circumstance is  unable",
        "to manoeuvre as required by the Rules and is therefore",
        "unable to keep out  of  the  way  of  another  vessel.",
        "Rule  3(f) gives the definition. Annex 1(2i & 6) gives",
        "the spacing of lights and shapes.",
        "",
    }},
    {Category::towing,                  no_mode_key, long_line_column, {
        "Rule 27(c) gives  details  of  the  additional  lights",
        "and shapes required by a  vessel  severely  restricted",
        "by her  tow.  Rule 24(e, f, g)  give  lights  &  shapes",
        "required by the object or vessel being towed or pushed.",
        "Rule 24(i) gives  details for a  vessel  not  normally",
        "engaged in towing operations  and  unable  to  display",
        "the prescribed lights.",
    }},
    {Category::small_power_driven,      no_mode_key, long_line_column, {
        "Rule 23(d): a power driven vessel of less than 12m may show, in",
        "lieu of the lights of Rule 23(a), an all-round white light and",
        "sidelights, which may be combined in one lantern (Rule 21(b)).",
        "Under 7m, with a maximum speed of not more than 7 knots: an all-",
        "round white light, and sidelights if practicable.",
        "In fog (Rule 35(j)) she need not give the usual signals, but if",
        "not, some other efficient sound signal at least every 2 minutes.",
    }},
    {Category::air_cushion,             no_mode_key, long_line_column, {
        "Rule 23(b): an AIR-CUSHION vessel when operating in the non-",
        "displacement mode shows the lights of a power driven vessel of",
        "her length and, in addition, an all-round flashing yellow light.",
        "A flashing light flashes at regular intervals, 120 flashes or",
        "more a minute (Rule 21(f)). Off her cushion she is a power",
        "driven vessel and shows those lights alone.",
        "In fog she sounds the signals of a power driven vessel.",
    }},
    {Category::wing_in_ground,          no_mode_key, long_line_column, {
        "Rule 23(c): a WING-IN-GROUND craft, only when taking off,",
        "landing and in flight near the surface, shows the lights of a",
        "power driven vessel and, in addition, a high-intensity all-round",
        "flashing red light. On the water she is a power driven vessel",
        "and shows those lights alone. Rule 3(m) gives the definition.",
        "In fog she sounds the signals of a power driven vessel.",
        "",
    }},
    {Category::towed,                   no_mode_key, long_line_column, {
        "Rule 24(e): a vessel towed shows sidelights, a sternlight and, if",
        "the tow exceeds 200m, a diamond. 24(g): a partly submerged object:",
        "all-round whites forward (not a dracone) and aft; at its breadth's",
        "extremities if 25m or more broad; between, not over 100m apart, if",
        "over 100m long; a diamond aft, and forward if the tow >200m.",
        "24(h): one that cannot is lit, or shown, by every possible means.",
        "Fog 35(e): tug (sounds as <50m) - . .; if manned, last tow - . . .",
    }},
    {Category::diving,                  no_mode_key, long_line_column, {
        "Rule 27(d): a vessel engaged in DIVING operations shows red-white-",
        "red all-round lights, two reds on the obstructed side, two greens",
        "on the side another may pass; by day ball-diamond-ball, two balls",
        "and two diamonds; making way also her masthead lights, sidelights",
        "and sternlight. At anchor she shows the lights or shapes of 27(d)",
        "instead of the lights or shape of Rule 30. 27(e): too small for",
        "that: red-white-red, a rigid replica of flag A at least 1m high.",
    }},
});
// clang-format on

// Pages on what the rules ask less of the smallest vessels, shown one after another after the
// block while the bar shows their length: every vessel at "< 20m" (a class that holds vessels
// under 12 m and under 7 m too), the sailing page's vessel at "< 12m" and "<  7m" also.
using InformationLines = std::array<std::string_view, further_information_line_count>;

// One row of the table of pages for small vessels. Several rows may match the same vessel, unlike
// the blocks, where a lookup yields a single one.
struct LengthInformationPage {
  // The upper limit in metres that the bar's label names: 20 stands for "< 20m". It is matched for
  // equality, not as a range, so a page for 20 does not appear by itself when the bar shows 12 or
  // 7.
  int length_class = 20;
  // The one category the page is for; none: every category shown at that length.
  std::optional<Category> only_for;
  // Fixed at seven entries: a shorter list leaves the rest as empty views, and a longer one does
  // not compile. The views refer to string literals, which last for the whole run, so copying a
  // page copies no text.
  InformationLines lines;
};

// One column serves all the length pages, so they carry no column of their own as the blocks do. A
// line of them may therefore be as long as one in a block at column 15.
inline constexpr int length_information_column = long_line_column;

// clang-format off
inline constexpr InformationLines rule_35i_lines = {
    "Rule 35(i): a vessel of 12m or more but less than 20m is not",
    "obliged to give the bell signals of Rule 35(g) and (h), at anchor",
    "and aground; but if she does not, she makes some other efficient",
    "sound signal at intervals of not more than 2 minutes. Her whistle",
    "signals of Rule 35(a) to (f) still apply.",
    "The bar's \"< 20m\" holds vessels of less than 12m too: for them",
    "Rule 35(j) follows.",
};
// Used by three rows of the table below: at 20 for any category, and at 12 and 7 for the sailing
// vessel. A change of wording here shows up in all three places, so the text must not refer to the
// page before it.
inline constexpr InformationLines rule_35j_lines = {
    "Rule 35(j): a vessel of less than 12m is not obliged to give the",
    "sound signals of Rule 35(a) to (h), but if she does not, she makes",
    "some other efficient sound signal at intervals of not more than 2",
    "minutes.",
    "",
    "",
    "",
};
// Covers vessels under 7 m and under 12 m on one page because it is shown at the 20 class, which
// holds both. The sailing vessel at 7 gets its own page with Rule 30(e) instead.
inline constexpr InformationLines rules_30e_30f_lines = {
    "Rule 30(e): a vessel of less than 7m at anchor, not in or near a",
    "narrow channel, fairway or anchorage, or where other vessels",
    "normally navigate, is not required to show the anchor lights or",
    "ball of Rule 30(a) and (b). Rule 30(f): a vessel of less than 12m",
    "aground is not required to show the two all-round red lights and",
    "three balls of Rule 30(d)(i) and (ii); she still shows her anchor",
    "light of Rule 30(a) or (b).",
};
// Shown for the sailing vessel at 7 only, ahead of the fog-signal page. It restates Rule 30(e)
// because the page above that also quotes it belongs to the 20 class and does not come up at 7.
inline constexpr InformationLines rules_25d_30e_lines = {
    "Rule 25(d)(i): a sailing vessel of less than 7m shall, if",
    "practicable, show the lights of Rule 25(a) or (b), but if she does",
    "not, she shall have ready at hand an electric torch or lighted",
    "lantern showing a white light, exhibited in sufficient time to",
    "prevent collision. Rule 30(e): at anchor, not in or near a narrow",
    "channel, fairway or anchorage or where other vessels normally",
    "navigate, she need not show the anchor lights or ball.",
};

// In the order shown.
inline constexpr auto length_information_pages = std::to_array<LengthInformationPage>({
    // length  only for            lines
    {20,       std::nullopt,       rule_35i_lines},
    {20,       std::nullopt,       rule_35j_lines},
    {20,       std::nullopt,       rules_30e_30f_lines},
    {12,       Category::sailing,  rule_35j_lines},
    {7,        Category::sailing,  rules_25d_30e_lines},
    {7,        Category::sailing,  rule_35j_lines},
});
// clang-format on

[[nodiscard]] constexpr bool shows_length_page(const LengthInformationPage& page, Category category,
                                               int length_class) {
  // The category is read only after the test that one is set; the order of the two operands
  // matters, since reading an empty optional is undefined. Sailing at 20 matches the first three
  // rows, at 12 one row and at 7 the last two, while a trawler at 12 matches none.
  return page.length_class == length_class && (!page.only_for || *page.only_for == category);
}

// The block for the category and mode key: the category's block of that mode key if it has
// one, else its first block; nothing for a category without blocks.
[[nodiscard]] constexpr std::optional<FurtherInformationBlock> further_information_block(
    Category category, char mode_key) {
  // Remembers the fallback while the search goes on, because an exact match may still come later
  // in the table. It stays empty until a block of the category turns up.
  std::optional<FurtherInformationBlock> first;
  for (const FurtherInformationBlock& block : further_information_blocks) {
    // Has to come before the key test: 'K' is a key of both sailing and fishing, and without this
    // line a fishing lookup for 'K' would return the motor-sailing text.
    if (block.category != category) continue;
    // An exact match ends the search at once, so with two blocks of the same category and key the
    // later one could never be shown.
    if (block.mode_key == mode_key) return block;
    // Set once and not overwritten, which makes the topmost row of a category its default. Sailing
    // with a blank key passes 'J', 'K', 'L' and 'M' without a match and ends with 'J'; moving
    // another sailing row to the top would change the default text.
    if (!first) first = block;
  }
  // Reached when no key matched. A trawler with 'J' gets its only block here, and a category
  // without rows gives an empty result, which the caller has to test for.
  return first;
}

namespace further_information_checks {

// Every line ends on the screen, in one of the two columns, and all the blocks of a category
// start in the same one.
[[nodiscard]] constexpr bool blocks_fit_their_columns() {
  // Runs at compile time over the whole block table and stops at the first block that breaks a
  // rule.
  for (const FurtherInformationBlock& block : further_information_blocks) {
    if (block.column != short_line_column && block.column != long_line_column) return false;
    // Compares with the category's default block. The lookup cannot come back empty here, because
    // the block being checked is itself a row of that category. Blocks of one category that share
    // a column keep the text's left edge in place when the mode changes.
    if (block.column != further_information_block(block.category, no_mode_key)->column) {
      return false;
    }
    for (const std::string_view line : block.lines) {
      // The subtraction turns a length into the last column used: 52 characters from column 25 end
      // at 25 + 52 - 1 = 76. The last column itself is allowed. An empty line gives a value one
      // below its start column and passes. The cast keeps the sum in signed arithmetic.
      if (block.column + static_cast<int>(line.size()) - 1 > Framebuffer::text_columns) {
        return false;
      }
    }
  }
  return true;
}

// No two blocks answer to the same category and mode key.
[[nodiscard]] constexpr bool blocks_are_unique() {
  for (std::size_t i = 0; i < further_information_blocks.size(); ++i) {
    // Starting after i compares each pair once and keeps a block from being compared with itself,
    // which would always count as a duplicate.
    for (std::size_t j = i + 1; j < further_information_blocks.size(); ++j) {
      const FurtherInformationBlock& a = further_information_blocks[i];
      const FurtherInformationBlock& b = further_information_blocks[j];
      // Both fields have to agree for a clash. Sailing 'J' and fishing 'J' may stand side by side,
      // and so may the blank keys of different categories.
      if (a.category == b.category && a.mode_key == b.mode_key) return false;
    }
  }
  return true;
}

// Makes it possible to look up any category listed in all_categories without getting an empty
// result. A new category added to that list needs at least one row in the block table, or the
// build stops.
[[nodiscard]] constexpr bool every_category_has_a_block() {
  for (const Category category : all_categories) {
    // The key passed does not affect the outcome: the fallback finds a block under any key as long
    // as the category has one.
    if (!further_information_block(category, no_mode_key)) return false;
  }
  return true;
}

// The shown block's mode key, so a check can tell which block a lookup found.
[[nodiscard]] constexpr char mode_shown(Category category, char mode_key) {
  // For a category without blocks, value() would throw, which a constant expression may not do, so
  // an assertion using this fails to compile instead of comparing a meaningless key.
  return further_information_block(category, mode_key).value().mode_key;
}

}  // namespace further_information_checks

static_assert(further_information_checks::blocks_fit_their_columns());
static_assert(further_information_checks::blocks_are_unique());
// The blocks' width check does not reach these pages, so they get their own, written as a lambda
// that is called on the spot. It measures from the shared column, so moving that column to the
// right can fail here without any text having changed.
static_assert([] {
  for (const LengthInformationPage& page : length_information_pages) {
    for (const std::string_view line : page.lines) {
      if (length_information_column + static_cast<int>(line.size()) - 1 >
          Framebuffer::text_columns) {
        return false;
      }
    }
  }
  return true;
}());
static_assert(further_information_checks::every_category_has_a_block());
// Guards the order of the sailing rows: no sailing block has the blank key, so the answer depends
// on 'J' standing first.
static_assert(further_information_checks::mode_shown(Category::sailing, no_mode_key) == 'J',
              "the sailing text until a mode is chosen");
// 'M' is the last sailing row, so this shows that the search goes on past the remembered default
// to an exact match.
static_assert(further_information_checks::mode_shown(Category::sailing, 'M') == 'M');
// Here the blank key is a real key of the table and matches exactly, where sailing gets its answer
// through the fallback.
static_assert(further_information_checks::mode_shown(Category::fishing, no_mode_key) == no_mode_key,
              "the general fishing text on the space bar");
// Sailing has a 'K' row higher up, so this also covers the category test. As mode_shown returns
// just the key, it proves that a fishing block with 'K' was found and not the general one, which
// would give a blank.
static_assert(further_information_checks::mode_shown(Category::fishing, 'K') == 'K');
// Turns the marker's screen column into an index in the prompt: 57 - 25 = 32, the second of the
// two blanks before the dots. The rows are not compared, so the marker and the prompt have to be
// kept on row 23 by hand.
static_assert(further_information_prompt.text[static_cast<std::size_t>(
                  further_information_marker.column - further_information_prompt.column)] == ' ',
              "the marker blinks in a blank of the prompt");

}  // namespace tolvane
