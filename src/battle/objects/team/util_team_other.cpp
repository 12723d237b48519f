/*
 * Reads other_team from the battle manager whenever team() is called, so nothing is cached here.
 */
#include "src/battle/objects/team/util_team_other.h"

#include "src/battle/objects/battle_mgr.h"

namespace ns_team {

util_team_other& util_team_other::instance() {
  static util_team_other util;
  return util;
}

team_abstract* util_team_other::team() const { return battle_mgr::instance().other_team(); }

}  // namespace ns_team
