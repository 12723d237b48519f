/*
 * Sets up the container for OTHER_TEAM by the same two steps as the other sides: init fills in the
 * helpers and one unit list per kind, then add_event connects the finished object to the battle.
 */
#include "src/model/battle/objects/team/other_team.h"

#include <memory>

#include "src/model/battle/objects/team/util_make_other.h"
#include "src/model/battle/objects/team/util_make_reserved_other.h"
#include "src/model/battle/objects/team/util_team_other.h"
#include "src/model/battle/unit/game_obj/game_obj_list.h"
#include "src/model/battle/unit/hero/other_hero_list.h"
#include "src/model/battle/unit/monster/other_monster_list.h"
#include "src/model/battle/unit/soldier/other_soldier_list.h"

namespace ns_team {

other_team::other_team() : team_abstract(team_type::OTHER_TEAM) {
  other_team::init();
  add_event();
}

other_team::~other_team() = default;

void other_team::init() {
  team_abstract::init();
  // A shared instance lent by address, which the base's dispose merely lets go of; the maker and
  // the filler below are owned by this team.
  set_util_team(&util_team_other::instance());
  set_util_make(std::make_unique<util_make_other>());
  set_util_make_reserved(std::make_unique<util_make_reserved_other>());
  set_unit_list(ns_unit::unit_list_abstract::make<ns_unit::hero::other_hero_list>());
  set_unit_list(ns_unit::unit_list_abstract::make<ns_unit::monster::other_monster_list>());
  set_unit_list(ns_unit::unit_list_abstract::make<ns_unit::game_obj::game_obj_list>(
      team_type::OTHER_TEAM, ns_unit::unit_enum::ITEM_DEFAULT_ID_GAME_OBJ_LIST_OTHER_TEAM));
  set_unit_list(ns_unit::unit_list_abstract::make<ns_unit::soldier::other_soldier_list>());
}

}  // namespace ns_team
