/*
 * Turns a name into a repeatable colour and a short label, keeping no state between calls. For the
 * colour, the name's bytes are hashed and the hash is split into hue, saturation and value. For
 * the label, the name is trimmed to its last segment and then cut on code point boundaries.
 */
#include "engine/window/placeholder.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

std::uint32_t fnv1a(std::string_view s) {
  std::uint32_t h = 2166136261u;
  for (const char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

color from_hsv(float h, float s, float v) {
  const float c = v * s;
  const float hp = h / 60.0f;
  const float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
  float r = 0, g = 0, b = 0;
  if (hp < 1) {
    r = c;
    g = x;
  } else if (hp < 2) {
    r = x;
    g = c;
  } else if (hp < 3) {
    g = c;
    b = x;
  } else if (hp < 4) {
    g = x;
    b = c;
  } else if (hp < 5) {
    r = x;
    b = c;
  } else {
    r = c;
    b = x;
  }
  const float m = v - c;
  return {r + m, g + m, b + m, 1.0f};
}

}  // namespace

color placeholder::color_for(std::string_view name) {
  const std::uint32_t h = fnv1a(name);
  const float hue = static_cast<float>(h % 360u);
  // Saturation stays within 0.40 to 0.60 and value within 0.45 to 0.60; a hash only moves a colour
  // inside these bands.
  const float sat = 0.40f + static_cast<float>((h >> 9) % 21u) / 100.0f;
  const float val = 0.45f + static_cast<float>((h >> 17) % 16u) / 100.0f;
  return from_hsv(hue, sat, val);
}

std::string placeholder::label_for(std::string_view name, std::size_t max_chars) {
  if (const auto slash = name.find_last_of("/\\"); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  // The directory is already gone, so its dots don't count. A leading dot is kept: ".cfg" stays
  // whole, while "a.tar.gz" becomes "a.tar".
  if (const auto dot = name.find_last_of('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  // Where each code point starts, so a cut never splits one.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < name.size();) {
    starts.push_back(i);
    const auto b = static_cast<unsigned char>(name[i]);
    i += b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
  }
  if (starts.size() <= max_chars) return std::string(name);
  if (max_chars < 3) return std::string(name.substr(0, starts[max_chars]));
  // The two dots count towards the limit: at 14, a 20-character name keeps 12.
  return std::string(name.substr(0, starts[max_chars - 2])) + "..";
}

}  // namespace engine
