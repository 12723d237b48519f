/*
 * Fits the shared team container with the parts of MY_TEAM: init installs them on top of the
 * base's fresh containers, and the constructor then subscribes.
 */
#include "src/model/battle/objects/team/my_team.h"

#include <memory>

#include "src/model/battle/objects/team/util_make_my.h"
#include "src/model/battle/objects/team/util_make_reserved_my.h"
#include "src/model/battle/objects/team/util_team_my.h"
#include "src/model/battle/unit/game_obj/game_obj_list.h"
#include "src/model/battle/unit/hero/my_hero_list.h"
#include "src/model/battle/unit/monster/my_monster_list.h"
#include "src/model/battle/unit/soldier/my_soldier_list.h"

namespace ns_team {

my_team::my_team() : team_abstract(team_type::MY_TEAM) {
  // Named with its class because a constructor does not dispatch to a subclass's override.
  my_team::init();
  add_event();
}

my_team::~my_team() = default;

void my_team::init() {
  team_abstract::init();
  set_util_team(&util_team_my::instance());
  set_util_make(std::make_unique<util_make_my>());
  set_util_make_reserved(std::make_unique<util_make_reserved_my>());
  set_unit_list(ns_unit::unit_list_abstract::make<ns_unit::hero::my_hero_list>());
  set_unit_list(ns_unit::unit_list_abstract::make<ns_unit::monster::my_monster_list>());
  // The game-object list class serves several sides, so the side is passed in; set_unit_list
  // refuses a list of another team.
  set_unit_list(ns_unit::unit_list_abstract::make<ns_unit::game_obj::game_obj_list>(
      team_type::MY_TEAM, ns_unit::unit_enum::ITEM_DEFAULT_ID_GAME_OBJ_LIST_MY_TEAM));
  set_unit_list(ns_unit::unit_list_abstract::make<ns_unit::soldier::my_soldier_list>());
}

}  // namespace ns_team
