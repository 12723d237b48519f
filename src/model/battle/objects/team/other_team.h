// ns_team::other_team: the team container of OTHER_TEAM, the raid's third side (see team_abstract), with the side's query
// object (util_team_other) and unit maker (util_make_other). Its queue filler and its
// hero, monster, game-object and soldier lists are made with it, in that order.
// Made and owned by the battle manager.
#pragma once

#include "src/model/battle/objects/team/team_abstract.h"

namespace ns_team {

class other_team : public team_abstract {
 public:
  static constexpr const char* TAG = "ns_team.other_team";

  // Sets the side, initialises and subscribes.
  other_team();
  ~other_team() override;

  void init() override;
};

}  // namespace ns_team
