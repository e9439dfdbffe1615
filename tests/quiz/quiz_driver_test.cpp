// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole quizzes through the headless backend: the questions and pauses each kind of entry gets
// at each level, the reveal of the outline after the aspect, the marks that reach the results
// page, the ways out, and the random draw that asks every position of a range once.
#include "quiz/quiz_driver.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "data/quiz_ranges.hpp"
#include "quiz/quiz_walk.hpp"

namespace tolvane {
namespace {

using test::glyph_colour;
using test::Outline;
using test::QuizPlan;
using test::QuizStop;
using test::range_of;
using test::StopKind;
using test::text_at;
using test::trimmed;
using test::walk_quizzes;

using Picture = std::vector<Attribute>;

// The picture area's state at a stop, named by the first reference it matches.
std::string picture_state(const QuizStop& stop,
                          const std::vector<std::pair<std::string, Picture>>& references) {
  for (const auto& [name, picture] : references) {
    if (stop.picture == picture) return name;
  }
  if (std::ranges::all_of(stop.picture, [](Attribute a) { return a == 0; })) return "blank";
  return "other";
}

// One line per stop: what it waits for, the page title, the state of the picture, and
// whether the "Ship: " line and the fog page's note are shown.
std::vector<std::string> describe(const std::vector<QuizStop>& stops,
                                  const std::vector<std::pair<std::string, Picture>>& references) {
  std::vector<std::string> lines;
  for (const QuizStop& stop : stops) {
    std::string line;
    switch (stop.kind) {
      case StopKind::first_attempt:
        line = stop.title;
        break;
      case StopKind::second_attempt:
        line = "again " + stop.title;
        break;
      case StopKind::pause:
        line = "pause";
        break;
      case StopKind::results:
        lines.emplace_back("results");
        continue;
      case StopKind::ended:
        lines.emplace_back("end");
        continue;
    }
    line += " [" + picture_state(stop, references) + "]";
    if (stop.ship_line.starts_with("Ship: ")) line += " +ship";
    if (!stop.note.empty()) line += " note: " + stop.note;
    lines.push_back(line);
  }
  return lines;
}

// The right answer of a vessel entry to the question of a page: the first of its accepted
// letters.
std::string answer_to(const AnswerBlock& answers, const std::string& title) {
  const std::map<std::string, std::string_view> by_title = {
      {"TYPE OF VESSEL", answers.type_answer},
      {"Vessel's Length", answers.length_answer},
      {"Fishing Vessels", answers.occupation_answer},
      {"VESSEL OR OBJECT BEING TOWED", answers.occupation_answer},
      {"   ASPECT", answers.aspect_answer},
      {"  SPEED", answers.speed_answer},
      {"FOG SIGNALS", answers.fog_answer},
  };
  const auto found = by_title.find(title);
  return found == by_title.end() ? std::string("O") : std::string(found->second.substr(0, 1));
}

// Right at the first attempt, except the aspect: wrong first, so that the screen can be seen
// at its second attempt, then right.
test::AnswerPolicy answer_entry(int entry) {
  return [entry](const QuizStop& stop) {
    const AnswerBlock& answers = answer_block(entry);
    if (stop.kind == StopKind::first_attempt && stop.title == "   ASPECT") return std::string("O");
    if (stop.kind == StopKind::first_attempt || stop.kind == StopKind::second_attempt) {
      return answer_to(answers, stop.title);
    }
    return std::string(" ");
  };
}

struct EntryCase {
  std::string name;
  int entry = 0;
  QuizLevel level = QuizLevel::one;
  std::vector<std::string> expected;
};

void PrintTo(const EntryCase& test, std::ostream* out) {
  *out << test.name;
}

class VesselEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(VesselEntry, AsksItsQuestionsInOrderAndRevealsTheOutlineAfterTheAspect) {
  const EntryCase& test = GetParam();
  const QuizPlan plan = {range_of(1, test.entry, test.entry), {test.level}};
  const std::vector<QuizStop> stops = walk_quizzes(plan, answer_entry(test.entry));
  const std::vector<std::pair<std::string, Picture>> references = {
      {"picture", test::reference_picture(test.entry, Outline::hidden)},
      {"revealed", test::reference_picture(test.entry, Outline::revealed)},
  };
  EXPECT_EQ(describe(stops, references), test.expected);
}

const std::string ship = " +ship";

INSTANTIATE_TEST_SUITE_P(
    Entries, VesselEntry,
    ::testing::Values(
        // A night entry with an aspect.
        EntryCase{
            "night_26_level_1",
            26,
            QuizLevel::one,
            {"TYPE OF VESSEL [picture]", "pause [picture]" + ship, "   ASPECT [picture]" + ship,
             "again    ASPECT [picture]" + ship, "pause [revealed]" + ship, "results", "end"}},
        EntryCase{
            "night_26_level_2",
            26,
            QuizLevel::two,
            {"TYPE OF VESSEL [picture]", "pause [picture]" + ship,
             "Vessel's Length [picture]" + ship, "pause [picture]" + ship,
             "   ASPECT [picture]" + ship, "again    ASPECT [picture]" + ship,
             "pause [revealed]" + ship, "  SPEED [revealed]" + ship, "pause [revealed]" + ship,
             "FOG SIGNALS [revealed]" + ship, "pause [revealed]" + ship, "results", "end"}},
        EntryCase{
            "night_26_level_3_has_no_occupation",
            26,
            QuizLevel::three,
            {"TYPE OF VESSEL [picture]", "pause [picture]" + ship,
             "Vessel's Length [picture]" + ship, "pause [picture]" + ship,
             "   ASPECT [picture]" + ship, "again    ASPECT [picture]" + ship,
             "pause [revealed]" + ship, "  SPEED [revealed]" + ship, "pause [revealed]" + ship,
             "FOG SIGNALS [revealed]" + ship, "pause [revealed]" + ship, "results", "end"}},
        // A day entry: one question at level 1, the fog signal with its note at level 2.
        EntryCase{"day_4_level_1",
                  4,
                  QuizLevel::one,
                  {"TYPE OF VESSEL [picture]", "pause [picture]" + ship, "results", "end"}},
        EntryCase{"day_4_level_2_fog_note",
                  4,
                  QuizLevel::two,
                  {"TYPE OF VESSEL [picture]", "pause [picture]" + ship,
                   "FOG SIGNALS [picture]" + ship + " note: Assume LESS than 100m in length",
                   "pause [picture]" + ship + " note: Assume LESS than 100m in length", "results",
                   "end"}},
        // A day entry with a length and a fishing occupation, asked at level 3 only.
        EntryCase{"day_7_level_2",
                  7,
                  QuizLevel::two,
                  {"TYPE OF VESSEL [picture]", "pause [picture]" + ship,
                   "Vessel's Length [picture]" + ship, "pause [picture]" + ship,
                   "FOG SIGNALS [picture]" + ship, "pause [picture]" + ship, "results", "end"}},
        EntryCase{"day_7_level_3_fishing",
                  7,
                  QuizLevel::three,
                  {"TYPE OF VESSEL [picture]", "pause [picture]" + ship,
                   "Vessel's Length [picture]" + ship, "pause [picture]" + ship,
                   "Fishing Vessels [picture]" + ship, "pause [picture]" + ship,
                   "FOG SIGNALS [picture]" + ship, "pause [picture]" + ship, "results", "end"}},
        // An occupation without a length.
        EntryCase{"day_8_level_3_fishing_without_length",
                  8,
                  QuizLevel::three,
                  {"TYPE OF VESSEL [picture]", "pause [picture]" + ship,
                   "Fishing Vessels [picture]" + ship, "pause [picture]" + ship,
                   "FOG SIGNALS [picture]" + ship, "pause [picture]" + ship, "results", "end"}},
        // A night tow: the towing page at level 3, then the aspect and its reveal.
        EntryCase{
            "night_44_level_3_towing",
            44,
            QuizLevel::three,
            {"TYPE OF VESSEL [picture]", "pause [picture]" + ship,
             "Vessel's Length [picture]" + ship, "pause [picture]" + ship,
             "VESSEL OR OBJECT BEING TOWED [picture]" + ship, "pause [picture]" + ship,
             "   ASPECT [picture]" + ship, "again    ASPECT [picture]" + ship,
             "pause [revealed]" + ship, "  SPEED [revealed]" + ship, "pause [revealed]" + ship,
             "FOG SIGNALS [revealed]" + ship, "pause [revealed]" + ship, "results", "end"}},
        // An aspect but no doing question, and the other fog note.
        EntryCase{
            "night_39_level_2_no_doing",
            39,
            QuizLevel::two,
            {"TYPE OF VESSEL [picture]", "pause [picture]" + ship,
             "Vessel's Length [picture]" + ship, "pause [picture]" + ship,
             "   ASPECT [picture]" + ship, "again    ASPECT [picture]" + ship,
             "pause [revealed]" + ship,
             "FOG SIGNALS [revealed]" + ship + " note: Assume 100m or more in length",
             "pause [revealed]" + ship + " note: Assume 100m or more in length", "results", "end"}},
        // Two anchor lights and deck lights: the fog page assumes 100 m or more, so that the
        // bell and gong are its one answer whatever length was accepted.
        EntryCase{"night_25_level_2_fog_note",
                  25,
                  QuizLevel::two,
                  {"TYPE OF VESSEL [picture]", "pause [picture]" + ship,
                   "Vessel's Length [picture]" + ship, "pause [picture]" + ship,
                   "   ASPECT [picture]" + ship, "again    ASPECT [picture]" + ship,
                   "pause [revealed]" + ship,
                   "FOG SIGNALS [revealed]" + ship + " note: Assume 100m or more in length",
                   "pause [revealed]" + ship + " note: Assume 100m or more in length", "results",
                   "end"}}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

TEST(VesselEntry, ShowsTheShipLineOnceTheTypeIsAnswered) {
  HeadlessSession session([](Services& services) {
    services.screen().set_mode();
    run_quiz(services, range_of(1, 26, 26), QuizLevel::one);
  });
  ASSERT_EQ(session.run(), HeadlessSession::Stop::idle);
  EXPECT_EQ(text_at(session.screen(), {4, 1}, 36), std::string(36, ' '));
  session.type("B");
  session.run();
  session.type("A");
  session.run();
  const Framebuffer& screen = session.screen();
  EXPECT_EQ(trimmed(text_at(screen, {4, 3}, 34)), "Ship: Power Driven");
  EXPECT_EQ(glyph_colour(screen, {4, 3}, 5), 4);
  EXPECT_EQ(glyph_colour(screen, {4, 9}, 12), 2);
}

// Every vessel engaged in mineclearance is named with the rules' one spelling (Rules 27(b),
// 27(f)) on her "Ship: " line.
TEST(VesselEntry, MineclearanceIsSpelledOneWayOnTheShipLine) {
  std::vector<int> mineclearance;
  for (int entry = 1; entry <= vessel_entry_count; ++entry) {
    if (answer_block(entry).type_answer == "K") mineclearance.push_back(entry);
  }
  ASSERT_FALSE(mineclearance.empty());
  for (const int entry : mineclearance) {
    HeadlessSession session([entry](Services& services) {
      services.screen().set_mode();
      run_quiz(services, range_of(1, entry, entry), QuizLevel::one);
    });
    session.type("K");
    session.run();
    EXPECT_EQ(text_at(session.screen(), {4, 3}, 34), test::padded("Ship: Mineclearance.", 34))
        << "entry " << entry;
  }
}

TEST(VesselEntry, TheFogNoteIsRedOnTheFogPage) {
  // The keys answer the type, length and aspect, each followed by its pause.
  const std::vector<std::pair<int, std::string>> entries = {{39, "P C B "}, {25, "M B C "}};
  for (const auto& [answered_entry, keys] : entries) {
    const int entry = answered_entry;
    HeadlessSession session([entry](Services& services) {
      services.screen().set_mode();
      run_quiz(services, range_of(1, entry, entry), QuizLevel::two);
    });
    session.type(keys);
    session.run();
    const Framebuffer& screen = session.screen();
    ASSERT_EQ(text_at(screen, {2, 8}, 11), "FOG SIGNALS") << "entry " << entry;
    EXPECT_EQ(text_at(screen, {17, 3}, 34), "Assume 100m or more in length     ")
        << "entry " << entry;
    EXPECT_EQ(glyph_colour(screen, {17, 3}, 29), 4) << "entry " << entry;
    EXPECT_EQ(text_at(screen, {18, 3}, 33), "What is the vessel's fog signal ?");
  }
}

// Entry 43 shows the towing vessel alone: after two misses on the fog page both her own signal
// and the one with the tow's are named, left of the page's last two choice lines.
TEST(VesselEntry, TwoMissesOnTheFogPageNameBothAcceptedSignals) {
  const std::vector<QuizStop> stops =
      walk_quizzes({range_of(1, 43, 43), {QuizLevel::two}}, test::wrong_twice);
  std::string question;
  int fog_pauses = 0;
  for (const QuizStop& stop : stops) {
    if (stop.kind == StopKind::first_attempt) question = stop.title;
    if (stop.kind != StopKind::pause || question != "FOG SIGNALS") continue;
    ++fog_pauses;
    EXPECT_EQ(stop.shown_answer, "B or C");
    // The sentence ends at column 33, clear of the choice line that starts at column 38.
    EXPECT_EQ(stop.text.at(20).substr(2, 35), "The correct answers were B or C    ");
    EXPECT_EQ(trimmed(stop.text.at(20).substr(37)), "I, As H, followed by rapid sounding");
    EXPECT_EQ(stop.text.at(21).substr(37, 33), "   of the gong aft for 5 seconds.");
  }
  EXPECT_EQ(fog_pauses, 1);
}

// ---------------------------------------------------------------------------------------------
// Questions that accept several letters, answered through the whole quiz.

struct AcceptedCase {
  std::string name;
  int entry = 0;
  QuizLevel level = QuizLevel::two;
  std::string title;     // of the page that asks the question
  std::string accepted;  // every letter that scores
  std::string shown;     // after two misses
};

void PrintTo(const AcceptedCase& test, std::ostream* out) {
  *out << test.name;
}

class AcceptedThroughTheQuiz : public ::testing::TestWithParam<AcceptedCase> {};

// Every question of the entry answered right at once but the one asked about, which is given
// the keys in turn.
std::vector<QuizStop> answer_one_question(const AcceptedCase& test,
                                          const std::vector<std::string>& keys) {
  std::size_t next = 0;
  return walk_quizzes({range_of(1, test.entry, test.entry), {test.level}},
                      [&](const QuizStop& stop) {
                        if (stop.kind == StopKind::pause || stop.kind == StopKind::results) {
                          return std::string(" ");
                        }
                        if (stop.title == test.title && next < keys.size()) return keys[next++];
                        return answer_to(answer_block(test.entry), stop.title);
                      });
}

// The results page's lines of marks and of answers at each attempt.
std::vector<std::string> marks_of(const std::vector<QuizStop>& stops) {
  for (const QuizStop& stop : stops) {
    if (stop.kind == StopKind::results) {
      return {trimmed(stop.text[9]), trimmed(stop.text[11]), trimmed(stop.text[13])};
    }
  }
  return {};
}

// An accepted letter scores as the first accepted letter does, and any other letter scores as
// two misses do; after two misses every accepted letter is named.
TEST_P(AcceptedThroughTheQuiz, EveryAcceptedLetterScoresAndTwoMissesNameThemAll) {
  const AcceptedCase& test = GetParam();
  const std::vector<std::string> right =
      marks_of(answer_one_question(test, {test.accepted.substr(0, 1)}));
  const std::vector<QuizStop> missed_stops = answer_one_question(test, {"O", "O"});
  const std::vector<std::string> missed = marks_of(missed_stops);
  ASSERT_EQ(right.size(), 3U);
  ASSERT_NE(right, missed);
  // "Q" would leave the quiz at the first attempt.
  for (const char letter : std::string("ABCDEFGHIJKLMNOPR")) {
    const bool accepted = test.accepted.find(letter) != std::string::npos;
    EXPECT_EQ(marks_of(answer_one_question(test, {std::string(1, letter), "O"})),
              accepted ? right : missed)
        << letter << " at the first attempt";
  }

  std::string question;
  int pauses = 0;
  for (const QuizStop& stop : missed_stops) {
    if (stop.kind == StopKind::first_attempt) question = stop.title;
    if (stop.kind != StopKind::pause || question != test.title) continue;
    ++pauses;
    EXPECT_EQ(stop.shown_answer, test.shown);
    const std::string sentence = (test.accepted.size() > 1 ? "The correct answers were "
                                                           : "The correct answer was          ") +
                                 test.shown;
    EXPECT_EQ(stop.text.at(20).substr(2, sentence.size()), sentence);
    question.clear();
  }
  EXPECT_EQ(pauses, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, AcceptedThroughTheQuiz,
    ::testing::Values(
        // Deck lights with two anchor lights: 100 m or more, or 50 m or more (Rule 30(c)).
        AcceptedCase{"25_length", 25, QuizLevel::two, "Vessel's Length", "BE", "B or E"},
        // Her fog page assumes 100 m or more: the bell and the gong.
        AcceptedCase{"25_fog", 25, QuizLevel::two, "FOG SIGNALS", "F", "F"},
        // Three white lights in a line from the port side: long over 100 m, or broad.
        AcceptedCase{"46_towed_object", 46, QuizLevel::three, "VESSEL OR OBJECT BEING TOWED",
                     "HIKL", "H, I, K or L"},
        AcceptedCase{"44_towed_vessel", 44, QuizLevel::three, "VESSEL OR OBJECT BEING TOWED", "C",
                     "C"},
        // The towing vessel alone: her own signal, or hers and the tow's if manned.
        AcceptedCase{"15_fog", 15, QuizLevel::two, "FOG SIGNALS", "BC", "B or C"},
        AcceptedCase{"17_fog", 17, QuizLevel::two, "FOG SIGNALS", "BC", "B or C"},
        AcceptedCase{"41_fog", 41, QuizLevel::two, "FOG SIGNALS", "BC", "B or C"},
        AcceptedCase{"42_fog", 42, QuizLevel::two, "FOG SIGNALS", "BC", "B or C"},
        AcceptedCase{"43_fog", 43, QuizLevel::three, "FOG SIGNALS", "BC", "B or C"}),
    [](const ::testing::TestParamInfo<AcceptedCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// Fog-signal questions.

class FogQuestion : public ::testing::TestWithParam<std::pair<char, QuizLevel>> {};

TEST_P(FogQuestion, PlaysTheSignalOnAGreyPanelThenRevealsItsLightsAfterTheAnswer) {
  const char letter = GetParam().first;
  const QuizLevel level = GetParam().second;
  const int position = 53 + (letter - 'A' + 1);
  const std::vector<QuizStop> stops =
      walk_quizzes({range_of(1, position, position), {level}}, [letter](const QuizStop& stop) {
        if (stop.kind == StopKind::first_attempt) return std::string("O");
        if (stop.kind == StopKind::second_attempt) return std::string(1, letter);
        return std::string(" ");
      });
  const std::vector<std::pair<std::string, Picture>> references = {
      {"panel", test::reference_fog_picture(letter, Outline::hidden)},
      {"revealed", test::reference_fog_picture(letter, Outline::revealed)},
  };
  const std::vector<std::string> expected = {"F O G  S I G N A L [panel]",
                                             "again F O G  S I G N A L [panel]", "pause [revealed]",
                                             "results", "end"};
  EXPECT_EQ(describe(stops, references), expected);

  // The signal has been sounded in full before the first attempt is asked.
  HeadlessSession signal_alone([letter](Services& services) {
    const FogItem& item = fog_item(letter);
    play_fog_signal(services, item.signal_number, item.length_class, PlayerVariant::quiz);
  });
  signal_alone.finish();
  ASSERT_FALSE(stops.empty());
  EXPECT_EQ(stops.front().at_us, signal_alone.now_us());
  EXPECT_EQ(stops.front().tones, signal_alone.tones().size());
  EXPECT_EQ(stops.back().tones, signal_alone.tones().size()) << "the signal sounds once";
}

INSTANTIATE_TEST_SUITE_P(
    Items, FogQuestion,
    ::testing::Values(std::pair{'A', QuizLevel::one}, std::pair{'A', QuizLevel::three},
                      std::pair{'D', QuizLevel::two}, std::pair{'E', QuizLevel::one},
                      std::pair{'I', QuizLevel::two}, std::pair{'J', QuizLevel::three}),
    [](const ::testing::TestParamInfo<std::pair<char, QuizLevel>>& info) {
      return std::string(1, info.param.first) + "_level_" +
             std::to_string(static_cast<int>(info.param.second));
    });

// ---------------------------------------------------------------------------------------------
// Marks and the ways out.

TEST(QuizMarks, ReachTheResultsPage) {
  // Entry 44 at level 3 asks six questions: type B, length D, towing C, aspect C, doing C and
  // fog C. Right at once (2), at the second try (1), wrong twice (0), "R" then right (1),
  // right at once (2), at the second try (1): 7 marks of 12.
  std::vector<std::string> keys = {"B", " ", "A", "D", " ", "A", "B", " ",
                                   "R", "C", " ", "C", " ", "A", "C", " "};
  std::size_t next = 0;
  const std::vector<QuizStop> stops =
      walk_quizzes({range_of(1, 44, 44), {QuizLevel::three}}, [&](const QuizStop& stop) {
        if (stop.kind == StopKind::results) return std::string(" ");
        return next < keys.size() ? keys[next++] : std::string("O");
      });
  ASSERT_EQ(next, keys.size());
  ASSERT_GE(stops.size(), 2U);
  const QuizStop& results = stops[stops.size() - 2];
  ASSERT_EQ(results.kind, StopKind::results);
  EXPECT_EQ(trimmed(results.text[7].substr(9, 60)), "Need more practice");
  EXPECT_EQ(trimmed(results.text[9].substr(9, 60)),
            "You have scored  7 Marks giving a total of  58 %");
  EXPECT_EQ(trimmed(results.text[11].substr(9, 60)),
            "You answered  2 questions correctly at the first  attempt.");
  EXPECT_EQ(trimmed(results.text[13].substr(9, 60)),
            "You answered  3 questions correctly at the second attempt.");
  EXPECT_EQ(trimmed(results.text[15].substr(9, 60)), "Out of a total of  6 Questions");
}

struct QuitCase {
  std::string name;
  RunState range;
  std::vector<std::string> keys;  // typed at the stops in turn, then the space bar
  std::vector<StopKind> expected;
  std::string questions_line;  // on the results page, when there is one
};

void PrintTo(const QuitCase& test, std::ostream* out) {
  *out << test.name;
}

class QuitTheQuiz : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitTheQuiz, GoesToTheMainMenuOnlyFromTheVeryFirstQuestion) {
  const QuitCase& test = GetParam();
  std::size_t next = 0;
  const std::vector<QuizStop> stops =
      walk_quizzes({test.range, {QuizLevel::two}}, [&](const QuizStop&) {
        return next < test.keys.size() ? test.keys[next++] : std::string(" ");
      });
  std::vector<StopKind> kinds;
  kinds.reserve(stops.size());
  for (const QuizStop& stop : stops) kinds.push_back(stop.kind);
  EXPECT_EQ(kinds, test.expected);
  for (const QuizStop& stop : stops) {
    if (stop.kind == StopKind::results) {
      EXPECT_EQ(trimmed(stop.text[15].substr(9, 60)), test.questions_line);
    }
  }
}

using enum StopKind;

INSTANTIATE_TEST_SUITE_P(
    Ways, QuitTheQuiz,
    ::testing::Values(
        QuitCase{"Q_at_the_first_question", range_of(2, 1, 26), {"Q"}, {first_attempt, ended}, ""},
        QuitCase{
            "q_at_a_first_fog_question", range_of(1, 54, 63), {"q"}, {first_attempt, ended}, ""},
        QuitCase{"Q_at_the_first_pause",
                 range_of(1, 26, 26),
                 {"A", "Q"},
                 {first_attempt, pause, results, ended},
                 "Out of a total of  1 Questions"},
        QuitCase{"Q_at_the_second_question",
                 range_of(1, 26, 26),
                 {"A", " ", "Q"},
                 {first_attempt, pause, first_attempt, results, ended},
                 "Out of a total of  2 Questions"},
        QuitCase{"Q_after_a_wrong_first_try_is_an_answer",
                 range_of(1, 26, 26),
                 {"B", "Q", "Q"},
                 {first_attempt, second_attempt, pause, results, ended},
                 "Out of a total of  1 Questions"}),
    [](const ::testing::TestParamInfo<QuitCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// The random draw over a range.

// Which vessel entry a picture is, from the pictures of all 53.
class PictureIndex {
 public:
  PictureIndex() {
    for (int entry = 1; entry <= vessel_entry_count; ++entry) {
      by_picture_.emplace(test::reference_picture(entry, Outline::hidden), entry);
    }
  }
  [[nodiscard]] std::size_t size() const { return by_picture_.size(); }
  [[nodiscard]] std::optional<int> entry_of(const Picture& picture) const {
    const auto found = by_picture_.find(picture);
    if (found == by_picture_.end()) return std::nullopt;
    return found->second;
  }

 private:
  std::map<Picture, int> by_picture_;
};

const PictureIndex& picture_index() {
  static const PictureIndex index;
  return index;
}

// What a quiz asked, in order: vessel entries by their picture at the type question, fog items
// by the letter shown after two wrong answers. "?" for a picture no entry draws.
std::vector<std::string> items_asked(const std::vector<QuizStop>& stops) {
  std::vector<std::string> items;
  std::string question;
  for (const QuizStop& stop : stops) {
    if (stop.kind == StopKind::first_attempt) question = stop.title;
    if (stop.kind == StopKind::first_attempt && stop.title == "TYPE OF VESSEL") {
      const std::optional<int> entry = picture_index().entry_of(stop.picture);
      items.push_back(entry ? std::to_string(*entry) : "?");
    }
    if (stop.kind == StopKind::pause && question == "F O G  S I G N A L") {
      items.push_back(stop.shown_answer);
      question.clear();
    }
    if (stop.kind == StopKind::results) items.emplace_back("results");
  }
  return items;
}

std::multiset<std::string> expected_items(int group, int first, int last) {
  std::multiset<std::string> items;
  for (int position = first; position <= last; ++position) {
    const PoolItem item = look_up_position(group, position);
    if (const int* entry = std::get_if<int>(&item)) {
      items.insert(std::to_string(*entry));
    } else {
      items.insert(std::string(1, std::get<char>(item)));
    }
  }
  return items;
}

TEST(RandomDraw, EveryVesselPictureIsItsOwn) {
  ASSERT_EQ(picture_index().size(), static_cast<std::size_t>(vessel_entry_count));
}

struct RangeCase {
  char key = '1';
  QuizLevel level = QuizLevel::one;
  std::uint64_t seed = 0;
};

void PrintTo(const RangeCase& test, std::ostream* out) {
  *out << "range " << test.key << " level " << static_cast<int>(test.level);
}

class RandomDraw : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RandomDraw, AsksEveryPositionOfTheRangeOnce) {
  const RangeCase& test = GetParam();
  ASSERT_EQ(picture_index().size(), static_cast<std::size_t>(vessel_entry_count));
  const QuizRange& range = quiz_range_for_key(test.key);
  RunState state;
  put_range_in_force(state, range);
  const std::vector<std::string> asked =
      items_asked(walk_quizzes({state, {test.level}, test.seed}, test::wrong_twice));
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back(), "results");
  const std::multiset<std::string> got(asked.begin(), asked.end() - 1);
  EXPECT_EQ(got, expected_items(range.group, range.first, range.last));
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomDraw,
                         ::testing::Values(RangeCase{'1', QuizLevel::one, 11},  // entry 26 twice
                                           RangeCase{'2', QuizLevel::one, 12},
                                           RangeCase{'4', QuizLevel::two, 13},
                                           RangeCase{'9', QuizLevel::three, 14}));

TEST(RandomDraw, RangeFiveAsksTheTenFogSignalsInEachOfThreeQuizzes) {
  RunState state;
  put_range_in_force(state, quiz_range_for_key('5'));
  const std::vector<std::string> asked = items_asked(walk_quizzes(
      {state, {QuizLevel::one, QuizLevel::two, QuizLevel::three}, 5}, test::wrong_twice));
  const std::vector<std::string> letters = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
  std::vector<std::vector<std::string>> quizzes(1);
  for (const std::string& item : asked) {
    if (item == "results") {
      quizzes.emplace_back();
    } else {
      quizzes.back().push_back(item);
    }
  }
  ASSERT_EQ(quizzes.size(), 4U) << "three results pages";
  std::set<std::vector<std::string>> orders;
  for (int quiz = 0; quiz < 3; ++quiz) {
    std::vector<std::string> order = quizzes.at(static_cast<std::size_t>(quiz));
    orders.insert(order);
    std::ranges::sort(order);
    EXPECT_EQ(order, letters) << "quiz " << quiz + 1;
  }
  EXPECT_GT(orders.size(), 1U) << "each quiz draws its own order";
}

// The start number lies below last_item, which comes only by stepping on from a position
// already asked: in a range of two, the first is always asked first.
TEST(RandomDraw, NeverStartsAtTheLastPosition) {
  std::set<std::string> firsts_of_three;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const auto quit_at_once = [](const QuizStop& stop) {
      return stop.kind == StopKind::first_attempt ? std::string("Q") : std::string(" ");
    };
    const std::vector<std::string> of_two =
        items_asked(walk_quizzes({range_of(1, 30, 31), {QuizLevel::one}, seed}, quit_at_once));
    ASSERT_EQ(of_two, std::vector<std::string>{"30"}) << "seed " << seed;
    const std::vector<std::string> of_three =
        items_asked(walk_quizzes({range_of(1, 21, 23), {QuizLevel::one}, seed}, quit_at_once));
    ASSERT_EQ(of_three.size(), 1U);
    firsts_of_three.insert(of_three.front());
  }
  EXPECT_EQ(firsts_of_three, (std::set<std::string>{"21", "22"}));
}

}  // namespace
}  // namespace tolvane
