/*
 * Measures a sprite renderer once for the piece's width and remembers its starting sorting layer,
 * which set_layer() leaves untouched as the default.
 */
#include "src/model/battle/scene_ingame/scroll_obj_sprite.h"

namespace ns_scene_ingame {

bool scroll_obj_sprite::init() {
  if (did_init_) return false;
  did_init_ = true;
  calc_width();
  set_layer_name_default();
  return true;
}

bool scroll_obj_sprite::calc_width() {
  const engine::sprite_renderer* r = sprite_renderer_.get();
  // Without a sprite the earlier width stays; otherwise a size of 8 gives a width of 8 and a half
  // width of 4.
  if (!r || !r->get_sprite()) return false;
  width_ = r->size().x;
  width_h_ = width_ * 0.5f;
  return true;
}

bool scroll_obj_sprite::set_layer_name_default() {
  const engine::sprite_renderer* r = sprite_renderer_.get();
  if (!r) return false;
  layer_name_default_ = r->sorting_layer_name();
  return true;
}

bool scroll_obj_sprite::set_layer(const std::string& in_layer_name) {
  engine::sprite_renderer* r = sprite_renderer_.get();
  if (!r || in_layer_name.empty()) return false;
  r->set_sorting_layer_name(in_layer_name);
  return true;
}

}  // namespace ns_scene_ingame
