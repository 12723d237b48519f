/*
 * Scatters units by drawing x and y from the shared random source. The scene and then the camera
 * are checked before the unit is touched, so a false answer leaves it where it was.
 */
#include "src/model/battle/objects/team/util_team_other.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/services/game/game_enum.h"
#include "src/framework/core/util_mgr.h"

namespace ns_team {

util_team_other& util_team_other::instance() {
  static util_team_other util;
  return util;
}

team_abstract* util_team_other::team() const { return battle_mgr::instance().other_team(); }

bool util_team_other::refresh_unit_pos(ns_unit::unit* in_unit, bool in_is_first, float in_x) {
  (void)in_is_first, (void)in_x;
  if (!in_unit) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes || !scenes->is_current_scene_raid()) return false;
  const auto camera_rect = ns_camera::camera_mgr::instance().camera_rect();
  if (!camera_rect) return false;
  const util_mgr& util = util_mgr::instance();
  const float left = camera_rect->left();
  if (in_unit->unit_type() == unit_type::HERO) {
    in_unit->set_x(util.random_value(left - 3.0f, left));
    in_unit->set_sorting_order(2);
  } else {
    // With the left edge at -8 and the centre at 0, x is drawn between -8 and -2; order 1 keeps
    // these units below the heroes' 2.
    in_unit->set_x(util.random_value(left, camera_rect->center_x() - 2.0f));
    in_unit->set_sorting_order(1);
  }
  in_unit->set_y(util.random_value(game_enum::UNIT_POS_Y_BTM(), game_enum::UNIT_POS_Y_TOP()));
  return true;
}

}  // namespace ns_team
