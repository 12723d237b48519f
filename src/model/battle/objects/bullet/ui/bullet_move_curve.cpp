/*
 * Builds an arc as a two-point path and hands it with its callbacks to the tweener, through the
 * base's stop-then-start step.
 */
#include "src/model/battle/objects/bullet/ui/bullet_move_curve.h"

#include <algorithm>
#include <vector>

namespace ns_bullet {

// From (0, 0) to (4, 2) this gives (2, 3, 0).
engine::vec3 bullet_move_curve::control_point() const {
  return {(pos_from_.x + pos_to_.x) / 2.0f, std::max(pos_from_.y, pos_to_.y) + 1.0f, 0.0f};
}

bool bullet_move_curve::start_move(engine::game_object* in_obj, callback in_on_complete, callback in_on_update) {
  if (!in_obj) return false;
  engine::tween_options options;
  options.time = time_;
  options.ease = engine::ease_type::linear;
  options.loop = engine::loop_type::none;
  if (in_on_complete) options.on_complete = std::move(in_on_complete);
  std::vector<engine::vec3> path{control_point(), pos_to_};
  // Capturing locals by reference and moving them out works because start_move_internal() calls
  // this at most once, before it returns.
  return start_move_internal(in_obj, [&](engine::game_object& in_target) {
    engine::tweener::instance().move_path(in_target, std::move(path), std::move(options), std::move(in_on_update));
  });
}

}  // namespace ns_bullet
