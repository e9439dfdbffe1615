// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the picture book: one static, printable HTML page with its PNGs beside it. It shows
// every vessel entry of the question pool with its right answers spelled out, the ten fog
// items, and every Look category by night and by day at each length and state and with the
// signals of its own keys, with the category's further information as its rule text; and the
// whistle signals, each with its blast marks, its meaning and the vessel sounding it. Every
// picture is drawn by the program's own code on the headless backend; every text comes from the
// program's tables or from the information bar of the screen it drew.
//
//   tolvane-book DIR   writes DIR/index.html and its PNGs
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "book_text.hpp"
#include "contact_sheet.hpp"
#include "data/fog_signals.hpp"
#include "data/further_information_pages.hpp"
#include "data/look_entries.hpp"
#include "data/look_label_texts.hpp"
#include "data/look_menus.hpp"
#include "data/look_screen_geometry.hpp"
#include "data/more_vessel_displays.hpp"
#include "data/question_pool_tables.hpp"
#include "data/quiz_setup.hpp"
#include "data/sailing_page_tables.hpp"
#include "data/trawler_page_tables.hpp"
#include "data/whistle_signal_tables.hpp"
#include "entry_picture.hpp"
#include "look_visit.hpp"
#include "platform/command_line.hpp"
#include "platform/file_output.hpp"
#include "platform/font.hpp"
#include "platform/framebuffer.hpp"
#include "quiz/question_pool.hpp"
#include "quiz_run.hpp"
#include "whistle_visit.hpp"

namespace {

namespace fs = std::filesystem;

namespace book = tolvane::book;
using book::append;
using book::joined;
using tolvane::Framebuffer;
using tolvane::sheet::Crop;

std::string usage() {
  return "Usage: tolvane-book DIR\n"
         "Writes the picture book into DIR: index.html, one printable page, and beside it\n"
         "a PNG of every picture it shows. The page holds the 53 quiz pictures with their\n"
         "right answers, the ten fog items, and every Look category by night and by day at\n"
         "each length and state with its rule text, and the whistle signals with their blast\n"
         "marks and meanings. DIR and its parents are created when missing.\n"
         "\n" +
         tolvane::option_lines(tolvane::CommandLineOf::book);
}

// The quiz's picture area at twice its size; Look's picture strip and bar as they are.
constexpr int quiz_zoom = tolvane::sheet::entry_zoom;
constexpr int look_zoom = 1;

// An image of the page: its file, its size in pixels and its alt text.
struct Image {
  std::string file;
  int width = 0;
  int height = 0;
  std::string alt;
};

// Writes PNGs into the book's folder and counts them; the first that cannot be written
// stops the book.
class PictureWriter {
 public:
  explicit PictureWriter(fs::path directory) : directory_(std::move(directory)) {}

  Image write(const Framebuffer& screen, const Crop& crop, int zoom, std::string file,
              std::string alt) {
    const fs::path path = directory_ / file;
    if (!tolvane::sheet::write_crop(screen, crop, zoom, path)) {
      throw std::runtime_error("cannot write " + path.string());
    }
    ++count_;
    return {std::move(file), crop.width() * zoom, crop.height() * zoom, std::move(alt)};
  }

  [[nodiscard]] int count() const { return count_; }

