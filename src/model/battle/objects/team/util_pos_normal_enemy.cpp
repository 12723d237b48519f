/*
 * Places enemies one after another by keeping a single x between calls: a reset starts from the
 * camera, and every later placement adds to that x. Voruns take another class's rule but read and
 * write the same x, so the two kinds continue one line.
 */
#include "src/model/battle/objects/team/util_pos_normal_enemy.h"

#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/objects/team/util_pos_dungeon_vorun.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/game_enum.h"
#include "src/framework/core/util_mgr.h"

namespace ns_team {

bool util_pos_normal_enemy::refresh_pos(ns_unit::unit* in_unit, bool in_is_first) {
  if (!in_unit) return false;
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  if (units.is_vorun(in_unit)) return set_pos_vorun(in_unit, in_is_first);
  float x = 0.0f;
  if (need_reset_pos(in_is_first)) {
    const auto camera_rect = ns_camera::camera_mgr::instance().camera_rect();
    if (!camera_rect) return false;
    x = util_mgr::instance().interpolate(camera_rect->left(), camera_rect->right(), 0.7f);
  } else {
    // Only the new unit's half width counts, not that of the one before. From 50 with a half width
    // of 3 an ordinary enemy goes to 59 and a boss to 68.
    x = prev_unit_pos_x_ + in_unit->width_half_using_dir() + (units.is_boss(in_unit) ? 15.0f : 6.0f);
  }
  in_unit->set_x(x);
  in_unit->set_y(game_enum::UNIT_POS_Y_MID());
  prev_unit_pos_x_ = x;
  return true;
}

bool util_pos_normal_enemy::set_pos_vorun(ns_unit::unit* in_unit, bool in_is_first) {
  return util_pos_dungeon_vorun::place(in_unit, in_is_first, prev_unit_pos_x_);
}

bool util_pos_normal_enemy::reset_prev_unit_pos_using_camera() {
  prev_unit_pos_x_ = util_pos_dungeon_vorun::camera_right();
  return true;
}

}  // namespace ns_team
