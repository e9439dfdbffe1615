// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the class report from the learners' records, each read without writing to it: one
// printable, offline HTML page with a section for each learner (her quizzes, the percentage of
// each over time at each level, and the ten entries she missed most with their pictures and
// right answers) and the entries the class missed most; and a CSV of every answer.
//
//   tolvane-report FILE... -o DIR   writes DIR/index.html, its PNGs and DIR/answers.csv
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "book_text.hpp"
#include "contact_sheet.hpp"
#include "entry_picture.hpp"
#include "platform/command_line.hpp"
#include "quiz/question_pool.hpp"
#include "quiz_run.hpp"
#include "record/record_file.hpp"

namespace {

namespace fs = std::filesystem;
namespace book = tolvane::book;
using book::joined;

std::string usage() {
  return "Usage: tolvane-report FILE... -o DIR\n"
         "Writes the class report of the learners' records FILE... into DIR: index.html,\n"
         "one printable page with a section for each learner and the entries the class\n"
         "missed most, the PNGs of the entries it shows, and answers.csv, every answer.\n"
         "Each record is only read, and nothing is written beside it. A file that is no\n"
         "Tolvane record, or a damaged one, is named and left out, and the status is\n"
         "then 2. DIR and its parents are created when missing.\n"
         "\n" +
         tolvane::option_lines(tolvane::CommandLineOf::report);
}

// One readable record together with the name that heads its section and fills the first CSV
// column.
struct Learner {
  std::string name;  // the record's file name
  tolvane::KeptRecord record;
};

// "2026-12-25T16:36:47.123Z" of milliseconds since 1970: the record's times to the millisecond,
// so that answers given within one second keep their order and their spacing.
std::string iso_time(std::int64_t ms) {
  // Rounds down for times before 1970 too, where plain division would round towards zero. For -1
  // ms this gives (-1 - 999) / 1000 = -1 second, and the fraction below becomes -1 + 1000 = 999,
  // so the time reads 23:59:59.999 and the fraction is never negative.
  const std::int64_t whole_seconds = (ms >= 0 ? ms : ms - 999) / 1000;
  const auto seconds = static_cast<std::time_t>(whole_seconds);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  // The sizeof counts the terminating null, which strftime needs room for: 20 bytes for 19
  // characters. The resize to the returned length drops it again.
  std::string text(sizeof "YYYY-MM-DDTHH:MM:SS", '\0');
  text.resize(std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &utc));
  std::array<char, sizeof ".123Z"> fraction{};
  std::snprintf(fraction.data(), fraction.size(), ".%03dZ",
                static_cast<int>(ms - (whole_seconds * 1000)));
  return text + fraction.data();
}

