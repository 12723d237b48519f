/*
 * Sets up the third side: construction installs its shared query object and its own maker before
 * it starts listening for added units.
 */
#include "src/battle/objects/team/other_team.h"

#include <memory>

#include "src/battle/objects/team/util_make_other.h"
#include "src/battle/objects/team/util_team_other.h"

namespace ns_team {

other_team::other_team() : team_abstract(team_type::OTHER_TEAM) {
  other_team::init();
  add_event();
}

other_team::~other_team() = default;

void other_team::init() {
  team_abstract::init();
  set_util_team(&util_team_other::instance());
  set_util_make(std::make_unique<util_make_other>());
}

}  // namespace ns_team
