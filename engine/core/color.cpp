/*
 * Converts colours between float channels and hex text, one byte per channel.
 */
#include "engine/core/color.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
std::uint8_t to_byte(float v) {
  // Written as a negated test so that NaN also becomes 0 and never reaches lround.
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}
}  // namespace

std::optional<color> color::from_hex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // Alpha starts at 255, so six digits, which fill only three bytes, give an opaque colour.
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = hex_digit(text[i]);
    const int lo = hex_digit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return from_bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string color::to_hex() const {
  char buf[16];
  // Tests the rounded byte, not the float: an alpha of 0.999 gives 254.745, rounds to 255 and is
  // left out.
  if (to_byte(a) == 255) {
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", to_byte(r), to_byte(g), to_byte(b));
  } else {
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", to_byte(r), to_byte(g), to_byte(b), to_byte(a));
  }
  return buf;
}

}  // namespace engine