 private:
  fs::path directory_;
  int count_ = 0;
};

// The display showed the 640 x 350 screen at 4:3, so the page stretches each picture's height
// by 480 / 350.
int shown_height(int height) {
  return ((height * 480) + 175) / 350;
}

std::string img(const Image& image, std::string_view css_class) {
  return "<img class=\"" + std::string(css_class) + "\" src=\"" + book::escape(image.file) +
         "\" width=\"" + std::to_string(image.width) + "\" height=\"" +
         std::to_string(shown_height(image.height)) + "\" alt=\"" + book::escape(image.alt) + "\">";
}

// ---------------------------------------------------------------------------------------------
// The quiz pictures and the fog items.

std::string two_digits(int number) {
  return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string answer_rows(const tolvane::AnswerBlock& block) {
  std::string rows;
  for (const book::Answer& answer : book::answers_of(block)) {
    rows += "<dt>" + book::escape(answer.question) + "</dt><dd><b class=\"letter\">" +
            book::escape(answer.letter) + "</b> " + book::escape(answer.text) + "</dd>\n";
  }
  for (const tolvane::FogNote& note : tolvane::fog_notes) {
    if (note.extra_kind == block.extra_kind) {
      rows += "<dt>Fog page note</dt><dd>" + book::escape(note.text) + "</dd>\n";
    }
  }
  return rows;
}

std::string quiz_section(PictureWriter& pictures) {
  std::string html =
      "<section id=\"quiz\">\n<h2>Quiz pictures</h2>\n"
      "<p>The " +
      std::to_string(tolvane::vessel_entry_count) +
      " vessel entries of the quiz, each as the quiz draws it, with the right answer to every "
      "question it asks. Entries 1 to " +
      std::to_string(tolvane::last_day_entry) + " are seen by day, the others by night.</p>\n";
  for (int entry = 1; entry <= tolvane::vessel_entry_count; ++entry) {
    const tolvane::AnswerBlock& block = tolvane::answer_block(entry);
    const std::string name = book::collapse_blanks(block.vessel_name);
    const std::string when = entry <= tolvane::last_day_entry ? "by day" : "by night";
    const std::string number = std::to_string(entry);
    const Image image =
        pictures.write(tolvane::sheet::vessel_picture(entry), tolvane::sheet::quiz_picture_area,
                       quiz_zoom, "quiz-" + two_digits(entry) + ".png",
                       joined("Quiz entry ", number, ", ", when, ": ", name));
    append(html, R"(<figure class="entry" id="entry-)", number, "\">\n", img(image, "quiz"),
           "\n<figcaption>\n<h3>Entry ", number, ": ", book::escape(name), "</h3>\n",
           R"(<p class="when">)", when, "</p>\n<dl>\n", answer_rows(block),
           "</dl>\n</figcaption>\n</figure>\n");
  }
  return html + "</section>\n";
}

std::string fog_section(PictureWriter& pictures) {
  std::string html =
      "<section id=\"fog\">\n<h2>Fog items</h2>\n"
      "<p>The fog signals the quiz plays to listen to. Each picture shows the lights the quiz "
      "reveals once the signal has been answered; the answer is the item's own letter.</p>\n";
  for (const tolvane::FogItem& item : tolvane::fog_items) {
    const std::string letter(1, item.letter);
    const std::string answer = book::fog_answer_text(item.letter);
    const Image image = pictures.write(
        *tolvane::sheet::entry_screen(letter), tolvane::sheet::quiz_picture_area, quiz_zoom,
        "fog-" + letter + ".png",
        joined("Fog item ", letter, ", the lights revealed after the signal: ", answer));
    append(html, R"(<figure class="entry" id="fog-)", letter, "\">\n", img(image, "quiz"),
           "\n<figcaption>\n<h3>Fog item ", letter, "</h3>\n<dl>\n<dt>Signal</dt><dd>",
           std::to_string(item.signal_number), ": ",
           book::escape(book::fog_signal_description(item.signal_number, item.length_class)),
           "</dd>\n<dt>Length class</dt><dd>", book::escape(book::length_label(item.length_class)),
           "</dd>\n<dt>Answer</dt><dd>", R"(<b class="letter">)", letter, "</b> ",
           book::escape(answer), "</dd>\n</dl>\n</figcaption>\n</figure>\n");
  }
  return html + "</section>\n";
}

// ---------------------------------------------------------------------------------------------
// Look.

// What the information bar under the picture strip says, its mode box's heading included, as
// read from the screen.
struct Bar {
  std::string vessel;
  std::string length;
  std::string mode_heading;
  std::string mode;
  std::string rule;
};

