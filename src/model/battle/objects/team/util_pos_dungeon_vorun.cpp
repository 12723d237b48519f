/*
 * Picks an x from the camera's right edge or from the x passed in by reference, puts the unit on
 * the bottom line there and writes that x back for the next call.
 */
#include "src/model/battle/objects/team/util_pos_dungeon_vorun.h"

#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/services/game/game_enum.h"

namespace ns_team {

float util_pos_dungeon_vorun::camera_right() {
  const auto camera_rect = ns_camera::camera_mgr::instance().camera_rect();
  return camera_rect ? camera_rect->right() : 0.0f;
}

bool util_pos_dungeon_vorun::reset_prev_unit_pos_using_camera() {
  prev_unit_pos_x_ = camera_right();
  return true;
}

bool util_pos_dungeon_vorun::place(ns_unit::unit* in_unit, bool in_is_first, float& in_out_prev_x) {
  if (!in_unit) return false;
  float x = 0.0f;
  // With 100 remembered and a half width of 4 the unit goes to 114, which the next call then
  // starts from.
  if (!in_is_first && in_out_prev_x >= 0.0f) {
    x = in_out_prev_x + in_unit->width_half_using_dir() + 10.0f;
  } else {
    const auto camera_rect = ns_camera::camera_mgr::instance().camera_rect();
    if (!camera_rect) return false;
    x = camera_rect->right();
  }
  in_unit->set_x(x);
  in_unit->set_y(game_enum::UNIT_POS_Y_BTM());
  in_out_prev_x = x;
  return true;
}

}  // namespace ns_team
