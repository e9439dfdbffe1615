// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/script.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <istream>
#include <optional>
#include <ostream>
#include <streambuf>
#include <utility>

#include "platform/file_output.hpp"
#include "platform/font.hpp"
#include "platform/keys.hpp"
#include "platform/quoted.hpp"
#include "script/png.hpp"

namespace tolvane {

namespace {

using Kind = ScriptCommand::Kind;

// Longer waits than a day of the virtual clock are taken for a mistake rather than run: even
// a virtual day takes the runner minutes.
constexpr double longest_wait_s = 24 * 60 * 60;

// One row of the command table. Whether the argument label is empty tells parse_script_line how
// many words a line must have, and its text goes into the messages about a missing or surplus
// argument.
struct CommandName {
  std::string_view name;
  Kind kind;
  std::string_view argument;  // what the argument is called, empty when it takes none
};

// Names are matched exactly, so "Wait" is unknown. A new command needs a row here and a case in
// both parse_argument and ScriptRunner::perform.
constexpr std::array<CommandName, 8> command_names = {{
    {"type", Kind::type, "TEXT"},
    {"key", Kind::key, "NAME"},
    {"run", Kind::run, ""},
    {"wait", Kind::wait, "SECONDS"},
    {"shot", Kind::shot, "FILE"},
    {"text", Kind::text, "FILE"},
    {"tones", Kind::tones, "FILE"},
    {"end", Kind::end, ""},
}};

bool is_blank(char character) {
  return character == ' ' || character == '\t';
}

// The words are views into the line and last only as long as its storage. Nothing is quoted or
// escaped, so "type A B" is three words.
std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t position = 0;
  while (position < line.size()) {
    while (position < line.size() && is_blank(line[position])) ++position;
    const std::size_t start = position;
    while (position < line.size() && !is_blank(line[position])) ++position;
    // Trailing blanks would otherwise add an empty word, and parse_script_line counts on each word
    // having a first character to look at.
    if (position > start) words.push_back(line.substr(start, position - start));
  }
  return words;
}

// A file name written as an empty quoted string, which a shell would pass as no name at all.
bool is_empty_name(std::string_view name) {
  return name == "\"\"" || name == "''";
}

ScriptLineError bad_argument(std::string_view command, std::string_view argument,
                             std::string_view reason) {
  return {"bad argument " + quoted_excerpt(argument) + " to " + std::string(command) + ": " +
          std::string(reason)};
}

bool is_printable_text(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char character) { return character > ' ' && character < '\x7f'; });
}

// Seconds as a plain decimal number: digits with at most one point, no sign, no exponent.
std::optional<double> parse_seconds(std::string_view text) {
  // Checked before the conversion because std::from_chars would itself take "-5", "inf" and "nan".
  const bool digits_and_one_point =
      std::count(text.begin(), text.end(), '.') <= 1 &&
      std::all_of(text.begin(), text.end(), [](char character) {
        return character == '.' || (character >= '0' && character <= '9');
      });
  // Needed for "." alone, which passes the test above; ".5" and "5." have a digit and go on.
  const bool has_digit = std::any_of(text.begin(), text.end(), [](char character) {
    return character >= '0' && character <= '9';
  });
  if (!digits_and_one_point || !has_digit) return std::nullopt;
  double seconds = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), seconds, std::chars_format::fixed);
  // The conversion must use up the whole text. A number too large for a double is refused here
  // too, so it is reported as no number rather than as longer than a day.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seconds;
}

ParsedScriptLine parse_argument(const CommandName& command, std::string_view argument) {
  // Copies the argument, since the view points into a line buffer that the readers overwrite with
  // the next line.
  ScriptCommand parsed{command.kind, std::string(argument), 0};
  switch (command.kind) {
    case Kind::type:
      if (!is_printable_text(argument)) {
        return bad_argument(command.name, argument, "not a run of printable characters");
      }
      break;
    case Kind::key: {
      const std::optional<Key> key = named_key(argument);
      if (!key) return bad_argument(command.name, argument, "no key of that name");
      parsed.argument = *key;
      break;
    }
    case Kind::wait: {
      const std::optional<double> seconds = parse_seconds(argument);
      if (!seconds) return bad_argument(command.name, argument, "not a number of seconds");
      // The limit itself is allowed: 86400 passes and 86401 is refused. Negative values never get
      // here because parse_seconds takes no sign.
      if (*seconds > longest_wait_s) {
        return bad_argument(command.name, argument, "longer than a day");
      }
      parsed.seconds = *seconds;
      break;
    }
    case Kind::shot:
    case Kind::text:
    case Kind::tones:
      if (is_empty_name(argument)) {
        return bad_argument(command.name, argument, "an empty file name");
      }
      // The system would end the name at the NUL and write another file than the one named.
      if (argument.find('\0') != std::string_view::npos) {
        return bad_argument(command.name, argument, "a file name cannot hold a NUL byte");
      }
      break;
    case Kind::run:
    case Kind::end:
      break;
  }
  return parsed;
}

}  // namespace

