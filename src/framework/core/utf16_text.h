// utf16_text: text lengths as the game counts them. Name limits, "the first 8 characters" and
// similar rules count UTF-16 code units, while our strings are UTF-8: a Korean syllable is one
// unit (three bytes), a character beyond the basic plane two units (four bytes). A malformed
// byte counts as one unit, as its replacement character would.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class utf16_text {
 public:
  // The length in UTF-16 code units.
  static std::int64_t length(std::string_view in_text);
  // The longest start of the text that fits in the given number of units. A character is never
  // cut in two: one of two units that straddles the limit is left out whole.
  static std::string left(std::string_view in_text, std::int64_t in_units);

 private:
  // Bytes and UTF-16 units of the character that starts at in_pos.
  static void next(std::string_view in_text, std::size_t in_pos, std::size_t& out_bytes, int& out_units);
};
