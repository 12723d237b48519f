/*
 * Measures a strip piece once from its sprite and keeps half the width at hand, so both edges
 * follow from the x, which marks the piece's centre.
 */
#include "src/model/battle/scene_ingame/buffer_obj.h"

#include "engine/core/transform.h"

namespace ns_scene_ingame {

bool buffer_obj::init() {
  if (did_init_) return false;
  // Set before measuring, so a piece without a sprite at this point keeps width 0 and later init
  // calls just return false.
  did_init_ = true;
  return calc_width();
}

bool buffer_obj::calc_width() {
  const engine::sprite_renderer* r = sprite_renderer_.get();
  if (!r || !r->get_sprite()) return false;
  width_ = r->size().x;
  width_h_ = width_ * 0.5f;
  return true;
}

float buffer_obj::x() const { return transform().local_position().x; }

void buffer_obj::set_x(float in_value) {
  engine::vec3 p = transform().local_position();
  p.x = in_value;
  transform().set_local_position(p);
}

}  // namespace ns_scene_ingame
