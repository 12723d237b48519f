// A picture in memory: 8-bit RGBA pixels, rows from the top, four bytes per pixel. What the
// window backend reads back from a frame and what the PNG codec writes and reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct rgba_image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

  rgba_image() = default;
  rgba_image(int w, int h)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u) {}

  bool valid() const {
    return width > 0 && height > 0 &&
           pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
  }
  // The four bytes of a pixel; the point must lie inside.
  const std::uint8_t* at(int x, int y) const {
    return &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u];
  }
  std::uint8_t* at(int x, int y) {
    return &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u];
  }
};

}  // namespace engine
