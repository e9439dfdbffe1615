// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/quoted.hpp"

namespace tolvane {

namespace {

// How one byte stands between the quotes.
std::string escaped(char character) {
  constexpr std::string_view hex = "0123456789abcdef";
  const auto code = static_cast<unsigned char>(character);
  if (character == '"' || character == '\\') return {'\\', character};
  if (code < 0x20 || code == 0x7f) return {'\\', 'x', hex[code >> 4U], hex[code & 15U]};
  return {character};
}

// A byte that continues a UTF-8 character, which a cut must not be made before.
bool continues_a_character(char character) {
  return (static_cast<unsigned char>(character) & 0xc0U) == 0x80U;
}

}  // namespace

std::string quoted(std::string_view text) {
  std::string result = "\"";
  for (const char character : text) result += escaped(character);
  return result + "\"";
}

std::string quoted_excerpt(std::string_view text) {
  std::string inside;
  std::size_t whole_characters = 0;  // the length of `inside` before the last character begun
  for (const char character : text) {
    const std::string escape = escaped(character);
    if (!continues_a_character(character)) whole_characters = inside.size();
    if (inside.size() + escape.size() > excerpt_characters) {
      if (continues_a_character(character)) inside.resize(whole_characters);
      return "\"" + inside + "\"...";
    }
    inside += escape;
  }
  return "\"" + inside + "\"";
}

}  // namespace tolvane
