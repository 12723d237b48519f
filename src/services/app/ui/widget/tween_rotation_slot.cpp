#include "src/services/app/ui/widget/tween_rotation_slot.h"

#include "engine/core/game_object.h"
#include "src/services/game/game_mgr.h"

namespace ns_tween {

void tween_rotation_slot::update() {
  if (is_playing_) step(game_mgr::instance().time_elapsed());
}

void tween_rotation_slot::step(float in_dt) {
  const float before = current_rot_;
  if (dir_ == dir::COUNTERCLOCKWISE) {
    current_rot_ += speed_ * in_dt;
    if (before < 360.0f && current_rot_ >= 360.0f) current_rot_ -= 360.0f;
  } else {
    current_rot_ -= speed_ * in_dt;
    if (before > -360.0f && current_rot_ <= -360.0f) current_rot_ += 360.0f;
  }
  transform().set_local_euler_angles(engine::vec3{0.0f, 0.0f, current_rot_});
}

}  // namespace ns_tween
