// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts that drive the program on the headless backend, one command a line: keys to queue,
// runs and waits on the virtual clock, and captures of the screen, the text and the tones.
// The tolvane-script tool is a thin main over run_script.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/headless.hpp"

namespace tolvane {

struct ScriptCommand {
  enum class Kind : std::uint8_t { type, key, run, wait, shot, text, tones, end };
  Kind kind = Kind::run;
  std::string argument;  // the text to type, the key as the program reads it, or a file name
  double seconds = 0;    // for wait
};

// A longer line is refused as it is read: no script has one, and input that never ends a line
// must not be kept whole.
inline constexpr std::size_t longest_script_line_bytes = std::size_t{64} * 1024;

// A file with more bad lines than this is no script (a binary file, a device): the runner
// reports this many and gives up rather than write a message for every line.
inline constexpr int most_bad_lines_reported = 30;

// Why a line is not a command, worded to follow "line N: "; a piece of the line it quotes is
// cut to excerpt_characters.
struct ScriptLineError {
  std::string message;
};

// A blank line or a comment gives std::monostate.
using ParsedScriptLine = std::variant<std::monostate, ScriptCommand, ScriptLineError>;
ParsedScriptLine parse_script_line(std::string_view line);

enum class ScriptExit : std::uint8_t {
  done = 0,
  failed = 1,           // a capture could not be written, or the program failed
  bad_script = 2,       // an unknown command or a bad argument
  waiting_for_key = 3,  // end found the program waiting for a key with none queued
};

// How far ahead a file that cannot be read twice (a pipe) is checked before it runs: about
// this many bytes of commands are held, so that a script of any length fits in the memory.
inline constexpr std::size_t script_checked_ahead_bytes = std::size_t{4} * 1024 * 1024;

enum class ScriptSource : std::uint8_t {
  // Every line is checked before any of them runs, in a first reading that keeps nothing; the
  // file is then read again and carried out line by line. A file that cannot be read twice is
  // checked as far as script_checked_ahead_bytes of commands, then carried out as it is read.
  whole_file,
  live,  // each line is checked and carried out as it arrives
};

// Runs the program from its start under the script. Writes "ok N" to out after each line it
// carries out, and messages naming the line to err.
ScriptExit run_script(std::istream& script, ScriptSource source, const Program& program,
                      std::ostream& out, std::ostream& err);

// The tone log as CSV: "start_s,frequency_hz,ticks", then one line a tone.
std::string tones_csv(const std::vector<ToneRecord>& tones);

}  // namespace tolvane
