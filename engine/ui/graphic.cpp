/*
 * Multiplies colour by tint, falls back to one shared material, and looks up the rectangle and
 * canvas from the owning object on each call. The hit test moves the point into local space and
 * leaves the shape to raycast_local().
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

color graphic::drawn_color() const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

std::shared_ptr<engine::material> graphic::default_material() {
  // Built on the first call and then shared, so a change to it shows on every graphic without its
  // own material.
  static const auto m = std::make_shared<engine::material>("ui_default", shader::find("UI/Default"));
  return m;
}

std::shared_ptr<engine::material> graphic::material_for_rendering() const {
  return material_ ? material_ : default_material();
}

void graphic::awake() { rect_transform::of(game_obj()); }

rect_transform& graphic::rect() { return rect_transform::of(game_obj()); }

ui::canvas* graphic::canvas() const { return ui::canvas::of(game_obj()); }

bool graphic::raycast(vec3 canvas_world) const {
  const auto* rt = get_component<rect_transform>();
  if (!rt) return false;
  return raycast_local(transform().inverse_transform_point(canvas_world).xy(), rt->get_rect());
}

}  // namespace engine::ui
