/*
 * Looks up a material's float and colour values by key; a missing key gives the caller's fallback
 * and is not added.
 */
#include "engine/render/material.h"

namespace engine {

float material::get_float(std::string_view key, float fallback) const {
  const auto it = floats_.find(key);
  return it == floats_.end() ? fallback : it->second;
}

color material::get_color(std::string_view key, color fallback) const {
  const auto it = colors_.find(key);
  return it == colors_.end() ? fallback : it->second;
}

}  // namespace engine
