// ns_team::team_enum: the sides of a battle. Declared in core because the event hub carries a
// team; the battle layers build on it.
#pragma once

namespace ns_team {

class team_enum {
 public:
  enum class team_type : int { NONE = -1, MY_TEAM = 0, ENEMY_TEAM = 1, OTHER_TEAM = 2 };
};

}  // namespace ns_team
