/*
 * Turns bytes into base64 text and back, three bytes to four characters. Both directions rest on
 * one alphabet: encoding indexes it, and decoding uses a reverse table built from it at compile
 * time. Decoding settles length and padding first, so the output has its exact size before a byte
 * is written; whole groups follow, then the padded one.
 */
#include "engine/codec/base64.h"

#include <array>

namespace engine::codec {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Bytes outside the alphabet, "=" included, keep -1, which decode tests for by sign.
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
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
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
    // The missing low bytes count as zero: 0xFF alone gives digits 63 and 48, so "/w==".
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
  const std::size_t n = in_text.size();
  if (n % 4 != 0) return std::nullopt;
  if (n == 0) return std::vector<std::uint8_t>{};
  // Padding only ends the last group of four; anywhere else "=" is outside the alphabet.
  const int pad = in_text[n - 1] != '=' ? 0 : in_text[n - 2] == '=' ? 2 : 1;
  // The bytes go straight into their places: a save is hundreds of kilobytes of text.
  std::vector<std::uint8_t> out(n / 4 * 3 - static_cast<std::size_t>(pad));
  std::uint8_t* at = out.data();
  // Without the unsigned cast, a character above 127 could become a negative index where char is
  // signed.
  auto digit = [&](std::size_t in_at) -> int { return table[static_cast<unsigned char>(in_text[in_at])]; };
  const std::size_t whole = pad == 0 ? n : n - 4;
  for (std::size_t i = 0; i < whole; i += 4) {
    const int a = digit(i), b = digit(i + 1), c = digit(i + 2), d = digit(i + 3);
    // A single -1 makes the whole OR negative, so one test covers four digits, before any is
    // shifted.
    if ((a | b | c | d) < 0) return std::nullopt;
    const auto v = static_cast<std::uint32_t>((a << 18) | (b << 12) | (c << 6) | d);
    *at++ = static_cast<std::uint8_t>(v >> 16);
    *at++ = static_cast<std::uint8_t>(v >> 8);
    *at++ = static_cast<std::uint8_t>(v);
  }
  if (pad > 0) {
    const std::size_t i = n - 4;
    const int a = digit(i), b = digit(i + 1), c = pad == 1 ? digit(i + 2) : 0;
    if ((a | b | c) < 0) return std::nullopt;
    // "/x==" has digits 63 and 49, which leaves 0x1000 in the low 16 bits, so it is refused below.
    const auto v = static_cast<std::uint32_t>((a << 18) | (b << 12) | (c << 6));
    // Bits under the padding must be zero, or two texts would decode to the same bytes.
    if ((v & (pad == 1 ? 0xFFu : 0xFFFFu)) != 0) return std::nullopt;
    *at++ = static_cast<std::uint8_t>(v >> 16);
    if (pad == 1) *at++ = static_cast<std::uint8_t>(v >> 8);
  }
  return out;
}

}  // namespace engine::codec
