// Clips the UI below it to its rectangle (a scroll view's viewport): parts outside are neither
// drawn nor hit by the pointer.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vec3.h"

namespace engine::ui {

class rect_mask_2d : public component {
 public:
  static constexpr const char* TAG = "engine.ui.rect_mask_2d";
  bool contains(vec3 canvas_world) const;
};

}  // namespace engine::ui
