/*
 * Turns a form body into an ordered list of name and value pairs and hands the values out already
 * checked. Every parsed pair goes through add(), which settles naming, encoding, field count and
 * duplicates, so the readers need not look at those again. The readers build on one another, from
 * lookup to presence and length, then to character set or numeric range, and report a bad field by
 * throwing bad_request. The encoder and the text checks at the end keep no state.
 */
#include "server/form.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

#include "server/bad_request.h"

namespace tw_server {

namespace {

// Byte tables: the value of a hex digit or of a base64 character, -1 for anything else. Save
// texts are tens of kilobytes, so these loops run once per byte of every upload.
struct byte_tables {
  signed char hex[256];
  signed char base64[256];
  constexpr byte_tables() : hex(), base64() {
    // Filled first, so that bytes the loops below leave alone read as invalid.
    for (int i = 0; i < 256; ++i) hex[i] = base64[i] = -1;
    for (int i = 0; i < 10; ++i) hex['0' + i] = static_cast<signed char>(i);
    for (int i = 0; i < 6; ++i) hex['A' + i] = hex['a' + i] = static_cast<signed char>(10 + i);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) base64[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
  }
};
constexpr byte_tables TABLES;

std::string decode_component(std::string_view in_text) {
  // Decoding never lengthens a text, so the input's size is room enough; the unused tail is cut
  // off at the end.
  std::string out(in_text.size(), '\0');
  char* o = out.data();
  const char* p = in_text.data();
  const char* end = p + in_text.size();
  while (p < end) {
    const char c = *p++;
    if (c == '%') {
      // The length test guards the reads of p[0] and p[1]: a "%" with fewer than two bytes after
      // it gives -1 and is refused. "%41" gives 4 * 16 + 1 = 65, the letter A.
      const int high = end - p >= 2 ? TABLES.hex[static_cast<unsigned char>(p[0])] : -1;
      const int low = end - p >= 2 ? TABLES.hex[static_cast<unsigned char>(p[1])] : -1;
      if (high < 0 || low < 0) throw bad_request("malformed percent-encoding in the form");
      *o++ = static_cast<char>(high * 16 + low);
      p += 2;
    } else {
      *o++ = c == '+' ? ' ' : c;
    }
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

}  // namespace

form form::parse_urlencoded(std::string_view in_body) {
  form f;
  if (in_body.empty()) return f;
  std::size_t start = 0;
  // The bound is inclusive so that a trailing "&" is noticed: "a=1&" leaves start at 4, equal to
  // the size, and the empty pair found there is refused.
  while (start <= in_body.size()) {
    const std::size_t amp = std::min(in_body.find('&', start), in_body.size());
    const std::string_view pair = in_body.substr(start, amp - start);
    const std::size_t eq = pair.find('=');
    if (pair.empty() || eq == std::string_view::npos || eq == 0)
      throw bad_request("malformed form: every field is name=value, joined by &");
    // Decoding after the split keeps "%26" and "%3D" as data. Only the first "=" separates, so a
    // value may hold more of them.
    f.add(decode_component(pair.substr(0, eq)), decode_component(pair.substr(eq + 1)));
    start = amp + 1;
  }
  return f;
}

void form::add(std::string in_name, std::string in_value) {
  // Names are the game's own (letters, digits, "_"), so an error can name them without carrying
  // whatever a client put there into an answer or a log line.
  const bool plain_name = !in_name.empty() && in_name.size() <= 64 &&
                          std::all_of(in_name.begin(), in_name.end(),
                                      [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
  if (!plain_name) throw bad_request("a field name holds characters it may not");
  if (!is_utf8(in_value)) throw bad_request("field " + in_name + " is not UTF-8");
  if (fields_.size() >= MAX_FIELDS)
    throw bad_request("the form has more than " + std::to_string(MAX_FIELDS) + " fields");
  if (find(in_name)) throw bad_request("field " + in_name + " is given twice");
  fields_.emplace_back(std::move(in_name), std::move(in_value));
}

// The pointer leads into fields_, so a later add() can leave it dangling.
const std::string* form::find(std::string_view in_name) const {
  for (const auto& [name, value] : fields_)
    if (name == in_name) return &value;
  return nullptr;
}

const std::string& form::text(std::string_view in_name, std::size_t in_max) const {
  const std::string* value = find(in_name);
  if (!value || value->empty()) throw bad_request("missing field " + std::string(in_name));
  if (value->size() > in_max)
    throw bad_request("field " + std::string(in_name) + " is longer than " + std::to_string(in_max) + " bytes");
  return *value;
}

const std::string& form::token_text(std::string_view in_name, std::size_t in_max) const {
  const std::string& value = text(in_name, in_max);
  // Bytes from 128 up fail on either kind of char: negative where it is signed, above the limit
  // where it is not.
  const bool plain = std::all_of(value.begin(), value.end(), [](char c) { return c > ' ' && c < 127 && c != '|'; });
  if (!plain) throw bad_request("field " + std::string(in_name) + " holds characters it may not");
  return value;
}

std::int64_t form::number(std::string_view in_name) const {
  const std::string& value = text(in_name, 32);
  std::int64_t out = 0;
  const char* last = value.data() + value.size();
  auto [ptr, ec] = std::from_chars(value.data(), last, out);
  // Parsing stops at the first unusable character, so "12x" yields 12 with ptr short of the end. A
  // value beyond 64 bits sets ec; a leading "+" or space is refused as well.
  if (ec != std::errc() || ptr != last) throw bad_request("field " + std::string(in_name) + " is not a number");
  return out;
}

std::int64_t form::number_in(std::string_view in_name, std::int64_t in_min, std::int64_t in_max) const {
  const std::int64_t value = number(in_name);
  if (value < in_min || value > in_max)
    throw bad_request("field " + std::string(in_name) + " is outside " + std::to_string(in_min) + " to " +
                      std::to_string(in_max));
  return value;
}

std::string encode_form(const std::vector<std::pair<std::string, std::string>>& in_fields) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string out;
  auto encode = [&out](const std::string& in_text) {
    for (const char ch : in_text) {
      const auto c = static_cast<unsigned char>(ch);
      if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
        out.push_back(ch);
      } else {
        // The unsigned copy keeps both indexes within 0 to 15: "|" is 0x7C and becomes "%7C".
        out += {'%', HEX[c >> 4], HEX[c & 15]};
      }
    }
  };
  for (const auto& [name, value] : in_fields) {
    // Each pair writes at least its "=", so out is empty only before the first one.
    if (!out.empty()) out.push_back('&');
    encode(name);
    out.push_back('=');
    encode(value);
  }
  return out;
}

bool is_utf8(std::string_view in_text) {
  const auto* p = reinterpret_cast<const unsigned char*>(in_text.data());
  const auto* end = p + in_text.size();
  while (p < end) {
    // Runs of ASCII, eight bytes at a time.
    while (end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      // A high bit in any of the eight bytes means a non-ASCII byte, left to the single-character
      // path below.
      if (word & 0x8080808080808080ULL) break;
      p += 8;
    }
    if (p == end) break;
    const unsigned char c = *p;
    int extra = 0;
    std::uint32_t code = 0;
    if (c < 0x80) {
      ++p;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      code = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      code = c & 0x07;
    } else {
      // Stray continuation bytes, C0 and C1 (which could only begin overlong forms) and F5 upwards
      // end here.
      return false;
    }
    // The lead byte counts too, so extra + 1 bytes must remain before p[i] is read.
    if (end - p <= extra) return false;
    for (int i = 1; i <= extra; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      code = (code << 6) | (p[i] & 0x3F);
    }
    // Two-byte forms need no overlong test, as C2 80 is already 0x80. ED A0 80 decodes to 0xD800
    // and is refused as a surrogate.
    if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000) || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF))
      return false;
    p += extra + 1;
  }
  return true;
}

