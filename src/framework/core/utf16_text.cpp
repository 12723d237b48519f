/*
 * Measures and cuts UTF-8 text in UTF-16 code units without converting it. Both walks step through
 * the text by the byte count that next reports. A malformed byte counts as one unit and advances
 * one byte, so a walk always ends.
 */
#include "src/framework/core/utf16_text.h"

namespace {

bool is_continuation(unsigned char in_byte) { return (in_byte & 0xC0) == 0x80; }

}  // namespace

// in_pos must lie inside the text, since the lead byte is read unchecked.
void utf16_text::next(std::string_view in_text, std::size_t in_pos, std::size_t& out_bytes, int& out_units) {
  const auto lead = static_cast<unsigned char>(in_text[in_pos]);
  std::size_t need = 0;
  unsigned min_code = 0;
  unsigned code = 0;
  // Set first, so every early return below reports one byte and one unit.
  out_bytes = 1;
  out_units = 1;
  if (lead < 0x80) return;
  if ((lead & 0xE0) == 0xC0) {
    need = 1;
    min_code = 0x80;
    code = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    need = 2;
    min_code = 0x800;
    code = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    need = 3;
    min_code = 0x10000;
    code = lead & 0x07u;
  }
  // A stray continuation byte, a truncated sequence, an overlong form, a surrogate or a value
  // past U+10FFFF is one malformed byte.
  if (need == 0 || in_pos + need >= in_text.size()) return;
  for (std::size_t i = 1; i <= need; ++i) {
    const auto b = static_cast<unsigned char>(in_text[in_pos + i]);
    if (!is_continuation(b)) return;
    // E2 82 AC builds 0x2, then 0x82, then 0x20AC.
    code = (code << 6) | (b & 0x3Fu);
  }
  if (code < min_code || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return;
  out_bytes = need + 1;
  out_units = code >= 0x10000 ? 2 : 1;
}

std::int64_t utf16_text::length(std::string_view in_text) {
  std::int64_t units = 0;
  for (std::size_t pos = 0; pos < in_text.size();) {
    std::size_t bytes = 0;
    int char_units = 0;
    next(in_text, pos, bytes, char_units);
    pos += bytes;
    units += char_units;
  }
  return units;
}

std::string utf16_text::left(std::string_view in_text, std::int64_t in_units) {
  std::int64_t units = 0;
  std::size_t pos = 0;
  while (pos < in_text.size()) {
    std::size_t bytes = 0;
    int char_units = 0;
    next(in_text, pos, bytes, char_units);
    // Stops before a character that would not fit whole: a limit of 1 on a four-byte character
    // gives empty text, as does a limit of zero or below.
    if (units + char_units > in_units) break;
    units += char_units;
    pos += bytes;
  }
  return std::string(in_text.substr(0, pos));
}
