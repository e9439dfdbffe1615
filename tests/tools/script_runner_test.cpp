// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts on the headless backend: the line parser, the runner with small programs of its
// own, and the tolvane-script tool on the real program.
#include <gtest/gtest.h>
#include <png.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/keys.hpp"
#include "script/script.hpp"
#include "support/tool_run.hpp"

namespace tolvane {
namespace {

namespace fs = std::filesystem;
using Kind = ScriptCommand::Kind;

std::string repeated(const std::string& text, int times) {
  std::string result;
  for (int n = 0; n < times; ++n) result += text;
  return result;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// ---------------------------------------------------------------------------------------------
// Parsing lines

TEST(ParseScriptLine, SkipsBlankLinesAndComments) {
  for (const char* line : {"", "   ", "\t", "# a comment", "   # indented", "#type x", "\r"}) {
    EXPECT_TRUE(std::holds_alternative<std::monostate>(parse_script_line(line))) << line;
  }
}

TEST(ParseScriptLine, ReadsEachCommandAndItsArgument) {
  struct Case {
    const char* line;
    Kind kind;
    std::string argument;
    double seconds;
  };
  const std::vector<Case> cases = {
      {"type yN5!", Kind::type, "yN5!", 0},
      {"  type   abc  ", Kind::type, "abc", 0},
      {"key space", Kind::key, " ", 0},
      {"key enter", Kind::key, "\r", 0},
      {"key escape", Kind::key, "\x1b", 0},
      {"key pgdn", Kind::key, extended_key(ExtendedKey::page_down), 0},
      {"key f12", Kind::key, extended_key(ExtendedKey::f12), 0},
      {"run", Kind::run, "", 0},
      {"run\r", Kind::run, "", 0},
      {"wait 3", Kind::wait, "3", 3},
      {"wait 0.27", Kind::wait, "0.27", 0.27},
      {"wait .5", Kind::wait, ".5", 0.5},
      {"wait 0", Kind::wait, "0", 0},
      {"shot /tmp/a.png", Kind::shot, "/tmp/a.png", 0},
      {"text grid.txt", Kind::text, "grid.txt", 0},
      {"tones t.csv", Kind::tones, "t.csv", 0},
      {"end", Kind::end, "", 0},
  };
  for (const Case& c : cases) {
    const ParsedScriptLine parsed = parse_script_line(c.line);
    const auto* command = std::get_if<ScriptCommand>(&parsed);
    ASSERT_NE(command, nullptr) << c.line;
    EXPECT_EQ(command->kind, c.kind) << c.line;
    EXPECT_EQ(command->argument, c.argument) << c.line;
    EXPECT_DOUBLE_EQ(command->seconds, c.seconds) << c.line;
  }
}

TEST(ParseScriptLine, RejectsUnknownCommandsAndBadOrMissingArguments) {
  struct Case {
    const char* line;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"jump", "unknown command \"jump\""},
      {"Run", "unknown command \"Run\""},
      {"type", "type needs TEXT"},
      {"key", "key needs NAME"},
      {"wait", "wait needs SECONDS"},
      {"shot", "shot needs FILE"},
      {"text", "text needs FILE"},
      {"tones", "tones needs FILE"},
      {"type a b", "bad argument \"b\" to type"},
      {"type caf\xc3\xa9", "bad argument \"caf\xc3\xa9\" to type"},
      {"key hyperspace", "bad argument \"hyperspace\" to key"},
      {"key F1", "bad argument \"F1\" to key"},
      {"wait -1", "bad argument \"-1\" to wait"},
      {"wait +1", "bad argument \"+1\" to wait"},
      {"wait abc", "bad argument \"abc\" to wait"},
      {"wait 1e3", "bad argument \"1e3\" to wait"},
      {"wait 1.2.3", "bad argument \"1.2.3\" to wait"},
      {"wait .", "bad argument \".\" to wait"},
      {"wait 5000000000000", "bad argument \"5000000000000\" to wait"},
      {"wait 1 2", "bad argument \"2\" to wait"},
      {"run now", "bad argument \"now\" to run"},
      {"end 0", "bad argument \"0\" to end"},
      {"shot a.png b.png", "bad argument \"b.png\" to shot"},
      {"wait 86400.5", "bad argument \"86400.5\" to wait: longer than a day"},
      {"wait 999999999", "bad argument \"999999999\" to wait: longer than a day"},
      {R"(shot "")", R"(bad argument "\"\"" to shot: an empty file name)"},
      {"text ''", "bad argument \"''\" to text: an empty file name"},
      // Control bytes and quotes of the line come back escaped, never raw.
      {"type a\x01"
       "b",
       R"(bad argument "a\x01b" to type)"},
      {"jump\x1b[2J", R"(unknown command "jump\x1b[2J")"},
      {R"(key "q\)", R"(bad argument "\"q\\" to key)"},
  };
  for (const Case& c : cases) {
    const ParsedScriptLine parsed = parse_script_line(c.line);
    const auto* error = std::get_if<ScriptLineError>(&parsed);
    ASSERT_NE(error, nullptr) << c.line;
    EXPECT_EQ(error->message.rfind(c.message, 0), 0U) << c.line << " gave: " << error->message;
  }
}

// The name would end at the NUL for the system, so another file than the one named would be
// written: the line is refused when it is checked, like any other bad line.
TEST(ParseScriptLine, RefusesAFileNameWithANulByte) {
  for (const char* command : {"shot", "text", "tones"}) {
    const std::string line = std::string(command) + " a" + '\0' + "b.png";
    const ParsedScriptLine parsed = parse_script_line(line);
    const auto* error = std::get_if<ScriptLineError>(&parsed);
    ASSERT_NE(error, nullptr) << command;
    EXPECT_EQ(error->message, std::string(R"(bad argument "a\x00b.png" to )") + command +
                                  ": a file name cannot hold a NUL byte");
  }
}

// A piece of a bad line is quoted with its bytes escaped, at most 80 characters of it, and cut
// only between whole escapes and whole UTF-8 characters, "..." marking the cut.
TEST(ParseScriptLine, QuotesAPieceOfABadLineCutTo80Characters) {
  const std::string a79(79, 'a');
  struct Case {
    std::string line;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"key " + std::string(80, 'k'),
       "bad argument \"" + std::string(80, 'k') + "\" to key: no key of that name"},
      {"key " + std::string(81, 'k'),
       "bad argument \"" + std::string(80, 'k') + "\"... to key: no key of that name"},
      {"jump" + std::string(100000, 'x'),
       "unknown command \"jump" + std::string(76, 'x') + "\"..."},
      {std::string(30, '\x01'), "unknown command \"" + repeated(R"(\x01)", 20) + "\"..."},
      // An escape of four characters that would pass the 80th is left out whole.
      {a79 + "\x1b", "unknown command \"" + a79 + "\"..."},
      // So is a character of two bytes whose second would pass it.
      {a79 + "\xc3\xa9", "unknown command \"" + a79 + "\"..."},
      {"a" + a79.substr(2) + "\xc3\xa9", "unknown command \"" + a79.substr(1) + "\xc3\xa9\""},
  };
  for (const Case& c : cases) {
    const ParsedScriptLine parsed = parse_script_line(c.line);
    const auto* error = std::get_if<ScriptLineError>(&parsed);
    ASSERT_NE(error, nullptr) << c.line.substr(0, 90);
    EXPECT_EQ(error->message, c.message);
  }
}

TEST(TonesCsv, WritesStartsWithSixDecimalsAndPlainNumbers) {
  const std::vector<ToneRecord> tones = {
      {0, 440, 18.2065}, {1500000, 37, 1}, {12345678901, 0.5, 0.0000001}, {7, 1e20, 2}};
  EXPECT_EQ(tones_csv(tones),
            "start_s,frequency_hz,ticks\n"
            "0.000000,440,18.2065\n"
            "1.500000,37,1\n"
            "12345.678901,0.5,0.0000001\n"
            "0.000007,100000000000000000000,2\n");
  EXPECT_EQ(tones_csv({}), "start_s,frequency_hz,ticks\n");
}

// ---------------------------------------------------------------------------------------------
// The runner with programs of its own

struct InProcessRun {
  ScriptExit exit = ScriptExit::done;
  std::string out;
  std::string err;
};

InProcessRun run_in_process(const std::string& script, ScriptSource source,
                            const Program& program) {
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream err;
  const ScriptExit exit = run_script(in, source, program, out, err);
  return {exit, out.str(), err.str()};
}

// Waits for a "y", then plays for a while and ends.
void ends_after_yes(Services& services) {
  while (services.poll_key() != "y") services.delay(0.05);
  services.tone(440, 18.2065);
  services.delay(1);
}

using test::read_file;
using test::run_shell;
using test::TempDir;
using test::ToolRun;

TEST(RunScript, EndSucceedsWhenTheProgramEndsAndStopsWhenItWaitsForAKey) {
  const InProcessRun waiting = run_in_process("end\n", ScriptSource::whole_file, ends_after_yes);
  EXPECT_EQ(waiting.exit, ScriptExit::waiting_for_key);
  EXPECT_EQ(waiting.out, "");
  EXPECT_NE(waiting.err.find("line 1: the program waits for a key"), std::string::npos)
      << waiting.err;

  const InProcessRun ended =
      run_in_process("type y\nend\nrun\n", ScriptSource::whole_file, ends_after_yes);
  EXPECT_EQ(ended.exit, ScriptExit::done);
  EXPECT_EQ(ended.out, "ok 1\nok 2\n");  // end leaves the script there
  EXPECT_EQ(ended.err, "");
}

TEST(RunScript, NumbersOkByLineAndGoesOnQuietlyOnceTheProgramHasEnded) {
  const std::string script =
      "# start\n"
      "\n"
      "type xy\n"
      "run\n"
      "   # more\n"
      "wait 5\n"
      "run\n"
      "wait 1\n";
  for (const ScriptSource source : {ScriptSource::whole_file, ScriptSource::live}) {
    const InProcessRun run = run_in_process(script, source, ends_after_yes);
    EXPECT_EQ(run.exit, ScriptExit::done);
    EXPECT_EQ(run.out, "ok 3\nok 4\nok 6\nok 7\nok 8\n");
    EXPECT_EQ(run.err, "");
  }
}

TEST(RunScript, AFileWithABadLineRunsNothingWhileLiveLinesRunUpToIt) {
  bool started = false;
  const Program program = [&](Services& services) {
    started = true;
    ends_after_yes(services);
  };
  const std::string script = "type y\nrun\nwait 1\nrun later\nwait x\n";

  const InProcessRun file = run_in_process(script, ScriptSource::whole_file, program);
  EXPECT_EQ(file.exit, ScriptExit::bad_script);
  EXPECT_FALSE(started);
  EXPECT_EQ(file.out, "");
  EXPECT_NE(file.err.find("line 4: bad argument \"later\" to run"), std::string::npos) << file.err;
  EXPECT_NE(file.err.find("line 5: bad argument \"x\" to wait"), std::string::npos) << file.err;

  const InProcessRun live = run_in_process(script, ScriptSource::live, program);
  EXPECT_EQ(live.exit, ScriptExit::bad_script);
  EXPECT_TRUE(started);
  EXPECT_EQ(live.out, "ok 1\nok 2\nok 3\n");
  EXPECT_NE(live.err.find("line 4:"), std::string::npos) << live.err;
  EXPECT_EQ(live.err.find("line 5:"), std::string::npos) << live.err;
}

TEST(RunScript, CapturesShowTheMomentTheyAreTaken) {
  const TempDir dir;
  const Program program = [](Services& services) {
    services.screen().set_mode();
    services.screen().set_colour(14);
    services.screen().locate(2, 3);
    services.screen().print_text("FIRST");
    services.tone(300, 9.10325);
    services.delay(1);
    services.screen().locate(2, 3);
    services.screen().print_text("SECOND");
    services.tone(600, 1);
    for (;;) static_cast<void>(services.poll_key());
  };
  const std::string script = "wait 0.5\ntext " + (dir / "a.txt").string() + "\ntones " +
                             (dir / "a.csv").string() + "\nrun\ntext " + (dir / "b.txt").string() +
                             "\ntones " + (dir / "b.csv").string() + "\n";
  const InProcessRun run = run_in_process(script, ScriptSource::whole_file, program);
  ASSERT_EQ(run.exit, ScriptExit::done) << run.err;

  const auto second_row = [](const std::string& grid) {
    std::istringstream lines(grid);
    std::string row;
    std::getline(lines, row);
    std::getline(lines, row);
    return row;
  };
  EXPECT_EQ(second_row(read_file(dir / "a.txt")), "  FIRST" + std::string(73, ' '));
  EXPECT_EQ(second_row(read_file(dir / "b.txt")), "  SECOND" + std::string(72, ' '));
  EXPECT_EQ(read_file(dir / "a.csv"), "start_s,frequency_hz,ticks\n0.000000,300,9.10325\n");
  EXPECT_EQ(read_file(dir / "b.csv"),
            "start_s,frequency_hz,ticks\n0.000000,300,9.10325\n1.000000,600,1\n");
}

TEST(RunScript, FailuresAreNeverReportedAsSuccess) {
  const std::string unwritable = "/nonexistent-directory/capture";
  for (const char* command : {"shot", "text", "tones"}) {
    const InProcessRun run =
        run_in_process(std::string("run\n") + command + " " + unwritable + "\nrun\n",
                       ScriptSource::whole_file, ends_after_yes);
    EXPECT_EQ(run.exit, ScriptExit::failed) << command;
    EXPECT_EQ(run.out, "ok 1\n") << command;
    EXPECT_NE(run.err.find("line 2: cannot write \"" + unwritable + "\""), std::string::npos)
        << run.err;
  }

  const InProcessRun broken =
      run_in_process("run\nwait 2\n", ScriptSource::whole_file, [](Services& services) {
        services.delay(1);
        throw std::runtime_error("no such chart");
      });
  EXPECT_EQ(broken.exit, ScriptExit::failed);
  EXPECT_EQ(broken.out, "");
  EXPECT_NE(broken.err.find("line 1: the program failed: no such chart"), std::string::npos)
      << broken.err;
}

std::string bad_lines(int count) {
  std::string script;
  for (int n = 0; n < count; ++n) script += "fly " + std::to_string(n) + "\n";
  return script;
}

std::string bad_line_message(int line_number) {
  return "tolvane-script: line " + std::to_string(line_number) + ": unknown command \"fly\"";
}

// Input that is no script ends soon with status 2 and a few short messages: a line is refused
// as soon as it passes 64 KiB, so the rest of it is never read, and a file is given up after 30
// bad lines. How far the script was read shows that it was not read whole.
TEST(RunScript, InputThatIsNoScriptIsRefusedBeforeItIsReadWhole) {
  const std::string mebibyte_of_x(1 << 20, 'x');
  const std::string long_line_message =
      "tolvane-script: line 2: longer than 65536 bytes, so no script line: \"" +
      std::string(80, 'x') + "\"...";
  std::vector<std::string> thirty_messages;
  for (int n = 1; n <= 30; ++n) thirty_messages.push_back(bad_line_message(n));
  std::vector<std::string> thirty_and_giving_up = thirty_messages;
  thirty_and_giving_up.emplace_back(
      "tolvane-script: line 31: more than 30 bad lines, so no script: the rest is not read");

  struct Case {
    std::string name;
    std::string script;
    ScriptSource source;
    std::string out;
    std::vector<std::string> err;
    std::size_t read_at_most;  // bytes of the script
  };
  const std::vector<Case> cases = {
      {"a line of 1 MiB, from a file",
       "run\n" + mebibyte_of_x + "\nrun\n",
       ScriptSource::whole_file,
       "",
       {long_line_message},
       4 + 65537},
      {"a line of 1 MiB, live",
       "run\n" + mebibyte_of_x + "\nrun\n",
       ScriptSource::live,
       "ok 1\n",
       {long_line_message},
       4 + 65537},
      {"1 MiB of NUL bytes and no newline",
       std::string(1 << 20, '\0'),
       ScriptSource::whole_file,
       "",
       {"tolvane-script: line 1: longer than 65536 bytes, so no script line: \"" +
        repeated(R"(\x00)", 20) + "\"..."},
       65537},
      {"30 bad lines are all reported", bad_lines(30), ScriptSource::whole_file, "",
       thirty_messages, bad_lines(30).size()},
      {"1000 bad lines", bad_lines(1000), ScriptSource::whole_file, "", thirty_and_giving_up,
       bad_lines(31).size()},
      {"1000 bad lines, live",
       bad_lines(1000),
       ScriptSource::live,
       "",
       {bad_line_message(1)},
       bad_lines(1).size()},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.script);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(run_script(in, c.source, ends_after_yes, out, err), ScriptExit::bad_script) << c.name;
    EXPECT_EQ(out.str(), c.out) << c.name;
    EXPECT_EQ(lines_of(err.str()), c.err) << c.name;
    const auto read = static_cast<std::size_t>(in.tellg());
    EXPECT_LE(read, c.read_at_most) << c.name;
  }
}

// A stream that reads its text once and cannot go back, as a pipe is read.
class OneWayBuffer : public std::streambuf {
 public:
  explicit OneWayBuffer(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 private:
  std::string text_;
};

// A line that holds its own length in memory when kept: a wait of no time, written long.
constexpr std::size_t long_wait_zeros = 60'000;
std::string long_wait_line() {
  return "wait 0." + std::string(long_wait_zeros, '0') + "\n";
}

// Enough long lines that the commands held pass what is checked ahead of a one-way stream.
constexpr int long_lines_past_the_check = 100;
static_assert(long_lines_past_the_check * long_wait_zeros > script_checked_ahead_bytes);

std::string ok_lines(int from, int to) {
  std::string lines;
  for (int n = from; n <= to; ++n) lines += "ok " + std::to_string(n) + "\n";
  return lines;
}

// A file that can be read again is checked whole before anything runs, however long it is; a
// stream that cannot is checked as far ahead as its held commands allow, and past that is
// carried out as it is read, the bad line stopping it where it comes. Line numbers run on
// across the two.
TEST(RunScript, AStreamThatCannotBeReadAgainIsCheckedAheadThenCarriedOutAsItIsRead) {
  std::string script = "# long waits\n";
  for (int n = 0; n < long_lines_past_the_check; ++n) script += long_wait_line();
  const int bad_line = long_lines_past_the_check + 2;
  const std::string bad_message =
      "tolvane-script: line " + std::to_string(bad_line) + ": unknown command \"bogus\"\n";

  const InProcessRun rewound =
      run_in_process(script + "bogus\n", ScriptSource::whole_file, ends_after_yes);
  EXPECT_EQ(rewound.exit, ScriptExit::bad_script);
  EXPECT_EQ(rewound.out, "");
  EXPECT_EQ(rewound.err, bad_message);

  const auto one_way = [](const std::string& text) {
    OneWayBuffer buffer(text);
    std::istream in(&buffer);
    EXPECT_EQ(in.tellg(), std::istream::pos_type(-1)) << "the stream must not seek";
    std::ostringstream out;
    std::ostringstream err;
    const ScriptExit exit = run_script(in, ScriptSource::whole_file, ends_after_yes, out, err);
    return InProcessRun{exit, out.str(), err.str()};
  };
  const InProcessRun streamed = one_way(script + "bogus\n");
  EXPECT_EQ(streamed.exit, ScriptExit::bad_script);
  EXPECT_EQ(streamed.out, ok_lines(2, bad_line - 1));
  EXPECT_EQ(streamed.err, bad_message);

  // A bad line within what is checked ahead runs nothing, as from a file.
  const InProcessRun early = one_way("wait 1\nbogus\n" + script);
  EXPECT_EQ(early.exit, ScriptExit::bad_script);
  EXPECT_EQ(early.out, "");
  EXPECT_EQ(early.err, "tolvane-script: line 2: unknown command \"bogus\"\n");

  const InProcessRun whole = one_way(script + "type y\nend\n");
  EXPECT_EQ(whole.exit, ScriptExit::done) << whole.err;
  EXPECT_EQ(whole.out, ok_lines(2, bad_line + 1));
}

// Keys queued faster than the program reads them are refused at the line that would take the
// queue past its bound, whose keys are not queued; the lines before have run.
TEST(RunScript, ALineThatWouldQueueKeysPastTheBoundIsRefused) {
  const std::string sixty_thousand_keys = "type " + std::string(60'000, 'n') + "\n";
  const std::string message =
      "tolvane-script: line 4: more than " + std::to_string(HeadlessSession::most_keys_waiting) +
      " keys would wait unread: a run or a wait lets the program read them\n";
  for (const ScriptSource source : {ScriptSource::whole_file, ScriptSource::live}) {
    std::string script = sixty_thousand_keys;
    script.append("run\n").append(sixty_thousand_keys).append(sixty_thousand_keys);
    const InProcessRun refused = run_in_process(script + "type y\n", source, ends_after_yes);
    EXPECT_EQ(refused.exit, ScriptExit::bad_script);
    EXPECT_EQ(refused.out, "ok 1\nok 2\nok 3\n");
    EXPECT_EQ(refused.err, message);
  }
}

// ---------------------------------------------------------------------------------------------
// The tolvane-script tool on the real program

// Runs the tool with its output in files of the directory; the script comes from a file as
// its argument, or through standard input.
ToolRun run_tool(const TempDir& dir, const std::vector<std::string>& arguments,
                 const std::optional<std::string>& standard_input = std::nullopt) {
  return test::run_tool(TOLVANE_SCRIPT_BIN, dir, arguments, standard_input);
}

std::string write_script(const TempDir& dir, const std::string& name, const std::string& text) {
  const fs::path path = dir / name;
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

struct PngPixels {
  std::array<std::uint8_t, 13> ihdr{};  // width, height, depth, colour type, ...
  std::vector<std::uint8_t> rgb;
};

PngPixels read_png(const fs::path& path) {
  PngPixels png;
  const std::string bytes = read_file(path);
  if (bytes.size() < 33 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
      bytes.compare(12, 4, "IHDR") != 0) {
    return png;
  }
  std::copy(bytes.begin() + 16, bytes.begin() + 29, png.ihdr.begin());
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return png;
  image.format = PNG_FORMAT_RGB;
  png.rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, png.rgb.data(), 0, nullptr) == 0) png.rgb.clear();
  png_image_free(&image);
  return png;
}

const std::string tool = test::quoted(TOLVANE_SCRIPT_BIN);

std::string first_line(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

TEST(ScriptTool, HelpAndVersionAnswerOnStandardOutputUnlessItIsFull) {
  const TempDir dir;
  const ToolRun help = run_tool(dir, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: tolvane-script [OPTION]... [--] [FILE]\n", 0), 0U) << help.out;
  // Only the options that shape a headless run are offered.
  EXPECT_NE(help.out.find("\n  --seed N  "), std::string::npos) << help.out;
  EXPECT_EQ(help.out.find("--mute"), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");
  const ToolRun version = run_tool(dir, {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("tolvane-script ") + TOLVANE_VERSION + "\n");

  for (const char* option : {"--help", "-h", "--version"}) {
    const ToolRun full = run_shell(dir, tool + " " + option + " > /dev/full");
    EXPECT_EQ(full.status, 1) << option;
    EXPECT_EQ(full.err,
              "tolvane-script: cannot write to standard output: No space left on device\n")
        << option;
  }
}

// A bad command line is named as tolvane names it, then the usage follows on standard error.
TEST(ScriptTool, BadCommandLinesAreNamedAndRefused) {
  const TempDir dir;
  const std::string seed_range =
      "tolvane-script: --seed needs a whole number from 0 to "
      "18446744073709551615, not ";
  const auto windowless = [](const std::string& option) {
    return "tolvane-script: option \"" + option +
           "\" needs a window and sound, which tolvane-script runs without";
  };
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"--frobnicate"}, "tolvane-script: unknown option \"--frobnicate\""},
      {{"-x", "a.txt"}, "tolvane-script: unknown option \"-x\""},
      {{"a.txt", "b.txt"}, "tolvane-script: unexpected argument \"b.txt\""},
      // The options come before the script.
      {{"a.txt", "--seed", "1"}, "tolvane-script: unexpected argument \"--seed\""},
      {{"--seed"}, "tolvane-script: option \"--seed\" needs a value"},
      {{"--seed="}, seed_range + "\"\""},
      {{"--seed", "x"}, seed_range + "\"x\""},
      {{"--seed=-1"}, seed_range + "\"-1\""},
      {{"--seed", "18446744073709551616"}, seed_range + "\"18446744073709551616\""},
      {{"--help=yes"}, "tolvane-script: option \"--help\" takes no value"},
      {{"--help", "--bogus"}, "tolvane-script: unknown option \"--bogus\""},
      {{"--fullscreen"}, windowless("--fullscreen")},
      {{"--window"}, windowless("--window")},
      {{"--mute"}, windowless("--mute")},
      {{"--volume", "50"}, windowless("--volume")},
      {{"--volume=50"}, windowless("--volume")},
  };
  for (const Case& c : cases) {
    const ToolRun bad = run_tool(dir, c.arguments, "run\n");
    EXPECT_EQ(bad.status, 2) << c.arguments[0];
    EXPECT_EQ(bad.out, "") << c.arguments[0];
    EXPECT_EQ(first_line(bad.err), c.message);
    EXPECT_NE(bad.err.find("\nUsage: tolvane-script"), std::string::npos) << bad.err;
  }
}

// Good command lines run the script: from standard input, or from FILE, which "--" lets start
// with "-"; a FILE that cannot be read fails.
TEST(ScriptTool, TakesTheSeedAndTheScriptFile) {
  const TempDir dir;
  write_script(dir, "-dashed.txt", "run\nrun\n");
  const std::string dashed = (dir / "-dashed.txt").string();
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{}, 0, "ok 1\n", ""},
      {{"-"}, 0, "ok 1\n", ""},
      {{"--seed", "7"}, 0, "ok 1\n", ""},
      {{"--seed=18446744073709551615", "--", "-"}, 0, "ok 1\n", ""},
      {{"--"}, 0, "ok 1\n", ""},
      {{"--", dashed}, 0, "ok 1\nok 2\n", ""},
      {{"--seed", "0", dashed}, 0, "ok 1\nok 2\n", ""},
      {{"--", "--seed"}, 1, "", "tolvane-script: cannot read --seed\n"},
      {{(dir / "no-such-script").string()},
       1,
       "",
       "tolvane-script: cannot read " + (dir / "no-such-script").string() + "\n"},
      // A directory is no script: it fails, naming it, instead of running nothing.
      {{dir.path().string()},
       1,
       "",
       "tolvane-script: cannot read " + dir.path().string() + ": it is a directory\n"},
  };
  for (const Case& c : cases) {
    const std::string label = c.arguments.empty() ? "(none)" : c.arguments.front();
    const ToolRun run = run_tool(dir, c.arguments, "run\n");
    EXPECT_EQ(run.status, c.status) << label;
    EXPECT_EQ(run.out, c.out) << label;
    EXPECT_EQ(run.err, c.err) << label;
  }
}

TEST(ScriptTool, CarriesOutEveryCommandAndWritesItsCaptures) {
  const TempDir dir;
  const std::string script = write_script(dir, "all.txt",
                                          "# every command once\n"
                                          "\n"
                                          "run\n"
                                          "wait 0.5\n"
                                          "type n\n"
                                          "key enter\n"
                                          "key f1\n"
                                          "wait 2.25\n"
                                          "shot " +
                                              (dir / "screen.png").string() +
                                              "\n"
                                              "text " +
                                              (dir / "screen.txt").string() +
                                              "\n"
                                              "tones " +
                                              (dir / "tones.csv").string() +
                                              "\n"
                                              "run\n");
  const ToolRun run = run_tool(dir, {script});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(lines_of(run.out),
            (std::vector<std::string>{"ok 3", "ok 4", "ok 5", "ok 6", "ok 7", "ok 8", "ok 9",
                                      "ok 10", "ok 11", "ok 12"}));

  // An 8-bit RGB picture of 640 x 350, every pixel one of the 64 display colours.
  const PngPixels png = read_png(dir / "screen.png");
  const std::array<std::uint8_t, 10> size_depth_type = {0, 0, 2, 128, 0, 0, 1, 94, 8, 2};
  EXPECT_TRUE(std::equal(size_depth_type.begin(), size_depth_type.end(), png.ihdr.begin()));
  ASSERT_EQ(png.rgb.size(), 640U * 350U * 3U);
  // Each channel of a display colour is one of four levels, and any mix of them is one.
  const auto strange = std::count_if(png.rgb.begin(), png.rgb.end(), [](std::uint8_t level) {
    return level != 0 && level != 0x55 && level != 0xAA && level != 0xFF;
  });
  EXPECT_EQ(strange, 0);

  const std::vector<std::string> grid = lines_of(read_file(dir / "screen.txt"));
  ASSERT_EQ(grid.size(), 25U);
  for (const std::string& row : grid) EXPECT_EQ(row.size(), 80U) << row;

  const std::vector<std::string> tones = lines_of(read_file(dir / "tones.csv"));
  ASSERT_FALSE(tones.empty());
  EXPECT_EQ(tones[0], "start_s,frequency_hz,ticks");
  const std::regex tone_line(R"(\d+\.\d{6},\d+(\.\d+)?,\d+(\.\d+)?)");
  for (std::size_t n = 1; n < tones.size(); ++n) {
    EXPECT_TRUE(std::regex_match(tones[n], tone_line)) << tones[n];
  }
}

TEST(ScriptTool, ABadLineNamesItsNumberAndStopsTheScript) {
  const TempDir dir;
  // A NUL would end the name at "a" for the system: that file is never written.
  const fs::path cut_short = dir / "a";
  struct Case {
    std::string bad_line;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"fly away", "line 4: unknown command \"fly\""},
      {"wait soon", "line 4: bad argument \"soon\" to wait"},
      {"wait -2", "line 4: bad argument \"-2\" to wait"},
      {"key", "line 4: key needs NAME"},
      {"run 3", "line 4: bad argument \"3\" to run"},
      // The quoted name is cut to 80 characters, which a long temporary folder may pass.
      {"shot " + cut_short.string() + '\0' + "b.png",
       " to shot: a file name cannot hold a NUL byte"},
  };
  for (const Case& c : cases) {
    const fs::path shot = dir / "before.png";
    fs::remove(shot);
    const std::string script =
        "wait 1\nshot " + shot.string() + "\n# the bad line comes next\n" + c.bad_line + "\n";

    // From a file nothing runs at all, not even the lines before the bad one.
    const ToolRun file = run_tool(dir, {write_script(dir, "bad.txt", script)});
    EXPECT_EQ(file.status, 2) << c.bad_line;
    EXPECT_EQ(file.out, "") << c.bad_line;
    EXPECT_NE(file.err.find(c.message), std::string::npos) << file.err;
    EXPECT_FALSE(fs::exists(shot)) << c.bad_line;

    // From standard input the lines before it have run.
    const ToolRun live = run_tool(dir, {}, script);
    EXPECT_EQ(live.status, 2) << c.bad_line;
    EXPECT_EQ(live.out, "ok 1\nok 2\n") << c.bad_line;
    EXPECT_NE(live.err.find(c.message), std::string::npos) << live.err;
    EXPECT_TRUE(fs::exists(shot)) << c.bad_line;
  }
  EXPECT_FALSE(fs::exists(cut_short));
}

