// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four getting-started pages of Look: each blanks the lower part of the Look screen, prints
// its texts by row and column and asks for the space bar. The second page shows the vessel
// restricted in her ability to manoeuvre as a worked example; the third page explains the
// bar's labels and the two light symbols.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/geometry.hpp"
#include "data/look_categories.hpp"
#include "data/look_colours.hpp"
#include "data/look_screen_geometry.hpp"
#include "data/text_layout.hpp"
#include "platform/framebuffer.hpp"

namespace tolvane {

// What a page draws besides its texts.
enum class PageExtra : std::uint8_t {
  none,
  // The entry picture of the worked example's category, drawn before the texts.
  worked_example,
  // The two red light symbols, drawn after the texts into the blanks that start two lines.
  light_symbols,
};

struct GettingStartedPage {
  // Blanked in colour 0 before anything else is drawn.
  Box cleared;
  PageExtra extra = PageExtra::none;
  std::span<const TextEntry> texts;
};

// clang-format off
inline constexpr auto getting_started_page_1 = std::to_array<TextEntry>({
    // row  column  colour  text
    {15,    35,     14,     "GETTING  STARTED "},
    {16,    10,     2,      "This part of the program is  designed  to  help  you  through  the"},
    {17,    10,     2,      "Rules appertaining to Lights,  Shapes  and  Fog  Signals  required"},
    {18,    10,     2,      "to be exhibited  or  sounded  by  vessels. "},
    {18,    53,     4,      "To  benefit  fully  you"},
    {19,    10,     4,      "should  have  a  copy  of  the  Rules  to  refer  to."},
    {20,    10,     2,      "To use the program just press the key for the option you  wish  to"},
    {21,    10,     2,      "select. Some options may light up when the key is pressed -  press"},
    {22,    10,     2,      "key again to switch off."},
});

inline constexpr auto getting_started_page_2 = std::to_array<TextEntry>({
    // row  column  colour  text
    {15,    30,     14,     "The Screen Explained"},
    {17,    10,     2,      "The above screen shows what you would first see if you had selected"},
    {18,    10,     2,      "a Vessel Restricted in its ability to Manoeuvre.  Each vessel of the"},
    {19,    10,     2,      "first list starts at 50 metres or more in length, making way;  the"},
    {20,    10,     2,      "vessel aground starts aground, the sailing vessel under 50m, sailing."},
    {21,    10,     2,      "The second list starts each vessel with her first display, at its own"},
    {22,    10,     2,      "length.  You can change this, see its day shape or hear its fog signal."},
});

inline constexpr auto getting_started_page_3 = std::to_array<TextEntry>({
    // row  column  colour  text
    {15,    30,     14,     "The Screen Explained"},
    {16,    7,      3,      "Rule:  "},
    {16,    14,     2,      "Is  the  principal  rule  applying  to  the  type  of  vessel."},
    {17,    7,      3,      "Length:"},
    {17,    14,     2,      "Is the LENGTH of the vessel for which the particular light"},
    {18,    7,      2,      "       configuration is shown."},
    {20,    12,     2,      "  Indicates a SECTORED light such as a sidelight or  sternlight."},
    {22,    12,     2,      "  Indicates an ALL ROUND light - can be seen from any direction."},
});

inline constexpr auto getting_started_page_4 = std::to_array<TextEntry>({
    // row  column  colour  text
    {17,    8,      2,      "  Pressing  "},
    {17,    20,     5,      "<Q>  to  Quit  "},
    {17,    35,     2,      "will  return  you  to  the  Main  Menu."},
    {19,    13,     2,      "You will now be able to select the ship of your choice"},
    {21,    30,     4,      "G O O D    L U C K !"},
    {22,    13,     3,      "<N> in the vessel list shows a second list: more vessels."},
});

inline constexpr auto getting_started_pages = std::to_array<GettingStartedPage>({
    // blanked               extra                       texts
    {{{0, 0}, {320, 115}},   PageExtra::none,            getting_started_page_1},
    {{{0, 0}, {320, 118}},   PageExtra::worked_example,  getting_started_page_2},
    {{{0, 0}, {320, 118}},   PageExtra::light_symbols,   getting_started_page_3},
    {{{0, 0}, {320, 118}},   PageExtra::none,            getting_started_page_4},
});
// clang-format on

// The vessel restricted in her ability to manoeuvre.
inline constexpr Category worked_example_category = Category::restricted_in_ability;

// Page 3's symbols, in red: the square of a sectored light at the start of row 20's line, the
// disc of an all-round light at the start of row 22's.
inline constexpr int light_symbol_colour = look_colours::red;
inline constexpr Point sectored_light_symbol = {45, 53};
inline constexpr Point all_round_light_symbol = {47, 35};

inline constexpr TextEntry getting_started_prompt = {23, 26, 14,
                                                     "Press <SPACEBAR> to continue...."};
// On the first dot of "continue....".
inline constexpr TextCell getting_started_marker = {23, 54};

namespace getting_started_checks {

[[nodiscard]] constexpr bool fits_row(const TextEntry& entry) {
  return entry.column + static_cast<int>(entry.text.size()) - 1 <= Framebuffer::text_columns;
}

// Every text ends on the screen, above the prompt and under the information bar, and every
// page blanks only the menu area, from its bottom edge up to below the bar's frame.
[[nodiscard]] constexpr bool pages_stay_in_the_menu_area() {
  for (const GettingStartedPage& page : getting_started_pages) {
    if (page.cleared.from.x != 0 || page.cleared.from.y != 0) return false;
    if (page.cleared.to.y >= look_screen_geometry::divider_bottom) return false;
    for (const TextEntry& entry : page.texts) {
      if (!fits_row(entry) || entry.row < 15 || entry.row >= getting_started_prompt.row) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace getting_started_checks

static_assert(getting_started_checks::pages_stay_in_the_menu_area());
static_assert(getting_started_checks::fits_row(getting_started_prompt));
static_assert(getting_started_prompt.column +
                      static_cast<int>(getting_started_prompt.text.find('.')) ==
                  getting_started_marker.column,
              "the marker blinks on the first dot");

}  // namespace tolvane
