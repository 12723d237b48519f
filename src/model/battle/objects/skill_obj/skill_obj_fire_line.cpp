/*
 * Lays a line of visuals from the user's hit point, or its edge, towards the side it faces, using
 * the inherited sweep for positions and delays.
 */
#include "src/model/battle/objects/skill_obj/skill_obj_fire_line.h"

#include "src/model/battle/unit/unit.h"

namespace ns_skill_obj {

bool skill_obj_fire_line::play() {
  set_timer();
  if (!skill_obj_data_ || !skill_obj_info_) return false;
  const ns_unit::unit* from = skill_obj_data_->from();
  if (!from) return false;
  const bool faces_right = from->target_dir() == ns_unit::unit_enum::dir::RIGHT;
  engine::vec2 start = from->get_skill_hit_pos();
  // A hit point of exactly (0, 0) counts as unset: a user facing left with its left edge at 3
  // starts at 2.5.
  if (start.x == 0.0f && start.y == 0.0f) {
    start.x = faces_right ? from->right() + EDGE_GAP : from->left() - EDGE_GAP;
    start.y = from->center_y();
  }
  const float step = faces_right ? STEP : -STEP;
  const float end = faces_right ? start.x + LENGTH : start.x - LENGTH;
  sweep(start.x, end, step, [this, &start](float in_x, float in_delay) {
    play_effect(in_x, start.y, 0.0f, 0.0f, in_delay, engine::vec2{SCALE, SCALE}, nullptr);
  });
  return true;
}

}  // namespace ns_skill_obj