// Endless input and input that is not text end soon: a pipe from /dev/zero, 10 MB without a
// newline, and a mebibyte of random bytes, as a file and as standard input. The messages are
// few and short, each quoting at most 80 characters of its line.
TEST(ScriptTool, InputThatIsNoScriptEndsSoonWithStatusTwo) {
  const TempDir dir;
  std::mt19937 generator(1972);
  std::string noise(1 << 20, '\0');
  std::generate(noise.begin(), noise.end(), [&] { return static_cast<char>(generator()); });
  const std::string noise_file = write_script(dir, "noise.bin", noise);
  struct Case {
    std::string command_line;
    std::size_t most_messages;
  };
  const std::vector<Case> cases = {
      {"head -c 10000000 /dev/zero | " + tool, 1},
      {"head -c 10000000 /dev/zero | " + tool + " /dev/stdin", 1},
      {tool + " " + noise_file, most_bad_lines_reported + 1},
      {tool + " < " + noise_file, 1},
  };
  for (const Case& c : cases) {
    const ToolRun run = run_shell(dir, c.command_line);
    EXPECT_EQ(run.status, 2) << c.command_line;
    EXPECT_EQ(run.out, "") << c.command_line;
    const std::vector<std::string> messages = lines_of(run.err);
    EXPECT_GE(messages.size(), 1U) << c.command_line;
    EXPECT_LE(messages.size(), c.most_messages) << c.command_line;
    for (const std::string& message : messages) {
      EXPECT_EQ(message.rfind("tolvane-script: line ", 0), 0U) << message;
      EXPECT_LE(message.size(), 200U) << message;
    }
  }
}

