// ns_unit::monster::my_monster_list: the monsters of MY_TEAM; ids from 6001.
#pragma once

#include "src/model/battle/unit/monster/monster_list_abstract.h"

namespace ns_unit::monster {

class my_monster_list : public monster_list_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.monster.my_monster_list";

  my_monster_list()
      : monster_list_abstract(team_type::MY_TEAM, unit_enum::ITEM_DEFAULT_ID_MONSTER_LIST_MY_TEAM) {}
};

}  // namespace ns_unit::monster
