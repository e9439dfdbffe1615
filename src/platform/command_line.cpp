// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/command_line.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "platform/quoted.hpp"

namespace tolvane {

namespace {

enum class TakenBy : std::uint8_t { both, window_program };
enum class Value : std::uint8_t { none, whole_number };

// A value as given, and as a number when the option takes one.
struct OptionValue {
  std::uint64_t number = 0;
  std::string_view text;
};

// One option: its names, its value, who takes it, what it sets and its text in the usage.
// Adding an option is adding a row (and the field it sets).
struct OptionRow {
  std::string_view name;
  std::string_view short_name;  // empty when it has none
  Value value;
  std::string_view value_name;  // as the usage shows the value
  std::uint64_t highest;        // the largest whole number it takes
  TakenBy taken_by;
  void (*apply)(ProgramOptions&, const OptionValue&);
  std::string_view help;  // "\n" starts each further line of it
};

void ask(ProgramOptions& options, Request request) {
  if (options.request == Request::run) options.request = request;
}

// clang-format off
constexpr std::array<OptionRow, 7> option_rows = {{
    {"--fullscreen", "", Value::none, "", 0, TakenBy::window_program,
     [](ProgramOptions& o, const OptionValue&) { o.settings.start_in = StartIn::full_screen; },
     "start in full screen"},
    {"--window", "", Value::none, "", 0, TakenBy::window_program,
     [](ProgramOptions& o, const OptionValue&) { o.settings.start_in = StartIn::window; },
     "start in a window (the default)"},
    {"--mute", "", Value::none, "", 0, TakenBy::window_program,
     [](ProgramOptions& o, const OptionValue&) { o.muted = true; },
     "play no sound"},
    {"--volume", "", Value::whole_number, "N", 100, TakenBy::window_program,
     [](ProgramOptions& o, const OptionValue& v) {
       o.settings.volume_percent = static_cast<int>(v.number);
     },
     "play the tones at N % of full volume, 0 to 100 (default 100)"},
    {"--seed", "", Value::whole_number, "N", UINT64_MAX, TakenBy::both,
     [](ProgramOptions& o, const OptionValue& v) { o.seed = v.number; },
     "choose the quiz orders from N: the same N and menu choices give\n"
     "the same orders every run, each quiz of a run its own order\n"
     "(N from 0 to 18446744073709551615)"},
    {"--help", "-h", Value::none, "", 0, TakenBy::both,
     [](ProgramOptions& o, const OptionValue&) { ask(o, Request::help); },
     "show this text and exit"},
    {"--version", "", Value::none, "", 0, TakenBy::both,
     [](ProgramOptions& o, const OptionValue&) { ask(o, Request::version); },
     "show the version and exit"},
}};
// clang-format on

// The width of the usage's column of option names, two blanks before it included.
constexpr std::size_t name_column_width = 17;

bool is_taken(const OptionRow& row, CommandLineOf program) {
  return row.taken_by == TakenBy::both || program == CommandLineOf::window_program;
}

const OptionRow* find_option(std::string_view name) {
  const auto row = std::find_if(option_rows.begin(), option_rows.end(), [&](const OptionRow& r) {
    return r.name == name || (!r.short_name.empty() && r.short_name == name);
  });
  return row == option_rows.end() ? nullptr : &*row;
}

// A whole decimal number from 0 to `highest`, nothing before or after it.
std::optional<std::uint64_t> whole_number(std::string_view text, std::uint64_t highest) {
  std::uint64_t value = 0;
  const char* const end = text.data() + text.size();
  const auto [stopped_at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stopped_at != end || value > highest) {
    return std::nullopt;
  }
  return value;
}

bool is_option(std::string_view argument) {
  return argument.size() > 1 && argument.front() == '-';
}

class ArgumentReader {
 public:
  ArgumentReader(std::span<char* const> arguments, CommandLineOf program)
      : arguments_(arguments), program_(program) {}

  ParsedCommandLine read() {
    while (next_ < arguments_.size()) {
      const std::string_view argument = arguments_[next_++];
      std::optional<CommandLineRefusal> refusal;
      if (options_ended_ || !is_option(argument)) {
        refusal = take_operand(argument);
      } else if (argument == "--") {
        options_ended_ = true;
      } else {
        refusal = take_option(argument);
      }
      if (refusal) return *refusal;
    }
    if (options_.muted) options_.settings.volume_percent = 0;
    return options_;
  }

 private:
  // The runner takes one FILE, after which nothing is an option; the program takes none.
  std::optional<CommandLineRefusal> take_operand(std::string_view argument) {
    if (program_ == CommandLineOf::script_runner && !options_.script) {
      options_.script = std::string(argument);
      options_ended_ = true;
      return std::nullopt;
    }
    return CommandLineRefusal{"unexpected argument " + quoted(argument)};
  }

  std::optional<CommandLineRefusal> take_option(std::string_view argument) {
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const std::optional<std::string_view> attached =
        equals == std::string_view::npos ? std::nullopt
                                         : std::optional(argument.substr(equals + 1));
    const OptionRow* const row = find_option(name);
    if (row == nullptr) return CommandLineRefusal{"unknown option " + quoted(argument)};
    if (!is_taken(*row, program_)) {
      return CommandLineRefusal{"option " + quoted(name) +
                                " needs a window and sound, which tolvane-script runs without"};
    }
    if (row->value == Value::none) {
      if (attached) return CommandLineRefusal{"option " + quoted(name) + " takes no value"};
      row->apply(options_, {});
      return std::nullopt;
    }
    const std::optional<std::string_view> value = attached ? attached : take_value();
    if (!value) return CommandLineRefusal{"option " + quoted(name) + " needs a value"};
    const std::optional<std::uint64_t> number = whole_number(*value, row->highest);
    if (!number) {
      return CommandLineRefusal{std::string(row->name) + " needs a whole number from 0 to " +
                                std::to_string(row->highest) + ", not " + quoted(*value)};
    }
    row->apply(options_, {*number, *value});
    return std::nullopt;
  }

  std::optional<std::string_view> take_value() {
    if (next_ == arguments_.size()) return std::nullopt;
    return std::string_view(arguments_[next_++]);
  }

  std::span<char* const> arguments_;
  CommandLineOf program_;
  std::size_t next_ = 0;
  bool options_ended_ = false;
  ProgramOptions options_;
};

}  // namespace

ParsedCommandLine parse_command_line(std::span<char* const> arguments, CommandLineOf program) {
  return ArgumentReader(arguments, program).read();
}

std::string option_lines(CommandLineOf program) {
  std::string lines;
  for (const OptionRow& row : option_rows) {
    if (!is_taken(row, program)) continue;
    std::string label = "  ";
    if (!row.short_name.empty()) label.append(row.short_name).append(", ");
    label.append(row.name);
    if (!row.value_name.empty()) label.append(" ").append(row.value_name);
    label.resize(std::max(label.size() + 1, name_column_width), ' ');
    // Each further line of the help starts under the first.
    for (std::size_t start = 0; start <= row.help.size();) {
      const std::size_t end = std::min(row.help.find('\n', start), row.help.size());
      lines.append(label).append(row.help.substr(start, end - start)).append("\n");
      label.assign(name_column_width, ' ');
      start = end + 1;
    }
  }
  return lines;
}

int answer_on_standard_output(std::string_view program_name, std::string_view text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
                       std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
  if (written) return 0;
  const int error = errno;
  std::fprintf(stderr, "%.*s: cannot write to standard output: %s\n",
               static_cast<int>(program_name.size()), program_name.data(), std::strerror(error));
  return 1;
}

}  // namespace tolvane
