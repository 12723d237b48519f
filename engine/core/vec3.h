// 3D vector value type: transform positions, scales and Euler rotations (degrees).
#pragma once

#include <cmath>

#include "engine/core/vec2.h"

namespace engine {

// Shares the conventions of vec2: zero by default, per-component operations and unclamped
// interpolation.
struct vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr vec3() = default;
  constexpr vec3(float in_x, float in_y, float in_z = 0.0f) : x(in_x), y(in_y), z(in_z) {}
  // Widening sets z to 0, so a trip through xy() loses the depth: {1, 2, 3} becomes {1, 2} and
  // comes back as {1, 2, 0}.
  constexpr vec3(vec2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit, as 2D points widen

  static constexpr vec3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr vec3 one() { return {1.0f, 1.0f, 1.0f}; }

  constexpr vec2 xy() const { return {x, y}; }
  constexpr vec3 operator+(vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr vec3 operator-(vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr vec3 operator-() const { return {-x, -y, -z}; }
  constexpr vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr vec3& operator+=(vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr vec3& operator-=(vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  // Exact comparison, on which transform::set_local_position relies: an equal position returns
  // early and sets no moved mark, while the smallest difference sets it.
  constexpr bool operator==(const vec3&) const = default;

  float length() const { return std::sqrt(x * x + y * y + z * z); }
  static float distance(vec3 a, vec3 b) { return (a - b).length(); }
  // Plain numbers are blended, so Euler angles do not take the short way round: halfway from 350
  // to 10 degrees is 180, not 0.
  static constexpr vec3 lerp(vec3 a, vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static constexpr vec3 scale(vec3 a, vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

constexpr vec3 operator*(float s, vec3 v) { return v * s; }

}  // namespace engine
