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

// The programs that take an option, one bit for each.
using Takers = std::uint16_t;

// The enumerator's value is the bit's position: window_program gives 1, script_runner 2, report
// 256. Takers has 16 bits, so enumerators up to 15 fit.
constexpr Takers taker(CommandLineOf program) {
  return static_cast<Takers>(1U << static_cast<unsigned>(program));
}

constexpr Takers window_program_only = taker(CommandLineOf::window_program);
constexpr Takers both_runs = window_program_only | taker(CommandLineOf::script_runner);
// Bits that belong to no program yet are set too, so a program added later takes such an option
// without a change here.
constexpr Takers every_program = UINT16_MAX;

enum class Value : std::uint8_t { none, whole_number, file_name };

// A value as given, and as a number when the option takes one.
struct OptionValue {
  // Stays 0 for a file name.
  std::uint64_t number = 0;
  // A view into the argument itself, so a row that keeps it copies it into a std::string.
  std::string_view text;
};

// One option: its names, its value, who takes it, what it sets and its text in the usage.
// Adding an option is adding a row (and the field it sets).
struct OptionRow {
  std::string_view name;
  std::string_view short_name;  // empty when it has none
  Value value;
  std::string_view value_name;  // as the usage shows the value
  // Read for whole_number rows alone; the 0 in the other rows limits nothing.
  std::uint64_t highest;        // the largest whole number it takes
  Takers taken_by;
  // A plain function pointer, so a row's lambda can capture nothing: it works on the options and
  // the value handed to it.
  void (*apply)(ProgramOptions&, const OptionValue&);
  std::string_view help;  // "\n" starts each further line of it
};

// Request::run doubles as "nothing asked yet", so the first question stays: --version --help asks
// for the version.
void ask(ProgramOptions& options, Request request) {
  if (options.request == Request::run) options.request = request;
}

// clang-format off
constexpr std::array<OptionRow, 12> option_rows = {{
    {"--fullscreen", "", Value::none, "", 0, window_program_only,
     [](ProgramOptions& o, const OptionValue&) { o.settings.start_in = StartIn::full_screen; },
     "start in full screen"},
    {"--window", "", Value::none, "", 0, window_program_only,
     [](ProgramOptions& o, const OptionValue&) { o.settings.start_in = StartIn::window; },
     "start in a window (the default)"},
    {"--mute", "", Value::none, "", 0, window_program_only,
     [](ProgramOptions& o, const OptionValue&) { o.muted = true; },
     "play no sound"},
    {"--volume", "", Value::whole_number, "N", 100, window_program_only,
     [](ProgramOptions& o, const OptionValue& v) {
       // The cast loses nothing, as whole_number has already refused a number above the row's 100.
       o.settings.volume_percent = static_cast<int>(v.number);
     },
     "play the tones at N % of full volume, 0 to 100 (default 100)"},
    {"--seed", "", Value::whole_number, "N", UINT64_MAX, both_runs,
     [](ProgramOptions& o, const OptionValue& v) { o.seed = v.number; },
     "choose the quiz orders from N: the same N and menu choices\n"
     "give the same orders in every run, each quiz its own\n"
     "(N from 0 to 18446744073709551615)"},
    {"--record", "", Value::file_name, "FILE", 0, both_runs,
     [](ProgramOptions& o, const OptionValue& v) { o.record_file = std::string(v.text); },
     "keep every quiz and answer in the record FILE, made if missing\n"
     "(without it tolvane keeps them in its own record,\n"
     "$XDG_DATA_HOME/tolvane/record.sqlite3, tolvane-script nowhere)"},
    {"--no-record", "", Value::none, "", 0, both_runs,
     [](ProgramOptions& o, const OptionValue&) { o.no_record = true; },
     "keep nothing, whatever --record says"},
    {"--review", "", Value::none, "", 0, both_runs,
     [](ProgramOptions& o, const OptionValue&) { o.review = true; },
     "start with the review in force: the vessels missed, each until\n"
     "it is answered right in two quizzes in a row"},
    {"--key-log", "", Value::file_name, "FILE", 0, window_program_only,
     [](ProgramOptions& o, const OptionValue& v) { o.key_log = std::string(v.text); },
     "write every key of the session and when it came to FILE, as a\n"
     "tolvane-script script that replays the session headless"},
    {"--output", "-o", Value::file_name, "DIR", 0, taker(CommandLineOf::report),
     [](ProgramOptions& o, const OptionValue& v) { o.output = std::string(v.text); },
     "write the report into DIR, made if missing"},
    {"--help", "-h", Value::none, "", 0, every_program,
     [](ProgramOptions& o, const OptionValue&) { ask(o, Request::help); },
     "show this text and exit"},
    {"--version", "", Value::none, "", 0, both_runs,
     [](ProgramOptions& o, const OptionValue&) { ask(o, Request::version); },
     "show the version and exit"},
}};
// clang-format on

