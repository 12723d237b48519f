// ns_team::util_make_reserved_dungeon_vorun: the vorun dungeon's enemy: the single vorun of the
// level being played, at that level's monster level. Owned by util_make_reserved_enemy.
#pragma once

#include "src/model/battle/objects/team/util_make_reserved_abstract.h"

namespace ns_team {

class util_make_reserved_dungeon_vorun : public util_make_reserved_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_make_reserved_dungeon_vorun";

  // False when the enemy's monster list is not its own, without the level's row, for a monster
  // level of 0 or less, when the level has no vorun or when no record could be made.
  bool make(team_abstract* in_team) override;
};

}  // namespace ns_team
