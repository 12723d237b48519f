// gzip (RFC 1952) over zlib: one member in, one member out. Errors are results, never
// exceptions, and inflation stops at a caller-given size so hostile input cannot balloon.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine::codec {

class gzip {
 public:
  // zlib's default level (6); 1 is the fastest, 9 the smallest, 0 stores.
  static constexpr int DEFAULT_LEVEL = -1;

  // The complete gzip member of the bytes at a level (0..9 or DEFAULT_LEVEL); null only if zlib
  // itself fails or the level is none of those.
  static std::optional<std::vector<std::uint8_t>> compress(std::span<const std::uint8_t> in_bytes,
                                                           int in_level = DEFAULT_LEVEL);
  // The inflated bytes of one gzip member; null for data that is not gzip, a truncated or
  // corrupt stream, or output longer than in_max_size.
  static std::optional<std::vector<std::uint8_t>> decompress(std::span<const std::uint8_t> in_bytes,
                                                             std::size_t in_max_size);
};

}  // namespace engine::codec