// What a program takes besides its options: nothing, a file, a folder, which a folder's
// name may not leave empty, or one file or more.
enum class Operand : std::uint8_t { none, file, folder, files };
// Checked after the last argument, and only for a run: --help alone is enough even for a program
// whose operand is required.
enum class Needed : std::uint8_t { optional, required };
// Whether options may still follow the operand; the runner's FILE ends them, as a script
// interpreter's does.
enum class AfterOperand : std::uint8_t { options_go_on, options_end };

struct ProgramRow {
  // Read only by the compile-time check below; lookups go by the row's position.
  CommandLineOf program;
  std::string_view name;
  Operand operand;
  Needed needed;
  std::string_view operand_name;  // as the usage and the refusals show it
  // Has no effect with Operand::files, since take_operand returns for those before it looks here.
  AfterOperand after_operand;
};

// clang-format off
constexpr std::array<ProgramRow, 9> program_rows = {{
    {CommandLineOf::window_program, "tolvane",               Operand::none,   Needed::optional, "",     AfterOperand::options_go_on},
    {CommandLineOf::script_runner,  "tolvane-script",        Operand::file,   Needed::optional, "FILE", AfterOperand::options_end},
    {CommandLineOf::picture_sheet,  "tolvane-picture-sheet", Operand::folder, Needed::optional, "DIR",  AfterOperand::options_go_on},
    {CommandLineOf::fog_sheet,      "tolvane-fog-sheet",     Operand::folder, Needed::optional, "DIR",  AfterOperand::options_go_on},
    {CommandLineOf::pool_sheet,     "tolvane-pool-sheet",    Operand::folder, Needed::optional, "DIR",  AfterOperand::options_go_on},
    {CommandLineOf::quiz_sheet,     "tolvane-quiz-sheet",    Operand::folder, Needed::optional, "DIR",  AfterOperand::options_go_on},
    {CommandLineOf::look_sheet,     "tolvane-look-sheet",    Operand::folder, Needed::optional, "DIR",  AfterOperand::options_go_on},
    {CommandLineOf::book,           "tolvane-book",          Operand::folder, Needed::required, "DIR",  AfterOperand::options_go_on},
    {CommandLineOf::report,         "tolvane-report",        Operand::files,  Needed::required, "FILE", AfterOperand::options_go_on},
}};
// clang-format on

constexpr bool rows_follow_the_programs() {
  for (std::size_t index = 0; index < program_rows.size(); ++index) {
    // program_row uses the enumerator's value as an index, so a row out of place would give a
    // program another one's name and operands. Here it stops the build instead.
    if (static_cast<std::size_t>(program_rows.at(index).program) != index) return false;
  }
  return true;
}
static_assert(rows_follow_the_programs(), "program_rows lists the programs in their order");

// The reference is to the static table and stays valid for the whole run. A value with no row
// makes at() throw std::out_of_range.
const ProgramRow& program_row(CommandLineOf program) {
  return program_rows.at(static_cast<std::size_t>(program));
}

// The width of the usage's column of option names, two blanks before it included.
constexpr std::size_t name_column_width = 17;

bool is_taken(const OptionRow& row, CommandLineOf program) {
  return (row.taken_by & taker(program)) != 0;
}

// Searches the rows of all programs, whoever takes them, and leaves is_taken to the caller, which
// can then tell an option of another program from one that does not exist. Names must match whole:
// --vol does not find --volume.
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
  // For an unsigned type from_chars accepts no sign and no leading blank, so "-5", "+5" and " 5"
  // fail. "12x" stops before the x and fails the end test, and 18446744073709551616 is reported as
  // out of range rather than wrapped.
  const auto [stopped_at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stopped_at != end || value > highest) {
    return std::nullopt;
  }
  return value;
}

// A lone "-" and an empty argument are operands. "-5" counts as an option unless take_value has
// already taken it as a value.
bool is_option(std::string_view argument) {
  return argument.size() > 1 && argument.front() == '-';
}

// Goes through the arguments once, from left to right. next_, options_ended_ and options_ carry
// over from one argument to the next and are never reset, so a reader serves for one call of
// read().
class ArgumentReader {
 public:
  ArgumentReader(std::span<char* const> arguments, CommandLineOf program)
      : arguments_(arguments), program_(program), row_(program_row(program)) {}

