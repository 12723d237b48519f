// ns_team::util_team_other: the query object of OTHER_TEAM, the raid's third side (see util_team_abstract); its container
// is the battle manager's other_team. Shared, made on first use.
#pragma once

#include "src/battle/objects/team/util_team_abstract.h"

namespace ns_team {

class util_team_other : public util_team_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_team_other";

  static util_team_other& instance();

  team_abstract* team() const override;

 private:
  util_team_other() = default;
};

}  // namespace ns_team
