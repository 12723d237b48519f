/*
 * Decodes the last character of a word from UTF-8 and sorts it into Hangul, digit or other. Broken
 * text decodes to 0, which lies outside both ranges and so ends as type 0.
 */
#include "src/services/game/name_sub_type.h"

#include "src/services/game/util_lang.h"

namespace {

constexpr char32_t HANGUL_FIRST = 0xAC00;
constexpr char32_t HANGUL_LAST = 0xD7A3;
constexpr char32_t HANGUL_FINALS = 28;  // syllables per initial and vowel: no final, then 27 finals

// The last code point of UTF-8 text (0 for empty or broken text).
char32_t last_code_point(std::string_view in_text) {
  if (in_text.empty()) return 0;
  std::size_t start = in_text.size() - 1;
  while (start > 0 && (static_cast<unsigned char>(in_text[start]) & 0xC0) == 0x80) --start;
  const auto lead = static_cast<unsigned char>(in_text[start]);
  const std::size_t length = in_text.size() - start;
  char32_t cp = 0;
  if (lead < 0x80 && length == 1) return lead;
  // The lead byte must announce exactly the bytes that are left; a cut-off sequence is refused.
  if ((lead & 0xE0) == 0xC0 && length == 2) cp = lead & 0x1F;
  else if ((lead & 0xF0) == 0xE0 && length == 3) cp = lead & 0x0F;
  else if ((lead & 0xF8) == 0xF0 && length == 4) cp = lead & 0x07;
  else return 0;
  // Each further byte adds six bits: EA B0 80 starts as 0xA, becomes 0x2B0, then 0xAC00.
  for (std::size_t i = start + 1; i < in_text.size(); ++i) cp = (cp << 6) | (static_cast<unsigned char>(in_text[i]) & 0x3F);
  return cp;
}

}  // namespace

int name_sub_type_of(std::string_view in_word) {
  while (!in_word.empty() && in_word.back() == ' ') in_word.remove_suffix(1);
  const char32_t last = last_code_point(in_word);
  // Syllables without a final sit at multiples of 28 from the first: U+AC00 gives remainder 0 and
  // type 1, U+AC01 gives 1 and type 0.
  if (last >= HANGUL_FIRST && last <= HANGUL_LAST) return (last - HANGUL_FIRST) % HANGUL_FINALS == 0 ? 1 : 0;
  if (last >= U'0' && last <= U'9') return util_lang::instance().get_name_sub_type_using_num(static_cast<int>(last - U'0'));
  return 0;
}
