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
  // The complete gzip member of the bytes; null only if zlib itself fails.
  static std::optional<std::vector<std::uint8_t>> compress(std::span<const std::uint8_t> in_bytes);
  // The inflated bytes of one gzip member; null for data that is not gzip, a truncated or
  // corrupt stream, or output longer than in_max_size.
  static std::optional<std::vector<std::uint8_t>> decompress(std::span<const std::uint8_t> in_bytes,
                                                             std::size_t in_max_size);
};

}  // namespace engine::codec
