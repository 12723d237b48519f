// ns_team::util_make_reserved_game: the main stage's enemy: one monster of the wave at the
// player's current campaign position, at that wave's level (a wave without its own monster
// gets BOSS_MAHOM). Owned by util_make_reserved_enemy.
#pragma once

#include "src/model/battle/objects/team/util_make_reserved_abstract.h"

namespace ns_team {

class util_make_reserved_game : public util_make_reserved_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_make_reserved_game";

  // False when the enemy's monster list is not its own, when the wave's level is 0 or less
  // (after the error notice) or when no record could be made.
  bool make(team_abstract* in_team) override;
};

}  // namespace ns_team
