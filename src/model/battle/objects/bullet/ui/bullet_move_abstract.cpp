/*
 * Turns two points and a speed into a travel time, and clears an object's running tweens before a
 * new move begins.
 */
#include "src/model/battle/objects/bullet/ui/bullet_move_abstract.h"

#include <cmath>

namespace ns_bullet {

// From (0, 0) to (3.4, 4.4) dx is 3 and dy is 4, so d is 5 and a speed of 10 gives 0.5. The z
// values play no part.
float bullet_move_abstract::calc_time(engine::vec3 in_from, engine::vec3 in_to, float in_vel) {
  // std::nearbyint rounds halves to the even neighbour in the default rounding mode.
  const float dx = std::nearbyint(in_to.x - in_from.x);
  const float dy = std::nearbyint(in_to.y - in_from.y);
  float d = std::nearbyint(std::sqrt(dx * dx + dy * dy));
  if (std::isnan(d)) d = 1.0f;
  return std::fabs(d / in_vel);
}

bool bullet_move_abstract::set_info(bullet_enum::index in_index, engine::vec3 in_from, engine::vec3 in_to,
                                    float in_vel) {
  bullet_index_ = in_index;
  // The negated test refuses a NaN speed too; the points and time of the previous flight then stay
  // in place.
  if (!(in_vel > 0.0f)) return false;
  pos_from_ = in_from;
  pos_to_ = in_to;
  time_ = calc_time(in_from, in_to, in_vel);
  return true;
}

bool bullet_move_abstract::start_move_internal(engine::game_object* in_obj,
                                               const std::function<void(engine::game_object&)>& in_move) {
  if (!in_obj || !in_move) return false;
  // An earlier tween left on a reused object would otherwise run alongside the new one.
  engine::tweener::instance().stop(*in_obj);
  in_move(*in_obj);
  return true;
}

}  // namespace ns_bullet
