// ns_team::enemy_team: the team container of ENEMY_TEAM (see team_abstract). Made and owned by the
// battle manager.
#pragma once

#include "src/battle/objects/team/team_abstract.h"

namespace ns_team {

class enemy_team : public team_abstract {
 public:
  static constexpr const char* TAG = "ns_team.enemy_team";

  enemy_team() : team_abstract(team_type::ENEMY_TEAM) {}
};

}  // namespace ns_team
