// ns_unit::soldier::soldier_info_mgr: the soldiers one side owns, in the order they were first
// granted: the player's roster (soldier_info_mgr_my) and a loaded PvP opponent's
// (soldier_info_mgr_enemy). Saving and the team buffs come with the soldier roster's rules.
// Main thread only.
#pragma once

#include "src/battle/unit/soldier/soldier_info.h"
#include "src/core/game/owned_store.h"
#include "src/core/game/team_store.h"

namespace ns_unit::soldier {

class soldier_info_mgr : public ns_team::owned_store<soldier_enum::index, soldier_info> {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.soldier_info_mgr";

  // MY_TEAM's roster, ENEMY_TEAM's, null for any other team.
  static soldier_info_mgr* get_info_mgr(team_type in_team);
  // Null for NONE, a team without a roster or a soldier it does not own.
  static info_ptr get_item(team_type in_team, soldier_enum::index in_index);
  using owned_store::get_item;

  // The first grant gives the soldier (level 1, no cards), each later one a card; null for a
  // soldier without a table row.
  info_ptr add_item(soldier_enum::index in_index);

 protected:
  explicit soldier_info_mgr(team_type in_team) : owned_store(in_team) {}
};

using soldier_info_mgr_my = ns_team::team_store<soldier_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using soldier_info_mgr_enemy = ns_team::team_store<soldier_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_unit::soldier
