/*
 * Writes the starting alpha, then hands the fade to the tweener, with is_playing_ blocking a
 * second start.
 */
#include "src/framework/tween/tween_alpha.h"

#include "engine/core/game_object.h"
#include "src/framework/core/util_mgr.h"

namespace ns_tween {

bool tween_alpha::start_tween() {
  if (is_playing_) return false;
  // The start value has to be written here because the tweener is given only the target alpha.
  util_mgr::instance().set_color_material(&game_obj(), engine::color{1.0f, 1.0f, 1.0f, alpha_from_});
  engine::tween_options o;
  o.time = duration_;
  o.ease = ease_type_;
  o.loop = loop_type_;
  engine::tweener::instance().alpha_to(game_obj(), alpha_to_, o);
  is_playing_ = true;
  return true;
}

bool tween_alpha::stop_tween() {
  if (!is_playing_) return false;
  is_playing_ = false;
  engine::tweener::instance().stop(game_obj());
  return true;
}

}  // namespace ns_tween
