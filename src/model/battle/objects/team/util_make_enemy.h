// ns_team::util_make_enemy: the unit maker of ENEMY_TEAM (see util_make_abstract).
#pragma once

#include "src/model/battle/objects/team/util_make_abstract.h"

namespace ns_team {

class util_make_enemy : public util_make_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_make_enemy";
};

}  // namespace ns_team