Bar read_bar(const Framebuffer& screen) {
  namespace bar = tolvane::look_screen_geometry;
  const tolvane::TextGrid grid = tolvane::read_text_grid(screen);
  const std::string& top = grid.at(tolvane::vessel_name_first_row - 1);
  const std::string& bottom = grid.at(tolvane::vessel_name_second_row - 1);
  // The columns of a box's text, from 1, up to the frame line before the next box.
  const auto cut = [](const std::string& row, int first, int frame_line) {
    return book::collapse_blanks(std::string_view(row).substr(
        static_cast<std::size_t>(first - 1), static_cast<std::size_t>(frame_line - first)));
  };
  // The vessel's name starts at its own column, the other boxes at their headings; a divider
  // stands in the column before each heading, and the frame in the last column.
  constexpr int vessel = tolvane::vessel_name_column;
  constexpr int length = bar::length_heading.column;
  constexpr int mode = bar::label_heading_column;
  constexpr int rule = bar::rule_heading.column;
  constexpr int end = Framebuffer::text_columns;
  return {
      book::collapse_blanks(cut(top, vessel, length - 1) + " " + cut(bottom, vessel, length - 1)),
      cut(bottom, length, mode - 1), book::strip_colon(cut(top, mode, rule - 1)),
      cut(bottom, mode, rule - 1), cut(bottom, rule, end)};
}

// "Length >=50m · Speed Making way · Rule 23", leaving out a box the state leaves empty.
std::string bar_text(const Bar& bar) {
  std::string text = "Length " + bar.length;
  if (!bar.mode.empty()) text += " \xC2\xB7 " + bar.mode_heading + " " + bar.mode;
  return text + " \xC2\xB7 Rule " + bar.rule;
}

std::string keys_text(std::string_view keys) {
  std::string text;
  for (const char key : keys) {
    if (!text.empty()) text += ", ";
    text += key;
  }
  return text;
}

// One state of a category: its name, the keys that reach it from the entry picture, and the
// key that turns it into its day view. A state with flashing lights is shown by night after
// that many flashes, with a note under it saying what the still picture cannot.
struct State {
  std::string name;
  std::string keys;
  std::string file_stem;
  int flash_ticks = 0;
  std::string note{};
};

Framebuffer night_screen(tolvane::Category category, const State& state) {
  if (state.flash_ticks > 0)
    return tolvane::sheet::purse_seine_screen(state.keys, state.flash_ticks);
  return tolvane::sheet::after_keys(category, state.keys);
}

// The state by night and by day, side by side, with the bar's reading under them.
std::string state_figure(PictureWriter& pictures, tolvane::Category category, const State& state,
                         char day_key, std::string_view css_class = "state") {
  const Framebuffer night = night_screen(category, state);
  const Framebuffer day = tolvane::sheet::after_keys(category, state.keys + day_key);
  const Bar bar = read_bar(night);
  const Crop crop = tolvane::sheet::picture_and_bar_crop();
  const std::string what = bar.vessel + ", " + state.name;
  const Image night_image =
      pictures.write(night, crop, look_zoom, state.file_stem + "-night.png",
                     what + ", by night: the lights from astern, abeam and ahead");
  const Image day_image =
      pictures.write(day, crop, look_zoom, state.file_stem + "-day.png",
                     what + ", by day: the shapes from astern, abeam and ahead");
  return "<figure class=\"" + std::string(css_class) + "\">\n<div class=\"pair\">" +
         img(night_image, "look") + img(day_image, "look") + "</div>\n<figcaption><b>" +
         book::escape(state.name) + "</b> <span class=\"keys\">keys " +
         book::escape(keys_text(state.keys)) + ", by day " + std::string(1, day_key) +
         "</span><br>" + book::escape(bar_text(bar)) +
         (state.note.empty() ? "" : "<br>" + book::escape(state.note)) +
         "</figcaption>\n</figure>\n";
}

// The lines of a further-information block or page as the book's paragraph of rule text.
std::string rule_text(std::span<const std::string_view> lines) {
  return "<p class=\"rule\">" + book::escape(book::further_information_text(lines)) + "</p>\n";
}

// What the fishing vessel's extra blocks are about, as its toggle lines name them.
std::string extra_block_heading(tolvane::Category category, char mode_key) {
  const bool fishing = category == tolvane::Category::fishing;
  if (fishing && mode_key == 'J') return std::string(tolvane::purse_seining_text);
  if (fishing && mode_key == 'K') return std::string(tolvane::outlying_gear_text);
  // Not {1, mode_key}: that would be the two characters 1 and the key.
  return std::string(1, mode_key);  // NOLINT(modernize-return-braced-init-list)
}

