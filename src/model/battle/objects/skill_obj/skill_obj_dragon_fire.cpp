/*
 * Starts the timers, then covers the camera view with a grid of visuals, column by column from the
 * user's side. The team decides the starting edge, the far edge and the sign of the step.
 */
#include "src/model/battle/objects/skill_obj/skill_obj_dragon_fire.h"

#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/unit/unit.h"

namespace ns_skill_obj {

bool skill_obj_dragon_fire::play() {
  // Runs before the checks, so a play that returns false has its timers set too.
  set_timer();
  if (!skill_obj_data_ || !skill_obj_info_) return false;
  const ns_unit::unit* from = skill_obj_data_->from();
  const auto view = ns_camera::camera_mgr::instance().camera_rect();
  if (!from || !view) return false;
  float x = 0.0f;
  float step = 0.0f;
  float end = 0.0f;
  switch (from->team()) {
    case ns_team::team_enum::team_type::MY_TEAM:
      x = view->left();
      step = STEP;
      end = view->right();
      break;
    case ns_team::team_enum::team_type::ENEMY_TEAM:
      x = view->right();
      step = -STEP;
      end = view->left();
      break;
    default:
      return false;
  }
  const float top = view->top();
  sweep(x, end, step, [this, top](float in_x, float in_delay) {
    for (int row = 0; row < ROW_COUNT; ++row) {
      // Rows hang down from the top edge, from 0 for the first to 6 x 1.25 = 7.5 below it for the
      // seventh.
      play_effect(in_x, top - STEP * static_cast<float>(row), 0.0f, 0.0f, in_delay, engine::vec2{SCALE, SCALE},
                  nullptr);
    }
  });
  return true;
}

}  // namespace ns_skill_obj
