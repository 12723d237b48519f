// scroll_mapping: scrolls a background's texture sideways, ScrollSpeed texture widths per
// second of scaled time (so it stops when the game is paused), on the object's own copy of its
// renderer's material.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"

class scroll_mapping : public engine::component {
 public:
  static constexpr const char* TAG = "scroll_mapping";

  float ScrollSpeed = 0.1f;
  float Target_Offset = 0.0f;

  // Takes the renderer's own material; false without a renderer.
  bool init_material();
  // Puts (Target_Offset, 0) on the material's main texture offset; false without a material.
  bool update_offset();
  const std::shared_ptr<engine::material>& material() const { return material_; }

 protected:
  void start() override { init_material(); }
  void update() override;

 private:
  std::shared_ptr<engine::material> material_;
};