// Counts lead bytes only, so the input must have passed is_utf8(). One ASCII letter and one
// four-byte character are five bytes but three units.
std::size_t utf16_length(std::string_view in_text) {
  std::size_t units = 0;
  for (const char ch : in_text) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;  // a four-byte form is a surrogate pair
  }
  return units;
}

bool is_base64(std::string_view in_text) {
  if (in_text.empty() || in_text.size() % 4 != 0) return false;
  auto value = [](char c) { return TABLES.base64[static_cast<unsigned char>(c)]; };
  std::size_t padding = 0;
  // The size is at least 4 here, so the second-last character exists.
  if (in_text.back() == '=') padding = in_text[in_text.size() - 2] == '=' ? 2 : 1;
  const std::size_t data = in_text.size() - padding;
  bool bad = false;
  // "=" has no value in the table, so one left among the data, as in "A===", is refused.
  for (std::size_t i = 0; i < data; ++i) bad |= value(in_text[i]) < 0;
  if (bad) return false;
  // Canonical: the bits that padding leaves over are zero.
  if (padding == 1 && (value(in_text[data - 1]) & 0x03) != 0) return false;
  // "QQ==" passes, as Q is 16 and its low four bits are zero; "QR==" ends in 17 and is refused,
  // though it would decode to the same byte.
  if (padding == 2 && (value(in_text[data - 1]) & 0x0F) != 0) return false;
  return true;
}

}  // namespace tw_server
