// Axis-aligned rectangle: position of its lower-left corner (x, y) and its size.
#pragma once

#include <algorithm>

#include "engine/core/vec2.h"

namespace engine {

struct rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr rect() = default;
  constexpr rect(float in_x, float in_y, float in_w, float in_h) : x(in_x), y(in_y), width(in_w), height(in_h) {}
  static constexpr rect min_max(float x_min, float y_min, float x_max, float y_max) {
    return {x_min, y_min, x_max - x_min, y_max - y_min};
  }

  constexpr float x_min() const { return std::min(x, x + width); }
  constexpr float x_max() const { return std::max(x, x + width); }
  constexpr float y_min() const { return std::min(y, y + height); }
  constexpr float y_max() const { return std::max(y, y + height); }
  constexpr vec2 position() const { return {x, y}; }
  constexpr vec2 size() const { return {width, height}; }
  constexpr vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool operator==(const rect&) const = default;

  // Edges count as inside (closed rectangle).
  constexpr bool contains(vec2 p) const {
    return p.x >= x_min() && p.x <= x_max() && p.y >= y_min() && p.y <= y_max();
  }
  // True when the interiors share area; touching edges do not overlap.
  constexpr bool overlaps(const rect& o) const {
    return o.x_max() > x_min() && o.x_min() < x_max() && o.y_max() > y_min() && o.y_min() < y_max();
  }
};

}  // namespace engine
