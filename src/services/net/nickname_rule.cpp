/*
 * Decodes a nickname strictly as UTF-8 and checks its length and characters. Both checks walk the
 * text with next_code_point, whose out_bad tells a malformed sequence from the normal end.
 */
#include "src/services/net/nickname_rule.h"

#include <cstdint>

#include "src/services/app/notice/notice_mgr.h"

namespace ns_network {

namespace {

// The code points of UTF-8 text, one at a time; false at the end or at a malformed sequence
// (out_bad set).
bool next_code_point(std::string_view in_text, std::size_t& io_at, std::uint32_t& out_cp, bool& out_bad) {
  out_bad = false;
  if (io_at >= in_text.size()) return false;
  const auto b0 = static_cast<unsigned char>(in_text[io_at]);
  int extra = 0;
  std::uint32_t cp = 0;
  if (b0 < 0x80) {
    cp = b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    cp = b0 & 0x1F;
    extra = 1;
  } else if ((b0 & 0xF0) == 0xE0) {
    cp = b0 & 0x0F;
    extra = 2;
  } else if ((b0 & 0xF8) == 0xF0) {
    cp = b0 & 0x07;
    extra = 3;
  } else {
    out_bad = true;
    return false;
  }
  // The last continuation byte must lie inside the text: a three-byte lead at 0 in a two-byte text
  // gives 0 + 2 >= 2 and is malformed.
  if (io_at + static_cast<std::size_t>(extra) >= in_text.size()) {
    out_bad = true;
    return false;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(in_text[io_at + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) {
      out_bad = true;
      return false;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // The smallest code point for each count of extra bytes; a longer spelling of a smaller one is
  // refused. The bytes C1 BC would decode to 0x7C, the pipe, but 0x7C is below 0x80.
  static constexpr std::uint32_t MIN_OF[] = {0, 0x80, 0x800, 0x10000};
  if (cp < MIN_OF[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    out_bad = true;
    return false;
  }
  io_at += static_cast<std::size_t>(extra) + 1;
  out_cp = cp;
  return true;
}

}  // namespace

// Code points from 0x10000 up take a surrogate pair, so "A" and one emoji of four bytes make 3
// units.
int nickname_rule::utf16_length(std::string_view in_text) {
  int units = 0;
  std::size_t at = 0;
  std::uint32_t cp = 0;
  bool bad = false;
  while (next_code_point(in_text, at, cp, bad)) units += cp >= 0x10000 ? 2 : 1;
  return bad ? -1 : units;
}

bool nickname_rule::is_length_ok(std::string_view in_text) {
  // Malformed text gives -1, which is below LENGTH_MIN and so fails here too.
  const int n = utf16_length(in_text);
  return n >= LENGTH_MIN && n <= LENGTH_MAX;
}

bool nickname_rule::is_chars_ok(std::string_view in_text) {
  std::size_t at = 0;
  std::uint32_t cp = 0;
  bool bad = false;
  while (next_code_point(in_text, at, cp, bad)) {
    if (cp == '|' || cp == ',' || cp == '<' || cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return false;
  }
  return !bad;
}

// Empty text would also fail the length check, so it is tested first to get its own notice.
// Malformed UTF-8 gets the length notice.
bool nickname_rule::check_enable(std::string_view in_text) {
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  if (in_text.empty()) {
    notices.show_error_notice("REGISTER_ERROR_NICKNAME_NULL");
    return false;
  }
  if (!is_length_ok(in_text)) {
    notices.show_error_notice("REGISTER_ERROR_NICKNAME_LENGTH");
    return false;
  }
  // A pipe would shift the server's answer fields, "<" would open rich text.
  if (!is_chars_ok(in_text)) {
    notices.show_error_notice("REGISTER_ERROR_NICKNAME_CHAR");
    return false;
  }
  return true;
}

}  // namespace ns_network
