// ns_team::enemy_team: the team container of ENEMY_TEAM (see team_abstract), with the side's query
// object (util_team_enemy) and unit maker (util_make_enemy). Its queue filler and its
// hero, monster, game-object and soldier lists are made with it, in that order.
// Made and owned by the battle manager.
#pragma once

#include "src/model/battle/objects/team/team_abstract.h"

namespace ns_team {

class enemy_team : public team_abstract {
 public:
  static constexpr const char* TAG = "ns_team.enemy_team";

  // Sets the side, initialises and subscribes.
  enemy_team();
  ~enemy_team() override;

  void init() override;
};

}  // namespace ns_team
