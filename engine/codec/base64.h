// Strict base64 (RFC 4648 standard alphabet, "=" padding, no line breaks): the text form in
// which saves and blobs travel. Decoding refuses anything a strict encoder would not produce.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::codec {

class base64 {
 public:
  static std::string encode(std::span<const std::uint8_t> in_bytes);
  // Null for text that is not canonical base64: a length that is not a multiple of four, a
  // character outside the alphabet, misplaced padding or non-zero bits under the padding.
  static std::optional<std::vector<std::uint8_t>> decode(std::string_view in_text);
};

}  // namespace engine::codec