// A pipe named as the script's file cannot be read twice: the tool checks what it can hold
// ahead and carries out the rest as it streams in, while the same lines from a file run
// nothing. The pipe holds far more than what is checked ahead.
TEST(ScriptTool, APipeNamedAsTheFileIsCarriedOutAsItStreams) {
  const TempDir dir;
  std::string script;
  for (int n = 0; n < long_lines_past_the_check; ++n) script += long_wait_line();
  script += "bogus\n";
  const std::string bad_message = "tolvane-script: line " +
                                  std::to_string(long_lines_past_the_check + 1) +
                                  ": unknown command \"bogus\"\n";
  write_script(dir, "long.txt", script);
  ASSERT_EQ(::mkfifo((dir / "script.fifo").c_str(), 0600), 0);

  const ToolRun piped = run_shell(dir, "cat long.txt > script.fifo & writer=$!; " + tool +
                                           " script.fifo; status=$?; kill $writer 2>/dev/null; "
                                           "wait $writer; exit $status");
  EXPECT_EQ(piped.status, 2);
  EXPECT_EQ(piped.out, ok_lines(1, long_lines_past_the_check));
  EXPECT_EQ(piped.err, bad_message);

  const ToolRun file = run_tool(dir, {(dir / "long.txt").string()});
  EXPECT_EQ(file.status, 2);
  EXPECT_EQ(file.out, "");
  EXPECT_EQ(file.err, bad_message);
}

