// PNG files over zlib: writes 8-bit RGBA pictures (screenshots) and reads 8-bit RGB or RGBA,
// non-interlaced ones (ours, and art the project draws itself later). The reader treats its
// input as hostile: every chunk's length and CRC are checked, the picture's size is bounded
// before anything is allocated, and inflating stops at the exact size the header promises.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/window/rgba_image.h"

namespace engine {

class png {
 public:
  // Widest and tallest picture either direction accepts.
  static constexpr int max_side = 16384;

  // The file's bytes; empty for an invalid picture.
  static std::vector<std::uint8_t> encode(const rgba_image& image);
  // Writes through a temporary file renamed over the target; false when anything failed.
  static bool write_file(const std::filesystem::path& path, const rgba_image& image);

  // The picture, or nullopt for anything malformed, truncated or of a kind it does not read.
  static std::optional<rgba_image> decode(std::span<const std::uint8_t> bytes);
  static std::optional<rgba_image> read_file(const std::filesystem::path& path);
};

}  // namespace engine
