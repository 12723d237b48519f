// ns_unit::monster::enemy_monster_list: the monsters of ENEMY_TEAM; ids from 7001.
#pragma once

#include "src/model/battle/unit/monster/monster_list_abstract.h"

namespace ns_unit::monster {

class enemy_monster_list : public monster_list_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.monster.enemy_monster_list";

  enemy_monster_list()
      : monster_list_abstract(team_type::ENEMY_TEAM, unit_enum::ITEM_DEFAULT_ID_MONSTER_LIST_ENEMY_TEAM) {}
};

}  // namespace ns_unit::monster
