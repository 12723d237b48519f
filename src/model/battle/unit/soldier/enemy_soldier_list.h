// ns_unit::soldier::enemy_soldier_list: the soldiers of ENEMY_TEAM; ids from 4001.
#pragma once

#include "src/model/battle/unit/soldier/soldier_list_abstract.h"

namespace ns_unit::soldier {

class enemy_soldier_list : public soldier_list_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.enemy_soldier_list";

  enemy_soldier_list()
      : soldier_list_abstract(team_type::ENEMY_TEAM, unit_enum::ITEM_DEFAULT_ID_SOLDIER_LIST_ENEMY_TEAM) {}
};

}  // namespace ns_unit::soldier
