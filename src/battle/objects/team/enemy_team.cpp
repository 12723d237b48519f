/*
 * Sets up the enemy side: construction installs its shared query object and its own maker before
 * it starts listening for added units.
 */
#include "src/battle/objects/team/enemy_team.h"

#include <memory>

#include "src/battle/objects/team/util_make_enemy.h"
#include "src/battle/objects/team/util_team_enemy.h"

namespace ns_team {

enemy_team::enemy_team() : team_abstract(team_type::ENEMY_TEAM) {
  enemy_team::init();
  add_event();
}

enemy_team::~enemy_team() = default;

void enemy_team::init() {
  team_abstract::init();
  set_util_team(&util_team_enemy::instance());
  set_util_make(std::make_unique<util_make_enemy>());
}

}  // namespace ns_team
