/*
 * Looks up the sprite renderer once in init and keeps it in a weak handle, through which set_flip
 * later turns the picture.
 */
#include "src/model/battle/unit/unit_model_sprite.h"

#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_model_obj.h"
#include "src/framework/core/log_mgr.h"

namespace ns_unit {

void unit_model_sprite::init() {
  unit* u = get_unit();
  if (!u) return;
  unit_model_obj* obj = u->model_obj();
  if (!obj) {
    log_mgr::instance().log_error("unit_model_sprite", "model game object is null : " + u->game_obj().name());
    return;
  }
  renderer_ = obj->game_obj().get_component<engine::sprite_renderer>();
}

// False until init has found a renderer, and again once that renderer is destroyed.
bool unit_model_sprite::set_flip(bool in_is_flip) {
  engine::sprite_renderer* r = renderer_.get();
  if (!r) return false;
  r->set_flip_x(in_is_flip);
  return true;
}

}  // namespace ns_unit
