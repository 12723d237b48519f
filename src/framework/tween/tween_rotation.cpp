/*
 * Hands the stored settings to a rotate tween, with is_playing_ guarding both ends.
 */
#include "src/framework/tween/tween_rotation.h"

#include "engine/core/game_object.h"

namespace ns_tween {

bool tween_rotation::start_tween() {
  // on_enable and start may both call this; the second call must not add another tween.
  if (is_playing_) return false;
  is_playing_ = true;
  engine::tween_options o;
  o.time = duration_;
  o.ease = ease_type_;
  o.loop = loop_type_;
  engine::tweener::instance().rotate_to(game_obj(), value_, o);
  return true;
}

bool tween_rotation::stop_tween() {
  if (!is_playing_) return false;
  is_playing_ = false;
  engine::tweener::instance().stop(game_obj());
  return true;
}

}  // namespace ns_tween