std::string category_heading(tolvane::Category category, std::string_view name,
                             std::string_view rule) {
  return "<h3>" + std::string(tolvane::list_keys(category).text()) + ". " + book::escape(name) +
         (rule.empty() ? ""
                       : " <span class=\"rule-number\">Rule " + book::escape(rule) + "</span>") +
         "</h3>\n";
}

// The signals a category adds on its own keys, as its menu names them: the fishing vessel's
// purse seining and outlying gear, the trawler's additional signals, the hampered tow. Each is
// shown at the entry picture's length and speed.
std::vector<State> additional_signals(tolvane::Category category) {
  std::vector<State> states;
  const std::string stem = "look-" + std::string(1, tolvane::category_key(category)) + "-";
  const auto add = [&](std::string_view line, const std::string& keys) {
    states.push_back({.name = book::without_key(line), .keys = keys, .file_stem = stem + keys});
  };
  if (category == tolvane::Category::fishing) {
    add(tolvane::purse_seining_text, "J");
    // The purse seiner's lights after their first flash, which lights the lower of each pair.
    states.back().flash_ticks = 1;
    states.back().note =
        "Her two yellow lights flash alternately; the picture shows the lower one lit.";
    add(tolvane::outlying_gear_text, "K");
  } else if (category == tolvane::Category::trawler) {
    for (const tolvane::trawler_page_tables::SignalLine& line :
         tolvane::trawler_page_tables::signal_lines) {
      add(line.text, std::string{'K', line.key});
      if (tolvane::trawler_page_tables::signal_key_for(line.key)->signal ==
          tolvane::TrawlerSignal::pair_trawling) {
        states.back().note =
            "Seen from ahead: abreast, one net between them, each searchlight "
            "forward and towards the other. " +
            std::string(tolvane::trawler_page_tables::searchlight_note);
      }
    }
  } else if (category == tolvane::Category::towing) {
    add(tolvane::hampered_tow_text, "K");
  }
  return states;
}

// The displays of a second-list vessel, each as her option menu names it; a flashing light is
// shown lit, as the picture first draws it, with a note.
std::string display_states(PictureWriter& pictures, const tolvane::LookEntry& entry,
                           const std::string& letter) {
  std::string html = "<div class=\"states\">\n";
  for (const tolvane::TextEntry& line : entry.menu_extras) {
    const char key = line.text.at(1);
    const tolvane::VesselDisplay* display = tolvane::vessel_display(entry.category, key);
    if (display == nullptr) continue;
    State state{.name = book::without_key(line.text),
                .keys = std::string(1, key),
                .file_stem = joined("look-", letter, "-", std::string(1, key))};
    for (const tolvane::DisplayLight& light : display->lights) {
      if (light.flashing == tolvane::Flashing::yes) {
        state.note =
            "Her all-round light flashes, 120 flashes a minute or more; the picture shows it "
            "lit.";
      }
    }
    html += state_figure(pictures, entry.category, state, 'H');
  }
  return html + "</div>\n";
}

