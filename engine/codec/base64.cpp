#include "engine/codec/base64.h"

#include <array>

namespace engine::codec {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> make_table() {
  std::array<std::int8_t, 256> t{};
  for (auto& v : t) v = -1;
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
  return t;
}
constexpr auto table = make_table();

}  // namespace

std::string base64::encode(std::span<const std::uint8_t> in_bytes) {
  std::string out;
  out.reserve((in_bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= in_bytes.size(); i += 3) {
    std::uint32_t v = (std::uint32_t{in_bytes[i]} << 16) | (std::uint32_t{in_bytes[i + 1]} << 8) | in_bytes[i + 2];
    out += alphabet[(v >> 18) & 63];
    out += alphabet[(v >> 12) & 63];
    out += alphabet[(v >> 6) & 63];
    out += alphabet[v & 63];
  }
  std::size_t rest = in_bytes.size() - i;
  if (rest == 1) {
    std::uint32_t v = std::uint32_t{in_bytes[i]} << 16;
    out += alphabet[(v >> 18) & 63];
    out += alphabet[(v >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    std::uint32_t v = (std::uint32_t{in_bytes[i]} << 16) | (std::uint32_t{in_bytes[i + 1]} << 8);
    out += alphabet[(v >> 18) & 63];
    out += alphabet[(v >> 12) & 63];
    out += alphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> base64::decode(std::string_view in_text) {
  if (in_text.size() % 4 != 0) return std::nullopt;
  std::vector<std::uint8_t> out;
  out.reserve(in_text.size() / 4 * 3);
  for (std::size_t i = 0; i < in_text.size(); i += 4) {
    bool last = i + 4 == in_text.size();
    int pad = 0;
    if (last) {
      if (in_text[i + 3] == '=') pad = in_text[i + 2] == '=' ? 2 : 1;
    }
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      std::int8_t d = 0;
      if (k < 4 - pad) {
        d = table[static_cast<unsigned char>(in_text[i + static_cast<std::size_t>(k)])];
        if (d < 0) return std::nullopt;
      }
      v = (v << 6) | static_cast<std::uint32_t>(d);
    }
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    if (pad < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
    if (pad < 1) out.push_back(static_cast<std::uint8_t>(v));
    // Bits under the padding must be zero, or two texts would decode to the same bytes.
    if (pad == 1 && (v & 0xFF) != 0) return std::nullopt;
    if (pad == 2 && (v & 0xFFFF) != 0) return std::nullopt;
  }
  return out;
}

}  // namespace engine::codec
