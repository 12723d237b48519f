// ns_trophy::trophy_info_mgr: the trophies one side owns, in the order first received: the
// player's store (trophy_info_mgr_my) and a loaded PvP opponent's (trophy_info_mgr_enemy).
// Main thread only.
// least form: no saving, levelling or team buff (they come with the trophy rules).
#pragma once

#include "src/core/game/owned_store.h"
#include "src/core/game/team_store.h"
#include "src/features/trophy/trophy_info.h"

namespace ns_trophy {

class trophy_info_mgr : public ns_team::owned_store<int, trophy_info> {
 public:
  static constexpr const char* TAG = "ns_trophy.trophy_info_mgr";

  // MY_TEAM's store, ENEMY_TEAM's, null for any other team.
  static trophy_info_mgr* get_info_mgr(team_type in_team);
  static info_ptr get_item(team_type in_team, int in_trophy_index);
  using owned_store::get_item;

  // One copy: the first makes the trophy owned at level 1, each later one a spare card. False for
  // a trophy without a row.
  bool add_item(int in_trophy_index);

 protected:
  explicit trophy_info_mgr(team_type in_team) : owned_store(in_team) {}
};

using trophy_info_mgr_my = ns_team::team_store<trophy_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using trophy_info_mgr_enemy = ns_team::team_store<trophy_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_trophy
