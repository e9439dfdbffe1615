#include "platform/quoted.hpp"

namespace tolvane {

std::string quoted(std::string_view text) {
  constexpr std::string_view hex = "0123456789abcdef";
  std::string result = "\"";
  for (const char character : text) {
    const auto code = static_cast<unsigned char>(character);
    if (character == '"' || character == '\\') {
      result.append(1, '\\').append(1, character);
    } else if (code < 0x20 || code == 0x7f) {
      result.append("\\x").append(1, hex[code >> 4U]).append(1, hex[code & 15U]);
    } else {
      result.append(1, character);
    }
  }
  return result + "\"";
}

}  // namespace tolvane
