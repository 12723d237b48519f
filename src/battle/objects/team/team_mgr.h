// ns_team::team_mgr: the battle sides' fixed names: the letter that starts the scene object name
// of every unit of a side. Stateless.
#pragma once

#include <string>

#include "src/core/game/team_enum.h"

namespace ns_team {

class team_mgr {
 public:
  static constexpr const char* TAG = "ns_team.team_mgr";

  // "m" for MY_TEAM, "e" for ENEMY_TEAM, "o" for OTHER_TEAM, "n" otherwise.
  static std::string str_team_for_name(team_enum::team_type in_team) {
    switch (in_team) {
      case team_enum::team_type::MY_TEAM:
        return "m";
      case team_enum::team_type::ENEMY_TEAM:
        return "e";
      case team_enum::team_type::OTHER_TEAM:
        return "o";
      default:
        return "n";
    }
  }
};

}  // namespace ns_team
