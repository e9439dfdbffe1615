// Text from outside the program (a script line, a command-line argument) as a message shows it.
#pragma once

#include <string>
#include <string_view>

namespace tolvane {

// The text in double quotes, with control characters, quotes and backslashes escaped, so that a
// message never writes raw bytes of it to the terminal.
std::string quoted(std::string_view text);

}  // namespace tolvane
