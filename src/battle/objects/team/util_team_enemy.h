// ns_team::util_team_enemy: the query object of ENEMY_TEAM (see util_team_abstract); its container
// is the battle manager's enemy_team. Shared, made on first use.
#pragma once

#include "src/battle/objects/team/util_team_abstract.h"

namespace ns_team {

class util_team_enemy : public util_team_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_enemy_team";

  static util_team_enemy& instance();

  team_abstract* team() const override;

 private:
  util_team_enemy() = default;
};

}  // namespace ns_team