// The field as RFC 4180 writes it: quoted, its quotes doubled, when it holds a comma, a quote
// or a line break.
std::string csv_field(std::string_view text) {
  // A field without special characters goes out unchanged. One such as say "hi" becomes "say
  // ""hi""" with its outer quotes added.
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string field = "\"";
  for (const char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + "\"";
}

// A text cell as a spreadsheet takes it for text: one that starts as a formula would (=, +, -,
// @, a tab or a carriage return) gets a leading apostrophe, as the usual guidance for CSV
// injection asks. The numbers the report writes itself (a level, a time, a 0 or 1) are no
// learner's text and stay numbers.
std::string text_cell(std::string_view text) {
  constexpr std::string_view formula_starts = "=+-@\t\r";
  if (!text.empty() && formula_starts.find(text.front()) != std::string_view::npos) {
    return "'" + std::string(text);
  }
  return std::string(text);
}

// An absent value gives an empty field, which keeps an attempt that was not made apart from a
// wrong one, written as 0.
std::string right_field(std::optional<bool> right) {
  if (!right) return "";
  return *right ? "1" : "0";
}

std::string csv(const std::vector<Learner>& learners) {
  std::string text =
      "learner,time,level,range,entry,question,first_key,first_right,second_key,second_right\r\n";
  for (const Learner& learner : learners) {
    for (const tolvane::KeptAnswer& a : learner.record.answers) {
      const std::vector<std::string> fields = {text_cell(learner.name),
                                               iso_time(a.answered_ms),
                                               std::to_string(a.level),
                                               text_cell(a.range),
                                               text_cell(a.entry),
                                               text_cell(a.question),
                                               text_cell(a.first_key),
                                               right_field(a.first_right),
                                               text_cell(a.second_key.value_or("")),
                                               right_field(a.second_right)};
      for (std::size_t i = 0; i < fields.size(); ++i) {
        text += (i == 0 ? "" : ",") + csv_field(fields.at(i));
      }
      text += "\r\n";
    }
  }
  return text;
}

// How often an entry was answered wrong at the first attempt.
struct Missed {
  // The entry's key as the record holds it: a number for a vessel entry, a letter for a fog item.
  // It also names the picture file and looks up the right answers.
  std::string entry;
  std::string name;
  int times = 0;
};

// The vessel entries by number, then the fog items by letter.
bool entry_before(const std::string& a, const std::string& b) {
  // Digits sort below 'A' in ASCII, so the first character tells a fog letter from an entry
  // number.
  const bool a_fog = !a.empty() && a.front() >= 'A';
  const bool b_fog = !b.empty() && b.front() >= 'A';
  // When just one of the two is a fog item, a comes first exactly when b is that item.
  if (a_fog != b_fog) return b_fog;
  // A shorter number is the smaller one, so "9" comes before "10"; comparing the text alone would
  // put "10" first. Numbers of equal length compare correctly as text.
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

// Upper limit of each missed list, both a learner's and the class's; a list with fewer missed
// entries is shorter.
constexpr std::size_t entries_shown = 10;

// The entries missed most, most first; entries missed as often in their order.
std::vector<Missed> missed_most(const std::vector<const tolvane::KeptRecord*>& records) {
  // Counts are gathered by entry across all the records passed in. One learner's list passes a
  // single record and the class list passes them all, so both are counted and ranked by the same
  // rules.
  std::map<std::string, Missed> by_entry;
  for (const tolvane::KeptRecord* record : records) {
    for (const tolvane::KeptAnswer& a : record->answers) {
      // The second attempt plays no part in the count.
      if (a.first_right) continue;
      Missed& missed = by_entry[a.entry];
      missed.entry = a.entry;
      // Set again at each miss, so the name from the last one counted is the one shown.
      missed.name = a.entry_name;
      ++missed.times;
    }
  }
  std::vector<Missed> ranked;
  ranked.reserve(by_entry.size());
  for (auto& [entry, missed] : by_entry) ranked.push_back(missed);
  // Each entry occurs once in the list, so the tie-break by entry leaves no two elements equal and
  // the order is the same on every run.
  std::sort(ranked.begin(), ranked.end(), [](const Missed& a, const Missed& b) {
    if (a.times != b.times) return a.times > b.times;
    return entry_before(a.entry, b.entry);
  });
  // Cut after sorting, so what falls away are the entries missed least.
  if (ranked.size() > entries_shown) ranked.resize(entries_shown);
  return ranked;
}

// The files of the report, each written first into a temporary file of the folder and renamed
// into place only once every one is complete, so that a full disk or a failed write leaves an
// earlier report whole. Any failure throws, naming the file and the reason; temporary files not
// renamed are removed.
class ReportFiles {
 public:
  explicit ReportFiles(fs::path directory) : directory_(std::move(directory)) {}
  ReportFiles(const ReportFiles&) = delete;
  ReportFiles& operator=(const ReportFiles&) = delete;
  ReportFiles(ReportFiles&&) = delete;
  ReportFiles& operator=(ReportFiles&&) = delete;
  ~ReportFiles() {
    for (const auto& [name, temporary] : staged_) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
    }
  }

  void write(const std::string& name, std::string_view content) {
    const fs::path temporary = stage(name);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) fail(name, std::strerror(errno));
    while (!content.empty()) {
      const ssize_t written = ::write(fd, content.data(), content.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) close_and_fail(fd, name);
      content.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(fd) != 0) close_and_fail(fd, name);
    if (::close(fd) != 0) fail(name, std::strerror(errno));
  }

  // Writes the file through a writer that takes a path and says only whether it succeeded; the
  // reason is what the system last said.
  void write_with(const std::string& name, const std::function<bool(const fs::path&)>& writer) {
    const fs::path temporary = stage(name);
    errno = 0;
    if (!writer(temporary)) fail(name, errno != 0 ? std::strerror(errno) : "the write failed");
  }

  // Every file renamed over the one of its name: the report is in place.
  void put_in_place() {
    for (auto it = staged_.begin(); it != staged_.end(); it = staged_.erase(it)) {
      std::error_code error;
      fs::rename(it->second, directory_ / it->first, error);
      if (error) fail(it->first, error.message());
    }
  }

 private:
  fs::path stage(const std::string& name) {
    fs::path temporary = directory_ / ("." + name + ".tmp-" + std::to_string(::getpid()));
    staged_.emplace(name, temporary);
    return temporary;
  }

  [[noreturn]] void close_and_fail(int fd, const std::string& name) const {
    const int error = errno == 0 ? EIO : errno;
    ::close(fd);
    fail(name, std::strerror(error));
  }

  [[noreturn]] void fail(const std::string& name, const std::string& reason) const {
    throw std::runtime_error("cannot write " + (directory_ / name).string() + ": " + reason);
  }

  fs::path directory_;
  std::map<std::string, fs::path> staged_;  // by the name each file takes in the folder
};

