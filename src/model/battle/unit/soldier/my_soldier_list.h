// ns_unit::soldier::my_soldier_list: the soldiers of MY_TEAM; ids from 3001.
#pragma once

#include "src/model/battle/unit/soldier/soldier_list_abstract.h"

namespace ns_unit::soldier {

class my_soldier_list : public soldier_list_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.my_soldier_list";

  my_soldier_list()
      : soldier_list_abstract(team_type::MY_TEAM, unit_enum::ITEM_DEFAULT_ID_SOLDIER_LIST_MY_TEAM) {}
};

}  // namespace ns_unit::soldier
