// ns_unit::soldier::other_soldier_list: the soldiers of OTHER_TEAM; ids from 5001.
#pragma once

#include "src/model/battle/unit/soldier/soldier_list_abstract.h"

namespace ns_unit::soldier {

class other_soldier_list : public soldier_list_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.other_soldier_list";

  other_soldier_list()
      : soldier_list_abstract(team_type::OTHER_TEAM, unit_enum::ITEM_DEFAULT_ID_SOLDIER_LIST_OTHER_TEAM) {}
};

}  // namespace ns_unit::soldier