  ParsedCommandLine read() {
    while (next_ < arguments_.size()) {
      // next_ moves on before the argument is handled, so take_value finds the argument after the
      // option there.
      const std::string_view argument = arguments_[next_++];
      std::optional<CommandLineRefusal> refusal;
      // options_ended_ is tested first, so that after "--" a name such as "-x", or a second "--",
      // is taken as an operand.
      if (options_ended_ || !is_option(argument)) {
        refusal = take_operand(argument);
      } else if (argument == "--") {
        options_ended_ = true;
      } else {
        refusal = take_option(argument);
      }
      // The first mistake ends the reading, and the options gathered so far are dropped.
      if (refusal) return *refusal;
    }
    // A question is answered without the operand a run needs.
    const bool runs = options_.request == Request::run;
    // This has to wait for the end of the loop, as the operand may come after the options.
    if (runs && row_.needed == Needed::required && !options_.operand) {
      return CommandLineRefusal{"no " + std::string(row_.operand_name) + " given"};
    }
    if (runs && program_ == CommandLineOf::report && !options_.output) {
      return CommandLineRefusal{"no -o DIR given"};
    }
    // Done last because --volume writes straight into the settings: --mute --volume 40 sets 40
    // first and ends at 0 here.
    if (options_.muted) options_.settings.volume_percent = 0;
    return options_;
  }

 private:
  // At most one operand, as the program's row says, or many; the window program takes none.
  std::optional<CommandLineRefusal> take_operand(std::string_view argument) {
    if (row_.operand == Operand::files) {
      if (argument.empty()) return CommandLineRefusal{"a FILE given is empty"};
      // The first file also goes into operand, which is what read() tests for a required operand.
      // Files a and b give operand a and operands a, b.
      if (!options_.operand) options_.operand = std::string(argument);
      options_.operands.emplace_back(argument);
      return std::nullopt;
    }
    // The test is whether an operand was given, not whether it has text, so an empty FILE for the
    // runner also uses up its one place.
    if (row_.operand == Operand::none || options_.operand) {
      return CommandLineRefusal{"unexpected argument " + quoted(argument)};
    }
    if (row_.operand == Operand::folder && argument.empty()) {
      return CommandLineRefusal{"the " + std::string(row_.operand_name) + " given is empty"};
    }
    options_.operand = std::string(argument);
    // From here read() sends the remaining arguments to take_operand, which refuses them: in
    // tolvane-script FILE --seed 5, "--seed" is an unexpected argument.
    if (row_.after_operand == AfterOperand::options_end) options_ended_ = true;
    return std::nullopt;
  }

  std::optional<CommandLineRefusal> take_option(std::string_view argument) {
    // Split at the first "=", so --record=a=b names the file "a=b". Without one, equals is npos
    // and substr returns the whole argument as the name.
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    // No "=" and nothing after "=" are kept apart: --seed has no attached value, --seed= has an
    // empty one.
    const std::optional<std::string_view> attached =
        equals == std::string_view::npos ? std::nullopt
                                         : std::optional(argument.substr(equals + 1));
    const OptionRow* const row = find_option(name);
    const bool window_option_in_runner =
        row != nullptr && program_ == CommandLineOf::script_runner && !is_taken(*row, program_);
    if (window_option_in_runner) {
      return CommandLineRefusal{"option " + quoted(name) +
                                " needs a window and sound, which tolvane-script runs without"};
    }
    // For programs other than the runner, an option they do not take reads like a misspelt one:
    // tolvane-book --mute is an unknown option. The message quotes the whole argument, with its
    // "=" part.
    if (row == nullptr || !is_taken(*row, program_)) {
      return CommandLineRefusal{"unknown option " + quoted(argument)};
    }
    if (row->value == Value::none) {
      // --mute= is refused too, since an empty attached value still counts as one.
      if (attached) return CommandLineRefusal{"option " + quoted(name) + " takes no value"};
      row->apply(options_, {});
      return std::nullopt;
    }
    // An attached value wins even when empty, so --seed= does not swallow the next argument; it
    // goes on to be refused as no number.
    const std::optional<std::string_view> value = attached ? attached : take_value();
    if (!value) return CommandLineRefusal{"option " + quoted(name) + " needs a value"};
    if (row->value == Value::file_name) {
      if (value->empty()) {
        return CommandLineRefusal{"option " + quoted(name) + " needs a " +
                                  std::string(row->value_name)};
      }
      row->apply(options_, {0, *value});
      return std::nullopt;
    }
    const std::optional<std::uint64_t> number = whole_number(*value, row->highest);
    if (!number) {
      // Shows the row's long name and its own limit, so --volume 101 is told "from 0 to 100".
      return CommandLineRefusal{std::string(row->name) + " needs a whole number from 0 to " +
                                std::to_string(row->highest) + ", not " + quoted(*value)};
    }
    row->apply(options_, {*number, *value});
    return std::nullopt;
  }

