// ns_team::util_make_reserved_raid_nightcat: the raid's enemy: the boss VORUN_NIGHT_CAT at level
// 1. Owned by util_make_reserved_enemy.
#pragma once

#include "src/model/battle/objects/team/util_make_reserved_abstract.h"

namespace ns_team {

class util_make_reserved_raid_nightcat : public util_make_reserved_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_make_reserved_raid_nightcat";

  // False when the enemy's monster list is not its own or no record could be made.
  bool make(team_abstract* in_team) override;
};

}  // namespace ns_team