TEST(ScriptTool, EndStopsWithStatusThreeWhenTheProgramWaitsForAKey) {
  const TempDir dir;
  const ToolRun run = run_tool(dir, {"-"}, "wait 1\nend\nwait 1\n");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "ok 1\n");
  EXPECT_NE(run.err.find("line 2: the program waits for a key"), std::string::npos) << run.err;
}

struct CaptureCase {
  std::string command;
  std::string target;
};

void expect_capture_fails(const ToolRun& run, const CaptureCase& c) {
  EXPECT_EQ(run.status, 1) << c.command << " " << c.target;
  EXPECT_EQ(run.out, "ok 1\n") << c.command << " " << c.target;
  EXPECT_EQ(run.err, "tolvane-script: line 2: cannot write \"" + c.target + "\"\n");
}

// The text and the tones check what they wrote, so a full device fails the script. (The
// picture is tested on a file below, never on /dev/full: a writer that removes what it failed
// to write, as libpng's own does, would remove the device when run as root.)
TEST(ScriptTool, ACaptureToAFullDeviceFailsWithStatusOne) {
  if (!fs::is_character_file("/dev/full")) GTEST_SKIP() << "/dev/full is not a device here";
  const TempDir dir;
  for (const CaptureCase& c :
       {CaptureCase{"text", "/dev/full"}, CaptureCase{"tones", "/dev/full"}}) {
    expect_capture_fails(run_tool(dir, {}, "run\n" + c.command + " " + c.target + "\nrun\n"), c);
    EXPECT_TRUE(fs::is_character_file("/dev/full")) << c.command;
  }
}

