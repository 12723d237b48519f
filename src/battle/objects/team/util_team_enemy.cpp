/*
 * Fetches the enemy team from the battle manager on each call and keeps no pointer here.
 */
#include "src/battle/objects/team/util_team_enemy.h"

#include "src/battle/objects/battle_mgr.h"

namespace ns_team {

util_team_enemy& util_team_enemy::instance() {
  static util_team_enemy util;
  return util;
}

team_abstract* util_team_enemy::team() const { return battle_mgr::instance().enemy_team(); }

}  // namespace ns_team
