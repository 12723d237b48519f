/*
 * Sets up the player's side: construction installs its shared query object and its own maker
 * before it starts listening for added units.
 */
#include "src/battle/objects/team/my_team.h"

#include <memory>

#include "src/battle/objects/team/util_make_my.h"
#include "src/battle/objects/team/util_team_my.h"

namespace ns_team {

my_team::my_team() : team_abstract(team_type::MY_TEAM) {
  my_team::init();
  add_event();
}

my_team::~my_team() = default;

void my_team::init() {
  team_abstract::init();
  set_util_team(&util_team_my::instance());
  set_util_make(std::make_unique<util_make_my>());
}

}  // namespace ns_team