// A capture that cannot be opened fails, and so does one that runs out of room part way (under
// a limit on the size of the files the tool may write), which leaves the file named in place.
TEST(ScriptTool, ACaptureThatCannotBeWrittenFailsWithStatusOne) {
  const TempDir dir;
  for (const std::string command : {"shot", "text", "tones"}) {
    const CaptureCase c{command, "/nonexistent-directory/capture"};
    expect_capture_fails(run_tool(dir, {}, "run\n" + c.command + " " + c.target + "\nrun\n"), c);
  }
  // 512 bytes are room for the messages but not for a picture or a text grid.
  for (const std::string command : {"shot", "text"}) {
    const CaptureCase c{command, (dir / ("kept-" + command)).string()};
    std::ofstream(c.target) << "there before";
    const std::string script = write_script(dir, "capture.txt", "run\n" + command + " " + c.target);
    std::string limited = "(ulimit -f 1 && trap '' XFSZ && exec ";
    limited.append(tool).append(" ").append(script).append(")");
    expect_capture_fails(run_shell(dir, limited), c);
    EXPECT_TRUE(fs::is_regular_file(c.target)) << command;
  }
}

TEST(ScriptTool, TheSameScriptTwiceGivesTheSameBytes) {
  const TempDir dir;
  const auto script_for = [&](const std::string& run_name) {
    const auto capture = [&](const std::string& kind, const std::string& name) {
      return kind + " " + (dir / (run_name + "-" + name)).string() + "\n";
    };
    return write_script(
        dir, run_name + ".txt",
        "wait 4.3\n" + capture("shot", "a.png") + "run\n" + capture("shot", "b.png") +
            "type n\nrun\nwait 1.7\n" + capture("shot", "c.png") + "type 0y\nrun\nwait 3\n" +
            capture("shot", "d.png") + capture("text", "d.txt") + capture("tones", "t.csv"));
  };
  ASSERT_EQ(run_tool(dir, {script_for("first")}).status, 0);
  ASSERT_EQ(run_tool(dir, {script_for("second")}).status, 0);
  for (const char* name : {"a.png", "b.png", "c.png", "d.png", "d.txt", "t.csv"}) {
    const std::string first = read_file(dir / (std::string("first-") + name));
    EXPECT_FALSE(first.empty()) << name;
    EXPECT_EQ(first, read_file(dir / (std::string("second-") + name))) << name;
  }
}

