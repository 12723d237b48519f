// 2D vector value type (32-bit floats, as the game's positions and sizes are).
#pragma once

#include <cmath>

namespace engine {

// Components start at zero, and operations work per component on values; only the compound
// assignments change the object itself.
struct vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr vec2() = default;
  constexpr vec2(float in_x, float in_y) : x(in_x), y(in_y) {}

  static constexpr vec2 zero() { return {0.0f, 0.0f}; }
  static constexpr vec2 one() { return {1.0f, 1.0f}; }

  constexpr vec2 operator+(vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr vec2 operator-(vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr vec2 operator-() const { return {-x, -y}; }
  constexpr vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr vec2& operator+=(vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr vec2& operator-=(vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares exactly, without a tolerance: results that differ by one rounding step are unequal,
  // 0.0f equals -0.0f, and a NaN component makes a vector unequal even to itself.
  constexpr bool operator==(const vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float sqr_length() const { return x * x + y * y; }
  vec2 normalized() const {
    const float l = length();
    // A length of 1e-5 or less gives the zero vector, which avoids dividing by zero; {3, 4} has
    // length 5 and gives {0.6, 0.8}.
    return l > 1e-5f ? vec2{x / l, y / l} : vec2{};
  }
  static constexpr float dot(vec2 a, vec2 b) { return a.x * b.x + a.y * b.y; }
  static float distance(vec2 a, vec2 b) { return (a - b).length(); }
  // t is not clamped: from {0, 0} to {10, 0}, 0.5 gives {5, 0} and 1.5 gives {15, 0}.
  static constexpr vec2 lerp(vec2 a, vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
  static constexpr vec2 scale(vec2 a, vec2 b) { return {a.x * b.x, a.y * b.y}; }
};

constexpr vec2 operator*(float s, vec2 v) { return v * s; }

}  // namespace engine
