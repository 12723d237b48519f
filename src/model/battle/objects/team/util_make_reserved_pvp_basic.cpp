/*
 * Queues the opponent's line-up from the enemy roster and party, using the same shared steps as
 * the player's side but with the enemy's lists. The hero decides the result; the soldiers follow
 * only after it.
 */
#include "src/model/battle/objects/team/util_make_reserved_pvp_basic.h"

#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/unit/hero/enemy_hero_list.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/soldier/enemy_soldier_list.h"

namespace ns_team {

bool util_make_reserved_pvp_basic::make(team_abstract* in_team) {
  // A null container needs no test of its own here, as make_hero answers false for it.
  if (!make_hero(in_team)) return false;
  make_soldier(in_team);
  return true;
}

bool util_make_reserved_pvp_basic::make_hero(team_abstract* in_team) {
  if (!in_team) return false;
  auto* list = dynamic_cast<ns_unit::hero::enemy_hero_list*>(in_team->hero_list());
  return make_roster_hero(in_team, list, ns_unit::hero::hero_info_mgr_enemy::instance());
}

bool util_make_reserved_pvp_basic::make_soldier(team_abstract* in_team) {
  if (!in_team) return false;
  auto* list = dynamic_cast<ns_unit::soldier::enemy_soldier_list*>(in_team->soldier_list());
  if (!list) return false;
  // The scene is fixed rather than asked from the scene manager, so the PvP party is used whatever
  // scene is current.
  return make_party_soldier(in_team, list, team_enum::team_type::ENEMY_TEAM, ns_scene::scene_enum::index::PVP_BASIC);
}

}  // namespace ns_team
