/*
 * Does its work on entry: both sides' buffs first, then the game data that follows from them, then
 * the request for MAKE_ENEMY_TEAM. Execute is therefore empty.
 */
#include "src/model/battle/scene_game/state_setting.h"

#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/scene_game/controller.h"
#include "src/model/battle/scene_game/scene_game.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_scene_game {

void state_setting::enter(scene_game* in_scene) {
  const controller* c = in_scene ? in_scene->controller_concrete() : nullptr;
  // During a scene change no buffs are touched and no next state is requested.
  if (!c || game_info_mgr::instance().is_scene_changing()) return;
  refresh_global_buff(c, ns_team::team_enum::team_type::MY_TEAM);
  refresh_global_buff(c, ns_team::team_enum::team_type::ENEMY_TEAM);
  c->refresh_game_data_after_global_buff_setting();
  in_scene->change_state(enums::state_type::MAKE_ENEMY_TEAM, enums::state_type::SETTING);
}

void state_setting::execute(scene_game* in_scene, float in_time_elapsed) { (void)in_scene, (void)in_time_elapsed; }
void state_setting::exit(scene_game* in_scene) { (void)in_scene; }

bool state_setting::refresh_global_buff(const controller* in_controller, ns_team::team_enum::team_type in_team) {
  if (!in_controller) return false;
  // When the controller reports false, the side's buffs are reset, so none from an earlier cycle
  // stay; enter ignores the result.
  if (in_controller->refresh_global_buff(in_team)) return true;
  ns_global_buff::global_buff_mgr::instance().reset(in_team);
  return false;
}

}  // namespace ns_scene_game
