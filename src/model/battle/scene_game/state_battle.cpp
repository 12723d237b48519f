/*
 * Runs the fight of an ordinary wave: enter starts both sides and clears the end checker, execute
 * lets the checker decide before the teams are updated, and exit reports the end of the battle.
 * start_fight is static so that the boss state can open its fight through the same steps.
 */
#include "src/model/battle/scene_game/state_battle.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/scene_game/controller.h"
#include "src/model/battle/scene_game/scene_game.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_scene_game {

void state_battle::enter(scene_game* in_scene) {
  controller* c = in_scene ? in_scene->controller_concrete() : nullptr;
  if (!c) return;
  start_fight(*c);
  reset_game_end_checker();
}

// A missing team helper is skipped, not treated as a failure; the result is only what check_tuto
// returns, and enter ignores it.
bool state_battle::start_fight(const controller& in_controller) {
  game_info_mgr::instance().battle_start();
  battle_mgr& battle = battle_mgr::instance();
  if (auto* mine = battle.get_util_team(ns_team::team_enum::team_type::MY_TEAM)) mine->battle_start();
  if (auto* enemy = battle.get_util_team(ns_team::team_enum::team_type::ENEMY_TEAM)) enemy->battle_start();
  return in_controller.check_tuto();
}

void state_battle::execute(scene_game* in_scene, float in_time_elapsed) {
  controller* c = in_scene ? in_scene->controller_concrete() : nullptr;
  if (!c) return;
  // Once the checker returns true, the teams are not updated in that frame.
  if (update_game_end_checker(in_time_elapsed, c)) return;
  in_scene->update_game(in_time_elapsed, true);
}

void state_battle::exit(scene_game* in_scene) {
  if (in_scene) game_info_mgr::instance().battle_end();
}

}  // namespace ns_scene_game