  // Takes the next argument whatever it looks like: --record --mute records into a file named
  // "--mute" and mutes nothing. Moving next_ on keeps read() from seeing the value again.
  std::optional<std::string_view> take_value() {
    if (next_ == arguments_.size()) return std::nullopt;
    return std::string_view(arguments_[next_++]);
  }

  // Does not own the strings, which must last until read() returns. The file names in options_ are
  // copies.
  std::span<char* const> arguments_;
  CommandLineOf program_;
  const ProgramRow& row_;
  std::size_t next_ = 0;
  bool options_ended_ = false;
  ProgramOptions options_;
};

}  // namespace

ParsedCommandLine parse_command_line(std::span<char* const> arguments, CommandLineOf program) {
  return ArgumentReader(arguments, program).read();
}

// "  -h, --help" or "  --volume N": an option's names and value as the usage shows them.
std::string option_label(const OptionRow& row) {
  // option_lines both measures and prints this text, so the column always fits what is shown.
  std::string label = "  ";
  if (!row.short_name.empty()) label.append(row.short_name).append(", ");
  label.append(row.name);
  if (!row.value_name.empty()) label.append(" ").append(row.value_name);
  return label;
}

std::string option_lines(CommandLineOf program) {
  // The help texts stand in one column, two blanks at least after the longest label.
  std::size_t column = name_column_width;
  for (const OptionRow& row : option_rows) {
    // name_column_width is the least width, not a fixed one. "  --key-log FILE" has 16 characters
    // and moves the window program's column to 18; "  -o, --output DIR" has 18 and moves the
    // report's to 20.
    if (is_taken(row, program)) column = std::max(column, option_label(row).size() + 2);
  }
  std::string lines;
  for (const OptionRow& row : option_rows) {
    if (!is_taken(row, program)) continue;
    std::string label = option_label(row);
    label.resize(column, ' ');
    // Each further line of the help starts under the first.
    for (std::size_t start = 0; start <= row.help.size();) {
      // find gives npos on the last line, and min turns that into the end of the text. For "a\nb"
      // start runs 0, 2, 4, and 4 is past the size of 3, which ends the loop.
      const std::size_t end = std::min(row.help.find('\n', start), row.help.size());
      lines.append(label).append(row.help.substr(start, end - start)).append("\n");
      label.assign(column, ' ');
      start = end + 1;
    }
  }
  return lines;
}

std::string_view program_name(CommandLineOf program) {
  return program_row(program).name;
}

int answer_on_standard_output(std::string_view program_name, std::string_view text) {
  // fwrite may only fill the buffer, so a full disk can first show at fflush; all three tests must
  // pass for status 0.
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
                       std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
  if (written) return 0;
  // Saved at once, because the fprintf below may itself change errno.
  const int error = errno;
  // A string_view need not end in a null character, so its length is passed as the precision,
  // which must be an int.
  std::fprintf(stderr, "%.*s: cannot write to standard output: %s\n",
               static_cast<int>(program_name.size()), program_name.data(), std::strerror(error));
  return 1;
}

int run_command_line(std::span<char* const> command_line, CommandLineOf program,
                     std::string_view usage, const std::function<int(const ProgramOptions&)>& run) {
  const std::string_view name = program_row(program).name;
  // An empty command line has no name to skip, and subspan(1) on it would be out of bounds; it is
  // read as having no arguments.
  const ParsedCommandLine parsed =
      parse_command_line(command_line.empty() ? command_line : command_line.subspan(1), program);
  if (const auto* refusal = std::get_if<CommandLineRefusal>(&parsed)) {
    // The usage is written as it stands, so the newline at its end must come from the caller.
    std::fprintf(stderr, "%.*s: %s\n%.*s", static_cast<int>(name.size()), name.data(),
                 refusal->message.c_str(), static_cast<int>(usage.size()), usage.data());
    return 2;
  }
  const auto& options = std::get<ProgramOptions>(parsed);
  switch (options.request) {
    case Request::run:
      // The options live in parsed, local to this call, so run must copy what it keeps after
      // returning.
      return run(options);
    case Request::help:
      return answer_on_standard_output(name, usage);
    case Request::version:
      return answer_on_standard_output(name, std::string(name) + " " + TOLVANE_VERSION + "\n");
  }
  // Reached only by a request outside the three enumerators; it gives the same status as a
  // refusal.
  return 2;
}

}  // namespace tolvane
