// A named picture: its size in pixels and how many pixels make one world unit. Sprites come
// from atlases or are registered by name; a sprite asked for by a name that nothing provides is
// a placeholder of the default size that says so (is_placeholder), so screens still lay out.
#pragma once

#include <string>

#include "engine/core/vec2.h"

namespace engine {

class sprite {
 public:
  static constexpr float default_size = 64.0f;

  sprite(std::string name, vec2 size = {default_size, default_size}, float pixels_per_unit = 100.0f,
         bool placeholder = false)
      : name_(std::move(name)), size_(size), pixels_per_unit_(pixels_per_unit), placeholder_(placeholder) {}

  const std::string& name() const { return name_; }
  vec2 size() const { return size_; }  // pixels
  float pixels_per_unit() const { return pixels_per_unit_; }
  vec2 world_size() const { return pixels_per_unit_ > 0.0f ? size_ / pixels_per_unit_ : vec2{}; }
  // True when no asset provided this sprite: drawn as a marked box.
  bool is_placeholder() const { return placeholder_; }

 private:
  std::string name_;
  vec2 size_;
  float pixels_per_unit_;
  bool placeholder_;
};

}  // namespace engine