// Writes each entry's picture once, beside the page.
class EntryPictures {
 public:
  explicit EntryPictures(ReportFiles& files) : files_(files) {}

  // The picture's file name, or nothing for an entry the program does not have.
  std::optional<std::string> file_of(const std::string& entry) {
    const std::string file = "entry-" + entry + ".png";
    if (written_.contains(entry)) return file;
    const std::optional<tolvane::Framebuffer> screen = tolvane::sheet::entry_screen(entry);
    if (!screen) return std::nullopt;
    files_.write_with(file, [&screen](const fs::path& path) {
      return tolvane::sheet::write_crop(*screen, tolvane::sheet::quiz_picture_area,
                                        tolvane::sheet::entry_zoom, path);
    });
    written_.insert(entry);
    return file;
  }

 private:
  ReportFiles& files_;
  std::set<std::string> written_;
};

// Builds the rows of the definition list: a single one for a fog item, one per question for a
// vessel entry. A key the pool does not have gives no rows, and the list stays empty.
std::string right_answers(const std::string& entry) {
  const std::optional<tolvane::PoolItem> item = tolvane::pool_item_for_key(entry);
  if (!item) return "";
  std::string rows;
  // get_if returns null when the item is not a letter; the loop further down then reads it as an
  // entry number.
  if (const char* letter = std::get_if<char>(&*item)) {
    return "<dt>Answer</dt><dd><b>" + book::escape(std::string(1, *letter)) + "</b> " +
           book::escape(book::fog_answer_text(*letter)) + "</dd>\n";
  }
  for (const book::Answer& answer : book::answers_of(tolvane::answer_block(std::get<int>(*item)))) {
    rows += "<dt>" + book::escape(answer.question) + "</dt><dd><b>" + book::escape(answer.letter) +
            "</b> " + book::escape(answer.text) + "</dd>\n";
  }
  return rows;
}