ParsedScriptLine parse_script_line(std::string_view line) {
  // read_line takes off only the newline, so a line from a CRLF file still ends in "\r"; left
  // there, "run\r" would be an unknown command.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::vector<std::string_view> words = split_words(line);
  // "#" starts a comment only at the first word, with or without blanks before it. Further on it
  // is plain text, so "type #1" types "#1".
  if (words.empty() || words.front().front() == '#') return std::monostate{};

  const auto command = std::find_if(command_names.begin(), command_names.end(),
                                    [&](const CommandName& c) { return c.name == words.front(); });
  if (command == command_names.end()) {
    return ScriptLineError{"unknown command " + quoted_excerpt(words[0])};
  }

  const std::size_t wanted = command->argument.empty() ? 1 : 2;
  if (words.size() < wanted) {
    return ScriptLineError{std::string(command->name) + " needs " + std::string(command->argument)};
  }
  if (words.size() > wanted) {
    // Quotes the first surplus word: "6" for "wait 5 6", "now" for "run now".
    return bad_argument(command->name, words[wanted],
                        command->argument.empty()
                            ? "it takes no argument"
                            : "it takes one " + std::string(command->argument));
  }
  return parse_argument(*command, wanted == 2 ? words[1] : std::string_view());
}

std::string tones_csv(const std::vector<ToneRecord>& tones) {
  std::string csv = "start_s,frequency_hz,ticks\n";
  const auto append_plain = [&csv](double value) {
    // std::to_chars gives the shortest digits that read back as the same value, whatever the
    // locale. Without an exponent the largest double takes 309 digits, and 400 characters hold any
    // finite value.
    std::array<char, 400> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                      std::chars_format::fixed);
    csv.append(digits.data(), result.ptr);
  };
  for (const ToneRecord& tone : tones) {
    // Pads the microseconds to six digits: adding 1000000 gives a seven-digit number whose leading
    // 1 is dropped. A start of 2000045 us gives 1000045, then "000045", and the field reads
    // 2.000045; without the padding it would read 2.45.
    const std::string fraction = std::to_string(1000000 + tone.start_us % 1000000);
    csv += std::to_string(tone.start_us / 1000000) + "." + fraction.substr(1) + ",";
    append_plain(tone.frequency_hz);
    csv += ",";
    append_plain(tone.duration_ticks);
    csv += "\n";
  }
  return csv;
}

namespace {

// Names the line of the script that something went wrong on, on standard error.
void report_line(std::ostream& err, int line_number, std::string_view message) {
  err << "tolvane-script: line " << line_number << ": " << message << '\n' << std::flush;
}

// Carries out commands one by one on a session of the program.
class ScriptRunner {
 public:
  ScriptRunner(const Program& program, std::ostream& out, std::ostream& err)
      : session_(program), out_(out), err_(err) {}

  // Nothing when the script goes on, else the status to exit with.
  std::optional<ScriptExit> carry_out(const ScriptCommand& command, int line_number) {
    try {
      const std::optional<ScriptExit> exit = perform(command, line_number);
      // The done status does not leave here: an end that succeeded still gets its "ok" line before
      // the status is returned. A failed capture or a program left waiting gets none.
      if (exit && *exit != ScriptExit::done) return exit;
      // Flushed at once so that whoever feeds a live script can wait for the answer before sending
      // the next line.
      out_ << "ok " << line_number << '\n' << std::flush;
      return exit;
    } catch (const std::exception& failure) {
      report(line_number, std::string("the program failed: ") + failure.what());
    } catch (...) {
      report(line_number, "the program failed");
    }
    return ScriptExit::failed;
  }

