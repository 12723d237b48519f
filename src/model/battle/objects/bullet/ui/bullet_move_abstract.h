// ns_bullet::bullet_move_abstract: the move of one image bullet: where it flies from and to and
// how long the flight lasts at its speed, counted in whole units (a flight shorter than half a
// unit takes no time). The kinds start the move tween on the bullet's object: bullet_move_linear
// straight, bullet_move_curve along an arc. Owned by its bullet_img, made once and kept across
// reuses.
#pragma once

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/vec3.h"
#include "engine/tween/tweener.h"
#include "src/model/battle/objects/bullet/bullet_enum.h"

namespace ns_bullet {

class bullet_move_abstract {
 public:
  static constexpr const char* TAG = "ns_bullet.bullet_move_abstract";
  using callback = std::function<void()>;

  virtual ~bullet_move_abstract() = default;

  // Travel time of a flight: the distance rounded to whole units (halves to even) over the speed.
  static float calc_time(engine::vec3 in_from, engine::vec3 in_to, float in_vel);

  // Stores the bullet index; false (nothing else changes) for a speed not above 0; otherwise the
  // two points and the travel time.
  bool set_info(bullet_enum::index in_index, engine::vec3 in_from, engine::vec3 in_to, float in_vel);
  // Starts the tween with the completion call and (where the kind uses one) the per-frame call;
  // the base refuses.
  virtual bool start_move(engine::game_object* in_obj, callback in_on_complete, callback in_on_update) {
    (void)in_obj, (void)in_on_complete, (void)in_on_update;
    return false;
  }

  engine::vec3 pos_from() const { return pos_from_; }
  engine::vec3 pos_to() const { return pos_to_; }
  float time() const { return time_; }
  bullet_enum::index bullet_index() const { return bullet_index_; }

 protected:
  // False for no object; otherwise every tween on the object stops and the move starts.
  static bool start_move_internal(engine::game_object* in_obj, const std::function<void(engine::game_object&)>& in_move);

  engine::vec3 pos_from_{};
  engine::vec3 pos_to_{};
  float time_ = 0.0f;
  bullet_enum::index bullet_index_ = bullet_enum::index::NONE;
};

}  // namespace ns_bullet