// Two level-1 quizzes in one run, the user pausing over each choice on the main menu, every
// question answered wrong twice: the ship line of each quiz's first six questions, which
// shows the vessels in the order the quiz asks them.
std::vector<std::vector<std::string>> ship_lines_of_two_quizzes(
    const TempDir& dir, const std::vector<std::string>& options, double pause_s) {
  constexpr int questions = 6;
  std::string script = "type y\nrun\n";
  const std::string pause = "wait " + std::to_string(pause_s) + "\n";
  for (int quiz = 0; quiz < 2; ++quiz) {
    script += "type 1\n" + pause + "type y\nrun\n";
    for (int question = 0; question < questions; ++question) {
      script += "type OO\nrun\ntext " +
                (dir / ("q" + std::to_string(quiz) + std::to_string(question))).string() +
                "\nkey space\nrun\n";
    }
    // Quit to the results, and go back to the main menu.
    script += "type q\nrun\nkey space\nrun\ntext " + (dir / "menu").string() + "\n";
  }
  std::vector<std::string> arguments = options;
  arguments.push_back(write_script(dir, "quizzes.txt", script));
  const ToolRun run = run_tool(dir, arguments);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(read_file(dir / "menu").find("M E N U"), std::string::npos);

  std::vector<std::vector<std::string>> ship_lines(2);
  for (int quiz = 0; quiz < 2; ++quiz) {
    for (int question = 0; question < questions; ++question) {
      const std::vector<std::string> grid =
          lines_of(read_file(dir / ("q" + std::to_string(quiz) + std::to_string(question))));
      ship_lines[quiz].push_back(grid.size() > 3 ? grid[3].substr(0, 36) : "(no screen)");
    }
  }
  return ship_lines;
}