 private:
  std::optional<ScriptExit> perform(const ScriptCommand& command, int line_number) {
    switch (command.kind) {
      case Kind::type:
        return queued(session_.type(command.argument), line_number);
      case Kind::key:
        return queued(session_.key(command.argument), line_number);
      case Kind::run:
        session_.run();
        break;
      case Kind::wait:
        session_.wait(command.seconds);
        break;
      case Kind::shot:
        return captured(write_png(command.argument, session_.screen()), command, line_number);
      case Kind::text:
        return captured(write_file(command.argument, text_lines(read_text_grid(session_.screen()))),
                        command, line_number);
      case Kind::tones:
        return captured(write_file(command.argument, tones_csv(session_.tones())), command,
                        line_number);
      case Kind::end:
        if (session_.finish() == HeadlessSession::Stop::ended) return ScriptExit::done;
        report(line_number, "the program waits for a key and none is queued");
        return ScriptExit::waiting_for_key;
    }
    return std::nullopt;
  }

  // A script that queues keys without ever letting the program read them is refused before
  // they fill the memory.
  std::optional<ScriptExit> queued(HeadlessSession::Queued keys, int line_number) {
    if (keys == HeadlessSession::Queued::queued) return std::nullopt;
    report(line_number, "more than " + std::to_string(HeadlessSession::most_keys_waiting) +
                            " keys would wait unread: a run or a wait lets the program read them");
    return ScriptExit::bad_script;
  }

  std::optional<ScriptExit> captured(bool written, const ScriptCommand& command, int line_number) {
    if (written) return std::nullopt;
    report(line_number, "cannot write " + quoted(command.argument));
    return ScriptExit::failed;
  }

  void report(int line_number, std::string_view message) {
    report_line(err_, line_number, message);
  }

  HeadlessSession session_;
  std::ostream& out_;
  std::ostream& err_;
};

struct NumberedCommand {
  int line_number = 0;
  ScriptCommand command;
};

enum class LineRead : std::uint8_t { line, too_long, end };

// Reads the next line into `line`, without its newline. A line longer than the limit stops the
// reading once it passes the limit, with only its start kept, so that input with no newline
// in it (a device, a binary file) never fills the memory.
LineRead read_line(std::istream& script, std::string& line) {
  line.clear();
  // Takes single bytes straight from the stream's buffer and leaves what follows the newline for
  // the next call. The stream's own state flags are not set, so callers must go by the returned
  // LineRead.
  std::streambuf& input = *script.rdbuf();
  for (;;) {
    const std::streambuf::int_type next = input.sbumpc();
    if (std::streambuf::traits_type::eq_int_type(next, std::streambuf::traits_type::eof())) {
      // A last line without a newline still counts as a line; the call after it gives end.
      return line.empty() ? LineRead::end : LineRead::line;
    }
    const char character = std::streambuf::traits_type::to_char_type(next);
    if (character == '\n') return LineRead::line;
    // Tested before the byte is stored, so a line of exactly 65536 bytes followed by a newline is
    // accepted and the 65537th byte makes it too long.
    if (line.size() == longest_script_line_bytes) return LineRead::too_long;
    line.push_back(character);
  }
}

std::string too_long(const std::string& start) {
  return "longer than " + std::to_string(longest_script_line_bytes) +
         " bytes, so no script line: " + quoted_excerpt(start);
}

// What a script's first reading found: nothing wrong, or the status to stop with (its bad
// lines reported).
using ScriptCheck = std::optional<ScriptExit>;

// Checks lines as they are read and counts the bad ones, reporting each, and at most
// most_bad_lines_reported of them.
class LineChecker {
 public:
  explicit LineChecker(std::ostream& err) : err_(err) {}

  // The command on the line, if it holds one; nothing for a blank line, a comment or a bad
  // line. Sets stop() once the script can no longer be one.
  std::optional<ScriptCommand> check(LineRead read, const std::string& line, int line_number) {
    if (read == LineRead::too_long) {
      report_line(err_, line_number, too_long(line));
      stop_ = ScriptExit::bad_script;
      return std::nullopt;
    }
    ParsedScriptLine parsed = parse_script_line(line);
    if (auto* error = std::get_if<ScriptLineError>(&parsed)) {
      if (bad_lines_ == most_bad_lines_reported) {
        report_line(err_, line_number,
                    "more than " + std::to_string(most_bad_lines_reported) +
                        " bad lines, so no script: the rest is not read");
        stop_ = ScriptExit::bad_script;
        return std::nullopt;
      }
      report_line(err_, line_number, error->message);
      ++bad_lines_;
      return std::nullopt;
    }
    if (auto* command = std::get_if<ScriptCommand>(&parsed)) return std::move(*command);
    return std::nullopt;
  }