// Calling this also writes the pictures of the entries it lists, through the shared EntryPictures.
std::string missed_list(const std::vector<Missed>& missed, EntryPictures& pictures) {
  if (missed.empty()) return "<p>No entry missed.</p>\n";
  std::string html = "<ol class=\"missed\">\n";
  for (const Missed& m : missed) {
    // The texts from the record are escaped here, so the title goes unchanged into both the alt
    // attribute and the heading; escaping it again there would show the entities as text.
    const std::string title = "Entry " + book::escape(m.entry) + ": " +
                              book::escape(book::collapse_blanks(m.name)) + ", missed " +
                              std::to_string(m.times) + (m.times == 1 ? " time" : " times");
    html += joined(R"(<li class="entry" data-entry=")", book::escape(m.entry), "\">\n");
    // An entry without a picture keeps its title and its place in the list, just without an image.
    if (const std::optional<std::string> file = pictures.file_of(m.entry)) {
      html += joined(R"(<img src=")", book::escape(*file), R"(" alt=")", title, "\">\n");
    }
    html += "<div><h4>" + title + "</h4>\n<dl>\n" + right_answers(m.entry) + "</dl></div>\n</li>\n";
  }
  return html + "</ol>\n";
}

// Size of a plot in SVG units. The points keep 10 units from the left and right edges and 5 from
// the top and bottom, so that dots at the extremes stay inside the frame.
constexpr int plot_width = 240;
constexpr int plot_height = 100;

// The percentage of each finished quiz at the level, in the order taken.
std::string percentage_plot(const std::vector<int>& percentages, int level) {
  std::string points;
  std::string dots;
  const std::size_t count = percentages.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A single quiz is placed in the middle, which also avoids dividing by count - 1 = 0.
    // Otherwise the quizzes are spread evenly from 10 to 230: three of them stand at 10, 120 and
    // 230.
    const int x =
        count == 1 ? plot_width / 2 : static_cast<int>(10 + (i * (plot_width - 20)) / (count - 1));
    // SVG's y axis points down, so a higher percentage gives a smaller y: 0 % is at 95, 50 % at 50
    // and 100 % at 5.
    const int y = plot_height - 5 - (percentages.at(i) * (plot_height - 10)) / 100;
    const std::string at = std::to_string(x) + "," + std::to_string(y);
    points += (i == 0 ? "" : " ") + at;
    // The dots make a lone quiz visible, as a polyline of one point draws no line. The title shows
    // the exact percentage when the pointer rests on a dot.
    dots +=
        joined(R"(<circle cx=")", std::to_string(x), R"(" cy=")", std::to_string(y),
               R"(" r="2.5"><title>)", std::to_string(percentages.at(i)), " %</title></circle>");
  }
  const std::string width = std::to_string(plot_width);
  const std::string height = std::to_string(plot_height);
  // The frame starts at 0.5 and is one unit smaller than the plot, so its one-unit stroke lies
  // wholly inside the view box.
  return joined(R"(<figure class="plot"><svg role="img" width=")", width, R"(" height=")", height,
                R"(" viewBox="0 0 )", width, " ", height, R"("><rect x="0.5" y="0.5" width=")",
                std::to_string(plot_width - 1), R"(" height=")", std::to_string(plot_height - 1),
                R"(" fill="none" stroke="#999"/><polyline fill="none" stroke="#136" points=")",
                points, R"("/>)", dots, "</svg><figcaption>Level ", std::to_string(level), ": ",
                std::to_string(count), count == 1 ? " quiz" : " quizzes",
                ", 0 to 100 %</figcaption></figure>\n");
}

std::string learner_section(const Learner& learner, EntryPictures& pictures) {
  // The map keeps the levels in ascending order for the plots, and the quizzes within a level stay
  // in the order of the record.
  std::map<int, std::vector<int>> by_level;
  for (const tolvane::KeptQuiz& quiz : learner.record.quizzes) {
    // A quiz without a percentage is left out of the plots but still counts under "Quizzes taken"
    // below.
    if (quiz.percentage) by_level[quiz.level].push_back(*quiz.percentage);
  }
  std::string html = "<section class=\"learner\">\n<h2>" + book::escape(learner.name) +
                     "</h2>\n<p>Quizzes taken: " + std::to_string(learner.record.quizzes.size()) +
                     "; answers given: " + std::to_string(learner.record.answers.size()) +
                     ".</p>\n<h3>Percentage of each quiz</h3>\n";
  if (by_level.empty()) html += "<p>No quiz finished.</p>\n";
  for (const auto& [level, percentages] : by_level) html += percentage_plot(percentages, level);
  html += "<h3>Entries missed most</h3>\n" + missed_list(missed_most({&learner.record}), pictures);
  return html + "</section>\n";
}

