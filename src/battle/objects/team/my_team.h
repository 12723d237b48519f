// ns_team::my_team: the team container of MY_TEAM (see team_abstract). Made and owned by the
// battle manager.
#pragma once

#include "src/battle/objects/team/team_abstract.h"

namespace ns_team {

class my_team : public team_abstract {
 public:
  static constexpr const char* TAG = "ns_team.my_team";

  my_team() : team_abstract(team_type::MY_TEAM) {}
};

}  // namespace ns_team
