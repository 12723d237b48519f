// ns_team::my_team: the team container of MY_TEAM (see team_abstract), with the side's query
// object (util_team_my) and unit maker (util_make_my). Its queue filler and its
// hero, monster, game-object and soldier lists are made with it, in that order.
// Made and owned by the battle manager.
#pragma once

#include "src/model/battle/objects/team/team_abstract.h"

namespace ns_team {

class my_team : public team_abstract {
 public:
  static constexpr const char* TAG = "ns_team.my_team";

  // Sets the side, initialises and subscribes.
  my_team();
  ~my_team() override;

  void init() override;
};

}  // namespace ns_team
