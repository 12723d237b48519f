// ns_team::util_pos_raid_nightcat: the raid boss's placement, the vorun dungeon's rule with its
// own remembered x. The raid scene places its enemies by the main stage's rule, so nothing picks
// this one yet. Owned by the enemy's query object.
#pragma once

#include "src/model/battle/objects/team/util_pos_dungeon_vorun.h"

namespace ns_team {

class util_pos_raid_nightcat : public util_pos_dungeon_vorun {
 public:
  static constexpr const char* TAG = "ns_team.util_pos_raid_nightcat";
};

}  // namespace ns_team
