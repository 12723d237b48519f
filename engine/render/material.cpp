#include "engine/render/material.h"

namespace engine {

float material::get_float(std::string_view key, float fallback) const {
  const auto it = floats_.find(key);
  return it == floats_.end() ? fallback : it->second;
}

}  // namespace engine
