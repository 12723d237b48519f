// ns_team::other_team: the team container of OTHER_TEAM, the raid's third side (see team_abstract). Made and owned by the
// battle manager.
#pragma once

#include "src/battle/objects/team/team_abstract.h"

namespace ns_team {

class other_team : public team_abstract {
 public:
  static constexpr const char* TAG = "ns_team.other_team";

  other_team() : team_abstract(team_type::OTHER_TEAM) {}
};

}  // namespace ns_team