std::string look_category_section(PictureWriter& pictures, const tolvane::LookEntry& entry) {
  const tolvane::Category category = entry.category;
  // The vessel list's letter names the section and its pictures, after "N" for the second list.
  const std::string letter(tolvane::list_keys(category).text());
  const std::string name = book::look_entry_name(entry);
  std::string html = R"(<section class="category" id="look-)" + letter + "\">\n" +
                     category_heading(category, name, book::collapse_blanks(entry.rule));
  for (const tolvane::FurtherInformationBlock& block : tolvane::further_information_blocks) {
    if (block.category != category) continue;
    if (block.mode_key != tolvane::no_mode_key) {
      html += "<h4>" +
              book::escape(book::collapse_blanks(extra_block_heading(category, block.mode_key))) +
              "</h4>\n";
    }
    html += rule_text(block.lines);
  }
  if (entry.speed_keys == tolvane::SpeedKeys::displays) {
    return html + display_states(pictures, entry, letter) + "</section>\n";
  }
  html += "<div class=\"states\">\n";
  // The vessel aground stays aground whatever the speed key: one state for each length.
  const bool aground = category == tolvane::Category::aground;
  for (std::size_t length = 0; length < tolvane::sheet::length_keys.size(); ++length) {
    const std::size_t speeds = aground ? 1 : tolvane::sheet::speed_keys.size();
    for (std::size_t speed = 0; speed < speeds; ++speed) {
      const std::string keys{tolvane::sheet::length_keys[length],
                             tolvane::sheet::speed_keys[speed]};
      const State state{
          .name = std::string(tolvane::sheet::length_names.at(length)) + " " +
                  (aground ? "aground"
                           : std::string(tolvane::sheet::speed_names_of(category).at(speed))),
          .keys = aground ? keys.substr(0, 1) : keys,
          .file_stem = joined("look-", letter, "-", keys)};
      html += state_figure(pictures, category, state, 'H');
    }
  }
  html += "</div>\n";
  const std::vector<State> extras = additional_signals(category);
  if (!extras.empty()) {
    html += "<h4>Additional signals</h4>\n<div class=\"states\">\n";
    for (const State& extra : extras) {
      html += state_figure(pictures, category, extra, 'H', "state extra");
    }
    html += "</div>\n";
  }
  return html + "</section>\n";
}

std::string sailing_section(PictureWriter& pictures) {
  constexpr tolvane::Category category = tolvane::sheet::sailing_category;
  std::string html = "<section class=\"category\" id=\"look-B\">\n" +
                     category_heading(category, tolvane::sailing_vessel_name, "");
  for (std::size_t mode = 0; mode < tolvane::sheet::sailing_mode_keys.size(); ++mode) {
    const char mode_key = tolvane::sheet::sailing_mode_keys[mode];
    html += "<h4>" + std::string(1, mode_key) + ". " +
            book::escape(book::capitalised(tolvane::sheet::sailing_mode_names.at(mode))) +
            "</h4>\n" +
            rule_text(tolvane::further_information_block(category, mode_key).value().lines) +
            "<div class=\"states\">\n";
    for (std::size_t length = 0; length < tolvane::sheet::sailing_length_keys.size(); ++length) {
      const std::string keys{tolvane::sheet::sailing_length_keys[length], mode_key};
      const State state{.name = std::string(tolvane::sheet::sailing_length_names.at(length)) + " " +
                                std::string(tolvane::sheet::sailing_mode_names.at(mode)),
                        .keys = keys,
                        .file_stem = "look-B-" + keys};
      html += state_figure(pictures, category, state, tolvane::sheet::sailing_day_key);
    }
    html += "</div>\n";
  }
  return html + "</section>\n";
}

// The pages on the smallest lengths, each under the bar's length label it follows and the
// vessel it is for.
std::string length_pages_section() {
  std::string html =
      "<section class=\"category\" id=\"look-lengths\">\n<h3>At the smallest lengths</h3>\n"
      "<p>The further information goes on with these pages while the information bar shows "
      "the length.</p>\n";
  for (const tolvane::LengthInformationPage& page : tolvane::length_information_pages) {
    std::string vessel = "every vessel";
    if (page.only_for == tolvane::sheet::sailing_category) {
      vessel = "the " + book::collapse_blanks(tolvane::sailing_vessel_name);
    } else if (page.only_for) {
      vessel = book::look_entry_name(tolvane::look_entry_for(*page.only_for).value());
    }
    html += "<h4>" +
            book::escape(joined(
                "Length ", book::collapse_blanks(tolvane::length_label_text(page.length_class)),
                ", ", vessel)) +
            "</h4>\n" + rule_text(page.lines);
  }
  return html + "</section>\n";
}

