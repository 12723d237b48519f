// ns_unit::monster::other_monster_list: the monsters of OTHER_TEAM; ids from 8001.
#pragma once

#include "src/model/battle/unit/monster/monster_list_abstract.h"

namespace ns_unit::monster {

class other_monster_list : public monster_list_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.monster.other_monster_list";

  other_monster_list()
      : monster_list_abstract(team_type::OTHER_TEAM, unit_enum::ITEM_DEFAULT_ID_MONSTER_LIST_OTHER_TEAM) {}
};

}  // namespace ns_unit::monster
