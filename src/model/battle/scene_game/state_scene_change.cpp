#include "src/model/battle/scene_game/state_scene_change.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/scene_game/scene_game.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_scene_game {

void state_scene_change::enter(scene_game* in_scene) {
  if (in_scene) time_ = 0.0f;
}

void state_scene_change::execute(scene_game* in_scene, float in_time_elapsed) {
  if (!in_scene) return;
  in_scene->update_game(in_time_elapsed, false);
  time_ += in_time_elapsed;
  if (time_ > MAX_TIME || is_unit_passed()) change_scene();
}

void state_scene_change::exit(scene_game* in_scene) { (void)in_scene; }

bool state_scene_change::is_unit_passed() {
  const ns_team::util_team_abstract* mine = battle_mgr::instance().get_util_team(ns_team::team_enum::team_type::MY_TEAM);
  if (!mine) return false;
  return mine->get_unit_best_left(nullptr, false) - 1.0f >= ns_camera::camera_mgr::instance().camera_right();
}

bool state_scene_change::change_scene() {
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->change_scene(game_info_mgr::instance().next_scene_index(), false, true, true, false);
}

}  // namespace ns_scene_game
