// RGBA colour with float channels in [0, 1], and the "#RRGGBB[AA]" form the texts use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr color() = default;
  constexpr color(float in_r, float in_g, float in_b, float in_a = 1.0f) : r(in_r), g(in_g), b(in_b), a(in_a) {}

  static constexpr color white() { return {1, 1, 1, 1}; }
  static constexpr color black() { return {0, 0, 0, 1}; }
  static constexpr color clear() { return {0, 0, 0, 0}; }
  static constexpr color red() { return {1, 0, 0, 1}; }
  static constexpr color from_bytes(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8, std::uint8_t a8 = 255) {
    return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
  }

  constexpr color with_alpha(float in_a) const { return {r, g, b, in_a}; }
  constexpr bool operator==(const color&) const = default;
  static constexpr color lerp(color x, color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }

  // Parses "#RRGGBB" or "#RRGGBBAA" (the leading '#' optional); nullopt for anything else.
  static std::optional<color> from_hex(std::string_view text);
  // "RRGGBB" or "RRGGBBAA" (alpha only when not opaque), upper case, without '#'.
  std::string to_hex() const;
};

}  // namespace engine
