/*
 * Builds a form body by encoding each name and value separately, so the "=" and "&" added between
 * them are the only bare ones.
 */
#include "engine/net/form.h"

namespace engine::net {

std::string percent_encode(std::string_view in_text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(in_text.size());
  for (const char ch : in_text) {
    // Unsigned, because a negative char from 0x80 up would give a negative index into hex.
    const auto c = static_cast<unsigned char>(ch);
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += ch;
    } else {
      // One byte becomes three characters: a space (0x20) gives "%20", not "+".
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 0x0F];
    }
  }
  return out;
}

std::string form_body(const form_fields& in_fields) {
  std::string body;
  for (const auto& [name, value] : in_fields) {
    if (!body.empty()) body += '&';
    body += percent_encode(name);
    body += '=';
    body += percent_encode(value);
  }
  return body;
}

}  // namespace engine::net
