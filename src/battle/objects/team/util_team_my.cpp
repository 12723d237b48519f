/*
 * Asks the battle manager for my_team at each call and stores no team pointer.
 */
#include "src/battle/objects/team/util_team_my.h"

#include "src/battle/objects/battle_mgr.h"

namespace ns_team {

util_team_my& util_team_my::instance() {
  static util_team_my util;
  return util;
}

team_abstract* util_team_my::team() const { return battle_mgr::instance().my_team(); }

}  // namespace ns_team