// --seed makes a run repeatable at any pace: the first quiz of every run asks the same order,
// and so does the second; yet the second quiz of a run asks another order than the first.
TEST(ScriptTool, ASeedRepeatsEachQuizOfARunAndTheQuizzesOfARunDiffer) {
  const TempDir dir;
  const auto quick = ship_lines_of_two_quizzes(dir, {"--seed", "1972"}, 0.0);
  const auto slow = ship_lines_of_two_quizzes(dir, {"--seed=1972"}, 1.5);
  EXPECT_EQ(quick, slow);
  EXPECT_NE(quick[0], quick[1]);
  EXPECT_TRUE(quick[0][0].starts_with("  Ship: ")) << quick[0][0];

  // Without a seed the pace chooses the order, so the comparison above can fail.
  EXPECT_NE(ship_lines_of_two_quizzes(dir, {}, 0.0)[0], ship_lines_of_two_quizzes(dir, {}, 1.5)[0]);
}

// Drives the tool through pipes as another program would: a line out, its "ok" back.
class PipedTool {
 public:
  PipedTool() {
    std::array<int, 2> to_tool{};
    std::array<int, 2> from_tool{};
    if (::pipe(to_tool.data()) != 0 || ::pipe(from_tool.data()) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(to_tool[0], STDIN_FILENO);
      ::dup2(from_tool[1], STDOUT_FILENO);
      for (const int fd : {to_tool[0], to_tool[1], from_tool[0], from_tool[1]}) ::close(fd);
      ::execl(TOLVANE_SCRIPT_BIN, TOLVANE_SCRIPT_BIN, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(to_tool[0]);
    ::close(from_tool[1]);
    to_tool_ = to_tool[1];
    from_tool_ = from_tool[0];
  }
  PipedTool(const PipedTool&) = delete;
  PipedTool& operator=(const PipedTool&) = delete;
  PipedTool(PipedTool&&) = delete;
  PipedTool& operator=(PipedTool&&) = delete;
  ~PipedTool() {
    if (pid_ > 0) static_cast<void>(close_and_wait());
    if (from_tool_ >= 0) ::close(from_tool_);
  }

  bool write_line(const std::string& line) {
    const std::string text = line + "\n";
    return ::write(to_tool_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }

  // The next line the tool writes; nothing if none comes within a minute, so that a broken
  // tool fails the test instead of hanging it.
  std::optional<std::string> read_line() {
    std::string answer;
    for (;;) {
      pollfd ready{from_tool_, POLLIN, 0};
      if (::poll(&ready, 1, 60000) != 1) return std::nullopt;
      char character = 0;
      if (::read(from_tool_, &character, 1) != 1) return std::nullopt;
      if (character == '\n') return answer;
      answer += character;
    }
  }

  std::optional<std::string> send(const std::string& line) {
    if (!write_line(line)) return std::nullopt;
    return read_line();
  }

  // Ends the script and returns the tool's exit status.
  int close_and_wait() {
    if (to_tool_ >= 0) ::close(to_tool_);
    to_tool_ = -1;
    int raw = 0;
    const pid_t pid = std::exchange(pid_, -1);
    if (pid <= 0 || ::waitpid(pid, &raw, 0) != pid) return -1;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

 private:
  pid_t pid_ = -1;
  int to_tool_ = -1;
  int from_tool_ = -1;
};

TEST(ScriptTool, CanBeDrivenLineByLineThroughAPipe) {
  const TempDir dir;
  PipedTool tool;
  EXPECT_EQ(tool.send("wait 2"), "ok 1");
  // A comment is skipped without an answer, so the next answer is the next line's.
  ASSERT_TRUE(tool.write_line("# look at the screen now"));
  EXPECT_EQ(tool.send("shot " + (dir / "now.png").string()), "ok 3");
  // The capture is there as soon as its line is answered, while the tool waits for more.
  EXPECT_EQ(read_png(dir / "now.png").rgb.size(), 640U * 350U * 3U);
  EXPECT_EQ(tool.send("type n"), "ok 4");
  EXPECT_EQ(tool.close_and_wait(), 0);
}

}  // namespace
}  // namespace tolvane
