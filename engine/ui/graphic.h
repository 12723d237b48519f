// Base of every drawn UI element (image, text): colour (its alpha is what UI alpha tweens
// drive), whether it catches the pointer (raycast target), and its material (null draws with
// the toolkit's default). The selectable widgets tint a graphic for their pressed / disabled
// looks through a separate tint, so the graphic's own colour survives a state change.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/vec3.h"
#include "engine/render/material.h"

namespace engine::ui {

class canvas;
class rect_transform;

class graphic : public component {
 public:
  color get_color() const { return color_; }
  void set_color(color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void set_alpha(float a) { color_.a = a; }
  // Colour times the state tint: what a backend draws.
  color drawn_color() const;
  color tint() const { return tint_; }
  void set_tint(color c) { tint_ = c; }

  bool raycast_target() const { return raycast_target_; }
  void set_raycast_target(bool v) { raycast_target_ = v; }

  // The custom material, null when the graphic draws with the default.
  const std::shared_ptr<engine::material>& custom_material() const { return material_; }
  void set_material(std::shared_ptr<engine::material> m) { material_ = std::move(m); }
  // The material it draws with (the custom one, else the shared default). Never null.
  std::shared_ptr<engine::material> material_for_rendering() const;
  static std::shared_ptr<engine::material> default_material();

  rect_transform& rect();
  // The canvas it draws on (nearest above), or null.
  ui::canvas* canvas() const;

  // Whether a point of the canvas's world space hits this graphic (inside its rectangle).
  bool raycast(vec3 canvas_world) const;
  // The same test on a point already in this graphic's local space, given its rectangle.
  // Override to change the hit shape.
  virtual bool raycast_local(vec2 local, const engine::rect& own) const { return own.contains(local); }

  // Draw order within its canvas's sorting (set by the last hit test; -1 before).
  int depth() const { return depth_; }
  void set_depth(int d) { depth_ = d; }

 protected:
  graphic() = default;
  void awake() override;
  // What a layout reads of this graphic (its text, its sprite) changed.
  void changed() { transform().note_change(); }

 private:
  color color_ = color::white();
  color tint_ = color::white();
  bool raycast_target_ = true;
  std::shared_ptr<engine::material> material_;
  int depth_ = -1;
};

}  // namespace engine::ui