  [[nodiscard]] ScriptCheck stop() const { return stop_; }
  // At the end of what was checked: whether any line was bad.
  [[nodiscard]] ScriptCheck verdict() const {
    if (stop_) return stop_;
    if (bad_lines_ > 0) return ScriptExit::bad_script;
    return std::nullopt;
  }

 private:
  std::ostream& err_;
  int bad_lines_ = 0;
  ScriptCheck stop_;
};

// Carries out each line as it is read, from the line numbered `first_line` on: a bad line
// stops the script there.
ScriptExit run_as_read(std::istream& script, int first_line, ScriptRunner& runner,
                       std::ostream& err) {
  std::string line;
  for (int line_number = first_line;; ++line_number) {
    const LineRead read = read_line(script, line);
    if (read == LineRead::end) break;
    if (read == LineRead::too_long) {
      report_line(err, line_number, too_long(line));
      return ScriptExit::bad_script;
    }
    const ParsedScriptLine parsed = parse_script_line(line);
    if (const auto* error = std::get_if<ScriptLineError>(&parsed)) {
      report_line(err, line_number, error->message);
      return ScriptExit::bad_script;
    }
    if (const auto* command = std::get_if<ScriptCommand>(&parsed)) {
      if (const auto exit = runner.carry_out(*command, line_number)) return *exit;
    }
  }
  return ScriptExit::done;
}

// A file that can be read again is checked whole in a first reading that keeps nothing, then
// read again and carried out line by line, so that its size never matters.
ScriptExit run_rewound_file(std::istream& script, std::istream::pos_type start,
                            const Program& program, std::ostream& out, std::ostream& err) {
  LineChecker checker(err);
  std::string line;
  for (int line_number = 1; !checker.stop(); ++line_number) {
    const LineRead read = read_line(script, line);
    if (read == LineRead::end) break;
    static_cast<void>(checker.check(read, line, line_number));
  }
  if (const ScriptCheck exit = checker.verdict()) return *exit;
  script.clear();
  if (!script.seekg(start)) {
    err << "tolvane-script: cannot read the script again from its start\n" << std::flush;
    return ScriptExit::failed;
  }
  ScriptRunner runner(program, out, err);
  return run_as_read(script, 1, runner, err);
}

// Roughly what a command held in memory takes.
std::size_t held_bytes(const NumberedCommand& numbered) {
  return sizeof(NumberedCommand) + numbered.command.argument.size();
}

// A file that can be read only once (a pipe) is checked as far ahead as
// script_checked_ahead_bytes of commands hold; a bad line there runs nothing. A script that
// goes on past them is carried out as it is read, each line checked as it arrives.
ScriptExit run_streamed_file(std::istream& script, const Program& program, std::ostream& out,
                             std::ostream& err) {
  LineChecker checker(err);
  std::vector<NumberedCommand> held;
  std::size_t held_total_bytes = 0;
  std::string line;
  int line_number = 1;
  bool read_whole = false;
  for (; held_total_bytes < script_checked_ahead_bytes && !checker.stop(); ++line_number) {
    const LineRead read = read_line(script, line);
    if (read == LineRead::end) {
      read_whole = true;
      break;
    }
    if (std::optional<ScriptCommand> command = checker.check(read, line, line_number)) {
      held.push_back({line_number, std::move(*command)});
      held_total_bytes += held_bytes(held.back());
    }
  }
  if (const ScriptCheck exit = checker.verdict()) return *exit;
  ScriptRunner runner(program, out, err);
  for (const NumberedCommand& numbered : held) {
    if (const auto exit = runner.carry_out(numbered.command, numbered.line_number)) return *exit;
  }
  if (read_whole) return ScriptExit::done;
  held = {};
  return run_as_read(script, line_number, runner, err);
}

ScriptExit run_file(std::istream& script, const Program& program, std::ostream& out,
                    std::ostream& err) {
  const std::istream::pos_type start = script.tellg();
  if (start != std::istream::pos_type(-1)) {
    return run_rewound_file(script, start, program, out, err);
  }
  script.clear();
  return run_streamed_file(script, program, out, err);
}

ScriptExit run_live(std::istream& script, const Program& program, std::ostream& out,
                    std::ostream& err) {
  ScriptRunner runner(program, out, err);
  return run_as_read(script, 1, runner, err);
}

}  // namespace

ScriptExit run_script(std::istream& script, ScriptSource source, const Program& program,
                      std::ostream& out, std::ostream& err) {
  return source == ScriptSource::whole_file ? run_file(script, program, out, err)
                                            : run_live(script, program, out, err);
}

}  // namespace tolvane
