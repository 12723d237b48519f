/*
 * Text clean-up helpers that work on copies, plus a matched pair that packs text for transport and
 * unpacks it. compress writes a four-byte length, then the gzip data, and wraps both in base64;
 * decompress undoes these steps in reverse and checks the result against that length. A change to
 * the layout in one must be made in the other.
 */
#include "src/framework/core/util_string.h"

#include <vector>

#include "engine/codec/base64.h"
#include "engine/codec/gzip.h"
#include "src/framework/core/utf16_text.h"

util_string& util_string::instance() {
  static util_string s;
  return s;
}

namespace {

// Removes one occurrence at most, so "||a" without "|" is "|a". An empty prefix matches and erases
// nothing.
void drop_first(std::string& s, std::string_view p) {
  if (s.starts_with(p)) s.erase(0, p.size());
}
void drop_last(std::string& s, std::string_view p) {
  if (s.ends_with(p)) s.erase(s.size() - p.size());
}

}  // namespace

std::string util_string::check_exception_string(std::string_view in_str) const {
  std::string s(in_str);
  drop_first(s, "\r");
  drop_first(s, "\n");
  // The line feed goes before the carriage return because a "\r\n" ending has it last. "abc|\r\n"
  // becomes "abc", but "abc\r\n|" keeps its line break, since the bar is tried last.
  drop_last(s, "\n");
  drop_last(s, "\r");
  drop_last(s, "|");
  return s;
}

std::string util_string::check_exception_string_first(std::string_view in_str, std::string_view in_str_check) const {
  if (in_str.empty()) return std::string();
  std::string s(in_str);
  if (!in_str_check.empty()) drop_first(s, in_str_check);
  return s;
}

std::string util_string::check_exception_string_end(std::string_view in_str, std::string_view in_str_check) const {
  if (in_str.empty()) return std::string();
  std::string s(in_str);
  if (!in_str_check.empty()) drop_last(s, in_str_check);
  return s;
}

std::string util_string::check_exception_packet_item(std::string_view in_str) const {
  std::string s(in_str);
  // The order matters: "a|/," is stripped to "a", while "a,|" loses only the bar and stays "a,".
  drop_last(s, ",");
  drop_last(s, "/");
  drop_last(s, "|");
  return s;
}

std::string util_string::str_uid_seperate(std::string_view in_uid) const {
  std::string out;
  std::string rest(in_uid);
  while (!rest.empty()) {
    std::string group = utf16_text::left(rest, 4);
    // For example, "ABCDEFGHIJ" gives "ABCD", "EFGH" and "IJ", joined as "ABCD-EFGH-IJ". Taking at
    // least one byte per round is what ends the loop.
    if (group.empty()) group = rest.substr(0, 1);  // a lone unit that left() cannot split
    if (!out.empty()) out += '-';
    out += group;
    rest.erase(0, group.size());
  }
  return out;
}

bool util_string::add_str(std::string_view in_str, std::string& out_str) const {
  if (in_str.empty()) return false;
  if (out_str.empty()) {
    out_str = std::string(in_str);
  } else {
    out_str += '\n';
    out_str += in_str;
  }
  return true;
}

std::string util_string::convert_input_str(std::string_view in_str) const {
  std::string out;
  out.reserve(in_str.size());
  // Going byte by byte is sound for UTF-8: the dropped characters are ASCII, and their values
  // never occur inside a multi-byte character.
  for (char c : in_str) {
    switch (c) {
      case '<':
      case '>':
      case '#':
      case '&':
      case '$':
      case '*':
      case '+':
      case '=':
      case ',':
      case '.':
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string util_string::compress(std::string_view source, int in_level) const {
  if (source.empty()) return std::string();
  // The length must fit a signed 32-bit field, because decompress reads it back as one.
  if (source.size() > static_cast<std::size_t>(INT32_MAX)) return std::string();
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(source.data()), source.size());
  auto packed = engine::codec::gzip::compress(bytes, in_level);
  if (!packed || packed->empty()) return std::string();
  std::vector<std::uint8_t> out;
  out.reserve(4 + packed->size());
  auto n = static_cast<std::uint32_t>(source.size());
  // Lowest byte first, whatever the machine's byte order: a length of 300 is stored as 2C 01 00
  // 00.
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(n >> (8 * k)));
  out.insert(out.end(), packed->begin(), packed->end());
  return engine::codec::base64::encode(out);
}

std::optional<std::string> util_string::decompress(std::string_view source) const {
  if (source.empty()) return std::string();
  auto bytes = engine::codec::base64::decode(source);
  if (!bytes || bytes->size() < 4) return std::nullopt;
  std::uint32_t u = 0;
  // Starts at the highest byte, so 2C 01 00 00 builds up to 0x12C, which is 300.
  for (int k = 3; k >= 0; --k) u = (u << 8) | (*bytes)[static_cast<std::size_t>(k)];
  auto n = static_cast<std::int32_t>(u);
  // Four FF bytes read as -1 and are refused here, before the value is converted to size_t, where
  // it would become huge.
  if (n < 0 || n > MAX_DECOMPRESSED_BYTES) return std::nullopt;
  std::span<const std::uint8_t> body(bytes->data() + 4, bytes->size() - 4);
  auto plain = engine::codec::gzip::decompress(body, static_cast<std::size_t>(n));
  // A short or long inflation is damage, not a text to pad with NULs or cut.
  if (!plain || plain->size() != static_cast<std::size_t>(n)) return std::nullopt;
  return std::string(plain->begin(), plain->end());
}
