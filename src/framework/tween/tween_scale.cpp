/*
 * Sets the starting scale, then tweens to the target, with is_playing_ allowing one run at a time.
 */
#include "src/framework/tween/tween_scale.h"

#include "engine/core/game_object.h"

namespace ns_tween {

bool tween_scale::start_tween(engine::vec3 in_scale_from, engine::vec3 in_scale_to, float in_time,
                              engine::loop_type in_loop_type, engine::ease_type in_ease_type, float in_delay) {
  // Tested before the scale is touched, so a refused start leaves a running tween undisturbed; NaN
  // is refused too.
  if (!(in_time > 0.0f) || is_playing_) return false;
  transform().set_local_scale(in_scale_from);
  is_playing_ = true;
  engine::tween_options o;
  o.time = in_time;
  o.loop = in_loop_type;
  o.ease = in_ease_type;
  // Otherwise the option keeps its default.
  if (in_delay > 0.0f) o.delay = in_delay;
  engine::tweener::instance().scale_to(game_obj(), in_scale_to, o);
  return true;
}

bool tween_scale::stop_tween() {
  if (!is_playing_) return false;
  is_playing_ = false;
  engine::tweener::instance().stop(game_obj(), engine::tween_kind::scale);
  return true;
}

}  // namespace ns_tween
