/*
 * Looks sprites up by name, limits the fill amount and fits the rectangle to the sprite.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/render/sprites.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void image::set_sprite(std::string_view name) { set_sprite(sprites::get(name)); }

void image::set_fill_amount(float a) {
  // NaN fails both comparisons below and would be stored as it is.
  if (std::isnan(a)) return;
  fill_amount_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a);
}

void image::set_native_size() {
  if (!sprite_) return;
  rect().set_size(sprite_->size());
}

}  // namespace engine::ui
