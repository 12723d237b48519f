/*
 * Sends the object to the stored destination with one linear, non-looping tween, started through
 * the base so that older tweens stop first.
 */
#include "src/model/battle/objects/bullet/ui/bullet_move_linear.h"

namespace ns_bullet {

bool bullet_move_linear::start_move(engine::game_object* in_obj, callback in_on_complete, callback in_on_update) {
  (void)in_on_update;
  if (!in_obj) return false;
  engine::tween_options options;
  options.time = time_;
  options.ease = engine::ease_type::linear;
  options.loop = engine::loop_type::none;
  options.on_complete = std::move(in_on_complete);
  const engine::vec3 to = pos_to_;
  // The reference captures hold because the call is made before start_move_internal() returns.
  return start_move_internal(in_obj, [&](engine::game_object& in_target) {
    engine::tweener::instance().move_to(in_target, to, std::move(options));
  });
}

}  // namespace ns_bullet
