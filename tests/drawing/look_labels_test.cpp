// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The values written into Look's information bar: where, in what colour, and what they leave
// of an older, longer value.
#include "drawing/look_labels.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/colours.hpp"
#include "support/drawing_canvas.hpp"
#include "support/shell_checks.hpp"

namespace tolvane {
namespace {

using test::glyph_colour;
using test::padded;
using test::render;
using test::text_at;
using test::Window;

using test::colours::yellow;

// Paints the bar's value row in a colour no label uses, so blanking shows as 0.
void paint_value_row(Services& services) {
  services.screen().filled_box({0, 119}, {319, 131}, 5);
}

struct LabelCase {
  const char* name;
  std::function<void(Services&)> show;
  TextCell cell;
  std::string expected;  // as read back, trailing blanks included
};

class LookLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LookLabel, BlanksItsBoxAndWritesItsTextInYellow) {
  const LabelCase& c = GetParam();
  int foreground = -1;
  const Framebuffer screen = render(Window::look, [&](Services& services) {
    paint_value_row(services);
    c.show(services);
    foreground = services.screen().foreground();
  });
  EXPECT_EQ(text_at(screen, c.cell, c.expected.size()), c.expected);
  EXPECT_EQ(glyph_colour(screen, c.cell, c.expected.size()), yellow);
  EXPECT_EQ(foreground, yellow);
}

INSTANTIATE_TEST_SUITE_P(
    Values, LookLabel,
    ::testing::Values(
        LabelCase{"length_100", [](Services& s) { show_length_label(s, 100); }, {13, 44}, ">=100m"},
        LabelCase{"length_49", [](Services& s) { show_length_label(s, 49); }, {13, 44}, "< 50m "},
        LabelCase{"length_7", [](Services& s) { show_length_label(s, 7); }, {13, 44}, "<  7m "},
        LabelCase{"mode_1",
                  [](Services& s) { show_mode_label(s, LookMode::making_way); },
                  {13, 56},
                  " Making way"},
        LabelCase{"mode_5_after_1",
                  [](Services& s) {
                    show_mode_label(s, LookMode::making_way);
                    show_mode_label(s, LookMode::motor_sailing);
                  },
                  {13, 56},
                  "Motor sailing"},
        LabelCase{"mode_9_after_5",
                  [](Services& s) {
                    show_mode_label(s, LookMode::motor_sailing);
                    show_mode_label(s, LookMode::tow_200m_or_less);
                  },
                  {13, 56},
                  "<=200m       "},
        LabelCase{"rule_with_leading_blanks",
                  [](Services& s) { show_rule_label(s, "   27"); },
                  {13, 71},
                  "   27"},
        LabelCase{"rule_27f_after_longer",
                  [](Services& s) {
                    show_rule_label(s, "   24");
                    show_rule_label(s, "27f");
                  },
                  {13, 71},
                  "27f  "}),
    [](const auto& info) { return std::string(info.param.name); });

// The boxes are blanked exactly: their own area black, the neighbouring boxes untouched.
TEST(LookLabels, EachBoxBlanksOnlyItsOwnArea) {
  const Framebuffer screen = render(Window::look, [](Services& services) {
    paint_value_row(services);
    show_mode_label(services, LookMode::none);
  });
  // Mode 0 writes eleven blanks into a blanked box: nothing shows.
  EXPECT_EQ(test::colours_in(screen, {13, 56}, 14), std::set<int>{});
  EXPECT_EQ(test::attribute_at(screen, {211, 125}), 0);
  EXPECT_EQ(test::attribute_at(screen, {277, 125}), 0);
  EXPECT_EQ(test::attribute_at(screen, {209, 125}), 5);  // the length box
  EXPECT_EQ(test::attribute_at(screen, {279, 125}), 5);  // the rule box
  EXPECT_EQ(test::attribute_at(screen, {240, 131}), 5);  // above the box
}

// The headings stand in the text row above the boxes; blanking a box leaves every pixel of
// them, the descenders of "Length:" and "Speed:" included.
TEST(LookLabels, BlankingLeavesTheHeadingsAboveWhole) {
  const auto headings = [](Services& services) {
    services.screen().set_colour(3);
    services.screen().locate(12, 40);
    services.screen().print_text("Length:");
    services.screen().locate(12, 54);
    services.screen().print_text("Speed:");
    services.screen().locate(12, 71);
    services.screen().print_text("Rule:");
  };
  const Framebuffer before = render(Window::look, headings);
  const Framebuffer after = render(Window::look, [&](Services& services) {
    headings(services);
    show_length_label(services, 100);
    show_mode_label(services, LookMode::making_way);
    show_rule_label(services, " 29");
  });
  constexpr int first_pixel_row = 11 * Framebuffer::cell_height;
  int ink = 0;
  for (int y = first_pixel_row; y < first_pixel_row + Framebuffer::cell_height; ++y) {
    for (int x = 0; x < Framebuffer::width; ++x) {
      ASSERT_EQ(after.attribute_at(x, y), before.attribute_at(x, y)) << x << ", " << y;
      ink += before.attribute_at(x, y) != 0 ? 1 : 0;
    }
  }
  EXPECT_GT(ink, 0);
  // The descenders reach the cells' bottom pixel row: "g" in column 43 and "p" in column 55.
  const int bottom = first_pixel_row + Framebuffer::cell_height - 1;
  const auto inked_in_column = [&](int column) {
    int count = 0;
    for (int x = (column - 1) * Framebuffer::cell_width; x < column * Framebuffer::cell_width;
         ++x) {
      count += after.attribute_at(x, bottom) != 0 ? 1 : 0;
    }
    return count;
  };
  EXPECT_GT(inked_in_column(43), 0);
  EXPECT_GT(inked_in_column(55), 0);
}

TEST(LookLabels, AValueOutsideTheTablesLeavesItsBoxBlank) {
  const Framebuffer screen = render(Window::look, [](Services& services) {
    show_length_label(services, 50);
    show_mode_label(services, LookMode::at_anchor);
    show_length_label(services, 30);
    show_mode_label(services, static_cast<LookMode>(mode_labels.size()));
  });
  EXPECT_EQ(test::colours_in(screen, {13, 44}, 6), std::set<int>{});
  EXPECT_EQ(test::colours_in(screen, {13, 56}, 13), std::set<int>{});
}

// The vessel name is not blanked: a shorter line leaves the end of the old one.
TEST(LookLabels, AShorterVesselNameLeavesTheRestOfTheOldLine) {
  const Framebuffer screen = render(Window::look, [](Services& services) {
    show_vessel_name(services, "Engaged in Dredging", "or Underwater Ops.");
    show_vessel_name(services, "Power Driven", "");
  });
  EXPECT_EQ(text_at(screen, {12, 10}, 19), "Power Drivenredging");
  EXPECT_EQ(text_at(screen, {13, 10}, 18), "or Underwater Ops.");
  EXPECT_EQ(glyph_colour(screen, {12, 10}, 19), yellow);
}

}  // namespace
}  // namespace tolvane