// Embedded in the page, so that index.html needs no separate style file. The image width of 271px
// is the number of screen columns from 15 to 285 in the quiz picture area. In print each section
// starts on a new page.
constexpr std::string_view style = R"(
body { font-family: sans-serif; margin: 1.5em auto; max-width: 60em; padding: 0 1em; color: #111; }
img { image-rendering: pixelated; width: 271px; background: #000; flex: none; }
ol.missed { padding-left: 1.5em; }
li.entry { display: flex; gap: 1em; align-items: flex-start; margin-bottom: 1em; break-inside: avoid; page-break-inside: avoid; }
h4 { margin: 0 0 0.3em 0; }
dl { display: grid; grid-template-columns: max-content auto; gap: 0.2em 0.8em; margin: 0; }
dt { font-weight: bold; }
dd { margin: 0; }
figure.plot { display: inline-block; margin: 0 1em 1em 0; }
circle { fill: #136; }
@page { size: A4; margin: 12mm; }
@media print {
  body { margin: 0; max-width: none; padding: 0; font-size: 10pt; }
  section { break-before: page; page-break-before: always; }
  h2, h3, h4 { break-after: avoid; page-break-after: avoid; }
}
)";

// Puts the learners' sections first, in the order of the files given, and the class last. Building
// the text also writes the PNGs, so the output directory must be ready beforehand.
std::string page(const std::vector<Learner>& learners, EntryPictures& pictures) {
  std::string body;
  std::vector<const tolvane::KeptRecord*> records;
  for (const Learner& learner : learners) {
    body += learner_section(learner, pictures);
    // Points into the learners vector, which must not change while these pointers are in use.
    records.push_back(&learner.record);
  }
  body += "<section class=\"class\">\n<h2>The class</h2>\n<h3>Entries missed most</h3>\n" +
          missed_list(missed_most(records), pictures) + "</section>\n";
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<title>Tolvane class report</title>\n<style>" +
         std::string(style) + "</style>\n</head>\n<body>\n<h1>Tolvane class report</h1>\n" + body +
         "</body>\n</html>\n";
}

int write_report(const tolvane::ProgramOptions& options) {
  std::vector<Learner> learners;
  bool refused = false;
  for (const std::string& file : options.operands) {
    auto read = tolvane::read_record_file(file);
    if (auto* refusal = std::get_if<tolvane::RecordRefusal>(&read)) {
      std::cerr << "tolvane-report: " << refusal->message << '\n';
      refused = true;
    } else {
      learners.push_back(
          {fs::path(file).filename().string(), std::move(std::get<tolvane::KeptRecord>(read))});
    }
  }
  if (learners.empty()) {
    std::cerr << "tolvane-report: no record could be read; no report written\n";
    return 2;
  }
  const fs::path directory(*options.output);
  if (!tolvane::sheet::create_output_directory(directory)) return 1;
  ReportFiles files(directory);
  EntryPictures pictures(files);
  files.write("index.html", page(learners, pictures));
  files.write("answers.csv", csv(learners));
  files.put_in_place();
  std::cout << (directory / "index.html").string() << ": " << learners.size()
            << (learners.size() == 1 ? " learner\n" : " learners\n");
  return refused ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  return tolvane::sheet::run_tool({argv, static_cast<std::size_t>(argc)},
                                  tolvane::CommandLineOf::report, usage(), write_report);
}