std::string look_section(PictureWriter& pictures) {
  std::string html =
      "<section id=\"look\">\n<h2>Look</h2>\n"
      "<p>Every Look category at each length and state, as Look shows it after the keys "
      "named: by night on the left, by day on the right, each from astern, abeam and ahead. "
      "Under each pair, what the information bar says. The text under each heading is the "
      "category's further information.</p>\n";
  for (const tolvane::LookEntry& entry : tolvane::look_entries) {
    if (entry.category == tolvane::Category::fishing) html += sailing_section(pictures);
    html += look_category_section(pictures, entry);
  }
  return html + length_pages_section() + "</section>\n";
}

// ---------------------------------------------------------------------------------------------
// The whistle signals.

constexpr int marks_zoom = 2;

std::string whistle_figure(PictureWriter& pictures, const tolvane::WhistleSignal& signal) {
  const std::string key(1, signal.key);
  const std::string rule = book::collapse_blanks(signal.rule);
  const std::string words = tolvane::sheet::pattern_words(signal);
  const Image marks = pictures.write(
      tolvane::sheet::after_signal_screen(signal), tolvane::sheet::whistle_marks_crop(), marks_zoom,
      "whistle-" + key + "-marks.png",
      joined("The blast marks of ", rule, ", ", words, ", after the horn"));
  const bool flashes = signal.light == tolvane::LightFlashes::with_each_blast;
  const Image vessel = pictures.write(
      tolvane::sheet::mid_last_blast_screen(signal), tolvane::sheet::picture_and_bar_crop(),
      look_zoom, "whistle-" + key + ".png",
      joined("A power-driven vessel sounding ", rule, " from astern, abeam and ahead, ",
             flashes ? "her manoeuvring light lit with the blast" : "her manoeuvring light dark"));
  const std::string light =
      flashes ? "The manoeuvring light flashes with each blast." : "Sound alone: no light signal.";
  std::string kind;
  switch (signal.kind) {
    case tolvane::SignalKind::rule_34:
      break;
    case tolvane::SignalKind::distress:
      kind = "<br><b>A distress signal</b> (Rule 37, Annex IV), not a signal of Rule 34.";
      break;
    case tolvane::SignalKind::at_anchor_in_fog:
      kind =
          "<br><b>A signal in restricted visibility</b> (Rule 35(g)), which a vessel at anchor "
          "may sound in addition to her bell; not a signal in sight.";
      break;
  }
  return joined(R"(<figure class="whistle" id="whistle-)", key, "\">\n", img(marks, "marks"),
                img(vessel, "look"), "\n<figcaption><b>", key, ". Rule ", book::escape(rule), ": ",
                book::escape(words), "</b> <span class=\"keys\">keys ",
                std::string(1, tolvane::whistle_signals_key), ", ", key, "</span><br>&quot;",
                book::escape(signal.meaning), "&quot;<br>", book::escape(signal.given_by), "<br>",
                light, kind, "</figcaption>\n</figure>\n");
}

std::string whistle_section(PictureWriter& pictures) {
  std::string html =
      "<section id=\"whistle\">\n<h2>Whistle signals</h2>\n"
      "<p>The manoeuvring and warning signals of Rule 34 and the distress signals by sound, as "
      "Look's whistle-signals page (key M in the vessel list) sounds them on the whistle of a "
      "power-driven vessel of 50 m to under 100 m fitted with the optional manoeuvring light. "
      "For each signal: its blast marks as the program draws them beside the horn, and the "
      "vessel half-way through the signal's last blast, the information bar naming it.</p>\n";
  for (const tolvane::InformationPage& page : tolvane::whistle_information_pages) {
    html += rule_text(page);
  }
  for (const tolvane::WhistleSignal& signal : tolvane::whistle_signals) {
    html += whistle_figure(pictures, signal);
  }
  return html + "</section>\n";
}

// ---------------------------------------------------------------------------------------------
// The page.

