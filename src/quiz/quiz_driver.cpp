// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_driver.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "data/geometry.hpp"
#include "data/question_pool_tables.hpp"
#include "data/quiz_setup.hpp"
#include "drawing/fog_signal.hpp"
#include "drawing/outlines.hpp"
#include "platform/services.hpp"
#include "quiz/answer_input.hpp"
#include "quiz/question_pages.hpp"
#include "quiz/question_pool.hpp"
#include "quiz/quiz_layout.hpp"
#include "quiz/quiz_state.hpp"
#include "quiz/score_box.hpp"
#include "record/record.hpp"
#include "screen_parts/run_state.hpp"
#include "screen_parts/screen_text.hpp"

namespace tolvane {

namespace {

constexpr int highest_list_position = 63;
constexpr int ship_label_colour = 4;
constexpr int vessel_name_colour = 2;
constexpr int fog_note_colour = 4;

constexpr bool leaves_quiz(QuizStep step) {
  return step != QuizStep::go_on;
}

// The question each page asks, as the record names it, in the order of the pages.
constexpr std::array<RecordedQuestion, 8> question_on_page = {
    RecordedQuestion::type,        // type
    RecordedQuestion::length,      // length
    RecordedQuestion::occupation,  // fishing
    RecordedQuestion::occupation,  // towing
    RecordedQuestion::aspect,      // aspect
    RecordedQuestion::doing,       // doing
    RecordedQuestion::fog_signal,  // fog
    RecordedQuestion::fog_signal,  // fog_signal
};
static_assert(static_cast<std::size_t>(QuestionPage::fog_signal) + 1 == question_on_page.size());

constexpr RecordedQuestion question_asked_on(QuestionPage page) {
  return question_on_page.at(static_cast<std::size_t>(page));
}

class Quiz {
 public:
  Quiz(Services& services, const RunState& range, QuizLevel level, Record& record)
      : services_(services), range_(range), level_(level), record_(record) {}

  void run() {
    set_up_screen();
    record_.begin_quiz({static_cast<int>(level_), range_.range_name});
    const QuizStep last = put_every_item();
    end_quiz(leaves_quiz(last) ? QuizEnding::quit : QuizEnding::results_page);
    if (last != QuizStep::to_main_menu) show_results(services_, counters_);
  }

 private:
  void set_up_screen() {
    services_.screen().clear_screen();
    services_.screen().set_mode();
    services_.screen().set_palette(quiz_palette);
    services_.screen().set_window(quiz_window);
  }

  // A random start number below last_item, then on to the next position not yet asked, going
  // round to first_item after last_item.
  int draw_position() {
    const int first = range_.first_item;
    const int last = range_.last_item;
    int position = static_cast<int>(std::floor((last - first) * services_.random())) + first;
    while (asked_.at(static_cast<std::size_t>(position))) {
      position = position < last ? position + 1 : first;
    }
    asked_.at(static_cast<std::size_t>(position)) = true;
    return position;
  }

  // Puts each position of the range once, in the drawn order, until the last or until the
  // learner leaves; the step that ended it.
  QuizStep put_every_item() {
    const int positions = range_.last_item - range_.first_item + 1;
    for (int i = 0; i < positions; ++i) {
      const QuizStep step = put_item(draw_position());
      if (leaves_quiz(step)) return step;
    }
    return QuizStep::go_on;
  }

  void end_quiz(QuizEnding ending) {
    record_.end_quiz({counters_.score, counters_.max_marks, score_percent(counters_), ending});
  }

  // The item at a drawn position: of the group's list, or of the review's entries, each of which
  // the record names by its place in group 1's list.
  QuizStep put_item(int position) {
    PoolItem item;
    if (range_.review_in_force()) {
      item = pool_item_for_key(range_.review_entries.at(static_cast<std::size_t>(position - 1)))
                 .value();
      recorded_.list_group = 1;
      recorded_.list_position = group_one_position(item);
    } else {
      item = look_up_position(range_.range_group, position);
      recorded_.list_group = range_.range_group;
      recorded_.list_position = position;
    }
    recorded_.entry = pool_item_key(item);
    recorded_.entry_name = pool_item_name(item);
    if (const char* letter = std::get_if<char>(&item)) return put_fog_question(*letter);
    return put_vessel_entry(std::get<int>(item));
  }

  // Puts the question and keeps the answer, when one is given, in the record on its deciding
  // key, so that a program ended during the feedback that follows has kept it.
  QuizStep take_answer(RecordedQuestion question, std::string_view accepted) {
    const auto keep = [&](const AnswerOutcome& outcome) {
      recorded_.question = question;
      recorded_.first_key = outcome.first_key;
      recorded_.first_right = outcome.first_right;
      recorded_.second_key = outcome.second_key;
      recorded_.second_right = outcome.second_right;
      record_.keep_answer(recorded_);
    };
    return ask_answer(services_, counters_, accepted, keep).step;
  }

  [[nodiscard]] bool at_least(QuizLevel level) const { return level_ >= level; }

  QuizStep ask(QuestionPage page, std::string_view accepted) {
    show_question_page(services_, page);
    return take_answer(question_asked_on(page), accepted);
  }

  // What a pause clears: all but the picture, the "Ship: " line and the score box while the
  // entry has more questions, all but the score box after its last one.
  enum class AfterPause : std::uint8_t { keep_picture, clear_picture };

  QuizStep pause(AfterPause after) {
    return after == AfterPause::keep_picture ? pause_keep_picture(services_)
                                             : pause_clear_picture(services_);
  }

