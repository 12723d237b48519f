/*
 * Makes the enemy team over several frames: enter queues the units, execute makes a part of them
 * each frame, and once the queue is empty the team is reset and the loop goes on to MAKE_MY_TEAM.
 */
#include "src/model/battle/scene_game/state_make_enemy_team.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/objects/team/team_mgr.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/scene_game/controller.h"
#include "src/model/battle/scene_game/scene_game.h"
#include "src/model/battle/scene_game/util_make.h"
#include "src/services/game/game_mgr.h"

namespace ns_scene_game {

namespace {
using team = ns_team::team_enum::team_type;
}  // namespace

void state_make_enemy_team::enter(scene_game* in_scene) {
  if (!in_scene || !in_scene->controller_concrete()) return;
  ns_team::team_abstract* enemy = battle_mgr::instance().enemy_team();
  // A queueing that returns false leads to enter_game; a missing team is passed over without it.
  if (enemy && !enemy->make_reserved_items(true)) game_mgr::instance().enter_game();
}

void state_make_enemy_team::execute(scene_game* in_scene, float in_time_elapsed) {
  (void)in_time_elapsed;
  if (!in_scene) return;
  // True means there is more to make, so the state stays; the reset below has to wait until all
  // the queued units are made.
  if (make_item(in_scene->is_first_game_in_this_session())) return;
  reset_team();
  in_scene->change_state(enums::state_type::MAKE_MY_TEAM, enums::state_type::MAKE_ENEMY_TEAM);
}

void state_make_enemy_team::exit(scene_game* in_scene) {
  if (in_scene) ns_team::team_mgr::instance().check_count_exception_enemy(2);
}

bool state_make_enemy_team::make_item(bool in_is_first) {
  return util_make::make_item(team::ENEMY_TEAM, in_is_first);
}

// False when there is no team helper; execute ignores the result and moves on either way.
bool state_make_enemy_team::reset_team() {
  const ns_team::util_team_abstract* util = battle_mgr::instance().get_util_team(team::ENEMY_TEAM);
  return util && util->reset_units();
}

}  // namespace ns_scene_game