constexpr std::string_view style = R"(
body { font-family: sans-serif; margin: 1.5em auto; max-width: 72em; padding: 0 1em; color: #111; }
h1 { margin-bottom: 0.2em; }
nav ol { line-height: 1.5; }
nav .entries a { margin-right: 0.4em; }
figure { margin: 0 0 1.2em 0; break-inside: avoid; page-break-inside: avoid; }
img { image-rendering: pixelated; max-width: 100%; height: auto; background: #000; }
img.quiz { aspect-ratio: 542 / 425; }
img.look { aspect-ratio: 640 / 233; }
figure.entry { display: flex; gap: 1.2em; align-items: flex-start; }
figure.entry img { width: 50%; flex: none; }
figure.entry h3 { margin: 0 0 0.2em 0; }
figure.entry .when { margin: 0 0 0.5em 0; color: #555; }
dl { display: grid; grid-template-columns: max-content auto; gap: 0.2em 0.8em; margin: 0; }
dt { font-weight: bold; }
dd { margin: 0; }
b.letter { display: inline-block; min-width: 1.2em; }
.pair { display: flex; gap: 0.5%; }
.pair img { width: 49.75%; }
figcaption .keys { color: #555; margin-left: 0.6em; }
figure.whistle img { display: block; margin-bottom: 0.3em; }
p.rule { font-style: italic; max-width: 50em; }
.rule-number { font-weight: normal; color: #555; margin-left: 0.5em; }
@page { size: A4; margin: 12mm; }
@media print {
  body { margin: 0; max-width: none; padding: 0; font-size: 10pt; }
  nav, section { break-before: page; page-break-before: always; }
  h2, h3, h4 { break-after: avoid; page-break-after: avoid; }
  a { color: inherit; text-decoration: none; }
}
)";

std::string contents() {
  std::string html =
      "<nav id=\"contents\">\n<h2>Contents</h2>\n<ol>\n<li><a href=\"#quiz\">Quiz "
      "pictures</a>\n<p class=\"entries\">";
  for (int entry = 1; entry <= tolvane::vessel_entry_count; ++entry) {
    const std::string number = std::to_string(entry);
    append(html, R"(<a href="#entry-)", number, "\">", number, "</a> ");
  }
  html += "</p></li>\n<li><a href=\"#fog\">Fog items</a> ";
  for (const tolvane::FogItem& item : tolvane::fog_items) {
    const std::string letter(1, item.letter);
    append(html, R"(<a href="#fog-)", letter, "\">", letter, "</a> ");
  }
  html += "</li>\n<li><a href=\"#look\">Look</a>\n<ol>\n";
  for (const tolvane::LookEntry& entry : tolvane::look_entries) {
    if (entry.category == tolvane::Category::fishing) {
      html += "<li><a href=\"#look-B\">B. " + book::escape(tolvane::sailing_vessel_name) +
              "</a></li>\n";
    }
    const std::string letter(tolvane::list_keys(entry.category).text());
    append(html, "<li><a href=\"#look-", letter, "\">", letter, ". ",
           book::escape(book::look_entry_name(entry)), "</a></li>\n");
  }
  return html + "</ol>\n</li>\n<li><a href=\"#whistle\">Whistle signals</a></li>\n</ol>\n</nav>\n";
}

std::string page(PictureWriter& pictures) {
  std::string body = quiz_section(pictures);
  body += fog_section(pictures);
  body += look_section(pictures);
  body += whistle_section(pictures);
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<title>Tolvane picture book</title>\n<style>" +
         std::string(style) +
         "</style>\n</head>\n<body>\n<header>\n<h1>Tolvane picture book</h1>\n"
         "<p>The lights, day shapes and fog signals of the collision regulations as Tolvane "
         "teaches them. Every picture here is drawn by the program itself and every text is "
         "taken from it.</p>\n</header>\n" +
         contents() + body + "</body>\n</html>\n";
}

int write_book(const fs::path& directory) {
  if (!tolvane::sheet::create_output_directory(directory)) return 1;
  PictureWriter pictures(directory);
  const std::string html = page(pictures);
  const fs::path index = directory / "index.html";
  if (!tolvane::write_file(index.string(), html)) {
    std::cerr << "cannot write " << index.string() << '\n';
    return 1;
  }
  std::cout << index.string() << ": " << pictures.count() << " pictures\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return tolvane::sheet::run_tool({argv, static_cast<std::size_t>(argc)},
                                  tolvane::CommandLineOf::book, usage(),
                                  [](const tolvane::ProgramOptions& options) {
                                    return write_book(fs::path(*options.operand));
                                  });
}
