// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Look's further information as the space bar shows it from the option menu and from the
// sailing page, page after page until the menu is back: the texts that state a rule say it in
// the rule's words, and at the smallest lengths the pages on what the rules ask less of small
// vessels follow the category's own, at those lengths only.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/look_categories.hpp"
#include "platform/framebuffer.hpp"
#include "platform/headless.hpp"
#include "support/look_visit.hpp"
#include "support/shell_checks.hpp"

namespace tolvane {
namespace {

using Stop = HeadlessSession::Stop;

// What one page says, in phrases that may run on from one line to the next.
using PageWords = std::vector<std::string>;

struct PagesCase {
  std::string name;
  Category category;
  // Typed before the space bar: a length key, or a display's key.
  std::string keys;
  // The pages the space bar shows, in order; after the last the menu is back.
  std::vector<PageWords> pages;
};

void PrintTo(const PagesCase& c, std::ostream* out) {
  *out << c.name;
}

// Rows 15 to 21, where a page's seven lines stand, as one text with each run of blanks one.
std::string page_text(const Framebuffer& screen) {
  std::string text;
  for (int row = 15; row <= 21; ++row) {
    for (const char c : test::row_text(screen, row) + " ") {
      if (c != ' ' || (!text.empty() && text.back() != ' ')) text += c;
    }
  }
  return text;
}

const std::string page_prompt = "PRESS <SPACEBAR> TO CONTINUE";

class InformationPages : public ::testing::TestWithParam<PagesCase> {};

TEST_P(InformationPages, FollowOneAnotherOnTheSpaceBarAndSayTheRulesWords) {
  const PagesCase& c = GetParam();
  test::LookSession look(c.category);
  HeadlessSession& session = look.session;
  if (!c.keys.empty()) {
    session.type(c.keys);
    ASSERT_EQ(session.run(), Stop::idle);
  }
  for (std::size_t page = 0; page < c.pages.size(); ++page) {
    session.type(" ");
    ASSERT_EQ(session.run(), Stop::idle) << "page " << page + 1;
    const Framebuffer& screen = session.screen();
    ASSERT_NE(test::row_text(screen, 23).find(page_prompt), std::string::npos)
        << "page " << page + 1;
    const std::string text = page_text(screen);
    for (const std::string& said : c.pages[page]) {
      EXPECT_NE(text.find(said), std::string::npos)
          << "page " << page + 1 << " lacks \"" << said << "\"; it reads: " << text;
    }
  }
  // One more space bar: the menu again, no further page.
  session.type(" ");
  ASSERT_EQ(session.run(), Stop::idle);
  EXPECT_EQ(test::row_text(session.screen(), 23).find(page_prompt), std::string::npos);
  EXPECT_FALSE(session.ended());
}

// Rule 35(i), 35(j) and 30(e), (f): the pages of the "< 20m" class, which holds vessels of 12 m
// to under 20 m and those under 12 m and under 7 m as well.
const PageWords rule_35i = {
    "Rule 35(i): a vessel of 12m or more but less than 20m is not obliged to give the bell "
    "signals of Rule 35(g) and (h)",
    "if she does not, she makes some other efficient sound signal at intervals of not more "
    "than 2 minutes",
    "Her whistle signals of Rule 35(a) to (f) still apply."};
const PageWords rule_35j = {
    "Rule 35(j): a vessel of less than 12m is not obliged to give the sound signals of Rule "
    "35(a) to (h), but if she does not, she makes some other efficient sound signal at "
    "intervals of not more than 2 minutes."};
const PageWords rules_30e_30f = {
    "Rule 30(e): a vessel of less than 7m at anchor, not in or near a narrow channel, fairway "
    "or anchorage, or where other vessels normally navigate, is not required to show the "
    "anchor lights or ball",
    "Rule 30(f): a vessel of less than 12m aground is not required to show the two all-round "
    "red lights and three balls of Rule 30(d)(i) and (ii); she still shows her anchor light of "
    "Rule 30(a) or (b)."};
// Rule 25(d)(i) and 30(e) on the sailing page at "<  7m".
const PageWords rules_25d_30e = {
    "Rule 25(d)(i): a sailing vessel of less than 7m shall, if practicable, show the lights of "
    "Rule 25(a) or (b), but if she does not, she shall have ready at hand an electric torch or "
    "lighted lantern showing a white light, exhibited in sufficient time to prevent collision.",
    "Rule 30(e): at anchor, not in or near a narrow channel, fairway or anchorage or where "
    "other vessels normally navigate, she need not show the anchor lights or ball."};

// Rule 3(b), 25(c), 26(b) and 27(d)(iii) in the categories' own pages.
const PageWords power_driven = {
    "The term POWER DRIVEN VESSEL means any vessel propelled by "
    "machinery."};
const PageWords sailing = {
    "Under way she may show, in addition to her sidelights and sternlight, two all-round "
    "lights, red over green, at or near the top of the mast; not with the combined lantern of "
    "25(b)."};
const PageWords trawler = {
    "TRAWLING, by which is meant the dragging through the water of a dredge net or other "
    "apparatus used as a fishing appliance."};
const PageWords aground = {"a vessel aground may also sound an appropriate whistle signal."};
const PageWords diving = {
    "At anchor she shows the lights or shapes of 27(d) instead of the lights or shape of Rule "
    "30."};
const PageWords small_power_driven = {"Rule 23(d): a power driven vessel of less than 12m"};

INSTANTIATE_TEST_SUITE_P(
    Categories, InformationPages,
    ::testing::Values(
        // At the length she starts at, 50 m or more: her own page alone.
        PagesCase{"power_driven", Category::power_driven, "", {power_driven}},
        PagesCase{"power_driven_under_20m",
                  Category::power_driven,
                  "D",
                  {power_driven, rule_35i, rule_35j, rules_30e_30f}},
        PagesCase{"power_driven_under_50m", Category::power_driven, "C", {power_driven}},
        PagesCase{"aground_under_20m",
                  Category::aground,
                  "D",
                  {aground, rule_35i, rule_35j, rules_30e_30f}},
        PagesCase{"trawler", Category::trawler, "", {trawler}},
        PagesCase{"trawler_under_20m_stopped",
                  Category::trawler,
                  "DF",
                  {trawler, rule_35i, rule_35j, rules_30e_30f}},
        // The sailing page starts under 50 m, sailing.
        PagesCase{"sailing", Category::sailing, "", {sailing}},
        PagesCase{"sailing_under_20m",
                  Category::sailing,
                  "D",
                  {sailing, rule_35i, rule_35j, rules_30e_30f}},
        PagesCase{"sailing_under_12m", Category::sailing, "E", {sailing, rule_35j}},
        PagesCase{"sailing_under_7m", Category::sailing, "F", {sailing, rules_25d_30e, rule_35j}},
        PagesCase{"sailing_under_7m_at_anchor",
                  Category::sailing,
                  "FM",
                  {{"A sailing vessel at anchor shall show"}, rules_25d_30e, rule_35j}},
        PagesCase{"diving_at_anchor", Category::diving, "C", {diving}},
        // The second list's small vessels have their lengths in their own page: no other.
        PagesCase{"small_power_driven_under_7m",
                  Category::small_power_driven,
                  "B",
                  {small_power_driven}}),
    [](const ::testing::TestParamInfo<PagesCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tolvane
