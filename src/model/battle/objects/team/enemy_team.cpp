/*
 * Equips the shared team container for the enemy side. Construction runs init first, which hands
 * over the side's helpers and unit lists, and then add_event. The order matters because the
 * cooldown subscription needs the cooldown object that the base init makes.
 */
#include "src/model/battle/objects/team/enemy_team.h"

#include <memory>

#include "src/model/battle/objects/team/util_make_enemy.h"
#include "src/model/battle/objects/team/util_make_reserved_enemy.h"
#include "src/model/battle/objects/team/util_team_enemy.h"
#include "src/model/battle/unit/game_obj/game_obj_list.h"
#include "src/model/battle/unit/hero/enemy_hero_list.h"
#include "src/model/battle/unit/monster/enemy_monster_list.h"
#include "src/model/battle/unit/soldier/enemy_soldier_list.h"

namespace ns_team {

enemy_team::enemy_team() : team_abstract(team_type::ENEMY_TEAM) {
  enemy_team::init();
  add_event();
}

enemy_team::~enemy_team() = default;

void enemy_team::init() {
  // Makes the map of unit lists; without it each set_unit_list below would return false and its
  // list would be destroyed.
  team_abstract::init();
  set_util_team(&util_team_enemy::instance());
  set_util_make(std::make_unique<util_make_enemy>());
  set_util_make_reserved(std::make_unique<util_make_reserved_enemy>());
  set_unit_list(ns_unit::unit_list_abstract::make<ns_unit::hero::enemy_hero_list>());
  set_unit_list(ns_unit::unit_list_abstract::make<ns_unit::monster::enemy_monster_list>());
  set_unit_list(ns_unit::unit_list_abstract::make<ns_unit::game_obj::game_obj_list>(
      team_type::ENEMY_TEAM, ns_unit::unit_enum::ITEM_DEFAULT_ID_GAME_OBJ_LIST_ENEMY_TEAM));
  set_unit_list(ns_unit::unit_list_abstract::make<ns_unit::soldier::enemy_soldier_list>());
}

}  // namespace ns_team
