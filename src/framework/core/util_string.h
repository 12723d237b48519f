// util_string: text helpers for server answers and user input, user-id formatting, and the
// compressed text form in which the player's saved data travels to and from the server:
// base64 of [UTF-8 length n as signed 32-bit little-endian][gzip of those n bytes].
// No state; shared instance, main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class util_string {
 public:
  static constexpr const char* TAG = "util_string";
  // The length comes from the server, so it is capped before anything is inflated.
  static constexpr std::int32_t MAX_DECOMPRESSED_BYTES = 64 * 1024 * 1024;

  static util_string& instance();

  // Without, in this order and each at most once: a leading "\r", a leading "\n", a trailing
  // "\n", a trailing "\r" and a trailing "|".
  std::string check_exception_string(std::string_view in_str) const;
  std::string check_exception_string_first(std::string_view in_str, std::string_view in_str_check) const;
  std::string check_exception_string_end(std::string_view in_str, std::string_view in_str_check) const;
  // Without a trailing ",", then a trailing "/", then a trailing "|".
  std::string check_exception_packet_item(std::string_view in_str) const;
  // "ABCD-EFGH-..." in groups of four characters from the left; the last group may be short.
  std::string str_uid_seperate(std::string_view in_uid) const;
  // Appends in_str to out_str on a new line (or sets it when out_str is empty); false for an
  // empty in_str.
  bool add_str(std::string_view in_str, std::string& out_str) const;
  // Without any of < > # & $ * + = , .
  std::string convert_input_str(std::string_view in_str) const;

  // "" for "", else the compressed text form at a gzip level (engine::codec::gzip: 1 fastest,
  // 9 smallest, -1 zlib's default); "" also if the compressor itself fails.
  std::string compress(std::string_view source, int in_level = -1) const;
  // "" for "" (no text at all); null for text that is not base64, fewer than four bytes, a
  // negative length or one over the cap, data that is not gzip, or inflated bytes whose count is
  // not the stated length. compress never writes a negative length, so one is damage, never an
  // empty text.
  std::optional<std::string> decompress(std::string_view source) const;

 private:
  util_string() = default;
};
