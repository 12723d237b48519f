// ns_berserker::berserker_info_mgr: the berserker forms one side owns, in the order bought: the
// player's store (berserker_info_mgr_my) and a loaded PvP opponent's (berserker_info_mgr_enemy).
// Main thread only.
// least form: no saving or levelling (they come with the berserker rules).
#pragma once

#include "src/core/game/owned_store.h"
#include "src/core/game/team_store.h"
#include "src/features/berserker/berserker_info.h"

namespace ns_berserker {

class berserker_info_mgr : public ns_team::owned_store<berserker_enum::index, berserker_info> {
 public:
  static constexpr const char* TAG = "ns_berserker.berserker_info_mgr";

  // ENEMY_TEAM reads the opponent's store; every other team the player's.
  static berserker_info_mgr& get_info_mgr(team_type in_team);
  static info_ptr get_item(team_type in_team, berserker_enum::index in_index);
  using owned_store::get_item;

  // A new form at level 1; false for NONE or a form already owned.
  bool add_item(berserker_enum::index in_index);

 protected:
  explicit berserker_info_mgr(team_type in_team) : owned_store(in_team) {}
};

using berserker_info_mgr_my = ns_team::team_store<berserker_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using berserker_info_mgr_enemy = ns_team::team_store<berserker_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_berserker
