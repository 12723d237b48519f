// A 2D box on a scene object: its centre offset and size in the object's local units. Headless
// there is no physics; object templates use it to mark a box (a unit's body, an icon's extent)
// that the game reads when the object is made.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vec2.h"

namespace engine {

class box_collider_2d : public component {
 public:
  static constexpr const char* TAG = "engine.box_collider_2d";

  box_collider_2d() = default;
  box_collider_2d(vec2 in_offset, vec2 in_size) : offset_(in_offset), size_(in_size) {}

  vec2 offset() const { return offset_; }
  void set_offset(vec2 in_offset) { offset_ = in_offset; }
  vec2 size() const { return size_; }
  void set_size(vec2 in_size) { size_ = in_size; }

 private:
  vec2 offset_{};
  vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
