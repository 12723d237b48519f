/*
 * Looks up the hero list of the owner's current team at each call; null without an owner or a
 * team.
 */
#include "src/battle/rules/skill/unit_skill_make_hero.h"

#include "src/battle/objects/battle_mgr.h"
#include "src/battle/objects/team/team_abstract.h"
#include "src/battle/unit/unit.h"

namespace ns_unit {

unit_list_abstract* unit_skill_make_hero::unit_list() const {
  const unit* u = owner();
  ns_team::team_abstract* side = u ? battle_mgr::instance().get_team(u->team()) : nullptr;
  return side ? side->hero_list() : nullptr;
}

}  // namespace ns_unit
