// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The anchor signal of Rule 30 seen from astern, in every anchored state of both lists: the
// one all-round light of a vessel under 50 m (Rule 30(b)) and the after light of a larger one
// (Annex I 9(b)) by night, the ball where it can best be seen (Rule 30(a)(i)) by day; none of
// them for the fishing vessel, the trawler (Rule 26(a)), the dredger and the diving vessel
// (Rule 27(d)(iii)), and no ball for the vessel aground (Rule 30(d)).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/look_categories.hpp"
#include "look/vessel_list.hpp"
#include "platform/framebuffer.hpp"
#include "support/colours.hpp"
#include "support/look_visit.hpp"
#include "support/world_pixels.hpp"

namespace tolvane {
namespace {

using namespace test::colours;
using test::attribute_at;

// What the astern view shows of the anchor lights by night.
enum class AsternLight : std::uint8_t {
  one_light,         // the one all-round light, on the mast
  after_light_only,  // the after light; the forward one hidden by the superstructure
  none,
};

enum class AsternBall : std::uint8_t { ball, none };

// Where the astern view shows the anchor signal of the hull.
struct AsternPlaces {
  WorldPoint one_light;
  std::optional<WorldPoint> after_light;
  WorldPoint ball;
};

// The ship: the one light and the ball on the mast just above the superstructure, the after
// light on the superstructure.
const AsternPlaces ship = {{35, 189}, WorldPoint{34, 173}, {35, 189}};
// The motor boat, under 12 m: her one light at her mast head, the ball just above it.
const AsternPlaces motor_boat = {{35, 185}, std::nullopt, {35, 186}};

struct AnchoredCase {
  std::string name;
  std::optional<Category> category;
  std::string keys;  // to the anchored state; "H" after them shows the day view
  AsternPlaces places;
  AsternLight light;
  AsternBall ball;
};

void PrintTo(const AnchoredCase& c, std::ostream* out) {
  *out << c.name;
}

// The first list by its vessel-list key, at each length key: anchored with "G", the vessel
// aground with any speed key.
std::vector<AnchoredCase> first_list(char category, AsternBall ball) {
  std::vector<AnchoredCase> cases;
  const char speed = category == 'G' ? 'E' : 'G';
  for (const char length : std::string("ABCD")) {
    const bool under_50m = length == 'C' || length == 'D';
    cases.push_back({std::string{category, '_', length, speed}, category_for_key(category),
                     std::string{length, speed}, ship,
                     under_50m ? AsternLight::one_light : AsternLight::after_light_only, ball});
  }
  return cases;
}

std::vector<AnchoredCase> without_rule_30(char category) {
  std::vector<AnchoredCase> cases;
  for (const char length : std::string("ABCD")) {
    cases.push_back({std::string{category, '_', length, 'G'}, category_for_key(category),
                     std::string{length, 'G'}, ship, AsternLight::none, AsternBall::none});
  }
  return cases;
}

std::vector<AnchoredCase> every_anchored_state() {
  std::vector<AnchoredCase> cases;
  const auto add = [&cases](const std::vector<AnchoredCase>& more) {
    cases.insert(cases.end(), more.begin(), more.end());
  };
  // Power-driven, mine clearance, pilot, constrained by her draught, restricted, not under
  // command.
  for (const char category : std::string("AEFHJK")) add(first_list(category, AsternBall::ball));
  add(first_list('G', AsternBall::none));
  // Fishing, trawler, dredger.
  for (const char category : std::string("CDI")) add(without_rule_30(category));
  // The second list, each from another display first: the small power-driven vessel at
  // anchor, under 12 m, and the diving vessel at anchor, with the dredger's signals instead.
  cases.push_back({"small_power_driven_D", Category::small_power_driven, "AD", motor_boat,
                   AsternLight::one_light, AsternBall::ball});
  cases.push_back({"diving_C", Category::diving, "AC", ship, AsternLight::none, AsternBall::none});
  return cases;
}

test::VisitEnd visit(const AnchoredCase& c, const std::string& keys) {
  return test::look_visit(c.category, [&](Services& services, LookLoopState& state) {
    test::loop_keys(services, state, keys);
  });
}

bool white_near(const Framebuffer& screen, WorldPoint p) {
  return test::has_colour_in(screen, {p.x - 2, p.y - 2}, {p.x + 2, p.y + 2}, white);
}

class AnchoredAstern : public ::testing::TestWithParam<AnchoredCase> {};

TEST_P(AnchoredAstern, ShowsTheAnchorLightByNightAndTheBallByDayWhereTheRulesGiveThem) {
  const AnchoredCase& c = GetParam();
  const Framebuffer night = visit(c, c.keys).screen;
  const AsternPlaces& at = c.places;
  switch (c.light) {
    case AsternLight::one_light:
      EXPECT_EQ(attribute_at(night, at.one_light), white);
      if (at.after_light) {
        EXPECT_FALSE(white_near(night, *at.after_light));
      }
      break;
    case AsternLight::after_light_only:
      ASSERT_TRUE(at.after_light.has_value());
      EXPECT_EQ(attribute_at(night, *at.after_light), white);
      EXPECT_FALSE(white_near(night, at.one_light));
      // The mast stands whole where the hidden light would be.
      EXPECT_EQ(attribute_at(night, at.one_light), black);
      break;
    case AsternLight::none:
      EXPECT_FALSE(white_near(night, at.one_light));
      if (at.after_light) {
        EXPECT_FALSE(white_near(night, *at.after_light));
      }
      break;
  }

  const Framebuffer day = visit(c, c.keys + "H").screen;
  // Either side of the mast, which is white by day.
  for (const double dx : {-1.0, 1.0}) {
    const WorldPoint beside = {at.ball.x + dx, at.ball.y};
    EXPECT_EQ(attribute_at(day, beside), c.ball == AsternBall::ball ? black : day_sky)
        << beside.x << ", " << beside.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Look, AnchoredAstern, ::testing::ValuesIn(every_anchored_state()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tolvane
