// ns_team::util_team_my: the query object of MY_TEAM (see util_team_abstract); its container
// is the battle manager's my_team. Shared, made on first use.
#pragma once

#include "src/battle/objects/team/util_team_abstract.h"

namespace ns_team {

class util_team_my : public util_team_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_team_my";

  static util_team_my& instance();

  team_abstract* team() const override;

 private:
  util_team_my() = default;
};

}  // namespace ns_team
