// The Tolvane program: the whole teaching program in an SDL2 window.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/backend.hpp"
#include "platform/framebuffer.hpp"
#include "platform/quoted.hpp"
#include "platform/sdl_backend.hpp"
#include "platform/services.hpp"
#include "shell/program.hpp"

namespace {

using tolvane::quoted;

constexpr std::string_view usage =
    "Usage: tolvane [OPTION]...\n"
    "Learn the lights, day shapes and fog signals of the International Regulations\n"
    "for Preventing Collisions at Sea (1972): look at any vessel, or take a quiz.\n"
    "\n"
    "  --fullscreen   start in full screen\n"
    "  --window       start in a window (the default)\n"
    "  --mute         play no sound\n"
    "  --volume N     play the tones at N % of full volume, 0 to 100 (default 100)\n"
    "  --seed N       choose the quiz order from N, so that the same N gives the\n"
    "                 same order every time (N from 0 to 18446744073709551615)\n"
    "  -h, --help     show this text and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "Alt+Enter or F11 toggles full screen; closing the window ends the program.\n";

constexpr std::string_view no_display_hint =
    "tolvane: no display was found. Start Tolvane from a desktop session, or set DISPLAY to a\n"
    "running X server (for example DISPLAY=:0) or WAYLAND_DISPLAY to a Wayland one.\n";

constexpr int highest_volume_percent = 100;

struct RunOptions {
  tolvane::SdlSettings settings;
  bool muted = false;
  std::optional<std::uint64_t> seed;
};

enum class Answer : std::uint8_t { help, version };

// What was not understood, in one line for standard error.
struct Refusal {
  std::string message;
};

using Parsed = std::variant<RunOptions, Answer, Refusal>;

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

class CommandLine {
 public:
  explicit CommandLine(std::span<char* const> arguments) : arguments_(arguments) {}

  Parsed parse() {
    RunOptions options;
    // Every argument is checked before a question is answered, so a mistake is never hidden.
    std::optional<Answer> question;
    while (next_ < arguments_.size()) {
      const std::string_view argument = arguments_[next_++];
      const std::size_t equals = argument.find('=');
      const std::string_view name = argument.substr(0, equals);
      const std::optional<std::string_view> attached =
          equals == std::string_view::npos ? std::nullopt
                                           : std::optional(argument.substr(equals + 1));
      if (name == "-h" || name == "--help" || name == "--version") {
        if (attached) return Refusal{"option " + quoted(name) + " takes no value"};
        if (!question) question = name == "--version" ? Answer::version : Answer::help;
        continue;
      }
      if (name == "--fullscreen" || name == "--window" || name == "--mute") {
        if (attached) return Refusal{"option " + quoted(name) + " takes no value"};
        if (name == "--mute") {
          options.muted = true;
        } else {
          options.settings.start_in =
              name == "--window" ? tolvane::StartIn::window : tolvane::StartIn::full_screen;
        }
        continue;
      }
      if (name == "--volume" || name == "--seed") {
        const std::optional<std::string_view> value = attached ? attached : take_value();
        if (!value) return Refusal{"option " + quoted(name) + " needs a value"};
        if (name == "--volume") {
          const auto percent = whole_number(*value, highest_volume_percent);
          if (!percent) {
            return Refusal{"--volume needs a whole number from 0 to 100, not " + quoted(*value)};
          }
          options.settings.volume_percent = static_cast<int>(*percent);
        } else {
          const auto seed = whole_number(*value, UINT64_MAX);
          if (!seed) {
            return Refusal{"--seed needs a whole number from 0 to 18446744073709551615, not " +
                           quoted(*value)};
          }
          options.seed = *seed;
        }
        continue;
      }
      const bool option = argument.size() > 1 && argument.front() == '-';
      return Refusal{(option ? "unknown option " : "unexpected argument ") + quoted(argument)};
    }
    if (question) return *question;
    if (options.muted) options.settings.volume_percent = 0;
    return options;
  }

 private:
  std::optional<std::string_view> take_value() {
    if (next_ == arguments_.size()) return std::nullopt;
    return std::string_view(arguments_[next_++]);
  }

  std::span<char* const> arguments_;
  std::size_t next_ = 0;
};

// A display variable that names no running server is as good as none: both get the hint.
bool has_display() {
  return tolvane::display_server_answers();
}

// Runs the program; a signal that ended it gives the status shells expect, 128 + its number,
// after the same shut-down as closing the window.
int run_window(const RunOptions& options) {
  tolvane::Framebuffer screen;
  try {
    tolvane::SdlBackend backend(screen, options.settings);
    tolvane::Services services(screen, backend);
    if (options.seed) services.fix_seed(*options.seed);
    try {
      tolvane::run_program(services);
    } catch (const tolvane::QuitRequested& quit) {
      if (quit.signal_number() != 0) return 128 + quit.signal_number();
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tolvane: %s\n", error.what());
    if (!has_display()) std::fwrite(no_display_hint.data(), 1, no_display_hint.size(), stderr);
    return 1;
  }
  return 0;
}

// Names what was not understood, then the usage; status 2.
int refuse(const Refusal& refusal) {
  std::fprintf(stderr, "tolvane: %s\n", refusal.message.c_str());
  std::fwrite(usage.data(), 1, usage.size(), stderr);
  return 2;
}

int answer(Answer question) {
  if (question == Answer::version) {
    std::printf("tolvane %s\n", TOLVANE_VERSION);
  } else {
    std::fwrite(usage.data(), 1, usage.size(), stdout);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<char* const> arguments(argv, static_cast<std::size_t>(argc));
  const Parsed parsed = CommandLine(arguments.subspan(1)).parse();
  if (const auto* refusal = std::get_if<Refusal>(&parsed)) return refuse(*refusal);
  if (const auto* question = std::get_if<Answer>(&parsed)) return answer(*question);
  return run_window(std::get<RunOptions>(parsed));
}