  QuizStep ask_then_pause(QuestionPage page, std::string_view accepted, AfterPause after) {
    const QuizStep step = ask(page, accepted);
    if (leaves_quiz(step)) return step;
    return pause(after);
  }

  // Level 1 asks no more of an entry after its aspect, or after its type when it has none.
  [[nodiscard]] AfterPause after_level_1_end() const {
    return level_ == QuizLevel::one ? AfterPause::clear_picture : AfterPause::keep_picture;
  }

  QuizStep put_vessel_entry(int entry) {
    draw_vessel_picture(services_, entry);
    const AnswerBlock& answers = answer_block(entry);
    // The questions in the order they are put: the quiz's own steps, so the table stays here.
    using Question = QuizStep (Quiz::*)(const AnswerBlock&);
    constexpr std::array<Question, 6> questions = {
        &Quiz::type_question,   &Quiz::length_question, &Quiz::occupation_question,
        &Quiz::aspect_question, &Quiz::doing_question,  &Quiz::fog_question,
    };
    for (const Question question : questions) {
      const QuizStep step = (this->*question)(answers);
      if (leaves_quiz(step)) return step;
    }
    return QuizStep::go_on;
  }

  QuizStep type_question(const AnswerBlock& answers) {
    const QuizStep step = ask(QuestionPage::type, answers.type_answer);
    if (leaves_quiz(step)) return step;
    print_runs(services_, ship_line_cell,
               std::array<ColouredText, 2>{
                   {{ship_label_colour, "Ship: "}, {vessel_name_colour, answers.vessel_name}}});
    return pause(answers.aspect_answer.empty() ? after_level_1_end() : AfterPause::keep_picture);
  }

  QuizStep length_question(const AnswerBlock& answers) {
    if (!at_least(QuizLevel::two) || answers.length_answer.empty()) return QuizStep::go_on;
    return ask_then_pause(QuestionPage::length, answers.length_answer, AfterPause::keep_picture);
  }

  // Only level 3 asks what a fishing vessel is doing or what a tug tows.
  QuizStep occupation_question(const AnswerBlock& answers) {
    if (!at_least(QuizLevel::three)) return QuizStep::go_on;
    if (answers.extra_kind == ExtraKind::fishing) {
      return ask_then_pause(QuestionPage::fishing, answers.occupation_answer,
                            AfterPause::keep_picture);
    }
    if (answers.extra_kind == ExtraKind::towing) {
      return ask_then_pause(QuestionPage::towing, answers.occupation_answer,
                            AfterPause::keep_picture);
    }
    return QuizStep::go_on;
  }

  // The outline is revealed only once the aspect has been answered.
  QuizStep aspect_question(const AnswerBlock& answers) {
    const bool has_aspect = !answers.aspect_answer.empty();
    if (has_aspect) {
      const QuizStep step = ask(QuestionPage::aspect, answers.aspect_answer);
      if (leaves_quiz(step)) return step;
    }
    draw_outline(services_, answers.outline_number, outline_reveal_colour);
    if (!has_aspect) return QuizStep::go_on;
    return pause(after_level_1_end());
  }

  QuizStep doing_question(const AnswerBlock& answers) {
    if (!at_least(QuizLevel::two) || answers.speed_answer.empty()) return QuizStep::go_on;
    return ask_then_pause(QuestionPage::doing, answers.speed_answer, AfterPause::keep_picture);
  }

  // Every entry has a fog signal to ask at levels 2 and 3; it is the entry's last question.
  QuizStep fog_question(const AnswerBlock& answers) {
    if (!at_least(QuizLevel::two)) return QuizStep::go_on;
    show_question_page(services_, QuestionPage::fog);
    for (const FogNote& note : fog_notes) {
      if (note.extra_kind == answers.extra_kind) {
        print_at(services_, fog_note_cell, fog_note_colour, note.text);
      }
    }
    const QuizStep step = take_answer(RecordedQuestion::fog_signal, answers.fog_answer);
    if (leaves_quiz(step)) return step;
    const QuizStep pause = pause_clear_picture(services_);
    if (leaves_quiz(pause)) return pause;
    draw_score_box(services_, counters_);
    return QuizStep::go_on;
  }

  // A fog signal to listen to on a grey panel; its lights and outline are revealed after the
  // answer, whose right letter is the item's own.
  QuizStep put_fog_question(char letter) {
    const FogItem& item = fog_item(letter);
    services_.screen().set_palette(fog_question_palette);
    services_.screen().filled_box(picture_area_from, picture_area_to, fog_panel_colour);
    show_question_page(services_, QuestionPage::fog_signal);
    play_fog_signal(services_, item.signal_number, item.length_class, PlayerVariant::quiz);
    const QuizStep step =
        take_answer(RecordedQuestion::fog_signal, std::string_view(&item.letter, 1));
    if (leaves_quiz(step)) return step;
    draw_fog_reveal(services_, item);
    return pause_clear_picture(services_);
  }

  Services& services_;
  const RunState& range_;
  QuizLevel level_;
  Record& record_;
  // The entry being asked, as the record keeps its answers.
  AnswerGiven recorded_;
  QuizCounters counters_;
  // One mark per list position 1 to 63, set once the position has been drawn.
  std::array<bool, highest_list_position + 1> asked_{};
};

}  // namespace

Screen run_quiz(Services& services, const RunState& range, QuizLevel quiz_level, Record& record) {
  Quiz(services, range, quiz_level, record).run();
  return Screen::main_menu;
}

}  // namespace tolvane
