/*
 * Decides whether the player's party is made anew or kept for the next wave. A kept party only has
 * its stats reset and the loop moves on within enter; a new one is queued there and made over
 * frames by execute. Both ways lead to MAKE_ETC.
 */
#include "src/model/battle/scene_game/state_make_my_team.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/objects/team/team_mgr.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/scene_game/controller.h"
#include "src/model/battle/scene_game/scene_game.h"
#include "src/model/battle/scene_game/util_make.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"

namespace ns_scene_game {

namespace {
using team = ns_team::team_enum::team_type;
}  // namespace

void state_make_my_team::enter(scene_game* in_scene) {
  if (!in_scene || !in_scene->controller_concrete()) return;
  if (!is_enable_make_reserved_items(in_scene)) {
    reset_team_stat();
    in_scene->change_state(enums::state_type::MAKE_ETC, enums::state_type::MAKE_MY_TEAM);
    // Without this return the kept party would be queued for making as well.
    return;
  }
  // Cleared before the queueing, so that a request raised from here on counts for a later cycle.
  game_info_mgr::instance().set_need_change_ingame(false);
  ns_team::team_abstract* mine = battle_mgr::instance().my_team();
  // As for the enemy, a queueing that returns false leads to enter_game, and a missing team does
  // not.
  if (mine && !mine->make_reserved_items(true)) game_mgr::instance().enter_game();
}

void state_make_my_team::execute(scene_game* in_scene, float in_time_elapsed) {
  (void)in_time_elapsed;
  if (!in_scene) return;
  // Passes true on every frame, where the enemy state passes the session's first-game flag.
  if (make_item(true)) return;
  reset_team();
  // Sent once the queue is empty and the units are reset, so that it announces a finished party.
  ns_unit::soldier::soldier_mgr::instance().dispatch_ingame_list_make(team::MY_TEAM);
  in_scene->change_state(enums::state_type::MAKE_ETC, enums::state_type::MAKE_MY_TEAM);
}

void state_make_my_team::exit(scene_game* in_scene) {
  if (in_scene) ns_team::team_mgr::instance().check_count_exception_hero(team::MY_TEAM);
}

bool state_make_my_team::make_item(bool in_is_first) { return util_make::make_item(team::MY_TEAM, in_is_first); }

bool state_make_my_team::reset_team() {
  const ns_team::util_team_abstract* util = battle_mgr::instance().get_util_team(team::MY_TEAM);
  return util && util->reset_units();
}

// The lighter counterpart of reset_team, for units that stay in place from the last wave.
bool state_make_my_team::reset_team_stat() {
  const ns_team::util_team_abstract* util = battle_mgr::instance().get_util_team(team::MY_TEAM);
  return util && util->reset_units_stat();
}

// A running berserker overrules every reason to rebuild: even with a dead hero the answer is then
// false. Otherwise one reason is enough: in a later game with no change requested, a living hero
// gives false and a dead one true.
bool state_make_my_team::is_enable_make_reserved_items(const scene_game* in_scene) {
  if (!in_scene || ns_berserker::berserker_cooltime_mgr::get_instance(team::MY_TEAM).is_berserker_ing()) return false;
  // A fallen party is made again too: a dead hero left standing would fail every wave after it.
  const ns_unit::unit* hero = ns_unit::unit_mgr::instance().get_hero(team::MY_TEAM);
  // The null test must stay ahead of is_dead, which would otherwise be called through a null
  // pointer.
  return in_scene->is_first_game_in_this_session() || game_info_mgr::instance().need_change_ingame() || !hero ||
         hero->is_dead();
}

}  // namespace ns_scene_game
