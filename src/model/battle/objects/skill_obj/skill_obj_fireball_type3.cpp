/*
 * Covers the camera view with rows of visuals from the top down, the visuals of a row sharing one
 * delay.
 */
#include "src/model/battle/objects/skill_obj/skill_obj_fireball_type3.h"

#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/unit/unit.h"

namespace ns_skill_obj {

bool skill_obj_fireball_type3::play() {
  set_timer();
  if (!skill_obj_data_ || !skill_obj_info_ || !skill_obj_data_->from()) return false;
  const auto view = ns_camera::camera_mgr::instance().camera_rect();
  if (!view) return false;
  float delay = 0.0f;
  for (int row = 0; row < ROW_COUNT; ++row) {
    const float y = view->top() - STEP * static_cast<float>(row);
    float x = view->left();
    for (int n = 0; n < MAX_PER_ROW; ++n) {
      play_effect(x, y, 0.0f, 0.0f, delay, engine::vec2{SCALE, SCALE}, nullptr);
      // Tested after the draw, so a row overshoots by one: a view from 0 to 3 gets 0, 1.25, 2.5
      // and 3.75.
      if (x > view->right()) break;
      x += STEP;
    }
    delay += skill_obj_info_->delay_sec();
  }
  play_sound();
  return true;
}

}  // namespace ns_skill_obj
